#include "platform/native/any_picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

#include "platform/native/canvas.h"
#include "platform/native/owned.h"

namespace tarovin::platform {
namespace {

// Written a piece at a time, so that a header that declares too many pixels stops the decoding.
constexpr std::size_t kPiece = 64 << 10;

void CheckSize(GdkPixbufLoader* /*loader*/, int width, int height, gpointer tooLarge) {
  *static_cast<bool*>(tooLarge) = std::max(width, height) > int{kLongestPictureSide};
}

}  // namespace

std::string AnyPictureAsPng(const std::string& bytes) {
  const Owned<GdkPixbufLoader, g_object_unref> loader(gdk_pixbuf_loader_new());
  bool tooLarge = false;
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(CheckSize), &tooLarge);

  // A write that fails closes the loader itself.
  bool sound = true;
  for (std::size_t at = 0; sound && !tooLarge && at < bytes.size(); at += kPiece) {
    const auto* piece = reinterpret_cast<const guchar*>(bytes.data() + at);
    sound = gdk_pixbuf_loader_write(loader.get(), piece, std::min(kPiece, bytes.size() - at),
                                    nullptr) != FALSE;
  }
  if (sound) sound = gdk_pixbuf_loader_close(loader.get(), nullptr) != FALSE;
  GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!sound || tooLarge || !picture) return {};

  gchar* buffer = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_buffer(picture, &buffer, &size, "png", nullptr, nullptr)) return {};
  const Owned<gchar, g_free> owner(buffer);
  return {buffer, size};
}

}  // namespace tarovin::platform
