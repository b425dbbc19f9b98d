#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/host.h"
#include "platform/native/canvas.h"
#include "platform/painter.h"

namespace tarovin::platform {

/// The pictures by path: the SVG files of a folder, and the PNG files defined while the app runs.
class PictureLibrary {
 public:
  PictureLibrary(Host& host, std::filesystem::path folder)
      : host_(host), folder_(std::move(folder)) {}

  std::optional<Vec2> Define(const std::string& path, const std::string& png);

  /// The picture stretched over `size` pixels. A missing one logs an error, once, and is empty.
  Surface Render(const std::string& path, Vec2 size);

 private:
  Host& host_;
  std::filesystem::path folder_;
  std::map<std::string, Surface> defined_;
  std::set<std::string> missing_;
};

/// A copy of `image` with the tint, flatness and grayness of `look`.
Surface Recolored(cairo_surface_t* image, const PictureMark& look);

}  // namespace tarovin::platform
