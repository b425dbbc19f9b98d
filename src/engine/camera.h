#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace tarovin {

/// The screen that layouts are made for.
inline constexpr Vec2 kReferenceSize{1920, 1080};
/// How many reference pixels a world unit covers: the main camera shows ten units.
inline constexpr float kReferencePixelsPerUnit = kReferenceSize.y / 10;

/// Shows the world around its object in a part of the screen. Screen points are pixels from the top
/// left; viewport points run from (0, 0) at the view's lower left to (1, 1).
class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  float orthographicSize = 5;  ///< Half the height of the view, in world units.
  Rect viewport{0, 0, 1, 1};   ///< Its share of the screen, from the lower left.
  int depth = 0;               ///< Cameras of greater depth draw later.
  /// The layers that it shows; all of them when not set.
  std::optional<std::vector<std::string>> cullingMask;
  /// What it clears its view to; when not set, earlier cameras show through.
  std::optional<Color> background;

  static Ref<Camera> Main();
  /// The running cameras in drawing order.
  static std::vector<Camera*> All();

  bool Shows(const std::string& layer) const;
  Rect ScreenRect() const;
  Matrix WorldToScreen() const;
  Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse() * point; }
  Vec2 ViewportToWorld(Vec2 point) const;

 protected:
  void OnCreate() override;
};

/// A root whose descendants are laid out in reference pixels. Made by `MakeCanvas`.
class Canvas : public Component {
 public:
  /// The only camera that shows it. When empty, each camera's culling mask decides.
  Ref<Camera> worldCamera;
};

/// Turns a root into a canvas that covers the main camera's view.
Object& MakeCanvas(Object& root);

Vec2 ScreenSize();

}  // namespace tarovin
