/*
 * Moves pictures between cards and story slots through one shared pick. The color of a card is
 * also its state, and the presses read it, so the order of painting and clearing matters. A press
 * on a card picks, drops or takes back; a press on a slot fills, exchanges or picks.
 */
#include "templates/other/story/telling.h"

#include "engine/physics.h"
#include "engine/scene.h"
#include "templates/other/story/card_row.h"
#include "templates/slots.h"

namespace tarovin::StoryTellingGame {
namespace {

StoryTellingSelectionManager& Selection() {
  return *Require<StoryTellingSelectionManager>("SelectionManager");
}

}  // namespace

void StoryTellingSelectionManager::Pick(Object& place, SelectedType type) {
  // Comes first, while the record still names the old picture that has to turn white.
  Clear();
  SetGameObject(place);
  SetEnum(type);
  // PickedImage depends on the object and the type, so both are set before this.
  SetSprite(PickedImage()->sprite);
  PickedImage()->color = kGray;
}

// A card carries its image itself, whereas a slot shows it on its child 0.
Ref<Image> StoryTellingSelectionManager::PickedImage() const {
  if (currentType == SelectedType::None) return nullptr;
  if (currentType == SelectedType::Answer) return selectedObject->Get<Image>();
  return selectedObject->Get<QuestionSelectionManager>()->Picture();
}

void StoryTellingSelectionManager::Clear() {
  // The base Clear forgets the object, so the picture must be found and whitened before it.
  if (const Ref<Image> picked = PickedImage()) picked->color = kWhite;
  content = {};
  SelectionRecord::Clear();
}

void AnswerSelectionManager::OnEnable() {
  AnswerScrollManager::OnAnswersChanged().Add(*this, &AnswerSelectionManager::VerifyVisibility);
}

void AnswerSelectionManager::OnDisable() { AnswerScrollManager::OnAnswersChanged().Remove(*this); }

void AnswerSelectionManager::VerifyVisibility() {
  // The place counted from the left edge of the view. After 2 steps, card 6 is at place 4 and
  // takes presses, while card 1 is at -1 and does not.
  const int place = Owner().SiblingIndex() - AnswerScrollManager::scrollCount();
  Owner().Get<Collider>()->SetEnabled(place >= 0 && place < kCardsInView);
}

void AnswerSelectionManager::OnPress() {
  if (!TakesPresses()) return;
  Say(Owner().name);

  Image& card = *Owner().Get<Image>();
  auto& selection = Selection();
  if (card.color == kWhite) return selection.Pick(Owner(), SelectedType::Answer);

  const Ref<Image> picked = selection.PickedImage();
  // A gray card matches itself and is dropped. A black card matches when the picked slot shows its
  // picture, which empties the slot and frees the card. Without a match, the press merely ends the
  // pick.
  if (picked && picked->sprite.path == card.sprite.path) {
    if (selection.GetEnum() == SelectedType::Question) picked->sprite = {};
    card.color = kWhite;
  }
  selection.Clear();
}

void QuestionSelectionManager::OnPress() {
  if (!Director().IsPlaying()) return;
  MusicPlayer()->TocarFX(SonsFX::Clique);

  auto& selection = Selection();
  // A copy, because Show overwrites the picture before the other slot receives it. If the picked
  // slot itself is pressed, it gets its own picture back and the pick ends.
  const Sprite own = Picture().sprite;
  if (selection.GetEnum() == SelectedType::Question) {
    Show(selection.GetSprite());
    selection.GetGameObject()->Get<QuestionSelectionManager>()->Show(own);
    selection.Clear();
  } else if (own) {
    // A filled slot becomes the pick even when a card was picked; that card turns white again.
    selection.Pick(Owner(), SelectedType::Question);
  } else if (const Ref<Image> card = selection.PickedImage()) {
    Show(selection.GetSprite());
    selection.Clear();
    // Painted after Clear, which would otherwise turn the used card white.
    card->color = kBlack;
  }
}

void QuestionSelectionManager::Show(const Sprite& sprite) {
  ShowFitted(Picture(), sprite, resizerReference);
}

}  // namespace tarovin::StoryTellingGame
