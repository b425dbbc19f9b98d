#pragma once

#include "platform/http.h"
#include "platform/web/frame_fact.h"

namespace tarovin::platform {

/// HTTP through the browser's fetch. A server on another origin must allow the page's by CORS.
class WebHttp final : public Http {
 public:
  std::unique_ptr<HttpExchange> Send(HttpRequest request) override;
  bool IsBusy() const override;
  bool IsReachable(const std::string& url) override;

 private:
  FrameFact<bool> online_;
};

}  // namespace tarovin::platform
