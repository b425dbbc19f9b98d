/*
 * Plays a button's clip through the audio source of the same object, and returns false when either
 * component is missing or, for a click, when the sound is off.
 */
#include "core/carry_sounds.h"

#include "core/switches.h"
#include "engine/audio_source.h"

namespace tarovin {

bool PlayCarriedSound(const Object& object, int index) {
  const auto source = object.Get<AudioSource>();
  const auto sounds = object.Get<CarrySounds>();
  if (!source || !sounds) return false;
  source->Play(At(sounds->voices, index));
  return true;
}

bool PlayClick(const Object& object, int index) {
  return SoundIsOn() && PlayCarriedSound(object, index);
}

}  // namespace tarovin
