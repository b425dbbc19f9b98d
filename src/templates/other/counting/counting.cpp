/*
 * Shows a random handful of the board's objects and compares the pressed number with how many are
 * shown. A press leaves its number on "Answers" and calls the check, which reads both numbers back
 * through `IIntGetter`. The object list and the buttons' numbers are read in `OnCreate`, because
 * the first `FillContent`, in `OnStart`, needs both.
 */
#include "templates/other/counting/counting.h"

#include <algorithm>

#include "core/shuffle.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "framework/activity/mission.h"
#include "templates/marker.h"
#include "templates/slots.h"

namespace tarovin {
namespace {

bool HasButtonFor(int number) {
  const auto buttons = FindAll<CountingAnswerSelector>();
  return std::any_of(buttons.begin(), buttons.end(),
                     [&](const auto& button) { return button->ThisAnswer() == number; });
}

}  // namespace

void CountingQuestionContentManager::OnCreate() { goList_ = ChildrenOf(Owner()); }

void CountingAnswerSelector::OnCreate() { thisAnswer_ = ParseInt(Owner().Get<Text>()->text); }

void CountingAnswerSelector::EventMouseDown() {
  if (!TakesPresses()) return;
  Say(Owner().Get<Text>()->text);

  const Object& answers = *Owner().Parent()->Parent();
  MoveMarker(*answers.Get<IGameObject>(), selection);
  // Has to precede `Check`, which reads the pressed number from here.
  answers.Get<IIntSetter>()->SetInt(thisAnswer_);
  Require<ICheckContent>("CheckContent")->Check();
}

void CountingContentFiller::FillContent() {
  const int shown = ParseInt(CurrentMission().GetPergunta());
  auto objects = Require<IGetGameObjectList>("Questions")->Get();
  // Nothing has changed yet, so a throw leaves the board as it was.
  if (shown > Count(objects) || !HasButtonFor(shown)) {
    throw Fault("{} cannot be counted on this board", shown);
  }

  Require<IIntSetter>("Questions")->SetInt(shown);
  // `Get` returned a copy, so the manager's own list keeps its order. For the number 3, the first
  // 3 objects after the shuffle are shown.
  Velko_GM::shuffleList(objects);
  for (const auto& object : objects) object->SetActive(false);
  for (int i = 0; i < shown; ++i) objects[i]->SetActive(true);
}

void CountingContentVerifier::Check() {
  if (!TakeLockOnPress()) return;
  const bool right =
      Require<IIntGetter>("Questions")->GetInt() == Require<IIntGetter>("Answers")->GetInt();
  Score(right, Require<IFillContent>("Filler"), *this);
}

void CountingContentVerifier::Reset() { HideMarker(*Require<IGetGameObject>("Answers")); }

}  // namespace tarovin
