/*
 * Runs the app frame by frame: a step advances the clock, then loads, input, physics, updates,
 * routines and animators in a fixed order, and a frame adds painting and tells the caller how long
 * it may wait. Faults reported on the way are collected and handed out near the step's end. The
 * constructor registers the engine as the current one, through which other code reaches it.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/animator.h"

namespace tarovin {
namespace {

// A frame that comes later than this (a hidden tab, a suspended laptop) does not skip ahead.
constexpr double kLongestFrame = 0.25;
// After this long without a change the screen is at rest, and frames may come this far apart.
constexpr double kTimeToRest = 0.25;
constexpr double kLongestSleep = 0.1;

Engine* current = nullptr;

}  // namespace

Engine::Engine(const platform::Services& platform)
    : services(platform),
      settings(platform.files, platform.host),
      random(platform.host.RandomSeed()) {
  if (current) throw std::logic_error("only one engine can run at a time");
  current = this;
}

// The current engine is forgotten last, so that whatever the clearing runs can still reach it.
Engine::~Engine() {
  world.Clear(/*keptOnesToo=*/true);
  scheduler = {};
  classState.clear();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Engine::Step(double seconds) {
  // The real clock is capped too: after a gap of 10 seconds both clocks count 0.25 at most, before
  // scaling. Freezing stops the scaled clock alone.
  clock.realDelta = static_cast<float>(std::min(seconds, kLongestFrame));
  clock.delta = clock.frozen ? 0 : clock.realDelta * clock.scale;
  clock.realNow += clock.realDelta;
  clock.now += clock.delta;
  ++clock.frame;

  scenes.LoadPending();
  world.StartComponents();
  if (input.Dispatch()) lastActivity_ = clock.realNow;
  physics.Step();
  world.Update();
  scheduler.ResumeDue();
  Animator::AdvanceAll();
  world.LateUpdate();
  // Comes before the removal, so the handler runs while doomed objects are still there.
  HandleFaults();
  world.RemoveDoomed();
  settings.Save();
}

double Engine::Frame(double seconds) {
  Step(seconds);
  if (display.Refresh() || services.http.IsBusy() || services.video.IsPlaying() ||
      scenes.HasPending()) {
    lastActivity_ = clock.realNow;
  }
  const bool atRest = clock.realNow - lastActivity_ > kTimeToRest;
  // Zero asks for the next frame without a wait. At rest, the wait also ends when a routine falls
  // due.
  return atRest ? scheduler.SecondsUntilDue(kLongestSleep) : 0;
}

void Engine::Report(const std::string& fault) {
  LogError("{}: {}", scenes.Active(), fault);
  faults_.push_back(fault);
}

void Engine::HandleFaults() {
  // The list is emptied first, so a fault that the handler itself reports waits for the next frame
  // and does not alter the list being walked.
  for (const std::string& fault : std::exchange(faults_, {})) {
    try {
      if (faultHandler) faultHandler(fault);
    } catch (const std::exception& second) {
      // Logged and not reported, since a report would call the failing handler again next frame.
      LogError("The fault handler failed: {}", second.what());
    }
  }
}

}  // namespace tarovin
