#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <exception>

#include "platform/web/bridge.h"

namespace tarovin::platform {
namespace {

FrameSource* frameSource = nullptr;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE double tarovin_frame(double seconds) {
  try {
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
