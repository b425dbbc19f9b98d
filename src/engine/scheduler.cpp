#include "engine/scheduler.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/services.h"

namespace tarovin {
namespace {

// Frame times are floats: without this, thirty frames of 1/60 s could fall short of half a second.
constexpr double kTolerance = 1e-5;

}  // namespace

void Strand::Enter(RoutineState& routine) {
  routine.strand = this;
  chain_.push_back(&routine);
}

void Strand::Wait(double seconds, bool realTime, std::function<bool()> condition) {
  waiting_ = true;
  waitFrame_ = Clock().frame;
  wakeTime_ = (realTime ? Clock().realNow : Clock().now) + seconds;
  realTime_ = realTime;
  inGameTime_ = !realTime && seconds > 0;
  condition_ = std::move(condition);
}

Ref<Strand> Scheduler::Launch(Component& owner, Routine routine) {
  if (!routine) return {};
  Entry& entry = *entries_.emplace_back(std::make_unique<Entry>());
  entry.owner = owner;
  entry.routine = std::move(routine);
  entry.strand.Enter(*entry.routine.state_);
  Guarded(owner, [&] { Run(entry); });
  return entry.strand;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& entry : entries_) {
    if (entry->owner.Pointer() == &owner) entry->strand.Stop();
  }
}

void Scheduler::ResumeDue() {
  // By index: a step may launch further routines.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (HasEnded(entry)) continue;
    const bool sound = Guarded(*entry.owner, [&] {
      if (IsDue(entry.strand)) Run(entry);
    });
    if (!sound) entry.strand.Stop();
  }
  std::erase_if(entries_, [](const auto& entry) { return HasEnded(*entry); });
}

double Scheduler::SecondsUntilDue(double limit) const {
  const FrameClock& clock = Clock();
  for (const auto& entry : entries_) {
    const Strand& strand = entry->strand;
    if (strand.condition_ || HasEnded(*entry)) continue;
    if (strand.realTime_) {
      limit = std::min(limit, strand.wakeTime_ - clock.realNow);
    } else if (clock.scale > 0 && !clock.frozen) {
      limit = std::min(limit, (strand.wakeTime_ - clock.now) / clock.scale);
    }
  }
  return std::max(limit, 0.0);
}

bool Scheduler::HasEnded(const Entry& entry) {
  const auto& chain = entry.strand.chain_;
  const auto orphaned = [](const RoutineState* state) { return state->self && !*state->self; };
  return entry.strand.stopped_ || chain.empty() || !entry.owner ||
         std::any_of(chain.begin(), chain.end(), orphaned);
}

bool Scheduler::IsDue(const Strand& strand) {
  const FrameClock& clock = Clock();
  // A popup that stops the time in this frame comes before the routines: what waits for the end of
  // a few seconds of play, such as an end screen, must not go on under it.
  if (strand.inGameTime_ && (clock.scale <= 0 || clock.frozen)) return false;
  return clock.frame > strand.waitFrame_ &&
         (strand.realTime_ ? clock.realNow : clock.now) + kTolerance >= strand.wakeTime_ &&
         (!strand.condition_ || strand.condition_());
}

void Scheduler::Run(Entry& entry) {
  Strand& strand = entry.strand;
  strand.waiting_ = false;
  // A loop in place of symmetric transfer, which the web compiler lacks.
  while (!strand.waiting_ && !strand.chain_.empty()) {
    const auto handle = strand.chain_.back()->handle;
    handle.resume();
    if (handle.done()) strand.chain_.pop_back();
  }
  if (strand.chain_.empty()) entry.routine.await_resume();
}

}  // namespace tarovin
