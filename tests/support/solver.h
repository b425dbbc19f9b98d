#pragma once

#include <functional>
#include <string>

#include "driver/driver.h"
#include "scenes/catalogue.h"

namespace tarovin {

/// What the server must have received.
struct Tally {
  int hits = 0;
  int errors = 0;
  /// False for the few games that count no hits by design.
  bool scored = true;
};

/// One run of an activity, as its solver sees it.
struct Play {
  Driver& app;
  const ActivityEntry& activity;
  /// Checks that the screen is tidy and takes its screenshot, under a label such as "wrong".
  std::function<void(const std::string& label)> look;

  static int Hits();
  static int Misses();
  static bool IsOver();

  /// Lets an animation run for that long, and then looks.
  void LookAfter(double seconds, const std::string& label) const;
  /// Hands the board in.
  void Confirm() const { app.Tap("ConfirmButton"); }
  /// Waits until the board takes presses again, or the round is over.
  void AwaitTurn() const;
  /// The usual game: `answer(false)` once, then `answer(true)` for each mission. Each call must
  /// lead to one verdict.
  Tally AnswerAll(const std::function<void(bool right)>& answer) const;
};

/// Plays an activity from its first board until its finalization has begun, through real pointer
/// input, with one deliberate mistake where the template judges.
using Solver = std::function<Tally(const Play&)>;

/// False for the bingos whose callers move the hits bar but count no hits: only a guide for pupils,
/// who play them on cards, holds them.
bool CallerCountsHits(const std::string& templateName);

/// Makes `solver` that of a template family: `const SolverFor kBingo("bingo", Solve);`
struct SolverFor {
  SolverFor(const std::string& family, Solver solver);
  static const Solver& Template(const std::string& templateName);
};

}  // namespace tarovin
