#pragma once

#include <array>

#include "engine/fault.h"
#include "platform/geometry.h"

// The app's colors, sizes and places. Lengths are reference pixels: the screen is 1920 x 1080
// around the origin, y up.
namespace tarovin::theme {

/// White text may stand on `deep`; `deep` and ink may stand on `soft`. `main` carries no text.
struct Palette {
  Color deep;
  Color main;
  Color soft;
};

constexpr Palette PaletteOf(std::uint32_t deep, std::uint32_t main, std::uint32_t soft) {
  return {Color::Hex(deep), Color::Hex(main), Color::Hex(soft)};
}

inline constexpr Palette kBrand = PaletteOf(0x4B3BB8, 0x6C5CE7, 0xECE9FF);
/// What goes ahead, and what stops or leaves.
inline constexpr Palette kGo = PaletteOf(0x1E7A38, 0x43C463, 0xE0F7E4);
inline constexpr Palette kStop = PaletteOf(0xC0303C, 0xF26B6B, 0xFFE4E4);

inline constexpr std::array kAreas{
    PaletteOf(0xB3341F, 0xF2694B, 0xFFE3D6), PaletteOf(0x0B5E9E, 0x2FA4E7, 0xD7F0FF),
    PaletteOf(0x256B2B, 0x5DBB4F, 0xE2F6D5), PaletteOf(0xA81F69, 0xF062A6, 0xFFE0EF),
    PaletteOf(0x8A5200, 0xFFB627, 0xFFF2CC), PaletteOf(0x0B6668, 0x22B8B0, 0xD5F6F2),
    PaletteOf(0x8C4420, 0xE58B45, 0xFFEAD2), PaletteOf(0x4B2E9E, 0x8B6BE8, 0xE9E1FF)};

inline const Palette& AreaPalette(int areaId) { return At(kAreas, areaId - 1); }

inline constexpr Color kInk = Color::Hex(0x2B2350);
/// For placeholders and other text that steps back.
inline constexpr Color kFaintInk = Color::Hex(0x6B6590);
inline constexpr Color kAccent = Color::Hex(0xFFC93C);
inline constexpr Color kPaper = Color::Hex(0xFFFDF8);
inline constexpr Color kShadow = kInk.WithAlpha(0.16f);

// The least that a child can read and hit. The smallest screen is a phone of 844 x 390 points, on
// which the stage is 390 high: there a control of 122 is 44 points, what a finger needs, and a text
// of 40 is set at 14 points. Texts that have the room are set at 48 or more, which gives capitals
// of 12 points there; on a handheld a text breaks into more lines and takes its tile's margins
// rather than shrink below that, and only a word too long for even those shrinks further.
inline constexpr float kSmallestText = 40;
inline constexpr float kSmallestHandheldText = 48;
inline constexpr float kSmallestControl = 122;
inline constexpr float kSmallestAnswer = 170;

// The bar along the top has two places for buttons on each side, and the title between them.
inline constexpr float kBarY = 456;
inline constexpr Vec2 kBarFarLeft{-872, kBarY};
inline constexpr Vec2 kBarLeft{-728, kBarY};
inline constexpr Vec2 kBarRight{728, kBarY};
inline constexpr Vec2 kBarFarRight{872, kBarY};
inline constexpr Vec2 kTitleSize{1280, 124};

// What is drawn over what.
inline constexpr int kFeedbackDepth = 50;
inline constexpr int kMenuDepth = 100;
inline constexpr int kPopupDepth = 200;
inline constexpr int kEndScreenDepth = 300;
inline constexpr int kMaskDepth = 900;
inline constexpr int kAlertDepth = 1000;  ///< What reports a failure, whatever else is going on.

}  // namespace tarovin::theme
