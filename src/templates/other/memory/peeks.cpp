/*
 * Shows the cards for a counted time, at the opening and when a help button is pressed. Both go
 * through `Peek`, which turns the cards, counts down and turns them back while the board takes no
 * presses. The manager stacks the help buttons; the last in its list is the lowest and the only
 * one that can be pressed.
 */
#include "templates/other/memory/peeks.h"

#include "core/director.h"
#include "core/transform_extender.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "framework/activity/mission.h"
#include "framework/audio/music.h"

namespace tarovin {
namespace {

constexpr int kRevealEndedEffect = 4;

// Where the countdowns start. Zero is shown for a second too.
constexpr int kOpeningCount = 8;
constexpr int kHelpCount = 4;
constexpr float kWaitingButtonOpacity = 0.6f;

/// Turns the cards, counts from `first` to 0 and turns them back.
Routine Peek(Ref<Object> cards, void (ITurnAnimations::*turn)(), int first) {
  const auto turnAll = [&] {
    for (const auto& card : cards->GetAll<ITurnAnimations>()) ((*card).*turn)();
  };
  const auto counter = Require<Text>("NumericCanvas");

  turnAll();
  for (int left = first; left >= 0; --left) {
    counter->text = std::to_string(left);
    co_await Seconds(1);
  }
  counter->text.clear();
  // Turns back the same cards as before, because while the board is closed no press can change
  // which ones `TurnAnimationShow` skips.
  turnAll();
}

}  // namespace

Routine MGStarter::StartCountdown() {
  co_await Peek(fatherCard, &ITurnAnimations::TurnAnimation, kOpeningCount);
  if (ActivityIsBeingLeft()) co_return;
  Require<IMGCardSelection>(kMemoryGameManager)->isClickedCards() = true;
  Director().StartGame();
}

void MGShowCardsManager::ShowCards() {
  const int peeks = CurrentMission().GetFlag();
  if (peeks > mostButtons) throw Fault("the board has no room for {} help buttons", peeks);
  for (int i = 0; i < peeks; ++i) {
    Object& button = Instantiate(objectShowCard);
    // With a height of 1.5 the third button lies 3 units below the first.
    const float drop = static_cast<float>(i) * button.Get<Renderer>()->WorldBounds().height;
    button.SetWorldPosition(refObjectCreate->WorldPosition() - Vec2{0, drop});
    button.Get<ISetBoolean>()->SetBool(false);
    listObjectsShowCard.emplace_back(button);
  }
  ActivateLowest();
}

void MGShowCardsManager::Spend() {
  listObjectsShowCard.back()->Destroy();
  listObjectsShowCard.pop_back();
  ActivateLowest();
}

void MGShowCardsManager::ActivateLowest() {
  if (!listObjectsShowCard.empty()) listObjectsShowCard.back()->Get<ISetBoolean>()->SetBool(true);
}

void MGShowCardsBehaviour::SetBool(bool value) {
  isClicked_ = value;
  Owner().opacity = value ? 1 : kWaitingButtonOpacity;
}

void MGShowCardsBehaviour::OnPress() {
  const auto selection = Require<IMGCardSelection>(kMemoryGameManager);
  // The board is closed during a peek and while a pair is judged, so help has to wait until either
  // is over.
  if (!isClicked_ || !selection->isClickedCards()) return;
  Launch(TransformExtender::PressAnimation(Owner()));
  Launch(Reveal(selection));
}

Routine MGShowCardsBehaviour::Reveal(Ref<IMGCardSelection> selection) {
  selection->isClickedCards() = false;
  co_await Peek(Find("FatherCard"), &ITurnAnimations::TurnAnimationShow, kHelpCount);
  selection->isClickedCards() = true;
  ControleMusicaGlobal::musicManager()->TocarFXOneShot(kRevealEndedEffect);
  // Comes last, since it destroys this button: the one that can be pressed is the one at the back
  // of the list, which `Spend` removes.
  FindFirst<MGShowCardsManager>()->Spend();
}

}  // namespace tarovin
