/*
 * Serves an app without a device: painting, HTTP, cipher and Unicode use the native classes, while
 * the clock, input, page and media are driven by the caller. Send queues events and page calls,
 * which the app drains through Services. Advance moves the one clock, which also decides when held
 * HTTP replies come out. What the app does lands in the public records of HeadlessPlatform, which
 * the objects here write through references.
 */
#include "platform/headless/headless_platform.h"

#include <sstream>

#include "platform/headless/memory_files.h"
#include "platform/headless/virtual_media.h"
#include "platform/http_policy.h"
#include "platform/native/cairo_painter.h"
#include "platform/native/curl_http.h"
#include "platform/native/folders.h"
#include "platform/native/log_line.h"
#include "platform/native/openssl_cipher.h"
#include "platform/native/system_clock.h"
#include "platform/native/utf8proc_unicode.h"

namespace tarovin::platform {
namespace {

constexpr const char* kNoNetwork = "The network is off";

struct RecordingHost : Host {
  RecordingHost(HeadlessPlatform& records, const HeadlessOptions& options)
      : records(records), options(options) {}

  bool IsHandheld() const override { return options.handheld; }
  bool IsAppleHandheld() const override { return false; }
  std::uint64_t RandomSeed() override { return options.seed; }
  void Quit() override { records.quitRequested = true; }

  void Log(LogLevel level, const std::string& text) override {
    records.log.push_back({level, text});
    if (options.echoLog) PrintLogLine(level, text);
  }

  void OpenAddress(const std::string& url) override {
    if (!IsWebAddress(url)) return Log(LogLevel::Warning, "Only web addresses can be opened.");
    records.openedAddresses.push_back(url);
  }

  HeadlessPlatform& records;
  const HeadlessOptions& options;
};

struct VirtualClock : Clock {
  double UtcSeconds() const override { return utc; }
  double LocalSeconds() const override { return utc + zoneOffset; }

  double utc = SystemClock().UtcSeconds();
  // The two readings are taken a moment apart, so their difference can be 7200.00002, which rounds
  // to 7200. This line reads utc, which therefore has to be declared first.
  double zoneOffset = std::round(SystemClock().LocalSeconds() - utc);
};

struct QueuedInput : Input {
  std::vector<InputEvent> TakeEvents() override { return std::exchange(events, {}); }
  void BeginTextEntry(Rect, bool) override {}
  void EndTextEntry() override {}

  std::vector<InputEvent> events;
};

struct ScriptedPage : Page {
  ScriptedPage(std::string address, std::vector<std::string>& called)
      : address(std::move(address)), called(called) {}

  std::string Address() const override { return address; }
  void Call(const std::string& function) override { called.push_back(function); }
  std::vector<PageCall> TakeCalls() override { return std::exchange(calls, {}); }

  void RemoveQueryValue(const std::string& name) override {
    // A '?' behind the '#' belongs to the fragment, and a missing one gives npos; both fail the
    // check below, which leaves the address alone.
    const std::size_t end = std::min(address.find('#'), address.size());
    const std::size_t start = address.find('?');
    if (start >= end) return;
    std::istringstream query(address.substr(start + 1, end - start - 1));
    std::string kept;
    for (std::string pair; std::getline(query, pair, '&');) {
      // Taking x out of "/a?x=1&y=2&x#top" keeps "?y=2" and gives "/a?y=2#top". A pair without '='
      // is all name, names are compared without unescaping, and when no pair is left the '?' goes
      // too.
      if (pair.substr(0, pair.find('=')) != name) kept += (kept.empty() ? '?' : '&') + pair;
    }
    address.replace(start, end - start, kept);
  }

  std::string address;
  std::vector<std::string>& called;
  std::vector<PageCall> calls;
};

/// Hands its reply to the platform's `meddle` before the app gets it.
struct MeddledExchange : HttpExchange {
  MeddledExchange(HeadlessPlatform& records, HttpRequest request,
                  std::unique_ptr<HttpExchange> exchange)
      : records(records), request(std::move(request)), exchange(std::move(exchange)) {}

