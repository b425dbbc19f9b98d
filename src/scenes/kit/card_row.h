#pragma once

#include <string>

#include "engine/grid_layout.h"
#include "engine/scroll_view.h"
#include "scenes/kit/controls.h"

// The screens that scroll sideways, and their cards.
namespace tarovin::kit {

inline constexpr Vec2 kCardSize{384, 450};
inline constexpr float kCardGap = 48;

/// A scroll view over the screen. Its content is its child 0 and rests at x = 0, with its left end
/// on the view's. With `shift` the view reaches that much further to the left.
ScrollView& SideScroller(SceneBuilder& scene, float shift = 0);

/// Lays the content of `view` out as one row of cards, in the middle while they all fit.
GridLayout& CardRow(ScrollView& view, Vec2 cardSize = kCardSize);

/// A scrollbar for `view` at the foot of the screen, between two arrows that scroll by `page`.
Scrollbar& Pager(SceneBuilder& scene, ScrollView& view, float page, const Palette& palette);

/// Makes `card` a button on a sheet of paper, whose top is left to `CardWindow`.
Button& CardSheet(Object& card, Vec2 size, const Palette& palette);
/// A tinted window behind `picture`, which is a child of a card.
void CardWindow(Image& picture, Vec2 size, const Palette& palette);

/// The same with the children that every activity's card begins with: the picture, and the name
/// over its own shadow.
Button& ActivityCard(Object& card, const Palette& palette);

}  // namespace tarovin::kit
