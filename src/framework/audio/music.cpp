/*
 * Plays music and indexed sound effects through two audio sources, with effects under the sound
 * switch and the start of music under the music switch. The player outlives scene loads and is
 * found by its tag, so `MusicPlayer()` is empty until one exists.
 */
#include "framework/audio/music.h"

#include "core/switches.h"
#include "engine/scene.h"

namespace tarovin {

Ref<ControleMusicaGlobal> ControleMusicaGlobal::musicManager() {
  return ClassState<Ref<ControleMusicaGlobal>>();
}

void ControleMusicaGlobal::OnCreate() {
  ClassState<Ref<ControleMusicaGlobal>>() = *this;
  Owner().tag = kTag;
  Owner().KeepThroughLoads();
}

// An empty list counts as effects being off, so no clip is ever looked up in it.
bool ControleMusicaGlobal::EffectsAreOn() const { return SoundIsOn() && asFX && !arrayFX.empty(); }

void ControleMusicaGlobal::PausarFX(int index) {
  if (!EffectsAreOn()) return;
  asFX->clip = At(arrayFX, index);
  asFX->Stop();
}

void ControleMusicaGlobal::PauseMusica() {
  if (asMusic) asMusic->Pause();
}

void ControleMusicaGlobal::PlayMusica() {
  if (MusicIsOn() && asMusic && !asMusic->IsPlaying()) asMusic->Play();
}

void ControleMusicaGlobal::TocarFX(int index) {
  if (EffectsAreOn()) asFX->Play(At(arrayFX, index));
}

void ControleMusicaGlobal::TocarFXOneShot(int index) {
  if (EffectsAreOn()) asFX->PlayOneShot(At(arrayFX, index));
}

Ref<IControleMusicaGlobal> MusicPlayer() {
  const Ref<Object> player = FindWithTag(ControleMusicaGlobal::kTag);
  return player ? player->Get<IControleMusicaGlobal>() : nullptr;
}

void MusicActivator::OnCreate() {
  constexpr const char* kName = "ControleMusicaGlobal";
  // The copy gets the very name that is searched for, so an activator in a later scene finds it
  // and adds no second player.
  if (!Find(kName)) Instantiate(ctlMusic).name = kName;
}

}  // namespace tarovin
