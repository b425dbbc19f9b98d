#pragma once

#include <dlfcn.h>

#include <chrono>

#include "platform/desktop/video_decoder.h"
#include "platform/desktop/window.h"
#include "platform/media.h"

namespace tarovin::platform {

/// Plays a video over the whole window, by the wall clock.
class WindowVideo : public Video {
 public:
  WindowVideo(Host& host, Window& window) : host_(host), window_(window) {}

  void Play(const std::string& file) override;
  void Stop() override;
  bool IsPlaying() const override { return decoder_ != nullptr; }

  /// Puts the current picture on the window's pixels, unless it is there already.
  void Draw();
  /// Moves on to the picture that is due, and stops after the last.
  void Advance();

 private:
  bool NextPicture();

  Host& host_;
  Window& window_;
  Owned<void, dlclose> module_;
  std::unique_ptr<VideoDecoder> decoder_;
  std::chrono::steady_clock::time_point start_;
  double shownUntil_ = 0;
  bool drawn_ = false;
};

}  // namespace tarovin::platform
