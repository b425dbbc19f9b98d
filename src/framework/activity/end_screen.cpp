/*
 * Plays the closing sequence of an activity on one animator: the stars, then the jigsaw bar, then
 * the menu. The bar runs in a routine launched beside the main one, so only their wait times keep
 * the two in step. Both buttons end in `Leave`, which takes the activity down before it asks for
 * the next scene.
 */
#include "framework/activity/end_screen.h"

#include "core/data_holder.h"
#include "core/director.h"
#include "core/scene_names.h"
#include "core/scenes_transitioner.h"
#include "core/transform_extender.h"

namespace tarovin {
namespace {

constexpr double kBarTick = 0.01;

}  // namespace

Routine GameFinalizer::CallCanvasAnimations(DTOLogResponse response) {
  co_await Seconds(0.5);
  for (int i = 0; i < std::min(response.Star, stars->ChildCount()); ++i) {
    stars->Child(i).Child(0).SetActive(true);
  }

  // For anyone but a student the points are dropped here, so the bar is left untouched and the
  // short wait applies below.
  const auto points = Director().IsStudent() ? response.AttPoints : std::nullopt;
  if (points) {
    // Both counts must be at the maximum: 10 of 10 before and after hides the bar, while going
    // from 8 to 10 still shows it filling. Hiding it for a maximum of 0 also keeps `share` from
    // dividing by zero.
    const bool complete =
        points->Points == points->MaxPoints && points->PreviousPoints == points->MaxPoints;
    if (complete || points->MaxPoints <= 0) {
      puzzleBarFiller->Owner().Parent()->SetActive(false);
    } else {
      Launch(FillPuzzleBar(*points));
    }
  }

  Fire("initiateFinalization");
  // Nothing awaits the bar's routine, so this wait is what gives it time; a won piece adds a
  // second fill and a fade.
  co_await Seconds(points && points->WonPiece ? 5 : 2.5);
  Fire("initiateMenu");
}

Routine GameFinalizer::FillPuzzleBar(DTOJigsawPoints points) {
  const auto share = [&](float of) { return std::clamp(of / points.MaxPoints, 0.0f, 1.0f); };
  puzzleBarFiller->fillAmount = share(points.PreviousPoints);
  co_await Seconds(1);
  Fire("initiatePuzzleBar");
  co_await Seconds(0.5);

  // `FillTo` can only raise the bar, so a won piece has to empty it first. Going from 8 to 2 of 10
  // runs 0.8, 1, 0 and then 0.2.
  if (points.WonPiece) {
    co_await FillTo(1);
    co_await Seconds(0.1);
    Fire("wonPiece");
    co_await Seconds(1.5);
    while (puzzleBarFiller->color.a > 0) {
      puzzleBarFiller->color.a = std::max(puzzleBarFiller->color.a - 0.05f, 0.0f);
      co_await Seconds(kBarTick);
    }
    puzzleBarFiller->fillAmount = 0;
    puzzleBarFiller->color = kWhite;
    co_await Seconds(0.5);
  }
  co_await FillTo(share(points.Points));
  co_await Seconds(0.5);
}

// The last step is cut to land exactly on `target`, which ends the loop. A target at or below the
// present fill returns without waiting.
Routine GameFinalizer::FillTo(float target) {
  while (puzzleBarFiller->fillAmount < target) {
    puzzleBarFiller->fillAmount = std::min(puzzleBarFiller->fillAmount + 0.01f, target);
    co_await Seconds(kBarTick);
  }
}

void GameFinalizer::CallFinalization(Ref<Object> button) { Leave(button, "BackLoader"); }

void GameFinalizer::CallPuzzle(Ref<Object> button) {
  Leave(button, JigsawScene(MapDataHolder::Instance()->CurrentAreaId()));
}

// `IsStopped` is tested first, so a refused press leaves `hasCalled_` false and a later press can
// still go through.
void GameFinalizer::Leave(Ref<Object> button, const std::string& scene) {
  // A stopped game would drop the transition, and the buttons would be spent for nothing.
  if (Director().IsStopped() || std::exchange(hasCalled_, true)) return;
  Launch(TransformExtender::PressAnimation(button));
  // The missing root is what waiting routines, such as `ManagerFinalization::Finalization`, look
  // for when they wake.
  if (const Ref<Object> root = Find(kActivityRoot)) root->Destroy();
  Launch(ScenesTransitioner::LoadScene(scene));
}

void GameFinalizer::Fire(const char* trigger) { Owner().Get<Animator>()->SetTrigger(trigger); }

}  // namespace tarovin
