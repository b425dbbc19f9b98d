#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/painter.h"

namespace tarovin::platform {

/// A painting job as a run of numbers and a run of zero-terminated texts, as web/platform/marks.js
/// reads them: the count of damaged rectangles and those, then each mark that touches one of them.
/// A mark is its kind (its shape's place in `Mark::shape`), its box, transform, clip, bounds,
/// opacity, zooming and covering, and then its shape's fields in the order of marks.js's table.
class PackedJob {
 public:
  PackedJob(const std::vector<Mark>& marks, const std::vector<Rect>& damage) {
    Put(damage);
    for (const Mark& mark : marks) {
      const Rect bounds = mark.Bounds();
      const auto touches = [&](const Rect& rect) { return rect.Overlaps(bounds); };
      if (std::none_of(damage.begin(), damage.end(), touches)) continue;
      PutAll(static_cast<float>(mark.shape.index()), mark.box, mark.transform, mark.clip, bounds,
             mark.opacity, mark.zooming, mark.coversScreen);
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
  void Put(bool yes) { Put(yes ? 1.0f : 0.0f); }
  void Put(const std::string& text) {
    std::remove_copy(text.begin(), text.end(), std::back_inserter(texts_), '\0');
    texts_ += '\0';
  }
  void Put(Font font) { Put(static_cast<float>(font)); }
  void Put(Vec2 v) { PutAll(v.x, v.y); }
  void Put(const Rect& r) { PutAll(r.x, r.y, r.width, r.height); }
  void Put(const Matrix& m) { PutAll(m.a, m.b, m.c, m.d, m.e, m.f); }
  void Put(const Color& c) { PutAll(c.r, c.g, c.b, c.a); }
  // The fields of each kind of shape: marks.js's table lists them in this order.
  void Put(const PictureMark& m) { PutAll(m.path, m.tint, m.flat, m.gray); }
  void Put(const BoxMark& m) { PutAll(m.radius, m.top, m.bottom, m.borderWidth, m.border); }
  void Put(const TextMark& m) {
    PutAll(m.text, m.font, m.size, m.color, m.outlineWidth, m.outline);
  }
  void Put(const PolygonMark& m) { PutAll(m.points, m.color); }

  std::vector<float> numbers_;
  std::string texts_;
};

}  // namespace tarovin::platform
