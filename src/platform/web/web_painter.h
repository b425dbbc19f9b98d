#pragma once

#include "platform/painter.h"
#include "platform/web/frame_fact.h"

namespace tarovin::platform {

/// Paints on the page's canvas. All marks of a frame cross to JavaScript in one call.
class WebPainter final : public Painter {
 public:
  Vec2 ScreenSize() const override;
  void Paint(const std::vector<Mark>& marks, const std::vector<Rect>& damage) override;
  bool TakeRepaintRequest() override;
  float TextWidth(Font font, const std::string& text) override;
  std::optional<Vec2> DefinePicture(const std::string& path, const std::string& png) override;
  std::string Capture(const std::vector<Mark>& marks, Vec2 size) override;
  void Prefetch(const std::string& path) override;
  bool IsFetching() const override;

 private:
  FrameFact<Vec2> screenSize_;
};

}  // namespace tarovin::platform
