#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/value_records.h"
#include "engine/fault.h"
#include "engine/strings.h"

namespace tarovin {

/// The answers of a color mission, as a table of swatches takes them.
struct Paints {
  std::vector<Color> colors;
  std::vector<std::string> names;

  /// From answers such as "255,128,0/orange". One without a slash adds a color and no name.
  static Paints Parse(const std::vector<std::string>& answers) {
    Paints paints;
    for (const std::string& answer : answers) {
      const auto parts = Split(answer, '/');
      paints.colors.push_back(ColorExtension::stringToColor(parts[0]));
      if (parts.size() > 1) paints.names.push_back(parts[1]);
    }
    return paints;
  }
};

/// Throws a `Fault` for a mission that none of the `offered` colors would solve.
inline void RequireAmong(const std::vector<Color>& offered, Color wanted) {
  if (std::find(offered.begin(), offered.end(), wanted) == offered.end()) {
    throw Fault("no swatch has the color that the mission asks for");
  }
}

}  // namespace tarovin
