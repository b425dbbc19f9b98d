/*
 * Builds the caller and card screens of four bingos, played with words, syllables, quantities and
 * a hopscotch, and registers them in pairs. A caller's builder equips the pool, sets up a board on
 * the stage and adds a caller tied to both. A card's builder equips the pool, makes the cells and
 * adds a filler tied to the pool and the card. Both hopscotch screens get their squares from the
 * same function, so the two courses have one layout.
 */
#include "engine/animator.h"
#include "scenes/activities/bingo/screens.h"
#include "templates/choice/bingo/callers.h"
#include "templates/choice/bingo/hopscotch.h"
#include "templates/choice/bingo/table_callers.h"
#include "templates/choice/bingo/tables.h"

namespace tarovin::bingo {
namespace {

using namespace Game::Bingo;

void AddTextTable(CallerScreen& screen) {
  screen.AddTable<CallTableString, TableString>([](auto& table, const kit::Tile& slot) {
    // The lambda below keeps its own copy of this reference, so it stays valid when `m_String`
    // grows and moves its elements.
    const Ref<Text> text = table.m_String.emplace_back(slot.AddText(190));
    AddUnknownWhile(slot, [text] { return text->text.empty(); });
    SameSizeAs(table.Owner(), *text);
  });
}

void CallWords(CallerScreen& screen) {
  screen.pool.Add<ElementsString>();
  screen.pool.Add<ElementStringOnlyTeacher>();
  screen.AddCaller<CallObjectString>(AddWordBoard(screen));
  AddTextTable(screen);
}

void InitialsCard(CardScreen& screen) {
  screen.pool.Add<InitialLetterStringElementsBehaviour>();
  screen.AddTextCells(170);
  screen.AddFiller<FillString>();
}

/// Two trains of four wagons, each of which takes the syllable that names its place.
void CallSyllables(CallerScreen& screen) {
  constexpr Vec2 kWagon{272, 272};
  constexpr Vec2 kSide{0, 25};
  screen.pool.Add<ElementsString>();
  Object& trains = screen.stage.Add("Trains", {128, 0});
  const auto places = kit::Grid(8, 4, kWagon, {0, 78});
  // These faint wagons stay in view as the empty train. The full ones on the board lie at the same
  // places and cover them one by one.
  for (const Vec2 at : places) kit::Picture(trains, "Props/wagon", at, kWagon).color.a = 0.45f;

  Object& board = trains.Add("Board");
  for (const Vec2 at : places) {
    Object& wagon = kit::Picture(board, "Props/wagon", at, kWagon).Owner();
    Text& text = kit::Label(wagon, "Text", kSide, {204, 150}, {.size = 124, .font = Font::Reading});
    text.Owner().depth = 1;
    wagon.Add<BoardTextSetter>().text = text;
    SameSizeAs(board, text);
  }
  Object& spotlight = AddSpotlight(board, {228, 166}, 26);
  // The spotlight was added after the wagons, so the first eight children are the wagons, in the
  // order of `places`. Anything added to the board before them would shift this pairing.
  for (int i = 0; i < Count(places); ++i) {
    HideUntilCalled(board.Child(i), spotlight, places[i] + kSide);
  }
  screen.AddCaller<StringGameObjectCaller>(board);
}

void SyllableCard(CardScreen& screen) {
  screen.pool.Add<ElementsString>();
  screen.AddTextCells(140);
  // `AddFiller` does not fit here: this filler names its pool field `m_Elements`, and it is given
  // no joker.
  auto& filler = screen.scene.Add("FillContent").Add<SplittedStringFiller>();
  filler.m_Elements = screen.pool;
  filler.m_Cartouche = screen.card;
}

/// Up to ten things, in rows of at most five.
void CallQuantities(CallerScreen& screen) {
  screen.pool.Add<ElementLetterString>();
  Object& object = screen.stage.Add("Board", {0, 20});
  auto& board = object.Add<SelectObjectStringWithComponents>();
  board.m_SpriteObjects = screen.options.Pictures();
  if (screen.options.Bool("mixed")) board.m_TypeSprite = TypeSprite::VARIOUS_SPRITES;
  Object& unknown = AddUnknown(object, {}, 420).Owner();
  for (int number = 1; number <= 10; ++number) {
    Object& group = object.Add(std::to_string(number));
    // Up to three things fit in one row at the larger size: 3 * 340 + 2 * 32 = 1084 wide. Ten take
    // two rows of five at the smaller one: 5 * 224 + 4 * 32 = 1248 wide and 2 * 224 + 48 = 496
    // high.
    const Vec2 size = number <= 3 ? Vec2{340, 340} : Vec2{224, 224};
    for (const Vec2 at : kit::Grid(number, 5, size, {32, 48})) kit::Picture(group, "", at, size);
    HideUntilCalled(group);
    // Any group may be the first to be called, so each of them takes the question mark away when
    // it shows.
    group.Add<Animator>().OnShow(Animation().Hide(unknown));
    board.m_ObjectsForSelected.emplace_back(group);
  }
  screen.AddCaller<CallObjectStringWithComponents>(object);
  AddTextTable(screen);
}

/// Each number over as many dots.
void NumberCard(CardScreen& screen) {
  constexpr Vec2 kDot{34, 34};
  screen.pool.Add<ElementLetterString>();
  auto& cells = screen.card.Add<CartoucheGameObject>().m_Image;
  for (const kit::Tile& tile : screen.MarkableTiles()) {
    GameObjectWithText& cell = cells.emplace_back();
    cell.m_text =
        kit::Label(tile.object, "Text", {0, 48}, {220, 160}, {.size = 130, .font = Font::Reading});
    SameSizeAs(screen.card, *cell.m_text);
    cell.m_object = tile.object.Add("Dots", {0, -70});
    // Each cell gets all ten dots, hidden, in two rows of five: 5 * 34 + 4 * 7 = 198 wide, which
    // stays within the 220 of the number above.
    for (const Vec2 at : kit::Grid(10, 5, kDot, {7, 8})) {
      Object& dot = cell.m_object->Add("Dot", at, kDot);
      dot.Add<Box>(screen.palette.deep, kDot.x / 2);
      dot.SetActive(false);
    }
  }
  screen.AddFiller<FillStringGameobject>();
}

constexpr Vec2 kSquare{176, 236};

/// The ten squares of a hopscotch that runs from left to right.
std::vector<kit::Tile> AddHopscotch(Object& parent, const kit::Palette& palette) {
  // One entry for each of the seven columns, ten squares in all. The loop below indexes this list
  // by column, so the two counts must stay equal.
  constexpr std::array kSquaresSideBySide{1, 1, 2, 1, 2, 1, 2};
  const auto columns = kit::Grid(7, 7, kSquare, {12, 0});
  std::vector<kit::Tile> squares;
  for (int i = 0; i < Count(columns); ++i) {
    // A grid of one column stacks a pair one above the other, with centers (236 + 24) / 2 = 130
    // above and below the middle of the course. A single square stays on the middle.
    for (const Vec2 at : kit::Grid(kSquaresSideBySide[i], 1, kSquare, {0, 24})) {
      squares.push_back(kit::MakeTile(parent, "Square", columns[i] + at, kSquare, palette,
                                      kit::Tile::Look::Dark));
      // Every square is drawn in another chalk.
      Box& face = squares.back().face;
      face.border = At(theme::kAreas, Count(squares) % Count(theme::kAreas)).main;
      face.borderWidth = 12;
      face.lipHeight = 0;
    }
  }
  return squares;
}

void CallHopscotch(CallerScreen& screen) {
  auto& pool = screen.pool.Add<ElementsStringHopscotchTeacher>();
  Object& object = screen.stage.Add("Board");
  auto& board = object.Add<BoardGameObject::BoardStringObjects>();
  // Pool and board depend on each other's objects here, so the link is made as soon as the board
  // exists and before its squares are filled in.
  pool.objects = board;
  const auto squares = AddHopscotch(object, screen.palette);
  Object& spotlight = AddSpotlight(object, kSquare + Vec2{20, 36}, 40);
  spotlight.Get<Box>()->fill = theme::kStop.deep;  // the numbers are white
  spotlight.Get<Box>()->border = theme::kAccent;
  for (const kit::Tile& square : squares) {
    Text& text = square.AddText(104);
    SameSizeAs(object, text);
    Object& number = text.Owner();
    number.depth = 1;
    // The number is a child of its square, but the spotlight is a child of the board. The place is
    // therefore the square's position, not the number's.
    HideUntilCalled(number, spotlight, square.object.position - Vec2{0, 6});
    board.m_Objects.emplace_back(number);
  }
  screen.AddCaller<CallObjectString>(object);
}

void HopscotchCard(CardScreen& screen) {
  screen.pool.Add<ElementsStringHopscotch>();
  auto& cells = screen.card.Add<CartoucheString>().m_Text;
  for (const kit::Tile& square : AddHopscotch(screen.card, screen.palette)) {
    // These squares do not come from `MarkableTiles`, so each gets its own collider and mark
    // button, on an object as large as the square.
    Object& cell = square.object.Add("Cell", {}, kSquare);
    cell.Add<Collider>();
    auto& mark = cell.Add<BtnCartoucheHopscotch>();
    // The card's list and the square's button refer to the same text, so what is written through
    // one is what the other reads.
    mark.m_Text = cells.emplace_back(square.AddText(104));
    SameSizeAs(screen.card, *mark.m_Text);
    mark.marker = kit::Picture(cell, "Ui/star", {0, 88}, {84, 84}).Owner();
  }
  screen.AddFiller<FillStringHopscotch>();
}

}  // namespace

Object& AddWordBoard(CallerScreen& screen) {
  const Color color = screen.options.Bool("chalk") ? kWhite : theme::kInk;
  Text& word = kit::Label(screen.stage, "Board", {0, 30}, {1200, 400},
                          {.size = 280, .color = color, .font = Font::Reading});
  word.text = "?";
  // The text and its `BoardString` sit on one object, which is returned so that it can be handed
  // to `AddCaller` as the board.
  word.Owner().Add<BoardString>().text = word;
  return word.Owner();
}

void RegisterTextVariants() {
  Register("initials", CallWords, InitialsCard);
  Register("syllables", CallSyllables, SyllableCard);
  Register("quantities", CallQuantities, NumberCard);
  Register("hopscotch", CallHopscotch, HopscotchCard);
}

}  // namespace tarovin::bingo
