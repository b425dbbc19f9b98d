/*
 * Paints marks with the Cairo painter on a 200 by 100 screen and reads the pixels back. The
 * fixture writes `flag.svg`, red on the left and blue on the right, into a temporary folder from
 * which the painter takes its pictures. `Paint` damages the whole screen, while tests of partial
 * repainting pass their own damage. `At` and `Extent` compare exact colors, so pixels blended at a
 * smoothed edge do not count. The last test works on the raster cache alone.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/headless/headless_platform.h"
#include "platform/native/cairo_painter.h"
#include "platform/temporary_folder.h"

namespace tarovin::platform {
namespace {

constexpr Rect kScreen{0, 0, 200, 100};
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

class PainterTest : public testing::Test {
 protected:
  PainterTest() {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before any test paints it.
    std::ofstream(pictures.Path() / "flag.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2" width="2" height="2">
                <path d="M0 0h1v2H0z" fill="#f00"/><path d="M1 0h1v2H1z" fill="#00f"/></svg>)";
  }

  static Mark OnScreen(decltype(Mark::shape) shape, Rect box = kScreen, Matrix transform = {}) {
    return {std::move(shape), box, transform, kScreen};
  }
  static BoxMark Solid(std::uint32_t rgb) { return {0, Color::Hex(rgb), Color::Hex(rgb)}; }

  void Paint(const Mark& mark) { painter.Paint({mark}, {kScreen}); }
  // Rows are 200 pixels long, so (199, 99) is at 99 * 200 + 199 = 19999. The mask drops the top
  // byte and leaves red, green and blue.
  std::uint32_t At(int x, int y) { return PixelsOf(painter.Screen())[y * 200 + x] & 0xFFFFFF; }

  /// The rectangle around the pixels of exactly this color.
  Rect Extent(std::uint32_t rgb) {
    std::optional<Rect> extent;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 200; ++x) {
        const Rect pixel{float(x), float(y), 1, 1};
        if (At(x, y) == rgb) extent = extent.value_or(pixel).Union(pixel);
      }
    }
    // Empty if no pixel has the color. Holes inside the rectangle go unnoticed.
    return extent.value_or(Rect{});
  }

  // The order matters: `painter` is built from the folder's path and the platform's host, so both
  // must exist before it and outlive it.
  TemporaryFolder pictures;
  HeadlessPlatform platform;
  CairoPainter painter{platform.GetServices().host, kScreen.Size(), pictures.Path()};
};

TEST_F(PainterTest, ChangesOnlyWhatIsDamagedAndUnclipped) {
  Paint(OnScreen(Solid(kRed)));
  Mark blue = OnScreen(Solid(kBlue));
  blue.clip = {20, 0, 200, 100};
  painter.Paint({blue}, {{10, 10, 30, 30}});

  // The damage spans 10 to 40 both ways and the clip begins at x = 20, which leaves 20 by 30 for
  // blue. The strip from 10 to 20 is damaged but has no mark, so it turns black instead of staying
  // red.
  EXPECT_EQ(Extent(kBlue), (Rect{20, 10, 20, 30}));
  EXPECT_EQ(Extent(0), (Rect{10, 10, 10, 30}));
}

TEST_F(PainterTest, WhatLiesUnderAMarkShowsUnlessThatOneHidesAllOfIt) {
  // Takes the mark by value, so a change leaves `flag` and `box` as they were for the next case.
  const auto with = [](Mark mark, const auto& change) { return change(mark), mark; };
  const Mark flag = OnScreen(PictureMark{"flag"});
  const Mark box = OnScreen(Solid(kBlue));
  // The first two marks hide the screen, so the corner is theirs. In the others green must show:
  // at opacity 0.2 it keeps 0.8 * 255 = 204 (CC) and blue adds 51 (33), and a narrower clip, a
  // lower box, a round corner or a clear fill each leave the last pixel bare.
  const std::pair<Mark, std::uint32_t> corners[] = {
      {flag, kBlue},
      {box, kBlue},
      {with(flag, [](Mark& mark) { mark.opacity = 0.2f; }), 0x00CC33},
      {with(flag, [](Mark& mark) { mark.clip.width -= 1; }), 0x00FF00},
      {with(flag,
            [](Mark& mark) {
              mark.box = {0, 0, 200, 99};
            }),
       0x00FF00},
      {with(box, [](Mark& mark) { std::get<BoxMark>(mark.shape).radius = 20; }), 0x00FF00},
      {OnScreen(BoxMark{0, kClear, kClear}), 0x00FF00}};
  for (const auto& [mark, corner] : corners) {
    // Red from this first pass would show up in the corner if the painter left out the green
    // wrongly.
    Paint(OnScreen(Solid(kRed)));
    painter.Paint({OnScreen(Solid(0x00FF00)), mark}, {kScreen});
    EXPECT_EQ(At(199, 99), corner);
  }
}

TEST_F(PainterTest, PicturesAreSnappedMirroredTurnedAndRecolored) {
  const Rect box = Rect::Around({}, {0.5f, 0.25f});
  Paint(OnScreen(PictureMark{"flag"}, box, Matrix::Place({100.3f, 49.8f}, {-160, 160})));
  // The box measures 80 by 40 and its left top corner falls on (60.3, 29.8), which snaps to (60,
  // 30). The negative width mirrors the flag, so blue comes first.
  EXPECT_EQ(Extent(kBlue), (Rect{60, 30, 40, 40}));
  EXPECT_EQ(Extent(kRed), (Rect{100, 30, 40, 40}));

  Paint(OnScreen(PictureMark{"flag"}, box, Matrix::Place({100, 50}, {160, 160}, 90)));
  // A quarter turn clockwise brings the red left half to the top.
  EXPECT_EQ(At(100, 30), kRed);

  // A tint multiplies the red down to 7F. With the first flag it replaces the colors instead,
  // since red times green would be black. With the second the picture turns gray by luminance,
  // where pure red weighs 0.2126: 0.2126 * 255 = 54, or 36 in hex.
  const std::pair<PictureMark, std::uint32_t> looks[] = {{{"flag", kGray}, 0x7F0000},
                                                         {{"flag", {0, 1, 0}, true}, 0x00FF00},
                                                         {{"flag", kWhite, false, true}, 0x363636}};
  for (const auto& [look, expected] : looks) {
    Paint(OnScreen(look));
    EXPECT_EQ(At(10, 10), expected);
  }
}

TEST_F(PainterTest, AZoomReusesItsRasterAndAMissingPictureIsLoggedOnce) {
  Paint(OnScreen(PictureMark{"flag"}));
  // With the file gone, a zooming mark can only be drawn by scaling the raster of the first paint;
  // reading the picture again would fail and be logged.
  std::filesystem::remove(pictures.Path() / "flag.svg");
  for (const float scale : {0.5f, 0.9f, 1.2f}) {
    Mark mark = OnScreen(PictureMark{"flag"}, kScreen, Matrix::Place({}, {scale, scale}));
    mark.zooming = true;
    Paint(mark);
    EXPECT_EQ(At(10, 10), kRed);
  }
  EXPECT_TRUE(platform.log.empty());

  // These marks do not zoom, so each new size asks for the missing file. Two failures make one
  // line in the log.
  Paint(OnScreen(PictureMark{"flag"}, {0, 0, 10, 10}));
  Paint(OnScreen(PictureMark{"flag"}, {0, 0, 20, 20}));
  EXPECT_EQ(platform.log.size(), 1u);
}

TEST_F(PainterTest, APreparedPictureIsReadOnceForAllItsSizesAndOnlyTheLastFewStayRead) {
  const auto copy = [&](const std::string& name) {
    std::filesystem::copy_file(pictures.Path() / "flag.svg", pictures.Path() / (name + ".svg"));
  };
  for (const std::string name : {"kept", "forgotten"}) copy(name);
  painter.Prefetch("forgotten");
  // A hundred pictures after it push `forgotten` out, while `kept` is read last but one and stays.
  for (int i = 0; i < 100; ++i) {
    copy(fmt::format("other {}", i));
    painter.Prefetch(fmt::format("other {}", i));
  }
  painter.Prefetch("kept");
  painter.Prefetch("nowhere");
  // From here on a picture can only come from what the painter holds in memory.
  for (const std::string name : {"kept", "forgotten"}) {
    std::filesystem::remove(pictures.Path() / (name + ".svg"));
  }

  for (const int side : {10, 20}) {
    Paint(
        OnScreen(PictureMark{"kept"}, {0, 0, static_cast<float>(side), static_cast<float>(side)}));
    EXPECT_EQ(At(side / 4, 1), kRed);
    EXPECT_EQ(At(side * 3 / 4, 1), kBlue);
  }
  // Preparing `nowhere` has logged nothing so far; painting it does.
  EXPECT_TRUE(platform.log.empty());
  Paint(OnScreen(PictureMark{"forgotten"}));
  Paint(OnScreen(PictureMark{"nowhere"}));
  EXPECT_EQ(platform.log.size(), 2u);
}

TEST_F(PainterTest, AFadingSheetShowsWhatLiesUnderItAsItIsNow) {
  const auto frame = [](float left, float veil) {
    const Color sheet = Color::Hex(0xFFFFFF).WithAlpha(veil);
    std::vector<Mark> marks{
        OnScreen(PictureMark{"flag"}), OnScreen(Solid(0x00FF00), {left, 20, 40, 40}),
        OnScreen(BoxMark{0, sheet, sheet}), OnScreen(Solid(0x202020), {80, 40, 20, 20})};
    // The index is that of the sheet, so it must follow if the list of marks changes.
    marks[2].coversScreen = true;
    return marks;
  };
  // Counts the pixels in the area where the screen differs from a capture of the same marks.
  const auto differences = [&](const std::vector<Mark>& marks, const Rect& area) {
    const Surface captured = DecodePng(painter.Capture(marks, kScreen.Size()));
    int count = 0;
    for (int y = int(area.y); y < int(area.Max().y); ++y) {
      for (int x = int(area.x); x < int(area.Max().x); ++x) {
        count += (PixelsOf(captured.get())[y * 200 + x] & 0xFFFFFF) != At(x, y);
      }
    }
    return count;
  };
  // The sheet fades, stays and fades again over a still screen, part of which is painted again,
  // and then over one that changes.
  const std::tuple<float, float, Rect> frames[] = {
      {10, 0.2f, kScreen},        {10, 0.4f, kScreen}, {10, 0.6f, kScreen},
      {10, 0.6f, {0, 0, 30, 50}}, {10, 0.8f, kScreen}, {10, 0.9f, {20, 10, 30, 50}},
      {60, 0.9f, kScreen},        {60, 0.6f, kScreen}, {110, 0.4f, kScreen},
      {110, 1.0f, kScreen}};
  for (const auto& [left, veil, damage] : frames) {
    // All frames go through one painter, so whatever it keeps from one can spoil the next. Only
    // the damage is compared, since the rest of the screen may still show an earlier frame.
    painter.Paint(frame(left, veil), {damage});
    EXPECT_EQ(differences(frame(left, veil), damage), 0) << left << " " << veil;
  }
}

TEST_F(PainterTest, ATranslucentRoundedBoxIsEvenWithItsBorderInside) {
  const Color veil = kWhite.WithAlpha(0.5f);
  Paint(OnScreen(BoxMark{30, veil, veil, 4, Color::Hex(kRed)}, {10, 10, 180, 80}));

  // The border is drawn within the box: centered on its edge, it would reach 2 pixels further out.
  EXPECT_EQ(Extent(kRed), (Rect{10, 10, 180, 80}));
  EXPECT_EQ(At(12, 12), 0u);
  // Half white over black is 128. The columns stay clear of the border, which ends at 14 and
  // starts again at 186; pieces of the box that overlapped or left a gap would show as a brighter
  // or darker column.
  for (int x = 16; x < 184; ++x) EXPECT_NEAR(At(x, 50) & 255, 128, 1) << x;
}

TEST_F(PainterTest, AFlattenedMarkDoesNotStopTheRest) {
  // A scale of zero cannot be inverted, and Cairo keeps such an error on its context and ignores
  // all drawing after it. The blue mark comes last to show that this did not happen.
  painter.Paint({OnScreen(Solid(kRed), kScreen, Matrix::Place({50, 50}, {0, 1})),
                 OnScreen(Solid(kRed), kScreen, Matrix::Place({50, 50}, {1e-9f, 1e-9f}, 30)),
                 OnScreen(Solid(kBlue))},
                {kScreen});
  EXPECT_EQ(Extent(kBlue), kScreen);
}

TEST_F(PainterTest, TextFillsItsAdvanceInAnyUnitsWithItsOutlineAround) {
  const TextMark text{"HÃH", Font::Reading, 0.5f, Color::Hex(kRed), 0.05f, Color::Hex(kBlue)};
  Paint(OnScreen(text, {0, -0.7f, 1.5f, 1}, Matrix::Place({20, 80}, {120, 120})));

  const Rect letters = Extent(kRed);
  // Size 0.5 at scale 120 makes letters of 60 pixels. `TextWidth` is for size 1, so half the line
  // is its width times 30.
  EXPECT_NEAR(letters.Center().x, 20 + painter.TextWidth(text.font, text.text) * 30, 2);
  EXPECT_NEAR(letters.Max().y, 80, 1);
  // The outline is 0.05 * 120 = 6 pixels on each side, 12 in all.
  EXPECT_NEAR(Extent(kBlue).width, letters.width + 12, 2);
  // A line break measures as a space and a character that the font lacks as a question mark; a
  // byte that is not UTF-8 still has a width.
  EXPECT_EQ(painter.TextWidth(Font::Interface, "a\n犬"), painter.TextWidth(Font::Interface, "a ?"));
  EXPECT_GT(painter.TextWidth(Font::Interface, "\xff"), 0);
}

TEST_F(PainterTest, ALongLineIsDrawnToItsEnd) {
  const TextMark text{std::string(40, 'H'), Font::Interface, 20, Color::Hex(kRed)};
  const float width = painter.TextWidth(text.font, text.text) * text.size;
  // Shifted left by its own width, the line ends at x = 150 whatever the font measures.
  Paint(OnScreen(text, {0, -20, width, 25}, Matrix::Place({150 - width, 50})));
  EXPECT_NEAR(Extent(kRed).Max().x, 150, 3);
}

TEST_F(PainterTest, ACaptureCanBecomeAPictureAndDamagedBytesCannot) {
  for (const std::uint32_t rgb : {kRed, kBlue}) {
    const std::string png = painter.Capture({OnScreen(Solid(rgb))}, {30, 20});
    EXPECT_EQ(painter.DefinePicture("logo", png), (Vec2{30, 20}));
    // Half a PNG is refused and leaves the picture defined just before in place, as the paint
    // below shows. In the second round blue must also replace the red raster of the same name.
    EXPECT_FALSE(painter.DefinePicture("logo", png.substr(0, png.size() / 2)));
    Paint(OnScreen(PictureMark{"logo"}));
    EXPECT_EQ(Extent(rgb), kScreen);
  }
  EXPECT_FALSE(painter.DefinePicture("logo", "<html>"));
}

TEST(RasterCache, DropsTheOldestButNothingOfTheCurrentFrame) {
  constexpr Vec2 kSize{100, 100};
  RasterCache cache;
  for (const char* key : {"old", "recent", "current"}) {
    cache.Add(key, {NewImage(kSize), kSize});
    // An image takes 100 * 100 * 4 = 40,000 bytes, so two fit and the third pushes out `old`.
    cache.Trim(100'000);
  }
  EXPECT_FALSE(cache.Find("old", kSize));
  EXPECT_TRUE(cache.Find("recent", kSize));
  // Finding `recent` has made it part of the current frame, so it survives even a limit of zero.
  // `current` is newer but unused since the last `Trim`, and goes.
  cache.Trim(0);
  EXPECT_TRUE(cache.Find("recent", kSize));
  EXPECT_FALSE(cache.Find("current", kSize));
}

}  // namespace
}  // namespace tarovin::platform
