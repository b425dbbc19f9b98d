/*
 * Registers one activity list scene per area: a row of cards that scrolls sideways along a winding
 * road, with a mascot and a landmark beside it. Path has to run first, since the bystanders, the
 * populator and the pager all work on the ScrollView it returns. The cards are not built here: the
 * populator gets a prefab whose builder is PathCard, along with the sprite for a filled star.
 */
#include "core/scene_names.h"
#include "scenes/kit/card_row.h"
#include "scenes/kit/menu_bar.h"
#include "scenes/kit/winding_road.h"
#include "scenes/screens.h"
#include "shell/explore/activity_path.h"

namespace tarovin {
namespace {

/// Where the card stands that the path has been scrolled to.
constexpr float kLeadingCardX = -140;
constexpr float kCardsY = 44;
constexpr float kRoadY = -272;

void PathCard(Object& card, const theme::Palette& palette) {
  Button& button = kit::ActivityCard(card, palette);
  button.onClick.Add(card.Add<ActivitySelector>(), &ActivitySelector::OnButtonClick);

  Object& stars = card.Add("Stars", {0, kit::kCardSize.y / 2});
  for (const float side : {-1.0f, 0.0f, 1.0f}) {
    const float size = side == 0 ? 104 : 86;
    // The outer stars are smaller, lower and tilted opposite ways: side -1 gives x -96, y -2, size
    // 86 and rotation 12, while the middle one gets x 0, y 10, size 104 and no rotation.
    const Vec2 at{side * 96, side == 0 ? 10.0f : -2.0f};
    kit::Picture(stars, "Ui/star-empty", at, {size, size}).Owner().rotation = side * -12;
  }
}

ScrollView& Path(SceneBuilder& scene, const theme::Palette& palette) {
  ScrollView& view = kit::SideScroller(scene, -2 * kLeadingCardX);
  view.content->position.y = kCardsY;
  GridLayout& row = kit::CardRow(view);
  // Half of what one card leaves free of the view's width. A view 1600 wide with cells of 400
  // would get 600, which puts the first card in the middle.
  row.padding.x = (view.Owner().size.x - row.cellSize.x) / 2;
  row.stagger = 36;

  auto& road = view.content->Add<kit::WindingRoad>();
  road.palette = palette;
  // The content itself stands at 44, so the distance down to the road's line is 44 + 272 = 316.
  road.drop = kCardsY - kRoadY;
  road.leadIn = 790;
  road.leadOut = 1000;
  return view;
}

/// Something that stands beside the path and has its own way of moving with it.
template <class Scroller>
Scroller& Bystander(Object& object, ScrollView& view) {
  auto& scroller = object.Add<Scroller>();
  scroller.viewportContent = view.content;
  view.onValueChanged.Add(scroller, &Scroller::OnValueChanged);
  return scroller;
}

void BuildActivityList(SceneBuilder& scene, int areaId) {
  const theme::Palette& palette = theme::AreaPalette(areaId);
  kit::Screen(scene, MascotOf(areaId));
  ScrollView& view = Path(scene, palette);

  Object& mascot = scene.Add("Character", {-650, 0});
  kit::Mascot(mascot, areaId, kit::Pose::Happy, {-70, kRoadY + 172}, 400);
  Object& landmark = scene.Add("Tree");
  kit::Picture(landmark, "Landmarks/" + MascotOf(areaId), {-30, kRoadY + 280}, {460, 644});

  auto& populator = view.content->Add<ActivityGridPopulator>();
  // The palette is captured by value because the prefab keeps this function for as long as cards
  // may be made.
  populator.prefab = {"ActivityCard", [palette](Object& card) { PathCard(card, palette); }};
  populator.star = LoadSprite("Ui/star");
  populator.characterScroller = Bystander<ActivitySelectionCharacterScroller>(mascot, view);
  populator.treeScroller = Bystander<ActivitySelectionTreeScroller>(landmark, view);
  populator.scrollView = view;
  kit::Pager(scene, view, 3 * CardPitch(*view.content), palette);

  using kit::MenuButton;
  kit::Title(scene, scene.Name() + "Title", palette);
  kit::MenuBar(scene, palette,
               {MenuButton::Back, MenuButton::Home, MenuButton::Puzzle, MenuButton::Help,
                MenuButton::Settings});
}

}  // namespace

void RegisterActivityLists() {
  for (int areaId = 1; areaId <= kAreaCount; ++areaId) {
    Scenes().Register(ActivityListScene(areaId),
                      [areaId](SceneBuilder& scene) { BuildActivityList(scene, areaId); });
  }
}

}  // namespace tarovin
