#pragma once

#include "framework/audio/speech.h"
#include "templates/other/memory/roles.h"

namespace tarovin {

/// A card, beside a collider and an animator with the flag "overcard" and the trigger "turn". Its
/// child 0 shows the back or the front, and its child 1 marks a pair that was found.
class MGCardsBehaviour : public Component, public IMemoryCard, public ITurnAnimations {
 public:
  MGCard& card() override { return card_; }
  void TurnAnimation() override;
  void TurnAnimationShow() override;

  /// For the animation to call when the card stands on its edge.
  void TurnCard();

 protected:
  void OnCreate() override;
  void OnPress() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

 private:
  bool CanBeTurned() const { return isClicked_ && manager_->isClickedCards(); }
  void StartTurn();

  MGCard card_;
  Ref<Animator> animator_;
  Ref<IMGCardSelection> manager_;
  DelayedTTS tts_;
  /// False while it lies face up because the pupil pressed it.
  bool isClicked_ = true;
  /// Whether the next turn shows the back.
  bool isTurnCard_ = false;
  /// Whether a turn has begun and has not yet changed the face.
  bool turning_ = false;
};

/// Collects the two cards of an attempt, and has the checker on its object judge them.
class MGCardsManager : public Component, public IMGCardSelection {
 public:
  bool& isClickedCards() override { return isClickedCards_; }
  std::optional<MGCard>& firstRef() override { return firstRef_; }
  std::optional<MGCard>& secondRef() override { return secondRef_; }
  void AddCardSelection(const MGCard& card) override;
  void ClearCardSelection() override { firstRef_ = secondRef_ = std::nullopt; }

 private:
  bool isClickedCards_ = false;
  std::optional<MGCard> firstRef_;
  std::optional<MGCard> secondRef_;
};

}  // namespace tarovin
