/*
 * Answers for the clock, the page and the host by calling JavaScript through the bridge. Calls are
 * made afresh each time, except for the handheld test, whose answer is kept for the length of a
 * frame.
 */
#pragma once

#include "platform/host.h"
#include "platform/web/bridge.h"
#include "platform/web/frame_fact.h"

namespace tarovin::platform {

class WebClock final : public Clock {
 public:
  double UtcSeconds() const override { return js::Call("clock.utcSeconds").Number(); }
  double LocalSeconds() const override { return js::Call("clock.localSeconds").Number(); }
};

class WebPage final : public Page {
 public:
  std::string Address() const override { return js::Call("page.address").String(); }
  void RemoveQueryValue(const std::string& name) override {
    js::Call("page.removeQueryValue", name);
  }
  void Call(const std::string& function) override { js::Call("page.call", function); }
  std::vector<PageCall> TakeCalls() override {
    std::vector<PageCall> calls;
    // Texts come in a flat run, three to a call. Braces guarantee evaluation from left to right,
    // so the fields fill in order. A count that is no multiple of three would make `String` throw.
    for (js::Results texts = js::Call("page.takeCalls"); texts.HasMore();) {
      calls.push_back({texts.String(), texts.String(), texts.String()});
    }
    return calls;
  }
};

/// The browser. A page cannot close itself, so quitting shows a way to start again.
class WebHost final : public Host {
 public:
  bool IsHandheld() const override {
    return handheld_.Get([] { return js::Call("host.isHandheld").Bool(); });
  }
  bool IsAppleHandheld() const override { return js::Call("host.isAppleHandheld").Bool(); }
  std::uint64_t RandomSeed() override {
    const auto word = [] {
      return static_cast<std::uint64_t>(js::Call("host.randomWord").Number());
    };
    // Numbers cross as doubles, exact only up to 2^53, so 64 bits are joined from two words: 1 and
    // 2 give 4294967298.
    return word() << 32 | word();
  }
  void Log(LogLevel level, const std::string& text) override {
    // The level crosses as its number, so reordering the enum changes what the other end receives.
    js::Call("host.log", static_cast<int>(level), text);
  }
  void OpenAddress(const std::string& url) override { js::Call("host.openAddress", url); }
  void Quit() override { js::Call("loop.stop"); }

 private:
  FrameFact<bool> handheld_;
};

}  // namespace tarovin::platform
