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

void PrintHeader();
void Print(const Figures& figures);

}  // namespace tarovin::bench
