/*
 * Turns texts into sound in two steps that `Update` drives: it starts `Synthesize` on another
 * thread and, in a later call, hands the finished samples to the mixer. `Speak` just leaves the
 * text in `waiting_`, where a newer one replaces it. A synthesis under way is not interrupted by
 * `Stop`; `wanted_` is cleared and the result dropped on arrival. Since the next one starts after
 * the last has been collected, the library's global state is used by one thread at a time.
 */
#include "platform/desktop/espeak_speech.h"

#include <SDL.h>
#include <espeak-ng/espeak_ng.h>
#include <strings.h>

#include <algorithm>
#include <utility>

namespace tarovin::platform {
namespace {

using Samples = MixerAudio::Samples;

/// As in the recorded narration, so that the app has one voice.
constexpr const char* kVariant = "+f4";
constexpr float kWordsPerMinute = 150;
constexpr std::size_t kLongestSeconds = 120;

/// Sets the locale among other things, so it belongs on the main thread.
bool StartLibrary() {
  // Runs once; a failure is remembered too, so later utterances do not try again.
  static const bool started = [] {
    espeak_ng_InitializePath(nullptr);
    return espeak_ng_Initialize(nullptr) == ENS_OK;
  }();
  return started;
}

bool SelectVoice(const std::string& culture) {
  // The list ends with a null pointer. The whole name has to match, whatever its case: "en" does
  // not find a voice for "en-gb".
  for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); *voice; ++voice) {
    const char* language = (*voice)->languages + 1;  // After a byte that holds its priority.
    if (strcasecmp(language, culture.c_str()) != 0) continue;
    const std::string name = (*voice)->identifier;
    return espeak_ng_SetVoiceByName((name + kVariant).c_str()) == ENS_OK;
  }
  return false;
}

/// Gives the library 1 to make it stop.
int Collect(short* samples, int count, espeak_EVENT* events) {
  auto* stream = static_cast<SDL_AudioStream*>(events->user_data);
  // The library's last call brings no samples.
  if (samples) SDL_AudioStreamPut(stream, samples, count * static_cast<int>(sizeof *samples));
  const std::size_t collected = SDL_AudioStreamAvailable(stream) / sizeof *samples;
  return collected > kLongestSeconds * MixerAudio::kSampleRate;
}

std::optional<Samples> Synthesize(Utterance utterance) {
  // In this mode `espeak_ng_Synthesize` returns after the last callback, so the local stream
  // outlives its use.
  if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK ||
      !SelectVoice(utterance.culture)) {
    return std::nullopt;
  }
  espeak_SetSynthCallback(Collect);
  espeak_ng_SetParameter(espeakRATE, static_cast<int>(kWordsPerMinute * utterance.rate), 0);

  // Markup is off, but a control character would still start a command.
  std::string& text = utterance.text;
  std::replace_if(
      text.begin(), text.end(), [](unsigned char c) { return c < ' '; }, ' ');

  const Owned<SDL_AudioStream, SDL_FreeAudioStream> stream(SDL_NewAudioStream(
      AUDIO_S16SYS, 1, espeak_ng_GetSampleRate(), AUDIO_S16SYS, 1, MixerAudio::kSampleRate));
  espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                       nullptr, stream.get());
  // Converting the rate holds some samples back; without the flush the end of the speech would be
  // cut.
  SDL_AudioStreamFlush(stream.get());
  const int bytes = SDL_AudioStreamAvailable(stream.get());
  Samples samples(bytes / sizeof(Samples::value_type));
  SDL_AudioStreamGet(stream.get(), samples.data(), bytes);
  return samples;
}

}  // namespace

void EspeakSpeech::Speak(const Utterance& utterance) {
  Stop();
  if (!audio_.IsMute()) waiting_ = utterance;
}

void EspeakSpeech::Stop() {
  waiting_.reset();
  wanted_ = false;
  audio_.Stop(playback_);
}

void EspeakSpeech::Update() {
  if (synthesis_.valid()) {
    if (synthesis_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    auto samples = synthesis_.get();
    if (!samples) ReportNoVoice();
    // Empty samples would make the mixer look for a file instead.
    if (wanted_ && samples && !samples->empty()) playback_ = audio_.Play(std::move(*samples));
    wanted_ = false;
  }
  if (auto utterance = std::exchange(waiting_, std::nullopt)) {
    if (!StartLibrary()) return ReportNoVoice();
    synthesis_ = std::async(std::launch::async, Synthesize, std::move(*utterance));
    wanted_ = true;
  }
}

void EspeakSpeech::ReportNoVoice() {
  if (std::exchange(reported_, true)) return;
  host_.Log(LogLevel::Warning, "There is no voice for the language: texts are not spoken.");
}

}  // namespace tarovin::platform
