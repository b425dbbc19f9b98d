#include "scenes/kit/winding_road.h"

#include <algorithm>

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
constexpr int kDotsPerCard = 6;
/// The pieces that each quarter of a dot's rounded end is made of.
constexpr int kArcPieces = 6;

constexpr Color kSand = Color::Hex(0xFFF3D6);
constexpr Color kWood = Color::Hex(0xB9773E);
constexpr Color kDarkWood = Color::Hex(0x8A5226);

/// A polygon, and how far it reaches along the row.
struct Piece {
  std::vector<Vec2> points;
  float left = 0;
  float right = 0;

  explicit Piece(std::vector<Vec2> outline) : points(std::move(outline)) {
    const auto [least, most] =
        std::minmax_element(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    left = least->x;
    right = most->x;
  }
};

/// Adds a bar with round ends around `middle`, from and back to its leftmost point.
void AddDot(std::vector<Vec2>& points, Vec2 middle, Vec2 size) {
  const float radius = size.y / 2;
  const float reach = size.x / 2 - radius;
  const auto arc = [&](float side, float from, int quarters) {
    for (int i = 0; i <= quarters * kArcPieces; ++i) {
      const float angle = from + kPi / 2 * static_cast<float>(i) / kArcPieces;
      points.push_back(middle +
                       Vec2{side * reach + radius * std::cos(angle), radius * std::sin(angle)});
    }
  };
  arc(-1, kPi, 1);
  arc(1, -kPi / 2, 2);
  arc(-1, kPi / 2, 1);
}

/// The road's middle line, in the row's space.
struct Course {
  Vec2 firstStop;
  float pitch = 0;
  float stagger = 0;
  float start = 0;
  float end = 0;
  int stops = 0;

  bool operator==(const Course&) const = default;

  Vec2 At(float x) const {
    return {x, firstStop.y + stagger * (1 - std::cos(kPi * (x - firstStop.x) / pitch))};
  }

  /// Where the pieces of the road begin, for an outline grown by `margin`.
  float PieceStart(int piece, float margin) const {
    return start - margin + kStep * static_cast<float>(piece * kStepsPerPiece);
  }

  /// The outline in pieces, grown by `margin` and lowered by `depth`.
  std::vector<Piece> Outline(float margin, float depth) const {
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
    std::vector<Piece> pieces;
    for (int piece = 0; PieceStart(piece, margin) < to; ++piece) {
      std::vector<Vec2> upper;
      std::vector<Vec2> lower;
      float x = from;
      for (int i = piece * kStepsPerPiece; i <= (piece + 1) * kStepsPerPiece; ++i) {
        x = std::min(from + kStep * static_cast<float>(i), to);
        edges(x, 0, upper, lower);
        if (x >= to) break;
      }
      if (x < to) edges(std::min(x + kStep, to), kOverlapInset, upper, lower);
      upper.insert(upper.end(), lower.rbegin(), lower.rend());
      pieces.emplace_back(std::move(upper));
    }
    return pieces;
  }

  /// The dotted line, with a wider dot under each card, in pieces as long as the road's. The dots
  /// of a piece are one polygon: a line from each dot to the next, run back along at the end,
  /// joins them and covers nothing.
  std::vector<Piece> Dots() const {
    const float gap = pitch / kDotsPerCard;
    const auto placeOf = [&](float x) { return static_cast<int>((x - firstStop.x) / gap); };
    const int last = placeOf(end - kEndLength);
    int i = placeOf(start + kEndLength);
    std::vector<Piece> pieces;
    for (int piece = 0; i <= last; ++piece) {
      std::vector<Vec2> points;
      std::vector<Vec2> starts;
      for (; i <= last; ++i) {
        const Vec2 spot = At(firstStop.x + gap * static_cast<float>(i));
        if (spot.x >= PieceStart(piece + 1, 0)) break;
        const bool post = i >= 0 && i % kDotsPerCard == 0 && i / kDotsPerCard < stops;
        AddDot(points, spot, post ? Vec2{92, 32} : Vec2{26, 16});
        starts.push_back(points.back());
      }
      if (starts.empty()) continue;
      starts.pop_back();
      points.insert(points.end(), starts.rbegin(), starts.rend());
      pieces.emplace_back(std::move(points));
    }
    return pieces;
  }
};

}  // namespace

struct WindingRoad::Pieces {
  Course course;
  std::vector<Piece> verge;
  std::vector<Piece> sand;
  std::vector<Piece> dots;
};

void WindingRoad::Draw(const Brush& brush) const {
  const Object& row = Owner();
  if (row.ChildCount() == 0) return;
  const Course course{.firstStop = row.Child(0).position - Vec2{0, drop},
                      .pitch = CardPitch(row),
                      .stagger = row.Get<GridLayout>()->stagger,
                      .start = row.Child(0).position.x - leadIn,
                      .end = row.Child(row.ChildCount() - 1).position.x + leadOut,
                      .stops = row.ChildCount()};
  if (!pieces_ || !(pieces_->course == course))
    pieces_ = std::make_shared<const Pieces>(
        Pieces{course, course.Outline(kVerge, 5), course.Outline(0, 0), course.Dots()});
  const float middle = (row.ToWorld().Inverse() * Vec2{}).x;
  const float left = middle - kReferenceSize.x / 2;
  const float right = middle + kReferenceSize.x / 2;

  const auto paint = [&](const std::vector<Piece>& pieces, Color color) {
    for (const Piece& piece : pieces)
      if (piece.right >= left && piece.left <= right) brush.Polygon(piece.points, color);
  };
  paint(pieces_->verge, Lerp(palette.main, palette.deep, 0.35f));
  paint(pieces_->sand, kSand);
  paint(pieces_->dots, palette.main);

  // A post up from the wider dot under each card.
  for (int card = 0; card < row.ChildCount(); ++card) {
    const Vec2 spot = course.At(course.firstStop.x + course.pitch * static_cast<float>(card));
    if (spot.x + 18 >= left && spot.x - 18 <= right)
      brush.Box({12, kDarkWood, kWood}, {spot.x - 18, spot.y - 4, 36, drop / 2});
  }
}

}  // namespace tarovin::kit
