#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/media.h"

// Media that make no sound and show nothing, but take the time that the real ones would.
namespace tarovin::platform {

/// Each sound lasts as long as the manifest says. One that it does not list logs an error.
class VirtualAudio : public Audio {
 public:
  VirtualAudio(Host& host, std::vector<std::string>& played) : host_(host), played_(played) {}

  Playback Play(const std::string& path, float volume, bool loop) override;
  void SetPaused(Playback playback, bool paused) override;
  void Stop(Playback playback) override { sounds_.erase(playback); }
  bool IsPlaying(Playback playback) const override;
  void Advance(double seconds);

 private:
  struct Sound {
    double secondsLeft = 0;
    bool paused = false;
  };

  Host& host_;
  std::vector<std::string>& played_;
  std::map<Playback, Sound> sounds_;
  Playback last_ = 0;
};

/// Speaks at a steady pace, so much time for each character.
class VirtualSpeech : public Speech {
 public:
  explicit VirtualSpeech(std::vector<Utterance>& spoken) : spoken_(spoken) {}

  void Speak(const Utterance& utterance) override;
  void Stop() override { secondsLeft_ = 0; }
  bool IsBusy() const override { return secondsLeft_ > 0; }
  void Advance(double seconds) { secondsLeft_ -= seconds; }

 private:
  std::vector<Utterance>& spoken_;
  double secondsLeft_ = 0;
};

/// Every video lasts as long as the intro.
class VirtualVideo : public Video {
 public:
  explicit VirtualVideo(std::vector<std::string>& played) : played_(played) {}

  void Play(const std::string& file) override;
  void Stop() override { secondsLeft_ = 0; }
  bool IsPlaying() const override { return secondsLeft_ > 0; }
  void Advance(double seconds) { secondsLeft_ -= seconds; }

 private:
  std::vector<std::string>& played_;
  double secondsLeft_ = 0;
};

}  // namespace tarovin::platform
