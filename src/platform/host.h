#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarovin::platform {

/// The device's calendar clock. Frame times come with each frame instead.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since 1970-01-01 00:00, in UTC and on the local wall clock.
  virtual double UtcSeconds() const = 0;
  virtual double LocalSeconds() const = 0;
};

/// A call from the hosting page to a method of a scene object.
struct PageCall {
  std::string object;
  std::string method;
  std::string argument;
};

/// The web page that the player is embedded in.
class Page {
 public:
  virtual ~Page() = default;
  /// The page's full address, with its query.
  virtual std::string Address() const = 0;
  /// Takes a value out of the query in the address bar and the history, without loading anything.
  virtual void RemoveQueryValue(const std::string& name) = 0;
  /// Calls a global function of the page, without arguments. A missing one logs a line.
  virtual void Call(const std::string& function) = 0;
  /// The page's calls into the app since the last time, in order.
  virtual std::vector<PageCall> TakeCalls() = 0;
};

enum class LogLevel { Info, Warning, Error };

/// The system that the app runs on.
class Host {
 public:
  virtual ~Host() = default;
  /// A phone or a tablet.
  virtual bool IsHandheld() const = 0;
  /// An iPhone or an iPad, whose store is not the other handhelds'.
  virtual bool IsAppleHandheld() const = 0;
  virtual std::uint64_t RandomSeed() = 0;
  virtual void Log(LogLevel level, const std::string& text) = 0;
  /// Opens an http or https address in the browser or the store; anything else is refused.
  virtual void OpenAddress(const std::string& url) = 0;
  /// Ends the app after this frame.
  virtual void Quit() = 0;
};

}  // namespace tarovin::platform
