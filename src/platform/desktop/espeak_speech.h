#pragma once

#include <future>
#include <optional>

#include "platform/desktop/mixer_audio.h"

namespace tarovin::platform {

/// Speech by eSpeak NG. An utterance is synthesized whole on another thread, one at a time, and
/// then played like any other sound. The library is set up for the first one.
class EspeakSpeech : public Speech {
 public:
  EspeakSpeech(Host& host, MixerAudio& audio) : host_(host), audio_(audio) {}

  void Speak(const Utterance& utterance) override;
  void Stop() override;
  bool IsBusy() const override { return IsSynthesising() || audio_.IsPlaying(playback_); }

  /// Plays what has been synthesized, and starts on the utterance that waits.
  void Update();
  bool IsSynthesising() const { return waiting_ || wanted_; }

 private:
  void ReportNoVoice();

  Host& host_;
  MixerAudio& audio_;
  std::optional<Utterance> waiting_;
  /// Gives nothing when there is no voice.
  std::future<std::optional<MixerAudio::Samples>> synthesis_;
  bool wanted_ = false;  ///< The synthesis under way has not been cut.
  Audio::Playback playback_ = 0;
  bool reported_ = false;
};

}  // namespace tarovin::platform
