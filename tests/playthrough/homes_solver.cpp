#include <algorithm>

#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "support/solver.h"
#include "templates/other/homes/cards.h"

namespace tarovin {
namespace {

using namespace OndeMoramos;

/// Lays the pictures out in the document's order, or backwards.
void LayOut(const Play& play, bool right) {
  auto pictures = CurrentMission().GetRespostasSprs();
  if (!right) std::reverse(pictures.begin(), pictures.end());
  const auto slots = FindAll<QuestionBehaviour>();
  for (int i = 0; i < Count(slots); ++i) {
    for (const auto& card : FindAll<SpritesContent>()) {
      if (card->m_spriterRender->sprite == At(pictures, i)) play.app.Tap(card->Owner());
    }
    if (!right && i == 2) play.look("midway");
    play.app.Tap(slots[i]->Owner());
  }
  play.Confirm();
}

const SolverFor kHomes("homes", [](const Play& play) {
  return play.AnswerAll([&](bool right) { LayOut(play, right); });
});

}  // namespace
}  // namespace tarovin
