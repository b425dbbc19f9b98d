/*
 * Plays a component's clip through the platform's audio and keeps the handle of that playback, by
 * which it is later paused, resumed or stopped.
 */
#include "engine/audio_source.h"

#include "engine/services.h"

namespace tarovin {

void AudioSource::Play() {
  // A paused source has a playback to resume: `Pause` sets the flag only while one is playing, and
  // `Stop` clears both.
  if (!std::exchange(paused_, false)) return Play(clip);
  Platform().audio.SetPaused(*playback_, false);
}

void AudioSource::Play(AudioClip next) {
  Stop();
  clip = std::move(next);
  if (clip) playback_ = Platform().audio.Play(clip.path, volume, loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot) const {
  if (shot) Platform().audio.Play(shot.path, volume, /*loop=*/false);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  paused_ = true;
  Platform().audio.SetPaused(*playback_, true);
}

void AudioSource::Stop() {
  paused_ = false;
  if (const auto playback = std::exchange(playback_, std::nullopt)) {
    Platform().audio.Stop(*playback);
  }
}

bool AudioSource::IsPlaying() const { return playback_ && Platform().audio.IsPlaying(*playback_); }

}  // namespace tarovin
