#include <algorithm>

#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "support/solver.h"
#include "templates/other/homes/cards.h"

namespace tarovin {
namespace {

using namespace OndeMoramos;

/// Lays the pictures out in the document's order, or backwards. Every card, a piece of another home
/// too, says the name of the home of the shadow, so that only the shadow tells the pieces apart and
/// the verdict, which says the name of whichever card lies first, names the home built.
void LayOut(const Play& play, bool right) {
  const std::string home = CurrentMission().GetRespostas().front().GetResposta();
  for (const auto& answer : CurrentMission().GetRespostas()) {
    if (answer.GetResposta() != home)
      throw Fault("a card says \"{}\" under the shadow of \"{}\"", answer.GetResposta(), home);
  }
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
  const std::size_t before = play.app.platform.spoken.size();
  play.Confirm();
  // The checker's voice is ready 1.5 s after the board is built: a verdict before that is a click.
  const auto& spoken = play.app.platform.spoken;
  if (spoken.size() > before && (spoken.size() != before + 1 || spoken.back().text != home)) {
    throw Fault("the verdict does not say \"{}\"", home);
  }
}

const SolverFor kHomes("homes", [](const Play& play) {
  return play.AnswerAll([&](bool right) { LayOut(play, right); });
});

}  // namespace
}  // namespace tarovin
