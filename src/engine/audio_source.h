#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/resources.h"
#include "platform/media.h"

namespace tarovin {

/// Plays one clip at a time, and any number of one-shots over it. Its clip stops when its object is
/// hidden or destroyed. Sounds take no notice of the time scale.
class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;

  /// Goes on after `Pause`; otherwise plays `clip` from its start.
  void Play();
  /// Makes `next` the clip and plays it from its start.
  void Play(AudioClip next);
  void PlayOneShot(const AudioClip& shot) const;
  void Pause();
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  std::optional<platform::Audio::Playback> playback_;
  bool paused_ = false;
};

}  // namespace tarovin
