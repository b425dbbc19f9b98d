/*
 * Keeps a registry of solvers by template family and gives each solver its view of a running
 * activity. SolverFor objects fill the registry and Template looks a solver up; the solver then
 * drives the app through a Play, which reads its counts afresh from the scene.
 */
#include "support/solver.h"

#include <map>

#include "core/director.h"
#include "framework/activity/mission.h"

namespace tarovin {
namespace {

// A static inside the function exists from the first call on, so SolverFor objects at namespace
// scope can register in any order of initialization.
std::map<std::string, Solver>& Solvers() {
  static std::map<std::string, Solver> solvers;
  return solvers;
}

}  // namespace

int Play::Hits() { return Require<IActivityAttributes>("ActivityAttributes")->GetHits(); }

int Play::Misses() { return Require<IActivityAttributes>("ActivityAttributes")->GetMisses(); }

bool Play::IsOver() { return Velko_Mission::instance()->_endOfRound(); }

void Play::AwaitTurn() const {
  app.WaitFor("the next turn", [] { return Director().IsPlaying() || IsOver(); });
}

void Play::LookAfter(double seconds, const std::string& label) const {
  app.Wait(seconds);
  look(label);
}

Tally Play::AnswerAll(const std::function<void(bool right)>& answer) const {
  for (bool right = false; !IsOver(); right = true) {
    const auto count = right ? Hits : Misses;
    const int before = count();
    answer(right);
    app.WaitFor(
        right ? "a hit" : "a miss", [&] { return count() > before; }, 10);
    // The count is 0 before the first miss and before the first hit, so each kind of feedback is
    // looked at once.
    if (before == 0) LookAfter(0.5, right ? "right" : "wrong");
    AwaitTurn();
  }
  return {.hits = activity.necessaryHits, .errors = 1};
}

SolverFor::SolverFor(const std::string& family, Solver solver) {
  Solvers()[family] = std::move(solver);
}

const Solver& SolverFor::Template(const std::string& templateName) {
  // The family is the part before the first slash: "bingo/song" is looked up as "bingo".
  const auto found = Solvers().find(Split(templateName, '/').front());
  if (found == Solvers().end()) throw Fault("no solver plays \"{}\"", templateName);
  return found->second;
}

bool CallerCountsHits(const std::string& templateName) {
  return !templateName.ends_with("song") && !templateName.ends_with("furnishings");
}

}  // namespace tarovin
