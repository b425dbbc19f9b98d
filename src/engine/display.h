#pragma once

#include <string>
#include <vector>

#include "platform/painter.h"

namespace tarovin {

/// Keeps the screen up to date by painting only where this frame's marks differ from the last's.
class Display {
 public:
  /// Tells whether anything had to be painted.
  bool Refresh();

 private:
  std::vector<platform::Mark> shown_;
  Vec2 shownSize_;
};

/// The whole-pixel rectangles, few and apart, outside which two lists of marks look the same.
std::vector<Rect> DamageBetween(const std::vector<platform::Mark>& before,
                                const std::vector<platform::Mark>& after);

/// The screen at `magnification` times its resolution, as the bytes of a PNG file.
std::string CaptureScreen(float magnification = 1);

}  // namespace tarovin
