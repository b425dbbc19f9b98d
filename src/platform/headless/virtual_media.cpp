/*
 * Keeps the time of sounds, speech and videos that are never really played. Starting one records
 * it and sets its remaining seconds; only Advance counts them down, so nothing runs out until the
 * caller moves time on.
 */
#include "platform/headless/virtual_media.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/native/disk_files.h"

namespace tarovin::platform {
namespace {

constexpr double kSecondsPerCharacter = 0.06;
constexpr double kVideoSeconds = 3;
constexpr double kForever = std::numeric_limits<double>::infinity();

const std::map<std::string, double>& SoundLengths() {
  static const auto lengths = nlohmann::json::parse(ReadBuiltInFile("manifest.json"))
                                  .at("sounds")
                                  .get<std::map<std::string, double>>();
  return lengths;
}

// UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "olá" has 4 bytes but 3
// characters, so speaking it takes 0.18 seconds.
bool StartsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

Audio::Playback VirtualAudio::Play(const std::string& path, float /*volume*/, bool loop) {
  played_.push_back(path);
  ++last_;
  // A missing sound still gets a number but no entry, so it never counts as playing. Infinity less
  // any finite time is still infinity, so a loop ends only by Stop.
  if (const auto length = SoundLengths().find(path); length != SoundLengths().end()) {
    sounds_[last_].secondsLeft = loop ? kForever : length->second;
  } else {
    host_.Log(LogLevel::Error, "The sound \"" + path + "\" is missing.");
  }
  return last_;
}

void VirtualAudio::SetPaused(Playback playback, bool paused) {
  // Without the check, indexing would create an entry for an ended sound.
  if (sounds_.contains(playback)) sounds_[playback].paused = paused;
}

bool VirtualAudio::IsPlaying(Playback playback) const {
  return sounds_.contains(playback) && !sounds_.at(playback).paused;
}

void VirtualAudio::Advance(double seconds) {
  for (auto& [playback, sound] : sounds_) {
    if (!sound.paused) sound.secondsLeft -= seconds;
  }
  std::erase_if(sounds_, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
}

void VirtualSpeech::Speak(const Utterance& utterance) {
  spoken_.push_back(utterance);
  const auto length = std::count_if(utterance.text.begin(), utterance.text.end(), StartsCharacter);
  secondsLeft_ = static_cast<double>(length) * kSecondsPerCharacter;
}

void VirtualVideo::Play(const std::string& file) {
  played_.push_back(file);
  secondsLeft_ = kVideoSeconds;
}

}  // namespace tarovin::platform
