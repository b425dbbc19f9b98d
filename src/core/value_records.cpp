/*
 * Reads colors from text, alone or paired with a name, and lightens them.
 */
#include "core/value_records.h"

#include <vector>

#include "engine/fault.h"
#include "engine/strings.h"

namespace tarovin {

ColorWithString ColorWithString::Parse(const std::string& answer) {
  const auto parts = Split(answer, '/');
  if (parts.size() < 2) throw Fault("\"{}\" is not a color, a slash and a name", answer);
  return {ColorExtension::stringToColor(parts[0]), parts[1]};
}

Color ColorExtension::stringToColor(const std::string& text) {
  std::vector<float> parts;
  for (const std::string& part : Split(text, ',')) {
    parts.push_back(static_cast<float>(TryParseInt(part).value_or(255)) / 255);
  }
  // Without a fourth part the color is opaque: "255,128,0" gives about (1, 0.5, 0, 1).
  if (parts.size() == 3) parts.push_back(1);
  return parts.size() == 4 ? Color{parts[0], parts[1], parts[2], parts[3]} : kClear;
}

Color ColorExtension::colorAdjust(Color color, float correctionFactor) {
  // Puts the color's own opacity back, so that only red, green and blue move towards white.
  return Lerp(color, kWhite, correctionFactor).WithAlpha(color.a);
}

}  // namespace tarovin
