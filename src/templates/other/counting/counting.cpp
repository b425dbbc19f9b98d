#include "templates/other/counting/counting.h"

#include <algorithm>

#include "core/shuffle.h"
#include "core/transform_extender.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "framework/activity/mission.h"

namespace tarovin {
namespace {

void HideMarker(const IGetGameObject& answers) {
  if (const auto marker = answers.GetGameObject()) marker->SetActive(false);
}

bool HasButtonFor(int number) {
  const auto buttons = FindAll<CountingAnswerSelector>();
  return std::any_of(buttons.begin(), buttons.end(),
                     [&](const auto& button) { return button->ThisAnswer() == number; });
}

}  // namespace

void CountingQuestionContentManager::OnCreate() {
  for (Object& child : Owner().Children()) goList_.emplace_back(child);
}

void CountingAnswerSelector::OnCreate() { thisAnswer_ = ParseInt(Owner().Get<Text>()->text); }

void CountingAnswerSelector::EventMouseDown() {
  if (!tts_) return;
  tts_->PlaySound(Owner().Get<Text>()->text, SonsFX::Clique);

  const Object& answers = *Owner().Parent()->Parent();
  HideMarker(*answers.Get<IGameObject>());
  answers.Get<IIntSetter>()->SetInt(thisAnswer_);
  answers.Get<IGameObject>()->SetGameObject(selection);
  selection->SetActive(true);
  Require<ICheckContent>("CheckContent")->Check();
}

void CountingContentFiller::FillContent() {
  const int shown = ParseInt(CurrentMission().GetPergunta());
  auto objects = Require<IGetGameObjectList>("Questions")->Get();
  if (shown > Count(objects) || !HasButtonFor(shown)) {
    throw Fault("{} cannot be counted on this board", shown);
  }

  Require<IIntSetter>("Questions")->SetInt(shown);
  Velko_GM::shuffleList(objects);
  for (const auto& object : objects) object->SetActive(false);
  for (int i = 0; i < shown; ++i) objects[i]->SetActive(true);
}

void CountingContentVerifier::Check() {
  if (!TakeLock()) return;
  Launch(TransformExtender::PressAnimation(Owner()));
  const bool right =
      Require<IIntGetter>("Questions")->GetInt() == Require<IIntGetter>("Answers")->GetInt();
  Score(right, Require<IFillContent>("Filler"), *this);
}

void CountingContentVerifier::Reset() { HideMarker(*Require<IGetGameObject>("Answers")); }

}  // namespace tarovin
