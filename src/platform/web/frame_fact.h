#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace tarovin::platform {

/// The number of the frame that the player is running, or nothing between frames.
std::optional<std::uint64_t> RunningFrame();

/// A fact of the page that stays as it is while the player runs a frame, because the page resizes
/// its canvas and hears from the browser only between frames. It is asked of the page at most once
/// a frame; between frames, every time.
template <class T>
class FrameFact {
 public:
  template <class Ask>
  const T& Get(Ask ask) const {
    const auto frame = RunningFrame();
    if (!frame || frame != frame_) value_ = ask();
    frame_ = frame;
    return *value_;
  }

 private:
  mutable std::optional<T> value_;
  mutable std::optional<std::uint64_t> frame_;
};

}  // namespace tarovin::platform
