#pragma once

#include <string>

namespace tarovin::platform {

/// The picture in `bytes`, in any format that gdk-pixbuf reads, as the bytes of a PNG file. Empty
/// when it is no picture, or one with more than `kLongestPictureSide` pixels either way.
std::string AnyPictureAsPng(const std::string& bytes);

}  // namespace tarovin::platform
