#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace tarovin::platform {

struct DesktopOptions {
  std::string dataDir;  ///< Empty: the user's XDG data folder.
};

/// The desktop player's platform: one resizable window with sound, speech and video. Warnings and
/// errors go to the standard error stream, and so does the rest when TAROVIN_VERBOSE is set.
class DesktopPlatform {
 public:
  /// Opens the window. Throws `std::runtime_error`, with a sentence for the user, if it cannot.
  explicit DesktopPlatform(DesktopOptions options = {});
  ~DesktopPlatform();

  const Services& GetServices();

  /// Runs frames until the app quits, the window is closed, or SIGINT or SIGTERM arrives.
  void Run(FrameSource& frames);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tarovin::platform