  std::optional<HttpReply> Poll() override {
    const double now = records.GetServices().clock.UtcSeconds();
    // The inner exchange gives its reply once, so it is kept here until due, and meddle runs once
    // for it. With the clock at 1000 and a delay of 2.5 it comes out at the first poll from 1002.5
    // on; without meddle, due stays 0 and nothing is held back.
    if (!reply) {
      reply = exchange->Poll();
      if (reply && records.meddle) due = now + records.meddle(request, *reply);
    }
    return now < due ? std::nullopt : std::exchange(reply, std::nullopt);
  }

  HeadlessPlatform& records;
  HttpRequest request;
  std::unique_ptr<HttpExchange> exchange;
  std::optional<HttpReply> reply;
  double due = 0;
};

struct SwitchedHttp : CurlHttp {
  explicit SwitchedHttp(HeadlessPlatform& records) : records(records) {}

  std::unique_ptr<HttpExchange> Send(HttpRequest request) override {
    records.requests.push_back(request);
    if (!on) return Answer(request, {.error = kNoNetwork});
    auto reply = records.intercept ? records.intercept(request) : std::nullopt;
    // The qualified call reaches the real sender instead of this override. It gets a copy, because
    // the wrapper still needs the request afterwards.
    auto exchange = reply ? Answer(request, std::move(*reply)) : CurlHttp::Send(request);
    return std::make_unique<MeddledExchange>(records, std::move(request), std::move(exchange));
  }

  // The switch alone decides, so that a run does not depend on the machine's own network.
  bool IsReachable(const std::string&) override { return on; }

  HeadlessPlatform& records;
  bool on = true;
};

std::unique_ptr<Files> FilesIn(const std::string& folder) {
  if (folder.empty()) return std::make_unique<MemoryFiles>();
  return std::make_unique<DiskFiles>(folder);
}

}  // namespace

// Members are built in the order they are declared, so options and host must stay above what takes
// them, and services last. They refer to one another, so a Parts is built in place and must not be
// copied or moved.
struct HeadlessPlatform::Parts {
  HeadlessPlatform& records;
  HeadlessOptions options;

  RecordingHost host{records, options};
  CairoPainter painter{host, options.size, AssetsFolder() / "pictures"};
  QueuedInput input;
  VirtualAudio audio{host, records.played};
  VirtualSpeech speech{records.spoken};
  VirtualVideo video{records.played};
  SwitchedHttp http{records};
  std::unique_ptr<Files> files = FilesIn(options.dataDir);
  OpenSslCipher cipher;
  Utf8ProcUnicode unicode;
  VirtualClock clock;
  ScriptedPage page{options.pageAddress.value_or(""), records.pageFunctionsCalled};
  Services services{painter, input,  audio,   speech, video, http,
                    *files,  cipher, unicode, clock,  host,  options.pageAddress ? &page : nullptr};
};

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : parts_(new Parts{*this, std::move(options)}) {}

// Defined here because Parts must be complete where unique_ptr deletes it.
HeadlessPlatform::~HeadlessPlatform() = default;

const Services& HeadlessPlatform::GetServices() { return parts_->services; }

void HeadlessPlatform::Advance(double seconds) {
  parts_->clock.utc += seconds;
  parts_->audio.Advance(seconds);
  parts_->speech.Advance(seconds);
  parts_->video.Advance(seconds);
}

void HeadlessPlatform::Send(InputEvent event) { parts_->input.events.push_back(std::move(event)); }

void HeadlessPlatform::Send(PageCall call) { parts_->page.calls.push_back(std::move(call)); }

void HeadlessPlatform::Resize(Vec2 size) { parts_->painter.Resize(size); }

void HeadlessPlatform::SetNetwork(bool on) {
  parts_->http.on = on;
  if (!on) parts_->http.FailAll(kNoNetwork);
}

// Real time passes here while the app's clock stands still. meddle runs only when the app polls,
// so a delay it gives starts then and still needs Advance.
void HeadlessPlatform::WaitForHttp() { parts_->http.WaitForAll(); }

std::string HeadlessPlatform::ScreenPng() { return EncodePng(parts_->painter.Screen()); }

}  // namespace tarovin::platform
