/*
 * Lets the page drive the program frame by frame. `Run` stores the source and leaves `main`; after
 * that, a call of `tarovin_frame` runs one frame of it. `RunningFrame` tells other code which
 * frame that is.
 */
#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <exception>

#include "platform/web/bridge.h"
#include "platform/web/frame_fact.h"

namespace tarovin::platform {
namespace {

FrameSource* frameSource = nullptr;
// The first frame is number 1. The number stays after a frame ends, so `inFrame` has to tell
// whether it is still running.
std::uint64_t framesBegun = 0;
bool inFrame = false;

/// Marks the time in which a frame runs.
struct FrameScope {
  FrameScope() {
    ++framesBegun;
    inFrame = true;
  }
  ~FrameScope() { inFrame = false; }
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;
};

}  // namespace

std::optional<std::uint64_t> RunningFrame() {
  return inFrame ? std::optional(framesBegun) : std::nullopt;
}

extern "C" EMSCRIPTEN_KEEPALIVE double tarovin_frame(double seconds) {
  try {
    // The scope ends before the handler below runs, so `loop.fail` is called when `RunningFrame`
    // is already empty.
    const FrameScope scope;
    return frameSource->Frame(seconds);
  } catch (const std::exception& error) {
    // JavaScript would only see the exception's address.
    js::Call("loop.fail", std::string_view(error.what()));
    return 0;
  }
}

std::string WebPlatform::ConfigurationText() const {
  return js::Call("launch.configuration").String();
}

std::string WebPlatform::Entry() const { return js::Call("launch.entry").String(); }

void WebPlatform::Run(FrameSource& source) {
  frameSource = &source;
  js::LeaveMain();
}

}  // namespace tarovin::platform
