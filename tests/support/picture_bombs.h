#pragma once

#include <string>
#include <vector>

namespace tarovin {

/// A picture that the tests draw at build time, by its file name, as "logo.gif".
std::string TestPicture(const std::string& name);

/// Small files that a backend could send for a picture: each declares far more pixels than it
/// holds, or costs far more to draw than its size says.
struct PictureBomb {
  std::string name;
  std::string bytes;
};
std::vector<PictureBomb> PictureBombs();

/// A GIF of 4096 x 4096 pixels with `frames` frames of one pixel: a few bytes each, and each
/// costs its decoder the whole picture.
std::string GifOfManyFrames(int frames);

/// A progressive JPEG of 4096 x 4096 grey pixels with `scans` scans after its first: a few bytes
/// each, and each refines every block of the picture again.
std::string JpegOfManyScans(int scans);

}  // namespace tarovin
