/*
 * Runs a building puzzle through the record on "SelectionManager". A pressed piece leaves its key
 * and picture there, a matching outline reads the key and raises the count, and the confirm button
 * compares that count with the mission's number.
 */
#include "templates/other/build/build_objects.h"

#include "core/director.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"

namespace tarovin {
namespace {

constexpr const char* kBlackboard = "SelectionManager";

}  // namespace

void BuildObjectsAnswerSelector::OnPress() {
  if (!TakesPresses()) return;
  Say(Owner().name);

  const auto picked = Require<ISpriteRenderer>(kBlackboard);
  // Whitened before the new pick turns gray, so pressing the same piece again leaves it gray.
  if (const auto former = picked->GetSpriteRenderer()) former->color = kWhite;
  const auto picture = Owner().Get<Image>();
  picked->SetSpriteRenderer(picture);
  Require<IString>(kBlackboard)->SetString(nameObj);
  picture->color = kGray;
}

void BuildObjectsQuestionSelector::OnPress() {
  const std::string key = Require<IString>(kBlackboard)->GetString();
  // The empty key, as it is before a first pick, is refused because it is a part of any text. The
  // pick is kept afterwards: one piece "wheel" can fill both "wheel_left" and "wheel_right".
  if (!Director().IsPlaying() || key.empty() || !Contains(nameObj, key)) return;
  Owner().Get<Image>()->color.a = 1;
  // Without its collider the outline takes no second press, which would raise the count again.
  Owner().Get<Collider>()->SetEnabled(false);
  Require<IIntIncrementer>(kBlackboard)->IncrementInt();
}

void BuildObjectsContentVerifier::OnStart() {
  needed_ = ParseInt(CurrentMission().GetPergunta());
  // A piece cannot be taken off again, so one outline to spare could spoil the board for good.
  const int outlines = Count(builtObject->GetAll<BuildObjectsQuestionSelector>());
  if (needed_ != outlines) {
    throw Fault("the question asks for {} pieces, but there are {} outlines", needed_, outlines);
  }
}

void BuildObjectsContentVerifier::VerifyContent() {
  if (!TakeLockOnPress()) return;
  if (Require<IIntGetter>(kBlackboard)->GetInt() != needed_) return CountMiss();

  builtObject->SetActive(false);
  finalObject->SetTrigger("correctMission");
  CountHit();
  Finalize();
}

void BuildNameObjects::OnStart() {
  const auto names = CurrentMission().AnswerTexts();
  // This name is what the piece says when pressed; the key that outlines match is its separate
  // `nameObj`.
  for (int i = 0; i < Count(obj); ++i) obj[i]->name = At(names, i);
}

}  // namespace tarovin
