#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object.h"

namespace tarovin {

class Renderer;

enum class Ease {
  Linear,
  Smooth,     ///< Starts and ends gently.
  Overshoot,  ///< Goes a little too far and comes back: for things that pop up.
};

/// A timeline. Steps that follow each other in the source play side by side, until `Then` moves on
/// to the end of all of them. Tweens start from whatever the value is when their turn comes.
///
///     Animation().Show(star).Scale(star, 1, 0.3f, Ease::Overshoot).Then(1).Fade(star, 0, 0.2f)
class Animation {
 public:
  Animation& Move(Ref<Object> object, Vec2 to, float seconds, Ease ease = Ease::Smooth);
  Animation& Scale(Ref<Object> object, Vec2 to, float seconds, Ease ease = Ease::Smooth);
  Animation& Scale(Ref<Object> object, float to, float seconds, Ease ease = Ease::Smooth) {
    return Scale(object, Vec2{to, to}, seconds, ease);
  }
  Animation& Turn(Ref<Object> object, float toDegrees, float seconds, Ease ease = Ease::Smooth);
  Animation& Fade(Ref<Object> object, float toOpacity, float seconds);
  Animation& Tint(Ref<Renderer> renderer, Color to, float seconds);
  Animation& Show(Ref<Object> object);
  Animation& Hide(Ref<Object> object);
  /// An animation event. Capture `Ref`s in it, not references.
  Animation& Call(std::function<void()> event);
  /// All the steps of another timeline, from here on.
  Animation& With(const Animation& other);

  /// What is added next starts `pause` seconds after everything so far has ended.
  Animation& Then(float pause = 0);
  /// Starts over at its end.
  Animation& Loop();

 private:
  friend class Animator;

  /// Sets the value for a progress from 0 to 1.
  using Setter = std::function<void(float)>;
  struct Step {
    float start = 0;
    float seconds = 0;
    Ease ease = Ease::Linear;
    /// Called when the step's turn comes.
    std::function<Setter()> begin;
  };

  template <class Owner, class Value>
  Animation& Tween(Ref<Owner> owner, Value Owner::*field, Value to, float seconds, Ease ease);

  std::vector<Step> steps_;
  float cursor_ = 0;
  float length_ = 0;
  bool loops_ = false;
};

/// Plays animations when its triggers are fired and its flags change. An animation replaces the one
/// that is playing on the same layer; one fired on a hidden object waits until it is shown.
class Animator : public Component {
 public:
  /// Plays in real time, for what must move under a popup.
  bool realTime = false;

  Animator& On(const std::string& trigger, Animation animation, int layer = 0);
  Animator& OnFlag(const std::string& flag, Animation whenSet, Animation whenCleared,
                   int layer = 0);
  /// Plays each time the object is shown.
  Animator& OnShow(Animation animation, int layer = 0) {
    return On(kShown, std::move(animation), layer);
  }

  /// Throws a `Fault` for a name that the scene did not define.
  void SetTrigger(const std::string& trigger);
  void SetBool(const std::string& flag, bool value);
  bool GetBool(const std::string& flag) const;
  bool IsPlaying() const { return !playing_.empty(); }

  /// The animators' phase of a frame.
  static void AdvanceAll();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { playing_.clear(); }

 private:
  static constexpr const char* kShown = "(shown)";

  struct Entry {
    Animation animation;
    int layer = 0;
  };
  struct Playing;

  void Advance(float seconds);

  std::map<std::string, Entry> entries_;
  std::map<std::string, bool> flags_;
  std::map<int, std::shared_ptr<Playing>> playing_;
};

}  // namespace tarovin
