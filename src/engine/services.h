#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/platform.h"
#include "platform/settings.h"

// What any code may ask of the running engine: the platform, the log, time, chance and the state
// that belongs to a class rather than to an object.
namespace tarovin {

const platform::Services& Platform();
platform::Settings& Settings();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Platform().host.Log(platform::LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Platform().host.Log(platform::LogLevel::Warning,
                      fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Platform().host.Log(platform::LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Game time runs at `scale` times the real time; at 0 it stands still.
struct FrameClock {
  float scale = 1;
  /// Holds game time still whatever the scale, which stays with whoever set it.
  bool frozen = false;
  float delta = 0;  ///< Game seconds since the last frame.
  float realDelta = 0;
  double now = 0;  ///< Game seconds since the engine started.
  double realNow = 0;
  long long frame = 0;
};
FrameClock& Clock();

/// Uniform in [low, high); `low` when the range is empty.
int RandomInt(int low, int high);
float RandomFloat(float low, float high);

std::shared_ptr<void>& ClassStateSlot(std::type_index type);

/// The engine's one `T`, made on first use. It takes the place of static variables, so that a new
/// engine is a fresh app.
template <class T>
T& ClassState() {
  auto& slot = ClassStateSlot(typeid(T));
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

}  // namespace tarovin
