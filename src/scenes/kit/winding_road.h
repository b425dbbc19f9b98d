#pragma once

#include <vector>

#include "engine/renderer.h"
#include "scenes/theme.h"

namespace tarovin::kit {

/// On a staggered row of cards: a road that winds along beneath them, with a post up to each.
/// However long the row is, only the stretch in view is drawn.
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
};

}  // namespace tarovin::kit
