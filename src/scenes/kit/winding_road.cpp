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

  Vec2 At(float x) const {
    return {x, firstStop.y + stagger * (1 - std::cos(kPi * (x - firstStop.x) / pitch))};
  }

  /// The outline of the stretch from `left` to `right`, grown by `margin` and lowered by `depth`.
  std::vector<Vec2> Outline(float left, float right, float margin, float depth) const {
    const float from = start - margin;
    const float to = end + margin;
    std::vector<Vec2> upper;
    std::vector<Vec2> lower;
    for (int i = std::max(static_cast<int>((left - from) / kStep), 0);; ++i) {
      const float x = std::min(from + kStep * static_cast<float>(i), to);
      const float intoEnd = std::max(1 - std::min(x - from, to - x) / kEndLength, 0.0f);
      const Vec2 half{0, (kHalfWidth + margin) * std::sqrt(1 - intoEnd * intoEnd)};
      const Vec2 middle = At(x) - Vec2{0, depth};
      upper.push_back(middle + half);
      lower.push_back(middle - half);
      if (x >= std::min(right, to)) break;
    }
    upper.insert(upper.end(), lower.rbegin(), lower.rend());
    return upper;
  }
};

}  // namespace

void WindingRoad::Draw(const Brush& brush) const {
  const Object& row = Owner();
  if (row.ChildCount() == 0) return;
  const Course course{.firstStop = row.Child(0).position - Vec2{0, drop},
                      .pitch = CardPitch(row),
                      .stagger = row.Get<GridLayout>()->stagger,
                      .start = row.Child(0).position.x - leadIn,
                      .end = row.Child(row.ChildCount() - 1).position.x + leadOut};
  const float middle = (row.ToWorld().Inverse() * Vec2{}).x;
  const float left = middle - kReferenceSize.x / 2;
  const float right = middle + kReferenceSize.x / 2;

  brush.Polygon(course.Outline(left, right, kVerge, 5), Lerp(palette.main, palette.deep, 0.35f));
  brush.Polygon(course.Outline(left, right, 0, 0), kSand);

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
