#include "platform/native/any_picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/native/canvas.h"
#include "platform/native/owned.h"

namespace tarovin::platform {
namespace {

constexpr const char* kNoPicture = "The reply is no picture";
constexpr const char* kTooLong = "The picture took too long to decode";
// Small enough that a piece of the most costly file takes a fraction of a second.
constexpr std::size_t kPiece = 4 << 10;

/// The module that reads the format of `bytes`, by the signature it starts with; none for a
/// format that is not taken. SVG is not: what drawing one costs depends on its filters and
/// elements, not on its size.
std::string_view ModuleFor(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "png";
  if (bytes.starts_with("\xFF\xD8\xFF")) return "jpeg";
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return "gif";
  if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") {
    return "webp";
  }
  return {};
}

bool IsTooLarge(long width, long height) {
  return width <= 0 || height <= 0 || std::max(width, height) > long{kLongestPictureSide};
}

/// The size of the first frame of a WebP file. Its module allocates the pixels before it tells
/// their number, so the header is read here.
std::optional<std::pair<long, long>> WebpSize(std::string_view webp) {
  if (webp.size() < 30) return std::nullopt;
  const auto number = [&](std::size_t at, int bytes) {
    long value = 0;
    for (int i = bytes - 1; i >= 0; --i)
      value = value << 8 | static_cast<unsigned char>(webp[at + i]);
    return value;
  };
  const std::string_view chunk = webp.substr(12, 4);
  if (chunk == "VP8 ") return std::pair(number(26, 2) & 0x3FFF, number(28, 2) & 0x3FFF);
  if (chunk == "VP8L") {
    const long sizes = number(21, 4);
    return std::pair((sizes & 0x3FFF) + 1, (sizes >> 14 & 0x3FFF) + 1);
  }
  if (chunk == "VP8X") return std::pair(number(24, 3) + 1, number(27, 3) + 1);
  return std::nullopt;
}

/// A GIF file up to the end of its first frame, then its end; the whole file where its blocks
/// are not sound, for the decoder to refuse. A logo is one still picture, and each frame after
/// the first may cost its decoder the whole picture again.
std::string FirstFrameOfGif(const std::string& gif) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(gif[at]); };
  const auto colors = [](unsigned flags) -> std::size_t {
    return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0;
  };
  // The signature, the screen's size and its colors, then blocks of data in sized pieces.
  std::size_t at = 13;
  if (gif.size() < at) return gif;
  at += colors(byte(10));
  const auto skipPieces = [&] {
    while (at < gif.size() && byte(at) != 0) at += byte(at) + 1;
    ++at;
  };
  while (at < gif.size()) {
    if (byte(at) == 0x21) {  // An extension: its kind, then its pieces.
      at += 2;
      skipPieces();
    } else if (byte(at) == 0x2C && at + 10 <= gif.size()) {  // A frame.
      at += 10 + colors(byte(at + 9)) + 1;  // Its place and size, its colors, its code size.
      skipPieces();
      if (at <= gif.size()) return gif.substr(0, at) + ';';
    } else {
      break;
    }
  }
  return gif;
}

void BoundSize(GdkPixbufLoader* loader, int width, int height, gpointer tooLarge) {
  if (!IsTooLarge(width, height)) return;
  *static_cast<bool*>(tooLarge) = true;
  // No size at all tells the format's module to stop before it allocates a pixel.
  gdk_pixbuf_loader_set_size(loader, 0, 0);
}

}  // namespace

DecodedPicture AnyPictureAsPng(const std::string& file, const std::function<bool()>& stop) {
  const std::string tooLargeError =
      "The picture has more than " + std::to_string(kLongestPictureSide) + " pixels a side";
  const std::string_view module = ModuleFor(file);
  if (module.empty()) return {.error = kNoPicture};
  const std::string firstFrame = module == "gif" ? FirstFrameOfGif(file) : std::string();
  const std::string& bytes = module == "gif" ? firstFrame : file;
  if (module == "webp") {
    const auto size = WebpSize(bytes);
    if (!size) return {.error = kNoPicture};
    if (IsTooLarge(size->first, size->second)) return {.error = tooLargeError};
  }
  const Owned<GdkPixbufLoader, g_object_unref> loader(
      gdk_pixbuf_loader_new_with_type(module.data(), nullptr));
  if (!loader) return {.error = kNoPicture};
  bool tooLarge = false;
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(BoundSize), &tooLarge);

  // A write that fails closes the loader itself.
  bool sound = true;
  for (std::size_t at = 0; sound && !tooLarge && at < bytes.size(); at += kPiece) {
    if (stop && stop()) {
      gdk_pixbuf_loader_close(loader.get(), nullptr);
      return {.error = kTooLong};
    }
    const auto* piece = reinterpret_cast<const guchar*>(bytes.data() + at);
    sound = gdk_pixbuf_loader_write(loader.get(), piece, std::min(kPiece, bytes.size() - at),
                                    nullptr) != FALSE;
  }
  if (sound) sound = gdk_pixbuf_loader_close(loader.get(), nullptr) != FALSE;
  if (tooLarge) return {.error = tooLargeError};
  GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!sound || !picture) return {.error = kNoPicture};

  gchar* buffer = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_buffer(picture, &buffer, &size, "png", nullptr, nullptr)) {
    return {.error = kNoPicture};
  }
  const Owned<gchar, g_free> owner(buffer);
  return {.png = {buffer, size}};
}

PictureDecoding::PictureDecoding(std::string bytes, Clock::time_point deadline)
    : deadline_(std::min(deadline, Clock::now() + kLongestPictureDecoding)) {
  std::promise<DecodedPicture> promise;
  result_ = promise.get_future();
  std::thread([bytes = std::move(bytes), promise = std::move(promise), deadline = deadline_,
               abandoned = abandoned_]() mutable {
    promise.set_value(
        AnyPictureAsPng(bytes, [&] { return *abandoned || Clock::now() >= deadline; }));
  }).detach();
}

std::optional<DecodedPicture> PictureDecoding::Take() {
  if (!result_.valid() || !IsDone()) return std::nullopt;
  if (result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return result_.get();
  // The decoder may be in the middle of a piece that costs long: it stops after it, unawaited.
  *abandoned_ = true;
  result_ = {};
  return DecodedPicture{.error = kTooLong};
}

bool PictureDecoding::IsDone() const {
  return result_.valid() &&
         (result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready ||
          Clock::now() >= deadline_);
}

}  // namespace tarovin::platform
