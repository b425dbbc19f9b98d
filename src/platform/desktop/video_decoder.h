#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry.h"

namespace tarovin::platform {

/// The pictures of a video file, one after the other. The implementation is a module of its own,
/// loaded only while a video plays: libav brings over a hundred libraries with it.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  /// Moves to the next picture and gives the time, in seconds from the start, until which it is
  /// shown. Gives nothing at the end.
  virtual std::optional<double> Next() = 0;
  virtual Vec2 PictureSize() const = 0;
  /// Stretches the current picture over XRGB pixels whose rows are `stride` bytes apart.
  virtual void Draw(std::uint8_t* pixels, int width, int height, int stride) = 0;
};

/// The module's one export. The caller owns the result, which is null if there is nothing to
/// decode.
extern "C" VideoDecoder* TarovinOpenVideo(const char* file);

}  // namespace tarovin::platform
