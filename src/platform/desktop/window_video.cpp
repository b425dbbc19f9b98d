/*
 * Loads the decoder module for the length of one video and shows the pictures in place of the
 * app's marks. `Play` decodes the first picture before it covers the window, so a file that fails
 * leaves the screen alone. From then on `Advance` chooses the picture by the clock, `Draw` puts it
 * on the window's pixels, and `Window::Present` has to follow to show it.
 */
#include "platform/desktop/window_video.h"

#include <malloc.h>

#include <cstring>

#include "platform/native/folders.h"

namespace tarovin::platform {
namespace {

constexpr const char* kModule = "tarovin-video.so";

/// The largest rectangle of the picture's shape in the middle of the screen. The scaler's fast
/// paths write whole blocks of pixels, so its width is a multiple of a block's.
SDL_Rect Fitted(Vec2 picture, Vec2 screen) {
  constexpr float kBlock = 16;
  // For 1920 by 1080 on a screen of 1000 by 720, the widest is 1000, cut down to 992, with a
  // height of 558.
  const float widest = std::min(screen.x, screen.y * picture.x / picture.y);
  const float width = std::floor(widest / kBlock) * kBlock;
  return ToSdl(Rect::Around(screen / 2, picture * (width / picture.x)));
}

}  // namespace

void WindowVideo::Play(const std::string& file) {
  Stop();
  module_.reset(dlopen((ProgramFolder() / kModule).c_str(), RTLD_LAZY | RTLD_LOCAL));
  if (void* symbol = module_ ? dlsym(module_.get(), "TarovinOpenVideo") : nullptr) {
    const auto open = reinterpret_cast<decltype(&TarovinOpenVideo)>(symbol);
    decoder_.reset(open(FileBelow(AssetsFolder(), file).c_str()));
  }
  if (!decoder_ || !NextPicture()) {
    Stop();
    return host_.Log(LogLevel::Warning, "The video \"" + file + "\" cannot be played.");
  }
  start_ = std::chrono::steady_clock::now();
  window_.SetCovered(true);
}

void WindowVideo::Stop() {
  if (!module_) return;
  // The decoder's code, its destructor included, lives in the module, so it goes before the
  // unloading.
  decoder_.reset();
  module_.reset();
  malloc_trim(0);
  window_.SetCovered(false);
}

void WindowVideo::Draw() {
  if (!decoder_ || (drawn_ && !window_.IsStale())) return;
  cairo_surface_t* screen = window_.Screen();
  // Cairo has to be told before and after its pixels are changed directly.
  cairo_surface_flush(screen);
  std::uint8_t* pixels = cairo_image_surface_get_data(screen);
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(screen);
  std::memset(pixels, 0, stride * cairo_image_surface_get_height(screen));

  const SDL_Rect area = Fitted(decoder_->PictureSize(), window_.ScreenSize());
  decoder_->Draw(pixels + area.y * stride + area.x * 4L, area.w, area.h, static_cast<int>(stride));
  cairo_surface_mark_dirty(screen);
  window_.MarkAllChanged();
  drawn_ = true;
}

void WindowVideo::Advance() {
  const std::chrono::duration<double> played = std::chrono::steady_clock::now() - start_;
  // Late pictures are decoded but skipped: with 0.04 seconds each, the third is kept at 0.1.
  while (decoder_ && played.count() >= shownUntil_) {
    if (!NextPicture()) Stop();
  }
}

bool WindowVideo::NextPicture() {
  const auto until = decoder_->Next();
  shownUntil_ = until.value_or(0);
  drawn_ = false;
  return until.has_value();
}

}  // namespace tarovin::platform
