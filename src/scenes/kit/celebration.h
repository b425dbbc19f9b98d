#pragma once

#include "engine/effects.h"
#include "scenes/theme.h"

namespace tarovin::kit {

/// Stars in the colors of all the areas, waiting for `Play`.
inline Particles& Burst(Object& parent, Vec2 at) {
  Particles& burst = parent.Add("Burst", at).Add<Particles>();
  burst.colors = {theme::kAccent};
  for (const theme::Palette& palette : theme::kAreas) burst.colors.push_back(palette.main);
  burst.count = 36;
  burst.size = 84;
  burst.speed = 1150;
  burst.gravity = 900;
  return burst;
}

}  // namespace tarovin::kit
