#pragma once

#include <map>
#include <string>

#include "platform/native/canvas.h"

namespace tarovin::platform {

/// A picture or a line of text, turned into pixels at one size.
struct Raster {
  Surface image;  ///< Empty when there is nothing to show.
  Vec2 size;      ///< In pixels: of the whole picture, or of the text's em.
  Vec2 anchor;    ///< Where in the image the picture's center or the baseline's start lies.
};

/// Rasters by what they show (their `key`) and their size. They stay valid until `Trim` or `Clear`.
class RasterCache {
 public:
  RasterCache();

  const Raster* Find(const std::string& key, Vec2 size);
  /// The closest raster that still looks right when it is stretched to `size`.
  const Raster* FindNear(const std::string& key, Vec2 size);
  const Raster& Add(const std::string& key, Raster raster);

  /// Ends a frame: drops the least recently used rasters until the rest fit in `budget` bytes.
  /// Those that the frame used always stay, or a crowded screen would be rasterized over and over.
  void Trim(std::size_t budget);
  void Clear();

 private:
  struct Entry {
    Raster raster;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };

  const Raster& Use(Entry& entry) const;

  std::multimap<std::string, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace tarovin::platform
