/*
 * Gives calendar time as fractional seconds since the Unix epoch, and adds the time zone's offset
 * to the same reading for local time.
 */
#pragma once

#include <chrono>
#include <ctime>

#include "platform/host.h"

namespace tarovin::platform {

/// The operating system's calendar clock and time zone.
class SystemClock : public Clock {
 public:
  double UtcSeconds() const override {
    const auto now = std::chrono::system_clock::now();
    return std::chrono::duration<double>(now.time_since_epoch()).count();
  }

  double LocalSeconds() const override {
    const double utc = UtcSeconds();
    const auto whole = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset is in seconds east of UTC, with daylight saving included: at UTC-3 it is -10800.
    return utc + static_cast<double>(local.tm_gmtoff);
  }
};

}  // namespace tarovin::platform
