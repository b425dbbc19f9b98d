#include "support/picture_bombs.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tarovin {
namespace {

std::string BigEndian32(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string LittleEndian16(int value) { return {char(value & 0xFF), char(value >> 8)}; }

std::string BigEndian16(int value) { return {char(value >> 8), char(value & 0xFF)}; }

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

std::string JpegSegment(char marker, const std::string& data) {
  return std::string("\xFF") + marker + BigEndian16(int(data.size()) + 2) + data;
}

std::string PngChunk(const std::string& kind, const std::string& data) {
  return BigEndian32(data.size()) + kind + data + BigEndian32(Crc32(kind + data));
}

/// A PNG file of that size with its pixels cut short: its first rows, all black, and its end.
std::string PngDeclaring(std::uint32_t width, std::uint32_t height) {
  // One stored deflate block of zero bytes, the filter bytes and black pixels of the first rows.
  const std::string rows(64, '\0');
  const std::string stored = std::string("\x78\x01\x01", 3) + LittleEndian16(rows.size()) +
                             LittleEndian16(~rows.size() & 0xFFFF) + rows;
  const std::string header =
      BigEndian32(width) + BigEndian32(height) + std::string("\x08\x02\0\0\0", 5);
  return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", stored) +
         PngChunk("IEND", "");
}

/// `picture` with the two numbers after the first `marker` set to `width` and `height`.
std::string Declaring(std::string picture, const std::string& marker, std::size_t skip,
                      const std::string& size) {
  const auto at = picture.find(marker);
  if (at == std::string::npos) throw std::runtime_error("no " + marker + " in a test picture");
  return picture.replace(at + marker.size() + skip, size.size(), size);
}

std::string Svg(int side, const std::string& body) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)", side, body);
}

}  // namespace

std::string TestPicture(const std::string& name) {
  std::ifstream file(fmt::format("{}/{}", TAROVIN_TEST_PICTURES, name), std::ios::binary);
  std::string picture{std::istreambuf_iterator<char>(file), {}};
  if (picture.empty()) throw std::runtime_error("the test picture " + name + " is missing");
  return picture;
}

std::vector<PictureBomb> PictureBombs() {
  const auto jpegSide = BigEndian16(16000);
  return {
      {"PNG of 20000 x 20000", PngDeclaring(20000, 20000)},
      // A baseline frame's header: length, precision, height, width.
      {"JPEG of 16000 x 16000",
       Declaring(TestPicture("logo.jpg"), "\xFF\xC0", 3, jpegSide + jpegSide)},
      {"GIF of 16000 x 16000", Declaring(TestPicture("logo.gif"), "GIF89a", 0,
                                         LittleEndian16(16000) + LittleEndian16(16000))},
      // A lossy frame's start code, then its width and height.
      {"WebP of 16383 x 16383", Declaring(TestPicture("logo.webp"), "\x9D\x01\x2A", 0,
                                          LittleEndian16(16383) + LittleEndian16(16383))},
      {"SVG of 16000 x 16000", Svg(16000, R"(<rect width="100%" height="100%" fill="red"/>)")},
      {"SVG of filters", Svg(1024, R"svg(<filter id="f"><feGaussianBlur stdDeviation="300"/>)svg"
                                   R"svg(<feMorphology radius="200"/></filter>)svg"
                                   R"svg(<rect width="100%" height="100%" filter="url(#f)"/>)svg")},
  };
}

std::string GifOfManyFrames(int frames) {
  std::string gif = "GIF89a" + LittleEndian16(4096) + LittleEndian16(4096) +
                    std::string("\x80\0\0\0\0\0\xFF\xFF\xFF", 9);
  for (int frame = 0; frame < frames; ++frame) {
    gif += std::string("\x21\xF9\x04\x04\x01\0\0\0\x2C", 9);  // Kept, then shown at its place.
    gif += LittleEndian16(frame % 4096) + LittleEndian16(0) + LittleEndian16(1) + LittleEndian16(1);
    gif += std::string("\0\x02\x02\x44\x01\0", 6);  // One pixel of the first color.
  }
  return gif + ";";
}

std::string JpegOfManyScans(int scans) {
  constexpr int kBlocks = 4096 / 8 * (4096 / 8);
  // Each table has one code, of one bit: for the first coefficient a difference of nothing, for
  // the others a run of 16384 blocks (2^14 and 14 more bits) with nothing in them.
  const std::string oneCode = '\x01' + std::string(15, '\0');
  const auto scan = [](char first, char last) {
    return JpegSegment('\xDA', std::string("\x01\x01\0", 3) + first + last + '\0');
  };
  std::string jpeg = "\xFF\xD8" + JpegSegment('\xDB', '\0' + std::string(64, '\x01')) +
                     JpegSegment('\xC2', '\x08' + BigEndian16(4096) + BigEndian16(4096) +
                                             std::string("\x01\x01\x11\0", 4)) +
                     JpegSegment('\xC4', '\0' + oneCode + '\0') +
                     JpegSegment('\xC4', '\x10' + oneCode + '\xE0');
  jpeg += scan(0, 0) + std::string(kBlocks / 8, '\0');  // A bit for each block.
  for (int each = 0; each < scans; ++each) {
    jpeg += scan(1, 63) + std::string(kBlocks / 16384 * 15 / 8, '\0');
  }
  return jpeg + "\xFF\xD9";
}

}  // namespace tarovin
