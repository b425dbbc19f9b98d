#pragma once

#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/media.h"
#include "platform/painter.h"
#include "platform/unicode.h"

namespace tarovin::platform {

/// Everything that the app takes from the world outside. The desktop, web and headless platforms
/// each own one implementation of every service and hand them out in this record.
struct Services {
  Painter& painter;
  Input& input;
  Audio& audio;
  Speech& speech;
  Video& video;
  Http& http;
  Files& files;
  Cipher& cipher;
  Unicode& unicode;
  Clock& clock;
  Host& host;
  Page* page = nullptr;  ///< Only in a web page.
};

/// What a platform's main loop drives.
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  /// Runs and paints one frame, `seconds` after the last. Gives how long the loop may sleep before
  /// the next one unless input arrives: 0 asks for the display's full rate.
  virtual double Frame(double seconds) = 0;
};

}  // namespace tarovin::platform
