#pragma once

#include <cairo.h>

#include "platform/painter.h"

// The marks that are cheap enough to draw afresh each time. The canvas comes in screen pixels and
// is left in any state.
namespace tarovin::platform {

void DrawBox(cairo_t* canvas, const Mark& mark, const BoxMark& box);
void DrawPolygon(cairo_t* canvas, const Mark& mark, const PolygonMark& polygon);

}  // namespace tarovin::platform
