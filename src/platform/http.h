#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarovin::platform {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  /// The body holds a password. A request with an "Authorization" header is confidential anyway.
  bool confidential = false;
  /// The reply is a picture: PNG, JPEG, GIF or WebP, with at most 4096 pixels each way. A reply
  /// with a status below 400 then arrives with its picture as the bytes of a PNG file, or with an
  /// empty body and an `error` if it holds none. Where the platform can, it decodes the picture
  /// away from the app's thread; the exchange ends when the decoding does, within the time-out.
  bool picture = false;
  double timeoutSeconds = 30;
  std::size_t maxReplyBytes = 16 << 20;
};

struct HttpReply {
  int status = 0;  ///< 0 when no whole reply arrived.
  std::string body;
  std::string error;  ///< What went wrong in transport, or the status in words from 400 up.

  /// A status that is not a failure.
  bool Arrived() const { return status != 0 && status < 400; }
};

/// A request under way. Destroying it abandons the request.
class HttpExchange {
 public:
  virtual ~HttpExchange() = default;
  /// Never blocks. Gives the reply, once, when the exchange has ended.
  virtual std::optional<HttpReply> Poll() = 0;
};

/// Speaks http and https only. A confidential request travels over plain http only to loopback,
/// and never follows a redirect to another host; a refused request ends with status 0.
class Http {
 public:
  virtual ~Http() = default;
  virtual std::unique_ptr<HttpExchange> Send(HttpRequest request) = 0;
  /// Whether any exchange is under way.
  virtual bool IsBusy() const = 0;
  /// Whether the device has a network that could lead to `url`. Loopback needs none. Cheap enough
  /// to ask every frame.
  virtual bool IsReachable(const std::string& url) = 0;
};

}  // namespace tarovin::platform
