#pragma once

#include <cstdio>
#include <string>

#include "platform/host.h"

namespace tarovin::platform {

/// Writes one line of the log to the standard error stream.
inline void PrintLogLine(LogLevel level, const std::string& text) {
  constexpr const char* kLabels[] = {"info", "warning", "error"};
  std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], text.c_str());
}

}  // namespace tarovin::platform
