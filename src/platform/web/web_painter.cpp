/*
 * Carries painting, text measuring and picture loading over the bridge, with marks and rectangles
 * packed into the numbers and texts of a `PackedJob`.
 */
#include "platform/web/web_painter.h"

#include "platform/web/bridge.h"
#include "platform/web/packed_job.h"

namespace tarovin::platform {

Vec2 WebPainter::ScreenSize() const {
  return screenSize_.Get([] {
    js::Results size = js::Call("painter.screenSize");
    return Vec2{size.Float(), size.Float()};
  });
}

void WebPainter::Paint(const std::vector<Mark>& marks, const std::vector<Rect>& damage) {
  // With no damage, nothing is packed and no call crosses the bridge.
  if (damage.empty()) return;
  const PackedJob job(marks, damage);
  js::Call("painter.paint", job.Numbers(), job.Texts());
}

bool WebPainter::TakeRepaintRequest() { return js::Call("painter.takeRepaintRequest").Bool(); }

float WebPainter::TextWidth(Font font, const std::string& text) {
  // The font crosses as its enumerator's number, so the page must number the fonts in the same
  // way.
  return js::Call("painter.textWidth", static_cast<int>(font), text).Float();
}

std::optional<Vec2> WebPainter::DefinePicture(const std::string& path, const std::string& png) {
  js::Results size = js::Call("pictures.define", path, js::Bytes{png});
  if (!size.HasMore()) return std::nullopt;
  return Vec2{size.Float(), size.Float()};
}

std::string WebPainter::Capture(const std::vector<Mark>& marks, Vec2 size) {
  // A capture has no list of damage, so one rectangle from the origin to `size` stands for it:
  // {800, 600} covers 800 by 600.
  const PackedJob job(marks, {Rect::Between({}, size)});
  return js::Call("painter.capture", job.Numbers(), job.Texts(), size.x, size.y).String();
}

void WebPainter::Prefetch(const std::string& path) { js::Call("pictures.prefetch", path); }

bool WebPainter::IsFetching() const { return js::Call("pictures.isFetching").Bool(); }

}  // namespace tarovin::platform
