#pragma once

#include <SDL_mixer.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/host.h"
#include "platform/media.h"
#include "platform/native/owned.h"

namespace tarovin::platform {

/// Sound through SDL_mixer. The device is opened for the first sound and closed again after a
/// spell of silence, so that a quiet app costs no processor time.
class MixerAudio : public Audio {
 public:
  /// Everything is mixed as one channel of 16-bit samples, at the rate of the built-in sounds.
  static constexpr int kSampleRate = 32000;
  using Samples = std::vector<std::int16_t>;

  explicit MixerAudio(Host& host) : host_(host) {}
  MixerAudio(const MixerAudio&) = delete;
  ~MixerAudio() override { CloseDevice(); }

  Playback Play(const std::string& path, float volume, bool loop) override;
  Playback Play(Samples samples);
  void SetPaused(Playback playback, bool paused) override;
  void Stop(Playback playback) override { sounds_.erase(playback); }
  bool IsPlaying(Playback playback) const override;

  /// Starts the sounds asked for since the last call and forgets those that have ended.
  void Update();
  /// A sound is playing that will end by itself.
  bool WillEnd() const;
  /// It turned out that there is no device.
  bool IsMute() const { return device_ == Device::Missing; }

 private:
  enum class Device { Closed, Open, Missing };

  struct Sound {
    std::string path;
    Samples samples;  ///< Played in place of a file.
    float volume = 1;
    bool loop = false;
    bool paused = false;
    Owned<Mix_Chunk, Mix_FreeChunk> chunk;  ///< Set once started. Freeing it halts its channel.
    int channel = -1;
  };

  Playback Add(Sound sound);
  void Start(Sound& sound);
  static bool IsSounding(const Sound& sound);
  bool OpenDevice();
  void CloseDevice();

  Host& host_;
  Device device_ = Device::Closed;
  std::map<Playback, Sound> sounds_;
  Playback last_ = 0;
  std::chrono::steady_clock::time_point lastHeard_;
};

}  // namespace tarovin::platform
