/*
 * Launches pooled objects on a timer. `Begin` puts the spawner at the top or bottom edge, fills
 * the pool and sets the first due time. Each turn then draws an idle object, lets the subclass
 * prepare it and sends it off from a new x. Both subclasses call `Begin` in `OnCreate`, so the
 * pool is full when `NinjaJudge` deals in `OnStart`.
 */
#include "templates/other/cutting/spawners.h"

#include <algorithm>

#include "core/director.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "templates/other/cutting/object_pool.h"

namespace tarovin {
namespace {

// `NinjaManager` gives each pooled object an answer of its own, so more copies demand more answers
// in a mission.
constexpr int kCopies = 5;
constexpr float kScreenEdge = 5;
/// The range of a starting tilt, in degrees.
constexpr int kLeastTilt = -120;
constexpr int kGreatestTilt = 60;
/// The least distance between the starting points of two objects in a row.
constexpr float kSpacing = 2.2f;

/// Uniform over what lies in [low, high] and at least `kSpacing` from `last`.
float AwayFrom(float last, float low, float high) {
  // The lengths allowed on either side of `last`. For a range of -4 to 4 and a `last` of 1 they
  // are 2.8 and 0.8: a draw of 2 gives -2, and a draw of 3 gives 3.8.
  const float left = std::max(last - kSpacing - low, 0.0f);
  const float right = std::max(high - last - kSpacing, 0.0f);
  // Neither side has room, so the end farther from `last` is taken.
  if (left + right == 0) return last - low > high - last ? low : high;
  const float drawn = RandomFloat(0, left + right);
  return drawn < left ? low + drawn : high - (drawn - left);
}

}  // namespace

void NinjaSpawner::Begin(const std::vector<Prefab>& templates, float delay) {
  Owner().SetWorldPosition({0, insPos == InstancePosition::Bottom ? -kScreenEdge : kScreenEdge});
  for (const Prefab& prefab : templates) {
    if (prefab) LOManager::instance()->LO_createList(kMissionList, prefab, kCopies);
  }
  nextCall_ = Clock().now + delay;
}

void NinjaSpawner::OnUpdate() {
  // The next turn is counted from the due time, not from now: one due at 10 that runs at 10.02 is
  // followed by one at 11 if `missionTime` is 1. A turn that falls while the game is not playing
  // is skipped, not made up for.
  if (!nextCall_ || Clock().now < *nextCall_) return;
  *nextCall_ += missionTime;
  MissionSpawner();
}

void NinjaSpawner::MissionSpawner() {
  if (!Director().IsPlaying() || ActivityIsBeingLeft()) return;
  if (const auto spawned = LOManager::instance()->LO_GetObjectDictionary(kMissionList)) {
    Prepare(*spawned);
    Throw(*spawned);
  }
  xHelper_ = xPos_;
}

void NinjaSpawner::Throw(Object& spawned) {
  const float x = NewPosition();
  spawned.SetWorldPosition({x, Owner().WorldPosition().y});
  spawned.rotation = addRotation ? static_cast<float>(RandomInt(kLeastTilt, kGreatestTilt)) : 0;
  spawned.SetActive(true);

  RigidBody& body = *spawned.Get<RigidBody>();
  body.gravityScale = 0;
  if (insPos == InstancePosition::Bottom) {
    body.AddForce({x > 0 ? -sideForce : sideForce, throwForce});
  } else {
    body.velocity = {0, dropVelocity};
  }
}

float NinjaSpawner::NewPosition() {
  // `xHelper_` is empty during the first turn, which therefore draws from the whole range.
  return xPos_ = xHelper_ ? AwayFrom(*xHelper_, xMin, xMax) : RandomFloat(xMin, xMax);
}

void NinjaEngine::OnCreate() {
  if (prefabMission) Begin({prefabMission}, /*delay=*/0);
}

// Without the "(Clone)" of a copy, it returns to the pool instead of being destroyed.
void NinjaEngine::Prepare(Object& spawned) { spawned.name = Split(spawned.name, '(').front(); }

void NinjaEngineList::Prepare(Object& spawned) {
  // The template's index is also the answer's, so reordering `prefabMission` changes what the
  // objects stand for.
  const auto found =
      std::find_if(prefabMission.begin(), prefabMission.end(),
                   [&](const Prefab& prefab) { return prefab.name == spawned.name; });
  spawned.Get<Velko_AddMeInObject>()->myResponse.resposta =
      At(CurrentMission().GetRespostas(), found - prefabMission.begin()).GetResposta();
}

}  // namespace tarovin
