#include "engine/animator.h"
#include "scenes/activities/families.h"
#include "scenes/activities/tray_board.h"
#include "templates/other/logic/buttons.h"
#include "templates/other/logic/checks.h"
#include "templates/other/logic/holders.h"
#include "widgets/shown_while.h"

namespace tarovin {
namespace {

using namespace Game::LogicSprite;
using Look = kit::Tile::Look;

// The settings are drawn around these.
constexpr float kRuleX = -540;
constexpr Vec2 kGridPlace{30, 0};
constexpr Vec2 kTrayPlace{556, 4};
constexpr float kGridSide = 704;
constexpr float kGap = 8;

/// One for each band of cells. The third band lies beyond a grid of nine, so either grid gets one
/// given less than its side is long, and that few different pictures never rule a solution out.
constexpr int kGivens = 3;

struct Rule {
  /// How far along its row and its column a picture may not come again.
  int reach;
  /// The top row and left column of a small grid, as the letters of `AddExample`.
  std::vector<std::string> rightExample;
  std::vector<std::string> wrongExample;
};

void AddVerdicts(Object& place) {
  const Vec2 home = place.position;
  Animation hop;
  hop.Then(0.04f * static_cast<float>(place.SiblingIndex()));
  hop.Move(place, home + Vec2{0, 22}, 0.18f).Then().Move(place, home, 0.18f);
  Animation shake;
  for (const float degrees : {5.0f, -5.0f, 5.0f, -5.0f, 3.0f, 0.0f}) {
    shake.Turn(place, degrees, 0.16f).Then();
  }
  place.Add<Animator>().On("win", hop).On("wrong", shake);
}

void MakePlace(const kit::Tile& tile) {
  TrayBoard::MakePlace(tile, /*captioned=*/false);
  tile.object.Add<StringContent>();
  AddVerdicts(tile.object);
}

void AddTray(const TrayBoard& board, int slots) {
  Object& layout = TrayBoard::AddLayout(board.trays, slots, kTrayPlace);
  const bool roomy = slots < 4;
  const Vec2 size{216, roomy ? 208.0f : 170.0f};
  const Vec2 gap{0, roomy ? 32.0f : 8.0f};
  for (const auto& tile :
       kit::TileGrid(layout, "Slot", slots, 1, size, board.frame.palette, Look::Light, gap)) {
    MakePlace(tile);
    tile.object.Add<BtnResponse>();
  }
}

/// A golden face with a padlock, under the picture that is added next.
void AddGivenMark(const kit::Tile& cell) {
  Object& mark = cell.object.Add("Given", {}, cell.object.size);
  Box& face = mark.Add<Box>(Lerp(kWhite, theme::kAccent, 0.3f), cell.face.radius);
  face.borderWidth = 8;
  face.border = theme::kAccent;
  kit::Badge(mark, "Badge", "lock", mark.size / 2 - Vec2{28, 28}, 52).depth = 1;
  mark.Add<ShownWhile>([place = Ref<Object>(cell.object)] { return IsGiven(*place); });
}

void AddGrid(const TrayBoard& board, int side, int reach) {
  Object& layout = TrayBoard::AddLayout(board.grids, side, kGridPlace);
  const Vec2 size = kit::CellSize({kGridSide, kGridSide}, side, side, {kGap, kGap});
  const auto cells = kit::TileGrid(layout, "Cell", side * side, side, size, board.frame.palette,
                                   Look::Slot, {kGap, kGap});
  for (int i = 0; i < Count(cells); ++i) {
    Object& cell = cells[i].object;
    AddGivenMark(cells[i]);
    MakePlace(cells[i]);
    cell.Add<BtnAnswer>();
    cell.Add<ReturnArrayObjectsCheck>();

    auto& neighbors = cell.Add<CheckAnswer>().m_otherRef;
    for (int j = 0; j < Count(cells); ++j) {
      const int across = std::abs(i % side - j % side);
      const int down = std::abs(i / side - j / side);
      const bool inLine = (across == 0) != (down == 0);
      if (inLine && across + down <= reach) neighbors.emplace_back(cells[j].object);
    }
  }
}

/// A corner of a grid of stars (s), hearts (h) and notes (n), with its verdict beside it.
void AddExample(const TrayBoard& board, const std::vector<std::string>& rows, bool right) {
  constexpr float kSide = 240;
  const kit::Palette& palette = right ? theme::kGo : theme::kStop;
  Object& card =
      kit::Panel(board.setting, "Example", {kRuleX, right ? 172.0f : -160.0f}, {284, 284}, palette);

  const int side = Count(rows);
  const float size = kSide / static_cast<float>(side) - 6;
  const auto places = kit::Grid(side * side, side, {size, size}, {6, 6});
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < Count(rows[row]); ++column) {
      const char sign = rows[row][column];
      Object& cell = card.Add("Sign", places[row * side + column], {size, size});
      cell.Add<Box>(palette.soft, 18);
      const char* icon = sign == 's' ? "star" : sign == 'h' ? "heart" : "note";
      kit::Icon(cell, icon, {}, size * 0.8f,
                theme::AreaPalette(sign == 's'   ? 5
                                   : sign == 'h' ? 4
                                                 : 2)
                    .main);
    }
  }
  kit::Badge(card, "Verdict", right ? "check" : "close", {58, -58}, 96, palette.deep, kWhite);
}

void Register(const std::string& variant, const Rule& rule) {
  RegisterTemplate("logic/" + variant, [rule](SceneBuilder& scene, const ActivityEntry& activity) {
    const TrayBoard board(scene, activity, "Logic");
    for (const int size : TrayBoard::kSizes) {
      AddTray(board, size);
      AddGrid(board, size, rule.reach);
    }
    AddExample(board, rule.rightExample, true);
    AddExample(board, rule.wrongExample, false);
    board.filler.m_AmountObjectFill = kGivens;
    board.AddCheck<CheckContent>().button = board.confirm.Owner();
  });
}

}  // namespace

void RegisterLogicTemplates() {
  Register("neighbors", {.reach = 1, .rightExample = {"sh", "h"}, .wrongExample = {"ss", "s"}});
  Register("lines",
           {.reach = 3, .rightExample = {"shn", "n", "h"}, .wrongExample = {"shs", "n", "s"}});
}

}  // namespace tarovin
