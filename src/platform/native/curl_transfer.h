#pragma once

#include <curl/curl.h>

#include <chrono>
#include <optional>

#include "platform/http.h"
#include "platform/native/owned.h"

namespace tarovin::platform {

/// One request on the wire, from its creation to its destruction. It follows no redirect itself,
/// so that each hop is held against the rules of `http_policy.h`.
class CurlTransfer {
 public:
  CurlTransfer(CURLM* multi, const HttpRequest& request, std::chrono::milliseconds timeout);
  CurlTransfer(const CurlTransfer&) = delete;
  ~CurlTransfer();

  bool Is(const CURL* easy) const { return easy == easy_.get(); }

  /// Once it has ended with `result`: the address that the server pointed to, if any.
  std::optional<std::string> Redirect(CURLcode result) const;
  /// Once it has ended with `result`: what came of it.
  HttpReply TakeReply(CURLcode result);

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);
  void AddHeader(const std::string& line);

  CURLM* multi_;
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURL, curl_easy_cleanup> easy_;
  std::size_t maxReplyBytes_;
  std::string body_;
};

}  // namespace tarovin::platform
