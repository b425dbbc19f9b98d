#include "scenes/kit/winding_road.h"

#include "engine/camera.h"
#include "engine/grid_layout.h"
#include "shell/activity_card.h"

namespace tarovin::kit {
namespace {

constexpr float kHalfWidth = 50;
constexpr float kVerge = 9;
/// The length of each rounded end, and of the pieces that the curves are made of.
constexpr float kEndLength = 110;
constexpr float kStep = 10;
/// A piece of road spans this many steps, and reaches one step into the next piece, narrowed by
/// `kOverlapInset` so that only the next piece draws the road's edge there: no seam shows
/// between them, and no edge is smoothed twice.
constexpr int kStepsPerPiece = 96;
constexpr float kOverlapInset = 3;

constexpr Color kSand = Color::Hex(0xFFF3D6);
constexpr Color kWood = Color::Hex(0xB9773E);
constexpr Color kDarkWood = Color::Hex(0x8A5226);

/// The road's middle line, in the row's space.
struct Course {
  Vec2 firstStop;
  float pitch = 0;
  float stagger = 0;
  float start = 0;
  float end = 0;

  bool operator==(const Course&) const = default;

  Vec2 At(float x) const {
    return {x, firstStop.y + stagger * (1 - std::cos(kPi * (x - firstStop.x) / pitch))};
  }

  /// The outline in pieces, grown by `margin` and lowered by `depth`, each piece with its extent.
  std::vector<std::pair<std::vector<Vec2>, Vec2>> Outline(float margin, float depth) const {
    const float from = start - margin;
    const float to = end + margin;
    // The half width at `x`, less `inset`: the ends are rounded.
    const auto edges = [&](float x, float inset, std::vector<Vec2>& upper,
                           std::vector<Vec2>& lower) {
      const float intoEnd = std::max(1 - std::min(x - from, to - x) / kEndLength, 0.0f);
      const float half = (kHalfWidth + margin) * std::sqrt(1 - intoEnd * intoEnd);
      const Vec2 side{0, std::max(half - inset, 0.0f)};
      const Vec2 middle = At(x) - Vec2{0, depth};
      upper.push_back(middle + side);
      lower.push_back(middle - side);
    };
    std::vector<std::pair<std::vector<Vec2>, Vec2>> pieces;
    for (int first = 0; from + kStep * static_cast<float>(first) < to; first += kStepsPerPiece) {
      std::vector<Vec2> upper;
      std::vector<Vec2> lower;
      float x = from;
      for (int i = first; i <= first + kStepsPerPiece; ++i) {
        x = std::min(from + kStep * static_cast<float>(i), to);
        edges(x, 0, upper, lower);
        if (x >= to) break;
      }
      const float last = std::min(x + kStep, to);
      if (x < to) edges(last, kOverlapInset, upper, lower);
      upper.insert(upper.end(), lower.rbegin(), lower.rend());
      pieces.emplace_back(std::move(upper), Vec2{from + kStep * static_cast<float>(first), last});
    }
    return pieces;
  }
};

}  // namespace

struct WindingRoad::Pieces {
  Course course;
  std::vector<std::pair<std::vector<Vec2>, Vec2>> verge;
  std::vector<std::pair<std::vector<Vec2>, Vec2>> sand;
};

void WindingRoad::Draw(const Brush& brush) const {
  const Object& row = Owner();
  if (row.ChildCount() == 0) return;
  const Course course{.firstStop = row.Child(0).position - Vec2{0, drop},
                      .pitch = CardPitch(row),
                      .stagger = row.Get<GridLayout>()->stagger,
                      .start = row.Child(0).position.x - leadIn,
                      .end = row.Child(row.ChildCount() - 1).position.x + leadOut};
  if (!pieces_ || !(pieces_->course == course))
    pieces_ = std::make_shared<const Pieces>(
        Pieces{course, course.Outline(kVerge, 5), course.Outline(0, 0)});
  const float middle = (row.ToWorld().Inverse() * Vec2{}).x;
  const float left = middle - kReferenceSize.x / 2;
  const float right = middle + kReferenceSize.x / 2;

  const auto paint = [&](const auto& pieces, Color color) {
    for (const auto& [outline, extent] : pieces)
      if (extent.y >= left && extent.x <= right) brush.Polygon(outline, color);
  };
  paint(pieces_->verge, Lerp(palette.main, palette.deep, 0.35f));
  paint(pieces_->sand, kSand);
  // A dotted line, with a post in place of the dot under each card.
  constexpr int kDotsPerCard = 6;
  const float gap = course.pitch / kDotsPerCard;
  const auto placeOf = [&](float x) { return static_cast<int>((x - course.firstStop.x) / gap); };
  const int last = placeOf(std::min(right + course.pitch, course.end - kEndLength));
  for (int i = placeOf(std::max(left - course.pitch, course.start + kEndLength)); i <= last; ++i) {
    const Vec2 spot = course.At(course.firstStop.x + gap * static_cast<float>(i));
    const bool post = i >= 0 && i % kDotsPerCard == 0 && i / kDotsPerCard < row.ChildCount();
    const Rect dot = Rect::Around(spot, post ? Vec2{92, 32} : Vec2{26, 16});
    brush.Box({dot.height / 2, palette.main, palette.main}, dot);
    if (post) brush.Box({12, kDarkWood, kWood}, {spot.x - 18, spot.y - 4, 36, drop / 2});
  }
}

}  // namespace tarovin::kit
