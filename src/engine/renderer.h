#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/placement.h"
#include "platform/painter.h"

namespace tarovin {

/// Turns what a renderer draws in its object's space (y up) into marks on the screen.
class Brush {
 public:
  Brush(std::vector<platform::Mark>& marks, const Placement<Renderer>& placement);

  /// A brush for a space that `local` places inside this one.
  Brush Within(const Matrix& local) const;
  /// How much this space is stretched on the screen.
  Vec2 Stretch() const { return toScreen_.Stretch(); }

  void Picture(platform::PictureMark picture, const Rect& rect, float alpha = 1) const;
  void Box(const platform::BoxMark& box, const Rect& rect) const;
  /// A line of text, `width` wide, whose baseline starts at `origin`.
  void Text(platform::TextMark text, Vec2 origin, float width) const;
  void Polygon(std::vector<Vec2> points, Color color) const;

 private:
  friend class Renderer;

  void Put(decltype(platform::Mark::shape) shape, const Rect& rect, float alpha) const;

  std::vector<platform::Mark>& marks_;
  Matrix toScreen_;
  Rect clip_;
  float opacity_;
  bool zooming_ = false;
  bool coversScreen_ = false;
};

/// The base of every component that is seen. One class serves the world and the canvases alike.
class Renderer : public Component {
 public:
  /// The color of a text; for everything else a tint that multiplies its own colors.
  Color color = kWhite;
  /// The share of it that is drawn, from the left: progress bars use this.
  float fillAmount = 1;

  /// Among renderers of equal depth, any other sorting layer is drawn over "Default", and within a
  /// layer the greater order over the smaller.
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  /// Whatever it draws lies over all of the screen, as the mask of a change of screen does. The
  /// painters rely on it: what lies under such a mark is painted once while the mark fades, and
  /// given more time while it hides everything.
  bool coversScreen = false;

  /// What it covers in its object's space, and in the world.
  virtual Rect LocalBounds() const { return Owner().LocalRect(); }
  Rect WorldBounds() const { return Owner().ToWorld().Bounds(LocalBounds()); }

  bool SortsBelow(const Renderer& other) const;
  /// Adds its marks to a frame's list.
  void Paint(std::vector<platform::Mark>& marks, const Placement<Renderer>& placement);

  Renderer* AsRenderer() final { return this; }

 protected:
  virtual void Draw(const Brush& brush) const = 0;

 private:
  static constexpr long long kZoomSettlingFrames = 8;

  Vec2 lastStretch_;
  long long lastFrame_ = -1;
  long long lastZoomFrame_ = -kZoomSettlingFrames - 1;
};

}  // namespace tarovin
