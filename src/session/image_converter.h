#pragma once

#include <string>

#include "engine/resources.h"
#include "engine/services.h"

namespace tarovin {

struct ImageConverter {
  /// Stores a picture, which a picture request has received as the bytes of a PNG file, as
  /// `name`.png in the data folder; despite its name it encodes nothing. False when it is no
  /// picture or cannot be written: an earlier file then stays.
  static bool ImageToBase64(const std::string& img, const std::string& name) {
    const std::string file = name + ".png";
    return DecodeSprite(file, img) && Platform().files.Write(file, img);
  }
};

}  // namespace tarovin
