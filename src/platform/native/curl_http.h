#pragma once

#include <chrono>
#include <memory>

#include "platform/http.h"

namespace tarovin::platform {

/// HTTP on libcurl's multi interface, with verified TLS. Polling any exchange moves all of them on.
/// An exchange counts as under way until its reply is taken, and may outlive this object. A picture
/// is decoded on a thread of its own.
class CurlHttp : public Http {
 public:
  CurlHttp();

  std::unique_ptr<HttpExchange> Send(HttpRequest request) override;
  bool IsBusy() const override;
  bool IsReachable(const std::string& url) override;

  /// An exchange of `request` that has already ended with `reply`, as a transfer would have.
  std::unique_ptr<HttpExchange> Answer(HttpRequest request, HttpReply reply);
  /// Blocks until every exchange has its reply ready, which its time-out and the bound on a
  /// picture's size keep short.
  void WaitForAll();
  /// Ends every exchange that has no reply yet with status 0.
  void FailAll(const std::string& error);

 private:
  class Exchange;
  struct Session;

  std::shared_ptr<Session> session_;
  bool hasNetwork_ = false;
  std::chrono::steady_clock::time_point nextNetworkCheck_;
};

}  // namespace tarovin::platform
