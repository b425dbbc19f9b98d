#pragma once

#include <memory>
#include <vector>

#include "engine/renderer.h"
#include "scenes/theme.h"

namespace tarovin::kit {

/// On a staggered row of cards: a road that winds along beneath them, with a post up to each.
/// However long the row is, only the stretch in view is drawn. The road is made of pieces fixed on
/// the row, worked out once, so that scrolling only moves them and a painter may keep each one.
class WindingRoad : public Renderer {
 public:
  theme::Palette palette;
  /// From a card's middle down to the road's.
  float drop = 0;
  /// How far it goes on before the first card and after the last.
  float leadIn = 0;
  float leadOut = 0;

 protected:
  void Draw(const Brush& brush) const override;

 private:
  struct Pieces;
  /// The pieces of the verge, the sand and the dotted line, for the row as it was last laid out.
  mutable std::shared_ptr<const Pieces> pieces_;
};

}  // namespace tarovin::kit
