#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tarovin::platform {

struct HeadlessOptions {
  Vec2 size{1280, 720};
  std::uint64_t seed = 1;
  bool handheld = false;
  std::string dataDir;                     ///< Empty: files are kept in memory.
  std::optional<std::string> pageAddress;  ///< Set: the app behaves as embedded in that page.
  bool echoLog = false;                    ///< The log also goes to the standard error stream.
};

struct LogLine {
  LogLevel level;
  std::string text;
};

/// The platform of the tests and the driver: real drawing, HTTP and cipher, a clock that moves only
/// when it is told to, and a record of what would have been heard. Creating one costs nothing.
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(HeadlessOptions options = {});
  ~HeadlessPlatform();

  const Services& GetServices();

  /// Moves the calendar on from the real time it started at, and with it sounds, speech and video.
  void Advance(double seconds);
  void Send(InputEvent event);
  /// Reaches the app only if it has a page.
  void Send(PageCall call);
  void Resize(Vec2 size);
  /// While it is off nothing is reachable, not even loopback, and requests end with status 0.
  void SetNetwork(bool on);
  /// Gives real time until every exchange under way has its reply ready, or has timed out.
  void WaitForHttp();
  /// What was painted so far.
  std::string ScreenPng();

  /// When it is set and gives a reply, that is the reply and the request never leaves.
  std::function<std::optional<HttpReply>(const HttpRequest&)> intercept;
  /// When it is set it sees every reply first and may change it. It gives the seconds of app time
  /// for which the reply is then held back.
  std::function<double(const HttpRequest&, HttpReply&)> meddle;

  // Records of what the app did, which their reader may clear.
  std::vector<LogLine> log;
  std::vector<Utterance> spoken;
  std::vector<std::string> played;  ///< Sounds by path, and videos by file name.
  std::vector<HttpRequest> requests;
  std::vector<std::string> openedAddresses;
  std::vector<std::string> pageFunctionsCalled;
  bool quitRequested = false;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tarovin::platform
