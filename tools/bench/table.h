#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarovin::bench {

/// One line of the table: what was measured, against the most that it may be.
struct Figure {
  std::string name;
  std::optional<double> value;  ///< Empty when it could not be measured; the note says why.
  double target = 0;
  std::string unit;
  std::string note;
};

using Figures = std::vector<Figure>;

/// The most milliseconds that 99 frames in 100 take, with their median and worst in the note.
/// Throws when there are none.
Figure P99(const std::string& name, std::vector<double> frames, double target);

void PrintHeader();
void Print(const Figures& figures);

}  // namespace tarovin::bench
