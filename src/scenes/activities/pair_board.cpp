#include <array>

#include "scenes/activities/pair_board.h"

#include "templates/choice/pair/restart.h"
#include "widgets/same_font_size.h"

namespace tarovin {
namespace {

using namespace Game::ChoosePair;

// The settings are drawn around these.
constexpr float kRowWidth = 1228;
constexpr float kTileHeight = 250;
constexpr Vec2 kGap{36, 80};
/// On a handheld the tiles stand closer, for more room for their words.
constexpr Vec2 kHandheldGap{20, 80};

/// White numbers can be read on each of them.
constexpr std::array kPairColors{Color::Hex(0x1565D8), Color::Hex(0xC9480A), Color::Hex(0x8A2BC9),
                                 Color::Hex(0x13803A), Color::Hex(0xD01A72), Color::Hex(0x6B4A2B)};

/// Calls the pairs A, B, C on a board where a number would be taken for an answer.
struct PairLetter : SelectText {
  void SetString(const std::string& number) override {
    SelectText::SetString({static_cast<char>('A' + ParseInt(number) - 1)});
  }
};

}  // namespace

PairBoard::PairBoard(SceneBuilder& builder, const ActivityEntry& activity, Look upperRow,
                     Look lowerRow)
    : scene(builder),
      frame(kit::ActivityFrame(scene, activity)),
      pairs(activity.options.Int("pairs", 4)),
      answers(kit::Setting(frame, "Props/Pairs", activity.options).Add("Answers")),
      lettersPairs_(activity.options.Bool("letters")) {
  if (pairs < 1 || pairs > Count(kPairColors)) throw Fault("no board holds {} pairs", pairs);

  const Vec2 gap = Platform().host.IsHandheld() ? kHandheldGap : kGap;
  const Vec2 size = kit::CellSize({kRowWidth, kTileHeight}, pairs, 1, gap);
  // The lower row may take height from the upper one, for pictures that need the room more than
  // the words above them; the rows keep their outer edges.
  const float lowerHeight = activity.options.Float("lowerRowHeight", kTileHeight);
  const std::array rows{Vec2{size.x, 2 * kTileHeight - lowerHeight}, Vec2{size.x, lowerHeight}};
  // A board's words at one size: a long one breaks its line and its neighbors stay as large.
  auto& sizes = answers.Add<SameFontSize>().texts;
  for (Vec2 at : kit::Grid(2 * pairs, pairs, size, gap)) {
    const bool upper = Count(cells) < pairs;
    const Vec2 tileSize = rows[upper ? 0 : 1];
    at.y += (upper ? 1 : -1) * (size.y - tileSize.y) / 2;
    const kit::Tile tile =
        kit::MakeTile(answers, "Tile", at, tileSize, frame.palette, upper ? upperRow : lowerRow);
    cells.push_back(
        {tile, tile.AddPicture(), tile.AddText(activity.options.Float("textSize", 60))});
    sizes.emplace_back(cells.back().text);
  }
  reference = cells.front().tile.AddReference();
  reference->size.x = std::min(rows[1].x, rows[1].y) - 34;

  scene.Add("Pair").Add<PairsManager>();
  OnPress<BtnResetBehaviour>(
      kit::ActionFace(scene, "ResetButton", "erase", kit::kSecondActionPlace, theme::kBrand));
}

void PairBoard::AddMarks(const kit::Tile& tile, PairTile& selector) const {
  constexpr Vec2 kBadgeSize{84, 84};
  const Vec2 corner = tile.object.size / 2 - Vec2{26, 14};

  Object& marker = tile.object.Add("Marker", {0, -5}, tile.object.size + Vec2{12, 22});
  kit::Ring(marker, tile.face.radius + 6, 18, kWhite);
  marker.Add("Badge", corner - marker.position, kBadgeSize).Add<Box>(kWhite, kBadgeSize.x / 2);
  for (const auto& part : marker.GetAll<Renderer>(true)) part->color = theme::kInk;

  Object& number =
      kit::Label(tile.object, "Number", corner, kBadgeSize, {.size = 58, .color = kWhite}).Owner();
  lettersPairs_ ? number.Add<PairLetter>() : number.Add<SelectText>();
  kit::Ring(number.Add("Rim", {}, kBadgeSize + Vec2{8, 8}), kBadgeSize.x, 6, kWhite);

  selector.selectionSprite = marker;
  selector.selectionText = number;
  selector.Reset();
  if (auto* speaking = dynamic_cast<SpeakingTile*>(&selector)) {
    speaking->colors.assign(kPairColors.begin(), kPairColors.end());
  }
}

}  // namespace tarovin
