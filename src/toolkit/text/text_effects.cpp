/*
 * Draws text in special ways: at a fixed sorting order, with an outline, or bent round a circle.
 * The outline creates its copies once at the start and refreshes them from the text in every late
 * update, while the curve places each letter anew whenever it draws.
 */
#include "toolkit/text/text_effects.h"

#include "engine/camera.h"
#include "engine/strings.h"
#include "widgets/text_mesh.h"

namespace tarovin {
namespace {

constexpr Vec2 kCompass[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
constexpr int kDirections = std::size(kCompass);

void Imitate(Text& copy, const Text& text) {
  copy.text = text.text;
  copy.font = text.font;
  // Copies the size actually shown, so that the outline still fits when that differs from the set
  // one.
  copy.fontSize = text.ShownFontSize();
  copy.lineSpacing = text.lineSpacing;
  copy.align = text.align;
  copy.verticalAlign = text.verticalAlign;
  copy.wraps = text.wraps;
  copy.sortingLayer = text.sortingLayer;
  // One below the text, or the copies would cover it.
  copy.sortingOrder = text.sortingOrder - 1;
  copy.Owner().size = text.Owner().size;
  copy.Owner().pivot = text.Owner().pivot;
}

}  // namespace

void text3dGUI::OnStart() {
  Renderer& renderer = *Owner().Get<Renderer>();
  renderer.sortingLayer = "Default";
  renderer.sortingOrder = 7;
}

// Indexes past 7 wrap round, so 9 gives the same as 1, and a negative one gives no offset.
// Diagonals are not normalized: they reach about 1.41 times as far.
Vec2 TextOutline::GetOffset(int i) { return i < 0 ? Vec2{} : kCompass[i % kDirections]; }

void TextOutline::OnStart() {
  const TextMeshBehaviour& behavior = *Owner().Get<TextMeshBehaviour>();
  Owner().Get<Text>()->sortingOrder = behavior.OrderLayer + 1;
  for (int i = 0; i < kDirections; ++i) {
    Object& outline = Owner().Add("outline");
    copies_.emplace_back(outline.Add<Text>());
    auto& sorting = outline.Add<TextMeshBehaviour>();
    sorting.NameLayer = behavior.NameLayer;
    sorting.OrderLayer = behavior.OrderLayer;
    sorting.getRender();
  }
}

void TextOutline::OnLateUpdate() {
  const Text& text = *Owner().Get<Text>();
  // A text at alpha 0.5 gets an outline at 0.25.
  outlineColor.a = text.color.a * text.color.a;

  const float longerSide = std::max(ScreenSize().x, ScreenSize().y);
  const bool doubled = resolutionDependant && longerSide > static_cast<float>(doubleResolution);
  const float pixelsPerUnit = Camera::Main()->WorldToScreen().Stretch().x;
  // Dividing by the pixels in a world unit keeps the outline equally wide on screen at any zoom: 2
  // pixels at 100 per unit make 0.02.
  const float width = pixelSize * (doubled ? 2.0f : 1.0f) / pixelsPerUnit;

  for (int i = 0; i < std::ssize(copies_); ++i) {
    Text& copy = *copies_[i];
    Imitate(copy, text);
    copy.color = outlineColor;
    copy.Owner().SetWorldPosition(Owner().WorldPosition() + GetOffset(i) * width);
  }
}

Vec2 CurvedText::Bend(Vec2 point) const {
  const float r = radius * scaleFactor;
  // The point x = 0, y = 0 stays at the origin. A quarter of the circumference to the right turns
  // by -90 degrees and lands at (r, -r).
  return Direction(90 + AngleAt(point.x)) * (r + point.y) - Vec2{0, r};
}

void CurvedText::OnUpdate() {
  for (float* value : {&radius, &scaleFactor}) {
    // Keeps the circumference above zero, since `AngleAt` divides by it.
    if (*value <= 0) *value = 0.001f;
  }
  Owner().size.x = circumference() * wrapAngle / 360;
}

void CurvedText::Draw(const Brush& brush) const {
  if (circumference() <= 0) return;
  for (const Line& line : Lines()) {
    std::string written;
    for (const std::string& letter : Characters(line.text)) {
      // Measured from the line's start, which keeps the kerning.
      written += letter;
      const float width = WidthOf(letter);
      // The letter's center: if the text up to and including it is 18 wide and the letter itself
      // 10, that is 13 from the line's start.
      const Vec2 middle = line.origin + Vec2{WidthOf(written) - width / 2, 0};
      brush.Within(Matrix::Place(Bend(middle), {1, 1}, AngleAt(middle.x)))
          .Text(MarkOf(letter), {-width / 2, 0}, width);
    }
  }
}

}  // namespace tarovin
