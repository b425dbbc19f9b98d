/*
 * Keeps the requested sounds in a map and leaves the device work to `Update`: `Play` adds an
 * entry, and the next `Update` opens the device, loads the chunk and starts it on a channel. The
 * same pass erases sounds that have ended or could not start, and closes the device once the map
 * has been empty for over three seconds. A paused sound keeps its entry and so keeps the device
 * open. After a device has been found missing, `Add` still gives out numbers but stores nothing.
 */
#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/native/folders.h"

namespace tarovin::platform {
namespace {

constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr std::chrono::seconds kSilenceBeforeClosing{3};

/// Shuts the standard error stream for a scope: ALSA writes a page to it when it finds no device.
class Hush {
 public:
  Hush() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  ~Hush() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

bool OpenMixer() {
  const Hush hush;
  // With no changes allowed SDL_mixer converts to the device's format itself, so raw samples can
  // be mixed as they are.
  return Mix_OpenAudioDevice(MixerAudio::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr,
                             /*allowed_changes=*/0) == 0;
}

}  // namespace

Audio::Playback MixerAudio::Play(const std::string& path, float volume, bool loop) {
  return Add({.path = path, .volume = volume, .loop = loop});
}

Audio::Playback MixerAudio::Play(Samples samples) { return Add({.samples = std::move(samples)}); }

void MixerAudio::SetPaused(Playback playback, bool paused) {
  const auto found = sounds_.find(playback);
  if (found == sounds_.end()) return;
  Sound& sound = found->second;
  sound.paused = paused;
  // A sound not yet started has no channel; `Start` applies the flag later.
  if (IsSounding(sound)) paused ? Mix_Pause(sound.channel) : Mix_Resume(sound.channel);
}

bool MixerAudio::IsPlaying(Playback playback) const {
  const auto found = sounds_.find(playback);
  if (found == sounds_.end()) return false;
  const Sound& sound = found->second;
  return !sound.paused && (!sound.chunk || IsSounding(sound));
}

void MixerAudio::Update() {
  for (auto at = sounds_.begin(); at != sounds_.end();) {
    Sound& sound = at->second;
    if (!sound.chunk && OpenDevice()) Start(sound);
    // A failed start leaves the channel at -1, so the entry goes here.
    at = IsSounding(sound) ? std::next(at) : sounds_.erase(at);
  }
  const auto now = std::chrono::steady_clock::now();
  if (!sounds_.empty()) lastHeard_ = now;
  if (now - lastHeard_ > kSilenceBeforeClosing) CloseDevice();
}

bool MixerAudio::WillEnd() const {
  return std::any_of(sounds_.begin(), sounds_.end(),
                     [](const auto& entry) { return !entry.second.loop && !entry.second.paused; });
}

Audio::Playback MixerAudio::Add(Sound sound) {
  // Counting up first keeps 0 free as a number that names no sound.
  ++last_;
  if (!IsMute()) sounds_.emplace(last_, std::move(sound));
  return last_;
}

void MixerAudio::Start(Sound& sound) {
  if (sound.samples.empty()) {
    sound.chunk.reset(
        Mix_LoadWAV(FileBelow(AssetsFolder() / "sounds", sound.path + ".mp3").c_str()));
  } else {
    // The chunk points into `samples` without copying, so they must stay unchanged until it is
    // freed.
    sound.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                        sound.samples.size() * sizeof(Samples::value_type)));
  }
  if (!sound.chunk) {
    return host_.Log(LogLevel::Error, "The sound \"" + sound.path + "\" is missing or damaged.");
  }
  Mix_VolumeChunk(sound.chunk.get(), int(std::clamp(sound.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  // Takes any free channel; when all 32 are busy it gives -1 and `Update` drops the sound.
  sound.channel = Mix_PlayChannel(-1, sound.chunk.get(), sound.loop ? -1 : 0);
  if (sound.paused && sound.channel >= 0) Mix_Pause(sound.channel);
}

// A channel that has ended may since have been given to another sound.
bool MixerAudio::IsSounding(const Sound& sound) {
  return sound.channel >= 0 && Mix_Playing(sound.channel) &&
         Mix_GetChunk(sound.channel) == sound.chunk.get();
}

bool MixerAudio::OpenDevice() {
  if (device_ != Device::Closed) return device_ == Device::Open;
  if (!OpenMixer()) {
    device_ = Device::Missing;
    host_.Log(LogLevel::Warning, "There is no audio device: the app runs without sound.");
    return false;
  }
  Mix_AllocateChannels(kChannels);
  device_ = Device::Open;
  return true;
}

void MixerAudio::CloseDevice() {
  if (device_ != Device::Open) return;
  // Chunks are freed while the mixer is still open to halt their channels.
  sounds_.clear();
  Mix_CloseAudio();
  device_ = Device::Closed;
}

}  // namespace tarovin::platform
