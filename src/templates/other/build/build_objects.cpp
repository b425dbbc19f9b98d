#include "templates/other/build/build_objects.h"

#include "core/director.h"
#include "core/transform_extender.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"

namespace tarovin {
namespace {

constexpr const char* kBlackboard = "SelectionManager";

}  // namespace

void BuildObjectsAnswerSelector::OnPress() {
  if (!Director().IsPlaying() || !tts_) return;
  tts_->PlaySound(Owner().name, SonsFX::Clique);

  const auto picked = Require<ISpriteRenderer>(kBlackboard);
  if (const auto former = picked->GetSpriteRenderer()) former->color = kWhite;
  const auto picture = Owner().Get<Image>();
  picked->SetSpriteRenderer(picture);
  Require<IString>(kBlackboard)->SetString(nameObj);
  picture->color = kGrey;
}

void BuildObjectsQuestionSelector::OnPress() {
  const std::string key = Require<IString>(kBlackboard)->GetString();
  if (!Director().IsPlaying() || key.empty() || !Contains(nameObj, key)) return;
  Owner().Get<Image>()->color.a = 1;
  Owner().Get<Collider>()->SetEnabled(false);
  Require<IIntIncrementer>(kBlackboard)->IncrementInt();
}

void BuildObjectsContentVerifier::OnStart() {
  needed_ = ParseInt(CurrentMission().GetPergunta());
  const int outlines = Count(builtObject->GetAll<BuildObjectsQuestionSelector>());
  if (needed_ < 0 || needed_ > outlines) {
    throw Fault("{} pieces cannot be placed on {} outlines", needed_, outlines);
  }
}

void BuildObjectsContentVerifier::VerifyContent() {
  if (!TakeLock()) return;
  Launch(TransformExtender::PressAnimation(Owner()));
  if (Require<IIntGetter>(kBlackboard)->GetInt() != needed_) return CountMiss();

  builtObject->SetActive(false);
  finalObject->SetTrigger("correctMission");
  CountHit();
  Finalize();
}

void BuildNameObjects::OnStart() {
  const auto names = CurrentMission().AnswerTexts();
  for (int i = 0; i < Count(obj); ++i) obj[i]->name = At(names, i);
}

}  // namespace tarovin
