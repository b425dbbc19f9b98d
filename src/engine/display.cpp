#include "engine/display.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/renderer.h"
#include "engine/services.h"

namespace tarovin {
namespace {

using platform::Mark;

constexpr std::size_t kMostRectangles = 12;
constexpr std::size_t kLookAhead = 64;
/// The share of the screen after which a frame sharpens nothing more.
constexpr float kSharpenedPerFrame = 0.04f;

/// `expected` is about how many there will be, so that the list is not moved as it grows.
std::vector<Mark> CollectMarks(std::size_t expected = 0) {
  std::vector<Mark> marks;
  marks.reserve(expected);
  for (const Camera* camera : Camera::All()) {
    if (const auto& clear = camera->background) {
      const Rect view = camera->ScreenRect();
      marks.push_back({platform::BoxMark{0, *clear, *clear}, view, {}, view});
    }
    for (const auto& placed : PlaceRenderers(*camera)) placed.component->Paint(marks, placed);
  }
  return marks;
}

/// What stops zooming is rasterised anew at its exact size. So that no frame has much of that to
/// do, marks go on counting as zooming until a frame has some of its `pixels` left for them.
void RationSharpening(const std::vector<Mark>& before, std::vector<Mark>& marks, float pixels) {
  std::vector<const Mark*> soft;
  for (const Mark& old : before) {
    if (old.zooming) soft.push_back(&old);
  }
  for (Mark& mark : marks) {
    const auto isSame = [&](const Mark* old) {
      return old->transform.Stretch() == mark.transform.Stretch() && old->box == mark.box &&
             old->shape == mark.shape;
    };
    if (mark.zooming || std::none_of(soft.begin(), soft.end(), isSame)) continue;
    mark.zooming = pixels <= 0;
    pixels -= mark.Bounds().width * mark.Bounds().height;
  }
}

float Area(const Rect& rect) { return rect.width * rect.height; }

void AddDamage(std::vector<Rect>& damage, const Mark& mark) {
  const Rect bounds = mark.Bounds();
  // Clipped away whole, it touches no pixel; merged, it would stretch others towards it.
  if (bounds.Empty()) return;
  Rect rect = Rect::Between({std::floor(bounds.x), std::floor(bounds.y)},
                            {std::ceil(bounds.Max().x), std::ceil(bounds.Max().y)});
  // Swallowing one rectangle may make this one reach another. With no room for one more, it joins
  // the one that it grows least, so that changes scattered over the screen, such as confetti,
  // do not have the whole screen painted again.
  for (;;) {
    const auto overlapping = std::find_if(damage.begin(), damage.end(),
                                          [&](const Rect& other) { return rect.Overlaps(other); });
    auto joined = overlapping;
    if (joined == damage.end() && damage.size() >= kMostRectangles) {
      const auto growth = [&](const Rect& other) { return Area(rect.Union(other)) - Area(other); };
      joined = std::min_element(damage.begin(), damage.end(), [&](const Rect& a, const Rect& b) {
        return growth(a) < growth(b);
      });
    }
    if (joined == damage.end()) break;
    rect = rect.Union(*joined);
    damage.erase(joined);
  }
  damage.push_back(rect);
}

}  // namespace

std::vector<Rect> DamageBetween(const std::vector<Mark>& before, const std::vector<Mark>& after) {
  // Marks that both lists hold in the same order are harmless; all others are damage.
  std::vector<Rect> damage;
  auto next = before.begin();
  for (const Mark& mark : after) {
    const auto reach = next + std::min<std::ptrdiff_t>(kLookAhead, before.end() - next);
    const auto same = std::find_if(next, reach, [&](const Mark& old) {
      return old.transform == mark.transform && old == mark;
    });
    if (same == reach) {
      AddDamage(damage, mark);
      continue;
    }
    for (; next != same; ++next) AddDamage(damage, *next);
    ++next;
  }
  for (; next != before.end(); ++next) AddDamage(damage, *next);
  return damage;
}

bool Display::Refresh() {
  platform::Painter& painter = Platform().painter;
  const Rect screen = Rect::Between({}, painter.ScreenSize());
  auto marks = CollectMarks(shown_.size());
  RationSharpening(shown_, marks, kSharpenedPerFrame * screen.width * screen.height);

  const bool resized = std::exchange(shownSize_, screen.Size()) != screen.Size();
  const bool everything = painter.TakeRepaintRequest() || resized;
  auto damage = everything ? std::vector{screen} : DamageBetween(shown_, marks);
  for (Rect& rect : damage) rect = rect.Intersection(screen);
  std::erase_if(damage, [](const Rect& rect) { return rect.Empty(); });

  shown_ = std::move(marks);
  if (!damage.empty()) painter.Paint(shown_, damage);
  return !damage.empty();
}

std::string CaptureScreen(float magnification) {
  const Matrix magnify = Matrix::Place({}, {magnification, magnification});
  auto marks = CollectMarks();
  for (Mark& mark : marks) {
    mark.transform = magnify * mark.transform;
    mark.clip = magnify.Bounds(mark.clip);
    mark.zooming = false;
  }
  return Platform().painter.Capture(marks, ScreenSize() * magnification);
}

}  // namespace tarovin
