/*
 * Converts text between UTF-8 and UTF-16LE one code point at a time. The Take functions read a
 * character or a unit and move the caller's index past it; the Put functions append one. Code
 * points from 0x10000 up travel as a pair of surrogates.
 */
#include "session/utf16.h"

#include <bit>
#include <cstdint>

#include "engine/fault.h"

namespace tarovin {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;

std::uint8_t ByteAt(const std::string& bytes, std::size_t index) {
  return static_cast<std::uint8_t>(At(bytes, index));
}

char32_t TakeUtf8(const std::string& text, std::size_t& at) {
  const std::uint8_t lead = ByteAt(text, at++);
  // The leading ones of the first byte give the length of the sequence, and 0 for ASCII. For 0xC3
  // 0xA9 that is 2, the mask is 0x1F, and 3 << 6 | 0x29 gives 0xE9.
  const int length = std::countl_one(lead);
  char32_t point = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) point = point << 6 | (ByteAt(text, at++) & 0x3Fu);
  return point;
}

void PutUtf8(std::string& text, char32_t point) {
  const int tail = (point >= 0x80) + (point >= 0x800) + (point >= kFirstPaired);
  // Only the low byte survives the cast: tails of 1, 2 and 3 give 0xC0, 0xE0 and 0xF0.
  const unsigned marker = tail == 0 ? 0 : 0xFF80u >> tail;
  text += static_cast<char>(marker | point >> 6 * tail);
  for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
}

char32_t TakeUnit(const std::string& bytes, std::size_t& at) {
  at += 2;
  return static_cast<char32_t>(ByteAt(bytes, at - 2) | ByteAt(bytes, at - 1) << 8);
}

void PutUnit(std::string& bytes, char32_t unit) {
  bytes += static_cast<char>(unit & 0xFF);
  bytes += static_cast<char>(unit >> 8);
}

// Clearing the low ten bits leaves the start of the range, so 0xD83D counts as 0xD800.
bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & ~0x3FFu) == kind; }

}  // namespace

std::string ToUtf16Le(const std::string& text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t point = TakeUtf8(text, at);
    if (point < kFirstPaired) {
      PutUnit(bytes, point);
    } else {
      // 0x1F600 less 0x10000 is 0xF600, which splits into 0xD83D and 0xDE00. The low half needs no
      // subtraction, as 0x10000 has none of those ten bits.
      PutUnit(bytes, kHighSurrogate | (point - kFirstPaired) >> 10);
      PutUnit(bytes, kLowSurrogate | (point & 0x3FF));
    }
  }
  return bytes;
}

std::string FromUtf16Le(const std::string& bytes) {
  std::string text;
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t point = TakeUnit(bytes, at);
    if (IsSurrogate(point, kHighSurrogate) || IsSurrogate(point, kLowSurrogate)) {
      const char32_t low = TakeUnit(bytes, at);
      // A pair must be high, then low; a low one in front or a high one without its partner is
      // refused.
      if (!IsSurrogate(point, kHighSurrogate) || !IsSurrogate(low, kLowSurrogate)) {
        throw Fault("the text holds half a character");
      }
      point = kFirstPaired + ((point & 0x3FF) << 10 | (low & 0x3FF));
    }
    PutUtf8(text, point);
  }
  return text;
}

}  // namespace tarovin
