#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/web/web_data.h"
#include "platform/web/web_host.h"
#include "platform/web/web_http.h"
#include "platform/web/web_input.h"
#include "platform/web/web_media.h"
#include "platform/web/web_painter.h"

namespace tarovin::platform {

/// The services of a web page. When `main` starts, the page has already fetched the fonts, the
/// built-in documents and the configuration; if `main` returns, the page shows a failure.
class WebPlatform {
 public:
  WebPlatform() = default;
  WebPlatform(const WebPlatform&) = delete;

  Services& GetServices() { return services_; }

  /// The JSON configuration that the page gave, with its server addresses made absolute.
  std::string ConfigurationText() const;
  /// "pupil" or "teacher".
  std::string Entry() const;

  /// Hands `source` to the browser's animation frames. It never returns, and the objects of its
  /// callers are never destroyed.
  [[noreturn]] void Run(FrameSource& source);

 private:
  WebPainter painter_;
  WebInput input_;
  WebAudio audio_;
  WebSpeech speech_;
  WebVideo video_;
  WebHttp http_;
  WebFiles files_;
  WebCipher cipher_;
  WebUnicode unicode_;
  WebClock clock_;
  WebHost host_;
  WebPage page_;
  Services services_{painter_, input_,  audio_,   speech_, video_, http_,
                     files_,   cipher_, unicode_, clock_,  host_,  &page_};
};

}  // namespace tarovin::platform
