/*
 * Hooks into the driver's frames to time each one on the thread's CPU clock. The constructor sets
 * the hooks before it starts the app, so the very first frames are covered, and EndFrame sends
 * each time to `openings`, to the list that Time has lent it, or nowhere.
 */
#include "bench/timed_app.h"

#include "app/application.h"
#include "driver/navigation.h"
#include "support/solver.h"

namespace tarovin::bench {

TimedApp::TimedApp(Vec2 size) : Driver({.size = size}) {
  beforeFrame = [this] {
    // Asked before the frame, because the frame itself may open the pending scene; EndFrame then
    // files the time under the scene that is active afterwards.
    opening_ = Scenes().HasPending();
    frameStart_ = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
  };
  afterFrame = [this] { EndFrame(); };
  Settings().SetString("Language", "ptbr");
  StartApp(ParseConfiguration(demo_.configuration));
}

void TimedApp::LogIn(const std::string& user) { navigation::LogIn(*this, user, demo_.password); }

void TimedApp::Solve(const ActivityEntry& activity) {
  SolverFor::Template(activity.templateName)({*this, activity, [](const std::string&) {}});
}

std::vector<double> TimedApp::Time(const std::function<void()>& action) {
  std::vector<double> frames;
  // Calls must not be nested: the inner one would end the recording of the outer.
  frames_ = &frames;
  action();
  frames_ = nullptr;
  return frames;
}

void TimedApp::EndFrame() {
  // Painting comes before the clock is read, so its cost is part of the frame.
  const bool painted = engine.display.Refresh();
  const double milliseconds = 1000 * (SecondsOn(CLOCK_THREAD_CPUTIME_ID) - frameStart_);
  if (opening_) {
    double& most = openings[Scenes().Active()];
    most = std::max(most, milliseconds);
  } else if (frames_ && painted) {
    frames_->push_back(milliseconds);
  }

  // A player keeps no records, so they must not count as its memory.
  for (const platform::LogLine& line : std::exchange(platform.log, {})) {
    if (line.level == platform::LogLevel::Error) throw Fault("the app logged: {}", line.text);
  }
  platform.spoken.clear();
  platform.played.clear();
  platform.requests.clear();
}

}  // namespace tarovin::bench
