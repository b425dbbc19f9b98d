/*
 * Records timelines as lists of timed steps and plays them, at most one on each layer of an
 * animator. Building changes nothing in the scene: a step's `begin` runs when playback reaches it
 * and returns the setter that is then fed the progress in each frame. `SetTrigger` copies an
 * animation into a new `Playing`, which `AdvanceAll` moves on frame by frame. Flags go the same
 * way, as a pair of triggers.
 */
#include "engine/animator.h"

#include <algorithm>

#include "engine/fault.h"
#include "engine/renderer.h"
#include "engine/roster.h"

namespace tarovin {
namespace {

// Overshoot starts at 0, peaks at about 1.1 near t = 0.58 and is back at 1 in the end.
float Eased(Ease ease, float t) {
  if (t >= 1 || ease == Ease::Linear) return t;
  if (ease == Ease::Smooth) return t * t * (3 - 2 * t);
  constexpr float kSwing = 1.7f;
  const float left = t - 1;
  return 1 + left * left * ((kSwing + 1) * left + kSwing);
}

std::string FlagTrigger(const std::string& flag, bool value) {
  return flag + (value ? "=true" : "=false");
}

}  // namespace

template <class Owner, class Value>
Animation& Animation::Tween(Ref<Owner> owner, Value Owner::*field, Value to, float seconds,
                            Ease ease) {
  const auto begin = [=]() -> Setter {
    // Read only now, so a tween goes on from where earlier steps left the value. If the owner is
    // already gone, `to` merely fills the place and the setter does nothing.
    const Value from = owner ? (*owner).*field : to;
    return [=](float t) {
      if (owner) (*owner).*field = Lerp(from, to, t);
    };
  };
  steps_.push_back({cursor_, seconds, ease, begin});
  // The cursor stays put, so the next step starts beside this one; the length follows whichever
  // ends last.
  length_ = std::max(length_, cursor_ + seconds);
  return *this;
}

Animation& Animation::Move(Ref<Object> object, Vec2 to, float seconds, Ease ease) {
  return Tween(object, &Object::position, to, seconds, ease);
}

Animation& Animation::Scale(Ref<Object> object, Vec2 to, float seconds, Ease ease) {
  return Tween(object, &Object::scale, to, seconds, ease);
}

Animation& Animation::Turn(Ref<Object> object, float toDegrees, float seconds, Ease ease) {
  return Tween(object, &Object::rotation, toDegrees, seconds, ease);
}

Animation& Animation::Fade(Ref<Object> object, float toOpacity, float seconds) {
  return Tween(object, &Object::opacity, toOpacity, seconds, Ease::Linear);
}

Animation& Animation::Tint(Ref<Renderer> renderer, Color to, float seconds) {
  return Tween(renderer, &Renderer::color, to, seconds, Ease::Linear);
}

Animation& Animation::Show(Ref<Object> object) {
  return Call([object] { object->SetActive(true); });
}

Animation& Animation::Hide(Ref<Object> object) {
  return Call([object] { object->SetActive(false); });
}

Animation& Animation::Call(std::function<void()> event) {
  // Ignores the progress. A step of 0 seconds ends in the frame that reaches it, so the event
  // fires once per pass.
  const auto begin = [event = std::move(event)]() -> Setter { return [event](float) { event(); }; };
  steps_.push_back({cursor_, 0, Ease::Linear, begin});
  return *this;
}

Animation& Animation::With(const Animation& other) {
  // Only steps are taken over, not the other timeline's loop or a pause at its end. With the
  // cursor at 2, a step from 0.5 to 1.5 runs from 2.5 to 3.5.
  for (Step step : other.steps_) {
    step.start += cursor_;
    length_ = std::max(length_, step.start + step.seconds);
    steps_.push_back(std::move(step));
  }
  return *this;
}

Animation& Animation::Then(float pause) {
  // After tweens of 0.3 and 0.5 seconds, a pause of 1 puts both cursor and length at 1.5. At the
  // end of a loop it delays the restart.
  cursor_ = length_ += pause;
  return *this;
}

Animation& Animation::Loop() {
  loops_ = true;
  return *this;
}

// The state of one run, with its own copy of the animation. A setter is empty until its step has
// begun.
struct Animator::Playing {
  explicit Playing(Animation played) : animation(std::move(played)) { Rewind(); }

