#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/text.h"
#include "platform/headless/headless_platform.h"

namespace tarovin {

/// Plays an engine on the headless platform as a user would, with a clock that runs as fast as it
/// can. Points and rectangles are screen pixels from the top left. What cannot be done throws.
class Driver {
 public:
  struct SeenText {
    Ref<Text> text;
    Rect rect;
    /// Its font size in reference pixels.
    float size = 0;
  };
  struct SeenControl {
    Ref<Object> object;
    /// What is in view of it, and a point in there at which a press reaches it.
    Rect rect;
    Vec2 point;
    bool enabled = false;
  };

  explicit Driver(platform::HeadlessOptions options = {});

  /// One frame. A request in flight is first given real time to end.
  void Step();
  void Wait(double seconds);
  /// Runs until `condition` holds; `what` names it in the failure after `limit` seconds.
  void WaitFor(const std::string& what, const std::function<bool()>& condition, double limit = 60);
  /// Runs until that scene is active and the game plays.
  void Until(const std::string& scene);
  void UntilPlaying();

  void Tap(Vec2 point);
  /// The first control of that name that a press can reach.
  void Tap(const std::string& name);
  /// The control that is, or else encloses, `object`.
  void Tap(const Object& object);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.4);
  /// One pointer event and one frame, for gestures of one's own.
  void Point(platform::PointerEvent::Phase phase, Vec2 point);
  void Type(const std::string& text);
  void Key(const std::string& name, bool shift = false);

  std::vector<SeenText> Texts() const;
  /// Those that a press can reach, bottom first.
  std::vector<SeenControl> Controls() const;
  /// Whether a text in view contains `part`, and whether a press can reach an enabled `control`.
  bool Shows(const std::string& part) const;
  bool CanTap(const std::string& control) const;
  static Vec2 ScreenPointOf(const Object& object);

  /// Writes the screen as a PNG file.
  void Shot(const std::string& file);

  platform::HeadlessPlatform platform;
  Engine engine;
  double frameSeconds = 1.0 / 60;
  /// Paints every frame, as a player does, rather than only for a screenshot.
  bool paints = false;
  /// Called after every frame. By throwing, it breaks off whatever the driver was doing.
  std::function<void()> afterFrame;
  /// Called before every frame, once the requests in flight have had their time.
  std::function<void()> beforeFrame;
};

}  // namespace tarovin
