#pragma once

#include "platform/media.h"
#include "platform/web/bridge.h"

namespace tarovin::platform {

/// Web Audio. Sounds are fetched when first played, and pass in silence until the first touch.
class WebAudio final : public Audio {
 public:
  Playback Play(const std::string& path, float volume, bool loop) override {
    return js::Call("audio.play", path, volume, loop).Int();
  }
  void SetPaused(Playback playback, bool paused) override {
    js::Call("audio.setPaused", playback, paused);
  }
  void Stop(Playback playback) override { js::Call("audio.stop", playback); }
  bool IsPlaying(Playback playback) const override {
    return js::Call("audio.isPlaying", playback).Bool();
  }
};

/// The browser's speech synthesis.
class WebSpeech final : public Speech {
 public:
  void Speak(const Utterance& utterance) override {
    js::Call("speech.speak", utterance.text, utterance.culture, utterance.rate);
  }
  void Stop() override { js::Call("speech.stop"); }
  bool IsBusy() const override { return js::Call("speech.isBusy").Bool(); }
};

/// A muted video element over the canvas.
class WebVideo final : public Video {
 public:
  void Play(const std::string& file) override { js::Call("video.play", file); }
  void Stop() override { js::Call("video.stop"); }
  bool IsPlaying() const override { return js::Call("video.isPlaying").Bool(); }
};

}  // namespace tarovin::platform
