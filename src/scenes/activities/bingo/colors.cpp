/*
 * Builds the bingo variants played with colors, each as a caller's screen and a pupil's card. A
 * caller's function adds a pool, a board for the call and a table whose slots show an unknown ball
 * at first. A card's function adds a pool, the cells and a filler for them. `Register` runs one or
 * the other according to the scene's name, so each has to add its own pool.
 */
#include "scenes/activities/bingo/screens.h"
#include "templates/choice/bingo/boards.h"
#include "templates/choice/bingo/callers.h"
#include "templates/choice/bingo/card_fillers.h"
#include "templates/choice/bingo/table_callers.h"
#include "templates/choice/bingo/tables.h"

namespace tarovin::bingo {
namespace {

using namespace Game::Bingo;

constexpr const char* kFlower = "Shapes/flower";
constexpr const char* kBalloon = "Shapes/balloon";
constexpr const char* kSplash = "Shapes/splash";

/// A large `shape` that takes each color, with the unknown ball in its place until then.
template <class Caller>
Caller& AddColorCaller(CallerScreen& screen, const char* shape, Vec2 at, float size) {
  // Callers of this template get their pool here and add none themselves.
  screen.pool.Add<ElementsColor>();
  Object& board = kit::Picture(screen.stage, shape, at, {size, size}).Owner();
  board.Add<BoardImage::BoardColor>();
  auto& caller = screen.AddCaller<Caller>(board);
  caller.m_interrogation = AddUnknown(screen.stage, at, 420).Owner();
  return caller;
}

void CallFlowers(CallerScreen& screen) {
  auto& caller = AddColorCaller<CallObjectColor>(screen, kFlower, {0, 90}, 520);
  for (const Vec2 at : {Vec2{-530, -40}, {-350, -150}, {350, -150}, {530, -40}}) {
    caller.m_leaves.emplace_back(kit::Picture(screen.stage, kFlower, at, {190, 190}).Owner());
  }
  screen.AddTable<CallTableColor, TableColorImage>([](auto& table, const kit::Tile& slot) {
    // `flower` is a copy of the table's reference, so the test below does not depend on where
    // `m_Image` keeps its elements as it grows.
    const Ref<Image> flower = table.m_Image.emplace_back(slot.AddPicture());
    flower->sprite = LoadSprite(kFlower);
    // Clear stands for a color not yet called: the ball shows for as long as the flower stays so.
    flower->color = kClear;
    AddUnknownWhile(slot, [flower] { return flower->color == kClear; });
  });
}

void FlowerCard(CardScreen& screen) {
  screen.pool.Add<ElementsColor>();
  screen.AddPictureCells(kFlower);
  screen.AddFiller<FillColor>();
}

void CallBalloons(CallerScreen& screen) {
  AddColorCaller<CallObjectColor>(screen, kBalloon, {}, 680);
  screen.AddTable<CallTableColor, TableColorImageBallon>([](auto& table, const kit::Tile& slot) {
    // Each slot adds one entry to each of three lists, so one index finds the ball, the sky and
    // the balloon of the same slot. The balloon is a child of the sky and is hidden with it.
    table.m_Interrogation.emplace_back(AddUnknown(slot.object, {}, 150).Owner());
    Object& sky = slot.object.Add("Sky", {}, slot.object.size);
    sky.Add<Box>(theme::AreaPalette(2).soft, slot.face.radius);
    sky.SetActive(false);
    table.m_BallonBoard.emplace_back(sky);
    table.m_Image.emplace_back(kit::Picture(sky, kBalloon, {}, sky.size * 0.9f));
  });
}

void BalloonCard(CardScreen& screen) {
  screen.pool.Add<ElementsColorString>();
  screen.AddCaptionedCells(kBalloon);
  screen.AddFiller<FillColorString>();
}

Box& AddCanvas(Object& parent, Vec2 at, Vec2 size) {
  Box& canvas = parent.Add("Canvas", at, size).Add<Box>(kWhite, 16);
  canvas.borderWidth = 6;
  canvas.border = Lerp(theme::kInk, kWhite, 0.8f);
  canvas.Owner().SetActive(false);
  return canvas;
}

void CallSplashes(CallerScreen& screen) {
  constexpr Vec2 kEasel{0, 40};
  // The canvas is added before the splash and shares its center. At 720 by 560 around a splash of
  // 520, it leaves 100 at each side and 20 above and below.
  Object& canvas = AddCanvas(screen.stage, kEasel, {720, 560}).Owner();
  AddColorCaller<CallObjectColorSplash>(screen, kSplash, kEasel, 520).m_backBoard = canvas;
  screen.AddTable<CallTableColor, TableColorImageSpalsh>([](auto& table, const kit::Tile& slot) {
    table.m_Interrogation.emplace_back(AddUnknown(slot.object, {}, 150).Owner());
    Box& back = AddCanvas(slot.object, {}, slot.object.size - Vec2{56, 56});
    table.m_ImageBack.emplace_back(back);
    table.m_Image.emplace_back(kit::Picture(back.Owner(), kSplash, {}, back.Owner().size * 0.9f));
  });
}

void ColorNameCard(CardScreen& screen) {
  screen.pool.Add<ElementsColorString>();
  screen.AddTextCells(56);
  screen.AddFiller<FillColorWithString>();
}

void CallColorNames(CallerScreen& screen) {
  screen.pool.Add<ElementsColorString>();
  screen.AddCaller<CallObjectColorString>(AddWordBoard(screen));
  screen.AddTable<CallTableColorString, TableString>([](auto& table, const kit::Tile& slot) {
    const Ref<Text> text = table.m_String.emplace_back(slot.AddText(76));
    AddUnknownWhile(slot, [text] { return text->text.empty(); });
    // The group lives on the table's object: the first slot creates it and the later ones join it.
    SameSizeAs(table.Owner(), *text);
  });
}

void DropCard(CardScreen& screen) {
  screen.pool.Add<ElementsColorString>();
  screen.AddPictureCells("Shapes/drop");
  screen.AddFiller<FillColorOnlyStudent>();
}

}  // namespace

void RegisterColorVariants() {
  Register("flowers", CallFlowers, FlowerCard);
  Register("balloons", CallBalloons, BalloonCard);
  // The last two variants mirror each other: splashes are called as colors and found on the card
  // by name, while color names are called as words and found as drops.
  Register("splashes", CallSplashes, ColorNameCard);
  Register("color-names", CallColorNames, DropCard);
}

}  // namespace tarovin::bingo
