#include "platform/web/web_painter.h"

#include <algorithm>
#include <iterator>

#include "platform/web/bridge.h"

namespace tarovin::platform {
namespace {

/// A painting job as a run of numbers and a run of zero-terminated texts, in the order in which
/// web/platform/marks.js reads them. Marks outside the damage are left out.
class PackedJob {
 public:
  PackedJob(const std::vector<Mark>& marks, const std::vector<Rect>& damage) {
    Put(damage);
    for (const Mark& mark : marks) {
      const Rect bounds = mark.Bounds();
      const auto touches = [&](const Rect& rect) { return rect.Overlaps(bounds); };
      if (std::none_of(damage.begin(), damage.end(), touches)) continue;
      PutAll(static_cast<float>(mark.shape.index()), mark.box, mark.transform, mark.clip, bounds,
             mark.opacity, mark.zooming);
      std::visit([this](const auto& shape) { Put(shape); }, mark.shape);
    }
  }

  std::span<const float> Numbers() const { return {numbers_.data(), numbers_.size()}; }
  std::string_view Texts() const { return texts_; }

 private:
  template <class... Values>
  void PutAll(const Values&... values) {
    (Put(values), ...);
  }
  template <class Item>
  void Put(const std::vector<Item>& items) {
    Put(static_cast<float>(items.size()));
    for (const Item& item : items) Put(item);
  }
  void Put(float number) { numbers_.push_back(number); }
  void Put(const std::string& text) {
    std::remove_copy(text.begin(), text.end(), std::back_inserter(texts_), '\0');
    texts_ += '\0';
  }
  void Put(Font font) { Put(static_cast<float>(font)); }
  void Put(Vec2 v) { PutAll(v.x, v.y); }
  void Put(const Rect& r) { PutAll(r.x, r.y, r.width, r.height); }
  void Put(const Matrix& m) { PutAll(m.a, m.b, m.c, m.d, m.e, m.f); }
  void Put(const Color& c) { PutAll(c.r, c.g, c.b, c.a); }
  void Put(const PictureMark& m) { PutAll(m.path, m.tint, m.flat, m.gray); }
  void Put(const BoxMark& m) { PutAll(m.radius, m.top, m.bottom, m.borderWidth, m.border); }
  void Put(const TextMark& m) {
    PutAll(m.text, m.font, m.size, m.color, m.outlineWidth, m.outline);
  }
  void Put(const PolygonMark& m) { PutAll(m.points, m.color); }

  std::vector<float> numbers_;
  std::string texts_;
};

}  // namespace

Vec2 WebPainter::ScreenSize() const {
  return screenSize_.Get([] {
    js::Results size = js::Call("painter.screenSize");
    return Vec2{size.Float(), size.Float()};
  });
}

void WebPainter::Paint(const std::vector<Mark>& marks, const std::vector<Rect>& damage) {
  if (damage.empty()) return;
  const PackedJob job(marks, damage);
  js::Call("painter.paint", job.Numbers(), job.Texts());
}

bool WebPainter::TakeRepaintRequest() { return js::Call("painter.takeRepaintRequest").Bool(); }

float WebPainter::TextWidth(Font font, const std::string& text) {
  return js::Call("painter.textWidth", static_cast<int>(font), text).Float();
}

std::optional<Vec2> WebPainter::DefinePicture(const std::string& path, const std::string& png) {
  js::Results size = js::Call("pictures.define", path, js::Bytes{png});
  if (!size.HasMore()) return std::nullopt;
  return Vec2{size.Float(), size.Float()};
}

std::string WebPainter::Capture(const std::vector<Mark>& marks, Vec2 size) {
  const PackedJob job(marks, {Rect::Between({}, size)});
  return js::Call("painter.capture", job.Numbers(), job.Texts(), size.x, size.y).String();
}

void WebPainter::Prefetch(const std::string& path) { js::Call("pictures.prefetch", path); }

bool WebPainter::IsFetching() const { return js::Call("pictures.isFetching").Bool(); }

}  // namespace tarovin::platform
