/*
 * Lays out what the option scenes share. The constructor builds the frame and hangs the question
 * and the answers on its board; the prop, stand and sign methods then draw under the question, and
 * the table methods fill the answers with tiles. Each table method passes a tile's text or picture
 * both to the table component and to a selector on the tile, so the two work on the same object.
 * The contents stay empty until a filler sets them.
 */
#include "scenes/activities/option_layout.h"

#include "templates/choice/btn_down.h"
#include "templates/choice/name_container.h"
#include "templates/choice/option/selectors.h"
#include "templates/choice/option/tables.h"
#include "widgets/name_label.h"

namespace tarovin {
namespace {

using namespace Game::ChooseOptions;

// Every stand is drawn at this size, around a window of the same place and size.
constexpr Vec2 kStandSize{680, 744};
constexpr Vec2 kWindowPlace{0, 60};
constexpr Vec2 kWindowSize{390, 390};

template <class Selector>
void OfferAs(const kit::Tile& tile, Image& picture) {
  auto& selector = OnPress<Selector>(tile.object);
  selector.m_SpriteRender = picture;
  selector.m_Selection = tile.AddMarker();
}

}  // namespace

// Members are set in the order of their declaration, so `frame` has to stay ahead of `question`
// and `answers`, which hang on its board.
OptionLayout::OptionLayout(SceneBuilder& builder, const ActivityEntry& entry)
    : scene(builder),
      activity(entry),
      frame(kit::ActivityFrame(builder, entry)),
      question(frame.board.Add("QuestionBox").Add("Question")),
      answers(frame.board.Add("Answers")) {}

Object& OptionLayout::Prop(const std::string& fallback, Vec2 at, Vec2 size) const {
  const std::string path = "Props/Questions/" + activity.options.String("prop", fallback);
  return kit::Picture(question, path, at, size).Owner();
}

Object& OptionLayout::Stand(const std::string& fallback) const {
  // The stand covers x from -700 to -20, which leaves the right half to the tiles:
  // `kSquareOfOptions` begins at 360 - 338 = 22.
  return Prop(fallback, {-360, 0}, kStandSize).Add("Window", kWindowPlace, kWindowSize);
}

Image& OptionLayout::PictureOnStand(const std::string& fallback) const {
  Object& window = Stand(fallback);
  Image& picture = window.Add<Image>();
  if (activity.options.Bool("caption")) {
    // The place counts from the window, 60 above the stand's center, so the plate is 270 below
    // that center.
    Object& plate = kit::Ribbon(window, "Plate", {0, -330}, {560, 136}, frame.palette);
    Text& name = kit::Label(plate, "Name", {}, {490, 120},
                            {.size = 96, .color = kWhite, .font = Font::Reading});
    name.Owner().Add<PictureNameLabel>().image = picture;
  }
  return picture;
}

Text& OptionLayout::WordSign(float y, kit::Tile::Look look) const {
  const Sprite companion = activity.options.Picture();
  if (companion) kit::Picture(question, companion.path, {500, y}, {300, 300});
  // Beside a companion the sign moves left by 130 and ends at 320, 30 short of the picture's edge
  // at 350.
  const auto sign = kit::MakeTile(question, "Sign", {companion ? -130.0f : 0, y}, {900, 240},
                                  frame.palette, look);
  Text& word = sign.AddText(150);
  kit::ReadAloud(sign.object, word, frame.palette);
  return word;
}

std::vector<kit::Tile> OptionLayout::Tiles(const OptionGrid& grid) const {
  // Tiles are placed relative to `answers`, so a second grid would drag the first one along.
  answers.position = grid.at;
  return kit::TileGrid(answers, "Option", grid.count, grid.columns, grid.tile, frame.palette,
                       grid.look, grid.gap);
}

void OptionLayout::TextTable(const OptionGrid& grid, float fontSize) const {
  auto& table = answers.Add<TableString>();
  for (const auto& tile : Tiles(grid)) {
    Text& text = tile.AddText(fontSize);
    table.m_TextRender.emplace_back(text);
    OfferText(tile, text);
  }
}

void OptionLayout::NamedPictureTable(const OptionGrid& grid, OptionCaption caption) const {
  auto& table = answers.Add<TableStringWithSprite>();
  for (const auto& tile : Tiles(grid)) {
    Image& picture = CaptionedPicture(tile, caption);
    picture.Owner().Add<NameContainer>();
    table.m_SpriteRenderer.emplace_back(picture);
    // Takes the same flag as the picture, so that both allow for a caption or neither does.
    table.m_Transform = tile.AddReference(caption == OptionCaption::Below);

    auto& selector = OnPress<SelectStringWithSprite>(tile.object);
    selector.m_Render = picture.Owner();
    selector.m_Selection = tile.AddMarker();
  }
}

void OptionLayout::PictureTable(const OptionGrid& grid, OptionCaption caption, bool graying) const {
  auto& table = answers.Add<TableSprite>();
  for (const auto& tile : Tiles(grid)) {
    Image& picture = CaptionedPicture(tile, caption);
    table.m_SpriteRender.emplace_back(picture);
    table.transformRef = tile.AddReference(caption == OptionCaption::Below);
    // Both calls return nothing, so the conditional works as a plain choice between them.
    graying ? OfferAs<SelectSpriteInsects>(tile, picture) : OfferPicture(tile, picture);
  }
}

Text& OptionLayout::CornerNumber(const kit::Tile& tile) const {
  // A tile of 300 by 300 has its disc at (-126, 126), from where the disc's radius of 46 reaches
  // 22 past the edges.
  const Vec2 corner{-tile.object.size.x / 2 + 24, tile.object.size.y / 2 - 24};
  Object& disc = kit::Ribbon(tile.object, "Number", corner, {92, 92}, frame.palette);
  disc.depth = 1;  // over the marker's ring
  return kit::Label(disc, "Text", {}, {84, 84},
                    {.size = 68, .color = kWhite, .font = Font::Reading});
}

Image& OptionLayout::CaptionedPicture(const kit::Tile& tile, OptionCaption caption) const {
  Image& picture = tile.AddPicture(caption == OptionCaption::Below);
  if (caption == OptionCaption::Below)
    tile.AddCaption().Owner().Add<NameLabel>().named = picture.Owner();
  return picture;
}

void OfferPicture(const kit::Tile& tile, Image& picture) { OfferAs<SelectSprite>(tile, picture); }

void OfferText(const kit::Tile& tile, Text& text) {
  // SelectString takes its text in `m_Render`, so it cannot go through OfferAs, which sets
  // `m_SpriteRender`.
  auto& selector = OnPress<SelectString>(tile.object);
  selector.m_Render = text;
  selector.m_Selection = tile.AddMarker();
}

}  // namespace tarovin
