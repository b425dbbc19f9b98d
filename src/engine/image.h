#pragma once

#include <optional>

#include "engine/renderer.h"
#include "engine/resources.h"

namespace tarovin {

/// Shows a picture, in the world or on a canvas. It is fitted into its object's rectangle; on an
/// object without a size it has the picture's own size in world units.
class Image : public Renderer {
 public:
  Sprite sprite;
  /// Fills the rectangle, whatever that does to the picture's proportions.
  bool stretch = false;
  /// Draws only the picture's shape, in this color, which `color` still tints.
  std::optional<Color> flatColor;
  /// Takes the picture's own colors away.
  bool gray = false;

  Image() = default;
  explicit Image(Sprite shown) : sprite(std::move(shown)) {}

  Rect LocalBounds() const override;

 protected:
  void Draw(const Brush& brush) const override;
};

/// A rounded rectangle that fills its object's: the body of every panel, tile and button. Its
/// corners stay round when its object is scaled along one axis.
class Box : public Renderer {
 public:
  float radius = 0;
  Color fill = kWhite;
  /// When set, the fill runs from `fill` at the top to this color at the bottom.
  std::optional<Color> fillBottom;
  float borderWidth = 0;
  Color border;
  /// An edge that shows this far below the box and makes it look raised.
  float lipHeight = 0;
  Color lip;

  Box() = default;
  explicit Box(Color fillColor, float cornerRadius = 0) : radius(cornerRadius), fill(fillColor) {}

 protected:
  void Draw(const Brush& brush) const override;
};

}  // namespace tarovin
