#pragma once

#include <string>

namespace tarovin::platform {

/// Plays the built-in sounds. Without an audio device it logs one line and stays silent.
class Audio {
 public:
  /// One playing of a sound. Numbers are never reused, and an ended one is ignored.
  using Playback = int;

  virtual ~Audio() = default;
  virtual Playback Play(const std::string& path, float volume, bool loop) = 0;
  virtual void SetPaused(Playback playback, bool paused) = 0;
  virtual void Stop(Playback playback) = 0;
  /// False once it has ended, and while it is paused.
  virtual bool IsPlaying(Playback playback) const = 0;
};

struct Utterance {
  std::string text;     ///< Plain text: nothing in it is ever read as markup.
  std::string culture;  ///< "pt-BR" or "en-US"; the first voice of exactly this culture speaks.
  float rate = 1;
};

/// Text to speech. Without a voice it logs one line and is never busy.
class Speech {
 public:
  virtual ~Speech() = default;
  /// Cuts what is being said. Busy from this call until the last word has sounded.
  virtual void Speak(const Utterance& utterance) = 0;
  virtual void Stop() = 0;
  virtual bool IsBusy() const = 0;
};

/// Plays a built-in video over the whole screen: on black, fitted, in place of what is painted.
class Video {
 public:
  virtual ~Video() = default;
  /// A video that cannot be decoded logs one line and ends at once.
  virtual void Play(const std::string& file) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

}  // namespace tarovin::platform
