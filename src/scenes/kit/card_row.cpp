/*
 * Builds the sideways scrolling screens from pieces that meet in a ScrollView. SideScroller makes
 * the view and its content, CardRow puts a grid on that content, and Pager ties a scrollbar and
 * two arrows to the view, so SideScroller comes first. Cards are built separately: ActivityCard
 * starts from CardSheet and adds the click, the picture in its CardWindow and the name.
 */
#include "scenes/kit/card_row.h"

#include "core/localized_text.h"
#include "engine/camera.h"
#include "engine/services.h"
#include "shell/scrolling.h"

namespace tarovin::kit {
namespace {

/// Over the cards, whose parts have sorting orders of their own.
constexpr int kPagerDepth = 1;

// The sign of `x` picks the direction as well as the place: at -370 a press decrements the
// scrollbar, at 370 it increments it.
ScrollbarController& Arrow(Object& pager, const std::string& name, const std::string& icon, float x,
                           Scrollbar& scrollbar, const Palette& palette) {
  Button& button = IconButton(pager, name, icon, {x, 0}, palette);
  auto& arrow = button.Owner().Add<ScrollbarController>();
  arrow.Target = scrollbar;
  button.onClick.Add(arrow,
                     x < 0 ? &ScrollbarController::Decrement : &ScrollbarController::Increment);
  return arrow;
}

}  // namespace

ScrollView& SideScroller(SceneBuilder& scene, float shift) {
  // The pivot is the left end, so `shift` moves that end out and widens the view by as much. With
  // 100 it starts 100 further left, and the right end stays at half the reference width.
  Object& frame =
      scene.Add("ScrollView", {-kReferenceSize.x / 2 - shift, 0}, kReferenceSize + Vec2{shift, 0});
  frame.pivot = {0, 0.5f};
  ScrollView& view = frame.Add<ScrollView>();
  view.content = frame.Add("Content");
  view.content->pivot = frame.pivot;
  view.glides = true;
  return view;
}

GridLayout& CardRow(ScrollView& view, Vec2 cardSize) {
  GridLayout& row = view.content->Add<GridLayout>();
  row.cellSize = cardSize;
  row.spacing = {kCardGap, 0};
  row.padding = {80, 0};
  // The content is never smaller than the view, which gives a short row the room to stand in the
  // middle. The size is read once, here, so the view must have its final size by now.
  row.minSize = view.Owner().size;
  return row;
}

Scrollbar& Pager(SceneBuilder& scene, ScrollView& view, float page, const Palette& palette) {
  constexpr Vec2 kTrack{560, 52};
  constexpr float kArrowX = 370;
  Object& pager = scene.Add("Pager", {0, -theme::kBarY});
  pager.depth = kPagerDepth;
  auto& paging = pager.Add<ScrollPager>();
  paging.view = view;
  paging.page = page;

  Object& track = pager.Add("Scrollbar", {}, {kTrack.x, theme::kSmallestControl});
  Tray(track, "Track", {}, kTrack);
  Scrollbar& scrollbar = track.Add<Scrollbar>();
  scrollbar.handle = track.Add("Handle", {}, {70, 70});
  KeyFace(*scrollbar.handle, palette, 35).lipHeight = 5;
  view.scrollbar = scrollbar;

  auto& back = Arrow(pager, "PreviousButton", "back", -kArrowX, scrollbar, palette);
  auto& forward = Arrow(pager, "NextButton", "forward", kArrowX, scrollbar, palette);
  // The forward arrow alone knows its partner, and its check alone is bound to the scrollbar. The
  // call by hand covers the time before the first change of value.
  forward.TheOtherButton = back.Owner().Get<Button>();
  forward.CheckButtons();
  scrollbar.onValueChanged.Add(forward, &ScrollbarController::CheckButtons);
  return scrollbar;
}

Button& CardSheet(Object& card, Vec2 size, const Palette& palette) {
  card.size = size;
  Box& sheet = card.Add<Box>(theme::kPaper, 48);
  sheet.borderWidth = 8;
  sheet.border = palette.main;
  sheet.lipHeight = 12;
  sheet.lip = palette.deep;
  Button& button = card.Add<Button>();
  // A card that takes no presses is still drawn at full strength.
  button.disabledOpacity = 1;
  return button;
}

void CardWindow(Image& picture, Vec2 size, const Palette& palette) {
  // The window is a child of the picture's own object, so it moves with the picture. The raised
  // order keeps the picture in front of its child.
  picture.sortingOrder = 1;
  Box& window = picture.Owner().Add("Window", {}, size).Add<Box>(palette.soft, 30);
  window.fillBottom = Lerp(palette.soft, palette.main, 0.3f);
}

Button& ActivityCard(Object& card, const Palette& palette) {
  Button& button = CardSheet(card, kCardSize, palette);
  AddClick(card);
  CardWindow(Picture(card, "Shapes/star", {0, 66}, {300, 220}), {340, 270}, palette);
  // The shadow is made first and lies 3 lower, at -146 against -143. Both texts get the same name,
  // box and ActivityNameSetter, because a change to only one would pull the word and its shadow
  // apart.
  for (const bool shadow : {true, false}) {
    const TextStyle style{.size = 48, .color = shadow ? palette.soft : theme::kInk};
    Text& name = Label(card, "Name", {0, shadow ? -146.0f : -143.0f}, {340, 138}, style);
    name.lineSpacing = 0.92f;
    // On a handheld a long name may take a third line, over the card's margins and up to its rim.
    if (Platform().host.IsHandheld()) name.spill = {14, 8};
    name.Owner().Add<ActivityNameSetter>();
  }
  return button;
}

}  // namespace tarovin::kit
