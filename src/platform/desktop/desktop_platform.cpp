/*
 * Joins the desktop services into one platform and drives the app's frame loop. Each pass runs one
 * app frame, draws and presents it, updates video, speech and audio, and then handles events until
 * the next frame is due. The app says how long it can rest, `Parts::Rest` shortens that while
 * something is moving or sounding, and input or a stale window ends the wait early.
 */
#include "platform/desktop/desktop_platform.h"

#include <chrono>
#include <random>
#include <thread>

#include "platform/desktop/espeak_speech.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/sdl_input.h"
#include "platform/desktop/window.h"
#include "platform/desktop/window_video.h"
#include "platform/http_policy.h"
#include "platform/native/curl_http.h"
#include "platform/native/disk_files.h"
#include "platform/native/folders.h"
#include "platform/native/log_line.h"
#include "platform/native/openssl_cipher.h"
#include "platform/native/system_clock.h"
#include "platform/native/utf8proc_unicode.h"

namespace tarovin::platform {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The shortest time between two frame starts, about 16.7 ms.
constexpr Seconds kFramePeriod{1.0 / 60};
constexpr double kLongestRest = 1;
// In seconds: while a sound is going to end, the loop comes round about 20 times a second to
// update the audio.
constexpr double kRestWhileSounding = 0.05;

struct DesktopHost : Host {
  bool IsHandheld() const override { return false; }
  bool IsAppleHandheld() const override { return false; }
  void Quit() override { quitting = true; }

  std::uint64_t RandomSeed() override {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
  }

  void Log(LogLevel level, const std::string& text) override {
    if (verbose || level != LogLevel::Info) PrintLogLine(level, text);
  }

  void OpenAddress(const std::string& url) override {
    // Checked first, so that SDL is never handed an address that `IsWebAddress` refuses. A refusal
    // and a failed opening give the same warning.
    if (!IsWebAddress(url) || SDL_OpenURL(url.c_str()) != 0) {
      Log(LogLevel::Warning, "The address could not be opened in a browser.");
    }
  }

  // Being set is enough: the value is not looked at, so even "0" turns the Info lines on.
  bool verbose = std::getenv("TAROVIN_VERBOSE") != nullptr;
  bool quitting = false;
};

}  // namespace

struct DesktopPlatform::Parts {
  /// How long the loop may sleep when the app asks for `seconds`.
  Seconds Rest(double seconds) const {
    if (video.IsPlaying() || speech.IsSynthesising() || window.IsStale()) return {};
    // If the app asks for 5 s, it gets 1 s in silence and 0.05 s while a sound is going to end.
    return Seconds(std::min(seconds, audio.WillEnd() ? kRestWhileSounding : kLongestRest));
  }

  /// Handles events as they come, and returns once `rest` is over or one of them needs a frame.
  void HandleEvents(Seconds rest) {
    const auto end = Steady::now() + rest;
    bool needsFrame = false;
    for (SDL_Event event;;) {
      // Rounded up, so that 0.4 ms left becomes a wait of 1 ms and not 0, which would end the rest
      // early.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Steady::now()).count();
      // Once a frame is needed, the events still queued are taken without waiting, so that the
      // frame sees them together.
      const bool waits = !needsFrame && left > 0;
      if (!(waits ? SDL_WaitEventTimeout(&event, int(left)) : SDL_PollEvent(&event))) return;
      if (event.type == SDL_QUIT) host.Quit();
      window.Handle(event);
      input.Handle(event, window.ScreenSize());
      needsFrame = host.quitting || window.IsStale() || input.HasEvents();
    }
  }

  // The order matters: members are built from top to bottom and destroyed in reverse, so each
  // stands below those it refers to. `speech` needs `host` and `audio`, `video` needs `window`,
  // and `services` refers to them all.
  DiskFiles files;
  DesktopHost host;
  Window window{host};
  SdlInput input;
  MixerAudio audio{host};
  EspeakSpeech speech{host, audio};
  WindowVideo video{host, window};
  CurlHttp http;
  OpenSslCipher cipher;
  Utf8ProcUnicode unicode;
  SystemClock clock;
  Services services{window, input, audio, speech, video, http, files, cipher, unicode, clock, host};
};

DesktopPlatform::DesktopPlatform(DesktopOptions options) {
  if (options.dataDir.empty()) options.dataDir = DefaultDataFolder();
  parts_.reset(new Parts{DiskFiles(options.dataDir)});
}

DesktopPlatform::~DesktopPlatform() = default;

const Services& DesktopPlatform::GetServices() { return parts_->services; }

void DesktopPlatform::Run(FrameSource& frames) {
  Parts& parts = *parts_;
  // Takes the events that are already queued; a quit among them keeps the first frame from
  // running.
  parts.HandleEvents({});
  for (auto last = Steady::now(); !parts.host.quitting;) {
    const auto start = Steady::now();
    // The app is given the time between the starts of the last frame and this one, which is close
    // to 0 for the first.
    const double rest = frames.Frame(Seconds(start - std::exchange(last, start)).count());
    parts.video.Draw();
    parts.window.Present();
    parts.video.Advance();

    // Opening the device or a voice takes a moment, so sound comes after the picture.
    parts.speech.Update();
    parts.audio.Update();
    if (parts.host.quitting) break;

    // Slept through even when input is waiting, which holds the loop to 60 frames a second.
    std::this_thread::sleep_until(start + kFramePeriod);
    // The rest counts from the frame's start, so time already spent is taken off: of a 50 ms rest,
    // some 33 ms remain after the sleep. With nothing left, the queued events are still handled.
    parts.HandleEvents(start + parts.Rest(rest) - Steady::now());
  }
}

}  // namespace tarovin::platform
