/*
 * Turns memory cards and collects the two of an attempt. A press starts the animation, which calls
 * `TurnCard` halfway to swap the picture, and hands the card's record to the manager. The second
 * record closes the board and starts the check; cards take no more presses until `isClickedCards`
 * is set again from outside.
 */
#include "templates/other/memory/card.h"

#include "core/director.h"
#include "core/roles/template_roles.h"
#include "engine/image.h"
#include "engine/scene.h"

namespace tarovin {
namespace {

constexpr int kTurnEffect = 5;
constexpr float kSecondsBeforeName = 0.25f;

}  // namespace

void MGCardsBehaviour::OnCreate() {
  animator_ = Owner().Get<Animator>();
  manager_ = Require<IMGCardSelection>(kMemoryGameManager);
}

void MGCardsBehaviour::OnPointerEnter() {
  if (Director().IsPlaying() && CanBeTurned()) animator_->SetBool("overcard", true);
}

void MGCardsBehaviour::OnPointerExit() {
  if (CanBeTurned()) animator_->SetBool("overcard", false);
}

void MGCardsBehaviour::OnPress() {
  if (!Director().IsPlaying() || !CanBeTurned()) return;
  TurnAnimation();
  // Has to follow `TurnAnimation`, which sets it to true. False keeps the card from being pressed
  // again and makes `TurnCard` say its name.
  isClicked_ = false;
  manager_->AddCardSelection(card_);
}

void MGCardsBehaviour::TurnAnimation() {
  StartTurn();
  isClicked_ = true;
}

void MGCardsBehaviour::TurnAnimationShow() {
  if (isClicked_) StartTurn();
}

void MGCardsBehaviour::StartTurn() {
  // A turn that is cut short still counts, or the card would show the wrong side from then on.
  if (turning_) TurnCard();
  turning_ = true;
  animator_->SetBool("overcard", false);
  animator_->SetTrigger("turn");
}

void MGCardsBehaviour::TurnCard() {
  turning_ = false;
  // The first turn finds the flag false and shows the front; the next one shows the back.
  Owner().Child(0).Get<Image>()->sprite = isTurnCard_ ? card_.cardBack : card_.cardFront;
  if (!isClicked_ && tts_) Launch(tts_->PlaySound(Owner().name, kSecondsBeforeName, 0));
  ControleMusicaGlobal::musicManager()->TocarFXOneShot(kTurnEffect);
  isTurnCard_ = !isTurnCard_;
}

void MGCardsManager::AddCardSelection(const MGCard& card) {
  if (!firstRef_) {
    firstRef_ = card;
    return;
  }
  isClickedCards_ = false;
  secondRef_ = card;
  Require<ICheckContent>(kMemoryGameManager)->Check();
}

}  // namespace tarovin
