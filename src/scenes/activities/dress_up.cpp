#include "scenes/activities/families.h"
#include "templates/choice/bingo/ends.h"
#include "templates/other/dress_up/wardrobe.h"

namespace tarovin {
namespace {

constexpr Vec2 kDollSize{440, 660};
constexpr Vec2 kItemSize{170, 170};
constexpr Vec2 kItemPitch{186, 186};

constexpr Color kSkins[] = {Color::Hex(0xFFE2CC), Color::Hex(0xF6C69B), Color::Hex(0xDC9F6C),
                            Color::Hex(0xB0714A), Color::Hex(0x7E4E33)};
constexpr int kFirstSkin = 2;

/// A shelf of the wardrobe: its option, and where on the doll its pictures are worn.
struct Shelf {
  const char* category;
  Vec2 wornAt;
};

/// From the top shelf down. The doll wears them in the opposite order, so hair falls over all else.
constexpr Shelf kShelves[] = {
    {"hair", {0, 130}}, {"eyes", {0, 135}}, {"mouths", {0, 72}}, {"clothes", {0, -140}}};

/// The doll before its mirror. Its own picture is its skin, and what it wears are its children.
Image& AddDoll(Object& board) {
  Object& mirror = kit::Picture(board, "Props/mirror", {-322, 0}, {500, 744}).Owner();
  Image& body = kit::Picture(mirror, "Props/doll-body", {0, -16}, kDollSize);
  body.color = kSkins[kFirstSkin];
  kit::Picture(body.Owner(), "Props/doll-basics", {}, kDollSize);
  return body;
}

void AddSkins(Object& board, Image& body) {
  constexpr Vec2 kSize{theme::kSmallestControl, theme::kSmallestControl};
  Object& column = board.Add("Skins", {-640, 0});
  for (const Vec2 at : kit::Grid(Count(kSkins), 1, kSize, {0, 22})) {
    const int index = column.ChildCount();
    Object& swatch = column.Add("Skin", at, kSize);
    Box& face = swatch.Add<Box>(kSkins[index], kSize.x / 2);
    face.borderWidth = 8;
    face.border = kWhite;
    face.lipHeight = 8;
    face.lip = theme::kShadow;
    Object& marker = kit::Badge(swatch, "Marker", "check", {}, 64, kWhite);
    marker.SetActive(index == kFirstSkin);

    swatch.Add<Collider>();
    auto& button = swatch.Add<SelectColor>();
    button.corpo = body;
    button.color = kSkins[index];
    button.currentSelection = marker;
  }
  const auto buttons = column.GetAll<SelectColor>();
  for (const auto& button : buttons) {
    for (const auto& other : buttons) {
      if (other != button) button->selection.push_back(other->currentSelection);
    }
  }
}

/// The button of one item. The item itself, hidden, is put on `doll` at `wornAt`.
SelectItem& AddItem(const kit::Tile& tile, const Sprite& picture, Object& doll, Vec2 wornAt) {
  Object& item = doll.Add(picture.name, wornAt, picture.pixels);
  item.Add<Image>(picture);
  item.SetActive(false);

  kit::Picture(tile.object, picture.path, {}, kItemSize - Vec2{20, 20});
  tile.object.Add<Collider>();
  auto& button = tile.object.Add<SelectItem>();
  button.item = item;
  return button;
}

/// A doll, a wardrobe with a shelf for each category, and a column of skin colors.
void BuildDressUp(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  Image& body = AddDoll(frame.board);
  AddSkins(frame.board, body);

  Object& confirmButton = kit::ConfirmFace(scene);
  confirmButton.Add<Collider>();
  confirmButton.Add<Game::Bingo::CallFinalization>();
  auto& confirm = confirmButton.Add<Confirm>();
  confirm.feedback = frame.feedback;
  confirm.mintItem = Count(kShelves);

  Object& wardrobe = frame.board.Add("Wardrobe", {330, 6});
  auto& memory = wardrobe.Add<ControleCabelo>();
  for (int row = Count(kShelves) - 1; row >= 0; --row) {
    const Shelf& shelf = kShelves[row];
    const auto items = activity.options.Strings(shelf.category);
    Object& rack = wardrobe.Add("Shelf", {0, (1.5f - static_cast<float>(row)) * kItemPitch.y});
    const auto tiles = kit::TileGrid(rack, "Item", Count(items), Count(items), kItemSize,
                                     frame.palette, kit::Tile::Look::Light, kItemPitch - kItemSize);
    for (int i = 0; i < Count(items); ++i) {
      tiles[i].object.name = activity.Text(items[i]);
      auto& button = AddItem(tiles[i], ItemSprite(items[i]), body.Owner(), shelf.wornAt);
      button.btnConfirm = confirmButton;
      button.last = memory;
    }
  }

  Object& clear =
      kit::ActionFace(scene, "ClearButton", "erase", kit::kSecondActionPlace, frame.palette);
  clear.Add<Collider>();
  clear.Add<ClearItem>().button = wardrobe.GetAll<SelectItem>();
}

}  // namespace

void RegisterDressUpTemplates() { RegisterTemplate("dress-up/doll", BuildDressUp); }

}  // namespace tarovin
