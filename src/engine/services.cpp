/*
 * Looks everything up through Engine::Current() at each call, so nothing here outlives an engine.
 */
#include "engine/services.h"

#include "engine/engine.h"

namespace tarovin {

const platform::Services& Platform() { return Engine::Current().services; }

platform::Settings& Settings() { return Engine::Current().settings; }

FrameClock& Clock() { return Engine::Current().clock; }

// Not the standard distributions: they differ between libraries, and a seed should not.
int RandomInt(int low, int high) {
  if (high <= low) return low;
  // Subtracted in 64 bits, because the distance from -2000000000 to 2000000000 overflows an int.
  const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Engine::Current().random() % range));
}

float RandomFloat(float low, float high) {
  // A float holds every whole number up to 2^24 exactly, so no step is lost in the cast.
  constexpr int kSteps = 1 << 24;
  return low + (high - low) * static_cast<float>(RandomInt(0, kSteps)) / kSteps;
}

std::shared_ptr<void>& ClassStateSlot(std::type_index type) {
  return Engine::Current().classState[type];
}

}  // namespace tarovin
