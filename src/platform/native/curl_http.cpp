/*
 * Runs HTTP requests on one shared libcurl multi handle without blocking the caller. Each exchange
 * goes from a transfer, through any redirects, to a reply, with a decoding step in between when a
 * picture is asked for. Polling one exchange pumps the transfers of all of them, and the session's
 * list leads from a finished libcurl handle back to its exchange. One deadline, set when the
 * request is taken, spans all these steps.
 */
#include "platform/native/curl_http.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <map>

#include "platform/http_policy.h"
#include "platform/native/any_picture.h"
#include "platform/native/curl_transfer.h"

namespace tarovin::platform {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int kMostRedirects = 8;

std::string StatusInWords(int status) {
  static const std::map<int, std::string> kWords = {
      {400, " Bad Request"},         {401, " Unauthorized"},          {403, " Forbidden"},
      {404, " Not Found"},           {500, " Internal Server Error"}, {502, " Bad Gateway"},
      {503, " Service Unavailable"}, {504, " Gateway Timeout"}};
  const auto words = kWords.find(status);
  return "HTTP " + std::to_string(status) + (words == kWords.end() ? "" : words->second);
}

/// The scheme, host and port of a web address, as they are written.
std::string OriginOf(const std::string& url) {
  // The search starts behind the two slashes of the scheme, and without a path the whole address
  // is the origin. Origins are compared as text, so the same host with its default port written
  // out counts as another.
  return url.substr(0, url.find_first_of("/?#", url.find("//") + 2));
}

bool HasNetworkInterface() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Not knowing is no reason to stop the app.
  const Owned<ifaddrs, freeifaddrs> owner(first);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface without an address has a null `ifa_addr`.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool connected = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (connected && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace

/// What the exchanges share. libcurl starts with the first request, not with the app.
struct CurlHttp::Session {
  CURLM* Multi() {
    if (!multi) multi.reset(curl_multi_init());
    return multi.get();
  }
  void Pump();

  Owned<CURLM, curl_multi_cleanup> multi;
  // Not owned: an exchange enters itself when made and leaves once its reply is handed over or it
  // is destroyed.
  std::vector<Exchange*> underWay;
};

class CurlHttp::Exchange : public HttpExchange {
 public:
  explicit Exchange(std::shared_ptr<Session> session) : session_(std::move(session)) {
    session_->underWay.push_back(this);
  }
  ~Exchange() override { std::erase(session_->underWay, this); }

  // Gives the reply once. Pumping comes first, so a transfer that ends in this call can have its
  // result taken in the same call.
  std::optional<HttpReply> Poll() override {
    if (transfer_) session_->Pump();
    if (decoding_) TakePicture();
    if (reply_) std::erase(session_->underWay, this);
    return std::exchange(reply_, std::nullopt);
  }

  // A decoding that has ended no longer counts, even though its picture still waits for `Poll`.
  bool IsOnTheWire() const { return transfer_ || (decoding_ && !decoding_->IsDone()); }
  bool IsTransferring() const { return transfer_.has_value(); }
  void WaitForPicture() const {
    if (decoding_) decoding_->Wait();
  }
  bool Uses(const CURL* easy) const { return transfer_ && transfer_->Is(easy); }

  void Begin(HttpRequest request) {
    Take(std::move(request));
    StartTransfer();
  }

  void OnTransferEnded(CURLcode result) {
    const auto redirect = transfer_->Redirect(result);
    // Taken before `Follow` or `End`, which both replace or drop the transfer that the reply comes
    // from.
    HttpReply reply = transfer_->TakeReply(result);
    redirect ? Follow(*redirect, reply.status) : End(std::move(reply));
  }

  void Answer(HttpRequest request, HttpReply reply) {
    Take(std::move(request));
    End(std::move(reply));
  }

  void End(HttpReply reply) {
    if (reply.status >= 400 && reply.error.empty()) reply.error = StatusInWords(reply.status);
    transfer_.reset();
    decoding_.reset();
    if (request_.picture && reply.Arrived()) {
      // The body moves to the decoder, and the rest of the reply waits in `undecoded_` until
      // `TakePicture` puts the PNG in its place.
      decoding_.emplace(std::exchange(reply.body, {}), deadline_);
      undecoded_ = std::move(reply);
    } else {
      reply_ = std::move(reply);
    }
  }

 private:
  void Take(HttpRequest request) {
    request_ = std::move(request);
    // Set once and not renewed by a redirect: 2.5 seconds become 2500 ms for the whole exchange.
    deadline_ = Steady::now() + std::chrono::milliseconds(long(request_.timeoutSeconds * 1000));
  }

  void TakePicture() {
    auto picture = decoding_->Take();
    if (!picture) return;
    decoding_.reset();
    undecoded_.body = std::move(picture->png);
    undecoded_.error = std::move(picture->error);
    reply_ = std::move(undecoded_);
  }

  void StartTransfer() {
    // Runs for each redirect too, so a new address has to pass the same policy as the first.
    if (auto refusal = RefusalOf(request_)) return End({.error = std::move(*refusal)});
    // Rounds up, so that 0.4 ms left becomes 1 ms and not 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Steady::now());
    transfer_.emplace(session_->Multi(), request_, left);
  }

  void Follow(const std::string& url, int status) {
    // Eight redirects are followed; the ninth ends the exchange.
    if (++redirects_ > kMostRedirects) return End({.error = "Too many redirects"});
    if (IsConfidential(request_) && OriginOf(url) != OriginOf(request_.url)) {
      return End({.error = "A password or token does not follow a redirect to another host"});
    }
    // A 303 turns any method into GET, a 301 or 302 only POST; 307 and 308 keep the method.
    if (status == 303 || (status < 303 && request_.method == "POST")) request_.method = "GET";
    request_.url = url;
    StartTransfer();
  }

  // Declared before `transfer_` and so destroyed after it: the multi handle outlives the transfer
  // that was started on it.
  std::shared_ptr<Session> session_;
  HttpRequest request_;
  Steady::time_point deadline_;
  int redirects_ = 0;
  std::optional<CurlTransfer> transfer_;
  std::optional<PictureDecoding> decoding_;
  HttpReply undecoded_;  ///< The reply whose picture `decoding_` decodes.
  std::optional<HttpReply> reply_;
};

void CurlHttp::Session::Pump() {
  int count = 0;
  curl_multi_perform(Multi(), &count);
  while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
    const auto found = std::find_if(underWay.begin(), underWay.end(), [&](const Exchange* each) {
      return each->Uses(message->easy_handle);
    });
    // The result is passed by value, since libcurl's message does not survive the removal of its
    // handle.
    if (found != underWay.end()) (*found)->OnTransferEnded(message->data.result);
  }
}

CurlHttp::CurlHttp() : session_(std::make_shared<Session>()) {}

std::unique_ptr<HttpExchange> CurlHttp::Send(HttpRequest request) {
  auto exchange = std::make_unique<Exchange>(session_);
  exchange->Begin(std::move(request));
  return exchange;
}

std::unique_ptr<HttpExchange> CurlHttp::Answer(HttpRequest request, HttpReply reply) {
  auto exchange = std::make_unique<Exchange>(session_);
  exchange->Answer(std::move(request), std::move(reply));
  return exchange;
}

// Stays true while a finished reply has not been collected.
bool CurlHttp::IsBusy() const { return !session_->underWay.empty(); }

bool CurlHttp::IsReachable(const std::string& url) {
  if (IsLoopback(url)) return true;
  // The interfaces are listed at most once a second; calls in between get the last answer.
  if (Steady::now() >= nextNetworkCheck_) {
    hasNetwork_ = HasNetworkInterface();
    nextNetworkCheck_ = Steady::now() + 1s;
  }
  return hasNetwork_;
}

// Returns with the replies still to be collected by `Poll`. The state is tested anew each round,
// as a finished transfer may lead to a redirect or a decoding.
void CurlHttp::WaitForAll() {
  const auto& all = session_->underWay;
  const auto any = [&](auto test) { return std::any_of(all.begin(), all.end(), test); };
  while (any([](auto* each) { return each->IsOnTheWire(); })) {
    if (any([](auto* each) { return each->IsTransferring(); })) {
      curl_multi_poll(session_->Multi(), nullptr, 0, /*timeout_ms=*/100, nullptr);
      session_->Pump();
    } else {
      // Only decodings are left here, so no transfer stalls during the wait.
      for (const Exchange* each : all) each->WaitForPicture();
    }
  }
}

void CurlHttp::FailAll(const std::string& error) {
  // `End` leaves the list as it is, so the loop may call it. Exchanges that already have their
  // result keep it.
  for (Exchange* exchange : session_->underWay) {
    if (exchange->IsOnTheWire()) exchange->End({.error = error});
  }
}

}  // namespace tarovin::platform
