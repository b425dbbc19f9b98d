#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>

#include "platform/native/any_picture.h"
#include "support/picture_bombs.h"

namespace tarovin::platform {
namespace {

using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

/// The most memory that the process has held so far, in MiB.
long PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

TEST(Picture, ALogoInAnyOfItsFormatsBecomesAPng) {
  for (const char* name : {"logo.jpg", "logo.gif", "logo.webp"}) {
    const DecodedPicture picture = AnyPictureAsPng(TestPicture(name));
    EXPECT_EQ(picture.error, "") << name;
    EXPECT_TRUE(picture.png.starts_with("\x89PNG\r\n\x1a\n")) << name;
    // A PNG passes through and stays the same size.
    EXPECT_EQ(AnyPictureAsPng(picture.png).png.substr(16, 8), picture.png.substr(16, 8)) << name;
  }
}

TEST(Picture, ABombIsRefusedBeforeItsPixelsAreAllocated) {
  const long before = PeakMiB();
  const auto start = Clock::now();
  for (const auto& [name, bytes] : PictureBombs()) {
    const DecodedPicture picture = AnyPictureAsPng(bytes);
    EXPECT_EQ(picture.png.size(), 0u) << name;
    EXPECT_THAT(picture.error,
                testing::AnyOf(HasSubstr("more than 4096 pixels a side"), HasSubstr("no picture")))
        << name;
  }
  // Each declares a gigabyte of pixels or more, or costs seconds to draw.
  EXPECT_LT(PeakMiB() - before, 64);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
}

TEST(Picture, OfAnAnimationOnlyTheFirstFrameIsDecoded) {
  const auto start = Clock::now();
  // A few bytes a frame, and each could cost the decoder the whole picture: minutes in all.
  const auto picture = AnyPictureAsPng(
      GifOfManyFrames(300'000), [&] { return Clock::now() - start > std::chrono::seconds(20); });
  EXPECT_EQ(picture.error, "");
  EXPECT_EQ(picture.png.substr(16, 8), std::string("\0\0\x10\0\0\0\x10\0", 8));  // 4096 x 4096.
  // About 1.6 s under the sanitizers on a quiet machine; the margin is for a busy one.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
}

TEST(Picture, ADecodingStopsWhenAskedBetweenPieces) {
  int asked = 0;
  const auto picture = AnyPictureAsPng(JpegOfManyScans(5000), [&] { return ++asked > 2; });
  EXPECT_EQ(picture.png, "");
  EXPECT_EQ(picture.error, "The picture took too long to decode");
  EXPECT_EQ(asked, 3);
}

}  // namespace
}  // namespace tarovin::platform
