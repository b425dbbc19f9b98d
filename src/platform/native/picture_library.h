#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/host.h"
#include "platform/native/canvas.h"
#include "platform/painter.h"

namespace tarovin::platform {

/// The pictures by path: the SVG files of a folder, and the PNG files defined while the app runs.
class PictureLibrary {
 public:
  PictureLibrary(Host& host, std::filesystem::path folder);
  ~PictureLibrary();

  std::optional<Vec2> Define(const std::string& path, const std::string& png);

  /// Reads and parses the SVG file of a picture that a scene is about to show, as the scene loads:
  /// its first rendering then costs a frame that much less, and so does each new size of it. Only
  /// the last few pictures prepared or rendered after preparing stay parsed.
  void Prepare(const std::string& path);

  /// The picture stretched over `size` pixels. A missing one logs an error, once, and is empty.
  Surface Render(const std::string& path, Vec2 size);

 private:
  struct Document;

  /// The parsed file of a prepared picture, or null.
  const Document* Prepared(const std::string& path);

  Host& host_;
  std::filesystem::path folder_;
  std::map<std::string, Surface> defined_;
  std::set<std::string> missing_;
  std::map<std::string, std::unique_ptr<Document>> prepared_;
  std::uint64_t uses_ = 0;
};

/// A copy of `image` with the tint, flatness and grayness of `look`.
Surface Recolored(cairo_surface_t* image, const PictureMark& look);

}  // namespace tarovin::platform
