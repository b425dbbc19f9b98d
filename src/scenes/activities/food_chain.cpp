#include "core/director.h"
#include "core/transform_extender.h"
#include "scenes/activities/families.h"
#include "scenes/activities/tray_board.h"
#include "templates/other/food_chain/boxes.h"
#include "templates/other/food_chain/checks.h"
#include "templates/other/logic/buttons.h"

namespace tarovin {
namespace {

using namespace Game::FoodChain;
using Look = kit::Tile::Look;

// The settings are drawn around these.
constexpr Vec2 kChainPlace{0, 200};
constexpr Vec2 kTrayPlace{0, -212};
constexpr float kChainWidth = 1344;

/// Gives the caption that shows the item's name.
Text& MakePlace(const kit::Tile& tile) {
  TrayBoard::MakePlace(tile, /*captioned=*/true);
  Text& caption = tile.AddCaption();
    caption.Owner().size.x = tile.object.size.x - 16;
  tile.object.Add<CaptionedContent>().caption = caption;
  return caption;
}

void AddTray(const TrayBoard& board, int slots) {
  Object& layout = TrayBoard::AddLayout(board.trays, slots, kTrayPlace);
  for (const auto& tile :
       kit::TileGrid(layout, "Slot", slots, slots, {260, 240}, board.frame.palette)) {
    tile.object.Add<Game::LogicSprite::BtnResponse>().caption = MakePlace(tile);

    Object& veil = tile.object.Add("Used", {}, tile.object.size);
    veil.SetActive(false);
    veil.Add<Box>(board.frame.palette.soft.WithAlpha(0.82f), tile.face.radius);
    tile.object.Add<BoxFoodChain>().m_IconClose = veil;
  }
}

/// Says who belongs in a box, and is its partner. The rule treats two partners alike, so boxes that
/// were each other's partners would also accept a chain that runs backwards.
Object& AddLevelSign(const kit::Tile& box, int level, const kit::Palette& palette) {
  const Vec2 size{box.object.size.x, 116};
  Object& sign = box.object.Add("Level", {0, -box.object.size.y / 2 - 64}, size);
  sign.Add<Box>(palette.deep, 28);
  kit::Localized(sign, fmt::format("FoodChainLevel{}", level), {}, size - Vec2{16, 8},
                 {.size = 48, .color = kWhite, .font = Font::Reading})
      .lineSpacing = 0.9f;
  sign.Add<Game::LogicSprite::StringContent>().m_StringContent = fmt::format("/{}-chain", level);
  return sign;
}

/// From a box to the next one, which is `gap` away.
void AddArrow(const kit::Tile& box, float gap) {
  Object& arrow = box.object.Add("Arrow", {(box.object.size.x + gap) / 2, 0});
  kit::Picture(arrow, "Props/FoodChain/arrow", {0, -66}, {144, 96});
  // Up to three short lines, as wide as the gap allows.
  kit::Localized(arrow, "FoodChainArrow", {0, 56}, {std::max(gap - 4, 140.0f), 152}, {.size = 48})
      .lineSpacing = 0.85f;
}

void AddChain(const TrayBoard& board, int links) {
  Object& layout = TrayBoard::AddLayout(board.grids, links, kChainPlace);
  const kit::Palette& palette = board.frame.palette;
  const Vec2 size{links < 4 ? 290.0f : 228.0f, 264};
  const float gap = (kChainWidth - size.x) / static_cast<float>(links - 1) - size.x;

  int level = 0;
  for (const auto& box :
       kit::TileGrid(layout, "Box", links, links, size, palette, Look::Slot, {gap, 0})) {
    MakePlace(box);
    box.object.Add<BtnFoodChainAnswer>();
    box.object.Add<CheckFoodChain>().m_otherRef = {AddLevelSign(box, ++level, palette)};
    if (level < links) AddArrow(box, gap);
  }
}

void BuildFoodChain(SceneBuilder& scene, const ActivityEntry& activity) {
  const TrayBoard board(scene, activity, "FoodChain");
  for (const int size : TrayBoard::kSizes) {
    AddTray(board, size);
    AddChain(board, size);
  }

  Button& confirm = board.confirm;
  confirm.onClick.Add(confirm, [&confirm] {
    if (Director().IsPlaying()) confirm.Launch(TransformExtender::PressAnimation(confirm.Owner()));
  });
  board.AddCheck<CheckContent>();
}

}  // namespace

void RegisterFoodChainTemplates() { RegisterTemplate("food-chain/levels", BuildFoodChain); }

}  // namespace tarovin