  void Rewind() {
    setters.assign(animation.steps_.size(), {});
    ended.assign(animation.steps_.size(), false);
  }

  Animation animation;
  float time = 0;
  std::vector<Animation::Setter> setters;
  std::vector<bool> ended;
};

Animator& Animator::On(const std::string& trigger, Animation animation, int layer) {
  entries_[trigger] = {std::move(animation), layer};
  return *this;
}

Animator& Animator::OnFlag(const std::string& flag, Animation whenSet, Animation whenCleared,
                           int layer) {
  On(FlagTrigger(flag, true), std::move(whenSet), layer);
  return On(FlagTrigger(flag, false), std::move(whenCleared), layer);
}

void Animator::SetTrigger(const std::string& trigger) {
  const auto entry = entries_.find(trigger);
  if (entry == entries_.end()) {
    throw Fault("the animator of \"{}\" does not know \"{}\"", Owner().name, trigger);
  }
  // A new object even for the same trigger, which therefore restarts; `Advance` tells runs apart
  // by this pointer.
  playing_[entry->second.layer] = std::make_shared<Playing>(entry->second.animation);
}

void Animator::SetBool(const std::string& flag, bool value) {
  // An unknown flag counts as false, so setting it to false at first fires nothing.
  if (std::exchange(flags_[flag], value) != value) SetTrigger(FlagTrigger(flag, value));
}

bool Animator::GetBool(const std::string& flag) const {
  return flags_.contains(flag) && flags_.at(flag);
}

void Animator::OnCreate() { Roster<Animator>::Join(*this); }

void Animator::OnEnable() {
  if (entries_.contains(kShown)) SetTrigger(kShown);
}

void Animator::AdvanceAll() {
  for (Animator* animator : Roster<Animator>::Running()) {
    // Asked again for each animator, as the event of an earlier one may have hidden it.
    if (!animator->IsPlaying() || !animator->IsRunning()) continue;
    const float seconds = animator->realTime ? Clock().realDelta : Clock().delta;
    Guarded(*animator, [&] { animator->Advance(seconds); });
  }
}

void Animator::Advance(float seconds) {
  // Over a copy: an event may fire a trigger or hide the object.
  for (const auto& entry : std::map(playing_)) {
    Playing& playing = *entry.second;
    // False once a step has replaced this run or cleared the layer; its remaining steps are then
    // dropped.
    const auto isCurrent = [&] {
      const auto found = playing_.find(entry.first);
      return found != playing_.end() && found->second == entry.second;
    };

    playing.time += seconds;
    const auto& steps = playing.animation.steps_;
    for (std::size_t i = 0; i < steps.size() && isCurrent(); ++i) {
      const float elapsed = playing.time - steps[i].start;
      if (elapsed < 0 || playing.ended[i]) continue;
      // Marked before the setter runs. An ended step gets exactly 1, so it lands on its target
      // after a long frame, and a step of 0 seconds never divides by its length.
      playing.ended[i] = playing.time >= steps[i].start + steps[i].seconds;
      if (!playing.setters[i]) playing.setters[i] = steps[i].begin();
      playing.setters[i](playing.ended[i] ? 1 : Eased(steps[i].ease, elapsed / steps[i].seconds));
    }

    if (playing.time < playing.animation.length_ || !isCurrent()) continue;
    if (playing.animation.loops_) {
      // Keeps the surplus, so loops do not drift: 2.03 in a timeline of 2 seconds goes on at 0.03.
      // Rewinding also makes tweens read their start values afresh.
      playing.time -= playing.animation.length_;
      playing.Rewind();
    } else {
      playing_.erase(entry.first);
    }
  }
}

}  // namespace tarovin
