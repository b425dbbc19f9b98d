/*
 * Carries one HTTP request on a libcurl easy handle that a shared multi handle drives. The
 * constructor sets the options and then joins the multi handle, after which `Receive` gathers the
 * body piece by piece. Once the transfer has ended, its result code goes to `Redirect` for a next
 * address or to `TakeReply` for the outcome.
 */
#include "platform/native/curl_transfer.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/http_policy.h"

namespace tarovin::platform {
namespace {

/// Blanks and letters beyond ASCII escaped, as a browser does and libcurl does not.
std::string Escaped(const std::string& url) {
  std::string escaped;
  for (const unsigned char c : url) {
    // A blank becomes %20. A "%" stays as it is, so an address that is already escaped is not
    // escaped twice.
    escaped += c == ' ' || c > 127 ? fmt::format("%{:02X}", c) : std::string(1, c);
  }
  return escaped;
}

}  // namespace

// libcurl keeps `this` for `Receive`, so the object must stay where it was created. A time-out of
// zero or less becomes 1 ms, as libcurl takes 0 for no limit.
CurlTransfer::CurlTransfer(CURLM* multi, const HttpRequest& request,
                           std::chrono::milliseconds timeout)
    : multi_(multi), easy_(curl_easy_init()), maxReplyBytes_(request.maxReplyBytes) {
  const auto set = [&](CURLoption option, auto value) {
    curl_easy_setopt(easy_.get(), option, value);
  };
  set(CURLOPT_URL, Escaped(request.url).c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_USERAGENT, "Tarovin");
  set(CURLOPT_ACCEPT_ENCODING, "");
  set(CURLOPT_TIMEOUT_MS, std::max<long>(timeout.count(), 1));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);  // Abandoning a request must not wait for its name look-up.
  set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
  set(CURLOPT_WRITEDATA, this);
  if (IsLoopback(request.url)) set(CURLOPT_PROXY, "");

  // The size of a body is set before the body is copied: without it, libcurl would stop at the
  // first zero byte.
  if (request.method == "HEAD") {
    set(CURLOPT_NOBODY, 1L);
  } else if (request.method != "GET") {
    set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body.data());
  }
  for (const auto& [name, value] : request.headers) AddHeader(fmt::format("{}: {}", name, value));
  AddHeader("Expect:");
  set(CURLOPT_HTTPHEADER, headers_.get());

  curl_multi_add_handle(multi_, easy_.get());
}

// The easy handle has to leave the multi handle before `easy_` cleans it up, which happens after
// this body.
CurlTransfer::~CurlTransfer() { curl_multi_remove_handle(multi_, easy_.get()); }

std::optional<std::string> CurlTransfer::Redirect(CURLcode result) const {
  const char* url = nullptr;
  if (result == CURLE_OK) curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &url);
  return url ? std::optional<std::string>(url) : std::nullopt;
}

HttpReply CurlTransfer::TakeReply(CURLcode result) {
  if (result == CURLE_WRITE_ERROR) return {.error = "The reply is too large"};
  if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
  return {.status = static_cast<int>(status), .body = std::move(body_)};
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  // With a limit of 10 and 8 bytes held, 2 more are taken, but 3 end the transfer with the write
  // error that `TakeReply` reports as too large.
  if (transfer.body_.size() + count > transfer.maxReplyBytes_) return CURL_WRITEFUNC_ERROR;
  transfer.body_.append(bytes, count);
  return count;
}

void CurlTransfer::AddHeader(const std::string& line) {
  headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

}  // namespace tarovin::platform
