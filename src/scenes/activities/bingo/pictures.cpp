/*
 * Builds the bingo variants played with pictures. A caller's function either gives the stage one
 * board for the picture being called, or puts the mission's pictures in the setting beforehand,
 * hidden until their call. The table, where there is one, starts with an unknown ball in each
 * slot. Cards need only a pool, cells and a filler, and `PictureCard` serves three variants.
 */
#include "framework/activity/mission.h"
#include "scenes/activities/bingo/screens.h"
#include "templates/choice/bingo/boards.h"
#include "templates/choice/bingo/callers.h"
#include "templates/choice/bingo/card_fillers.h"
#include "templates/choice/bingo/marks.h"
#include "templates/choice/bingo/table_callers.h"
#include "templates/choice/bingo/tables.h"
#include "templates/choice/option/boards.h"

namespace tarovin::bingo {
namespace {

using namespace Game::Bingo;

// One object holds both the image and the behavior, so `CallNamedPictures` can still reach the
// `Image` through the board it gets back.
Object& AddPictureBoard(Object& parent, Vec2 at, float size) {
  Object& board = kit::Picture(parent, "", at, {size, size}).Owner();
  board.Add<BoardImage::BoardImage>();
  return board;
}

template <class Caller>
void AddPictureTable(CallerScreen& screen) {
  screen.AddTable<Caller, TableImage>([](auto& table, const kit::Tile& slot) {
    // A slot without a sprite counts as not yet called. The test captures its own copy of the
    // reference, not a place in `m_image`.
    const Ref<Image> picture = table.m_image.emplace_back(slot.AddPicture());
    AddUnknownWhile(slot, [picture] { return !picture->sprite; });
  });
}

void AddRiddleTable(CallerScreen& screen) {
  screen.AddTable<CallTableSprite, TableTwoImage>([](auto& table, const kit::Tile& slot) {
    // Ball and picture both go to the table, at the same index, where `AddPictureTable` has a test
    // that watches the slot instead.
    table.m_interrogation.emplace_back(AddUnknown(slot.object, {}, 150));
    table.m_image.emplace_back(slot.AddPicture())->Owner().SetActive(false);
  });
}

/// The mission's pictures, hidden, at the option "places" of the setting.
std::vector<Ref<Object>> AddHiddenPictures(CallerScreen& screen, Object& parent) {
  constexpr Vec2 kSize{216, 216};
  // One spotlight serves all the pictures: the entrance of each moves it to that picture's place,
  // so it marks the one shown last.
  Object& spotlight = AddSpotlight(parent, kSize * 1.3f, kSize.x);
  const auto places = screen.options.List("places");
  std::vector<Ref<Object>> pictures;
  for (const Sprite& sprite : CurrentMission().GetRespostasSprs()) {
    // `pictures` grows by one each turn, so its size is the index of the next place: the first
    // sprite takes the first place. The option must therefore list its places in the order of the
    // mission's pictures. A missing x or y counts as 0.
    const Options& place = At(places, pictures.size());
    const Vec2 at{place.Float("x", 0), place.Float("y", 0)};
    Object& picture = parent.Add(sprite.name, at, kSize).Add<Image>(sprite).Owner();
    HideUntilCalled(picture, spotlight, at);
    pictures.emplace_back(picture);
  }
  return pictures;
}

void CallPictures(CallerScreen& screen) {
  screen.pool.Add<ElementsSprite>();
  auto& caller = screen.AddCaller<CallObjectSprite>(AddPictureBoard(screen.stage, {0, 10}, 500));
  caller.m_interrogation = AddUnknown(screen.stage, {0, 10}, 420).Owner();
  AddRiddleTable(screen);
}

void PictureCard(CardScreen& screen) {
  screen.pool.Add<ElementsSprite>();
  screen.AddPictureCells();
  screen.AddFiller<FillSprite>();
}

void CallNamedPictures(CallerScreen& screen) {
  screen.pool.Add<ElementsSpriteString>();
  auto& caller = screen.AddCaller<CallObjectSpriteString>();
  caller.m_FinalScreen = screen.end;
  caller.m_Image = AddPictureBoard(screen.stage, {0, 90}, 450);
  // The ball is the board's own first sprite here, so this caller has no separate unknown.
  caller.m_Image->Get<Image>()->sprite = LoadSprite("Props/bingo-ball");

  caller.m_Text = kit::Ribbon(screen.stage, "Name", {0, -252}, {1000, 180}, screen.palette);
  Text& name = kit::Label(*caller.m_Text, "Text", {}, {900, 164},
                          {.size = 132, .color = kWhite, .font = Font::Reading});
  name.text = ". . .";
  caller.m_Text->Add<Game::ChooseOptions::BoardTextRenderer>().m_render = name;
  AddPictureTable<CallTableSpriteString>(screen);
}

void NamedPictureCard(CardScreen& screen) {
  screen.pool.Add<ElementsSpriteString>();
  screen.AddCaptionedCells();
  screen.AddFiller<FillImageString>();
}

/// A detective looks at each footprint, and the table tells who left it.
void CallFootprints(CallerScreen& screen) {
  constexpr Vec2 kLens{130, 40};
  screen.pool.Add<ElementsSpritePegada>().m_ElementsListAnimals = screen.options.Pictures();
  Object& detective = screen.stage.Add("Detective");
  kit::Picture(detective, "Items/woman-detective", {-440, -144}, {440, 440});
  // `kLens` places both the magnifier and the footprint's board: the center of the first comes to
  // {180, 0}, that of the second is {130, 40}.
  kit::Picture(detective, "Props/magnifier", kLens + Vec2{50, -40}, {700, 680});
  // This hides the woman and the magnifier together, but not the board, which is a child of the
  // stage.
  detective.SetActive(false);

  auto& caller = screen.AddCaller<CallObjectSprite91>(AddPictureBoard(screen.stage, kLens, 380));
  caller.m_Woman = detective;
  caller.m_Sinal = AddUnknown(screen.stage, {}, 420).Owner();
  AddRiddleTable(screen);
}

void CallHiddenPictures(CallerScreen& screen) {
  screen.pool.Add<ElementsSprite>();
  auto& caller = screen.AddCaller<CallObjectSpriteScene>();
  caller.baseImage = screen.stage;
  caller.sprtObject = AddHiddenPictures(screen, screen.stage);
  caller.m_sprite = screen.end;
  AddPictureTable<CallTableSprite>(screen);
}

/// A marked picture turns gray, so here the picture itself is the button.
void FadingCard(CardScreen& screen) {
  screen.pool.Add<ElementsSprite>();
  auto& cells = screen.card.Add<CartoucheImage>().m_Image;
  // `MarkableTiles` would lay a separate button over each tile, so the plain tiles are used. Their
  // number is rounded up to an even one: nine answers give ten tiles, in two rows of five.
  for (const kit::Tile& tile : screen.Tiles()) {
    Object& cell = cells.emplace_back(tile.AddPicture())->Owner();
    cell.name = "Cell";
    // The collider takes the rectangle of the tile, so a press beside the drawing counts too.
    cell.Add<Collider>().rect = tile.object.LocalRect();
    cell.Add<BtnCartoucheInsects>();
    AddMark(cell, tile.object.size);
  }
  screen.AddFiller<FillSpriteInsects>();
}

/// What has been called stays in the setting, so there is no table.
void CallFurnishings(CallerScreen& screen) {
  screen.pool.Add<ElementsSprite>();
  Object& board = screen.stage.Add("Board");
  // The pictures are children of the board, and the group holds them in the mission's order.
  board.Add<BoardImage::BoardImageGroup>().m_Image = AddHiddenPictures(screen, board);
  screen.AddCaller<CallObjectSprite110>(board);
}

}  // namespace

void RegisterPictureVariants() {
  Register("pictures", CallPictures, PictureCard);
  Register("named-pictures", CallNamedPictures, NamedPictureCard);
  // The card names no animal: who left each footprint is what the class works out.
  Register("footprints", CallFootprints, PictureCard);
  Register("hidden-pictures", CallHiddenPictures, FadingCard);
  Register("furnishings", CallFurnishings, PictureCard);
}

}  // namespace tarovin::bingo
