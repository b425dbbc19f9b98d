/*
 * Deals the cutting game and judges what the blade cuts, in two modes. One writes shuffled answers
 * on the pooled objects and clears them all away after a right cut. The other looks the cut text
 * up among the targets in the question and removes only that target's objects from the pool. Both
 * begin with `TakeCut` and finish in `ScoreCut`. The pool's list has to exist before `FillContent`
 * runs, or it throws.
 */
#include "templates/other/cutting/managers.h"

#include <algorithm>

#include "core/shuffle.h"
#include "framework/activity/mission.h"
#include "templates/other/cutting/object_pool.h"
#include "templates/slots.h"
#include "widgets/text_mesh.h"

namespace tarovin {
namespace {

constexpr float kCutTargetDimming = 0.7f;

const LOManager::Objects& PooledObjects() {
  if (const auto* objects = LOManager::instance()->LO_load(kMissionList)) return *objects;
  throw Fault("there is nothing to cut");
}

/// Child 0 of the object's child 0, if it has one.
Ref<Object> LabelOf(const Object& object) {
  const bool labeled = object.ChildCount() > 0 && object.Child(0).ChildCount() > 0;
  return labeled ? &object.Child(0).Child(0) : nullptr;
}

/// Shuffles the answers so that the first `dealt` hold a right one.
void Shuffle(std::vector<Respostas>& answers, int dealt) {
  if (Count(answers) < dealt) {
    throw Fault("{} answers are too few for {} objects", answers.size(), dealt);
  }
  Velko_GM::shuffleList(answers);
  const auto right = std::find_if(answers.begin(), answers.end(),
                                  [](const Respostas& answer) { return answer.GetCorreto(); });
  if (right == answers.end()) throw Fault("no answer is marked as the one to cut");
  // With five objects, a right answer at index 6 changes places with the first, while one at index
  // 3 stays. Its place at the front gives nothing away, since the pool shuffles its objects before
  // each launch.
  if (right - answers.begin() >= dealt) std::swap(*right, answers.front());
}

}  // namespace

void NinjaJudge::FillContent() {
  for (const auto& object : PooledObjects()) {
    const auto label = LabelOf(*object);
    if (!label) continue;
    const auto sorting = label->Get<TextMeshBehaviour>();
    sorting->OrderLayer = object->Get<Image>()->sortingOrder + 1;
    sorting->getRender();
  }
  player->Child(0).SetActive(true);
  player->Child(1).SetActive(false);
}

void NinjaJudge::ScoreCut(bool right, const std::string& text) {
  Launch(tts_->PlaySound(text, kVerdictSoundSeconds, 0));
  Score(right, *this);
}

void NinjaManager::FillContent() {
  Missao& mission = CurrentMission();
  question->text = mission.GetPergunta();

  const auto& objects = PooledObjects();
  auto& answers = mission.GetRespostas();
  Shuffle(answers, Count(objects));
  for (int i = 0; i < Count(objects); ++i) {
    objects[i]->Get<Velko_AddMeInObject>()->myResponse = answers[i];
    LabelOf(*objects[i])->Get<Text>()->text = answers[i].GetResposta();
  }
  NinjaJudge::FillContent();
}

void NinjaManager::VerifyContent(bool correct, const std::string& text) {
  // `TakeCut` tests the speech first, so a cut made before it is ready does not take the lock.
  if (!TakeCut()) return;
  // This hides the cut object too. The blade calls `InstantiateCut` on it afterwards, and the
  // pieces still start from its position.
  if (correct) LOManager::instance()->LO_DisableList(kMissionList);
  ScoreCut(correct, text);
}

void NinjaManager::VerifyContent(bool /*correct*/) {
  throw Fault("judging a cut without its text is not implemented");
}

void NinjaManager::VerifyContent(const std::string& /*text*/) {
  throw Fault("judging a cut by its text alone is not implemented");
}

// The order matters: target i belongs to picture i of `FillBoarderFruits`.
std::vector<std::string> CuttingTargets() { return Split(CurrentMission().GetPergunta(), '/'); }

void NinjaManagerList::VerifyContent(const std::string& text) {
  if (!TakeCut()) return;
  const auto targets = CuttingTargets();
  // This match is exact, whereas the deletion below ignores case and accents. With the question
  // "pear/plum/fig", cutting "plum" gives index 1: the second icon dims, and the objects named
  // "plummission" are destroyed.
  const auto target = std::find(targets.begin(), targets.end(), text);
  if (target != targets.end()) {
    Image& icon = *At(Owner().Get<FillBoarderFruits>()->GetObjFruits(), target - targets.begin());
    icon.color = icon.color * kCutTargetDimming;
    LOManager::instance()->LO_deleteObjects(kMissionList, text, kTemplateSuffix);
  }
  ScoreCut(target != targets.end(), text);
}

void FillBoarderFruits::OnCreate() {
  // Each sprite needs an image at its own index; further images are left as they are.
  for (int i = 0; i < Count(spriteFruits); ++i) {
    ShowItem(At(objFruits, i), {spriteFruits[i], spriteFruits[i].name}, transformRef);
  }
}

}  // namespace tarovin
