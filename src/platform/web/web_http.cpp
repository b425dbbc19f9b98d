/*
 * Passes HTTP requests over the bridge to the page and lets the caller poll for the reply. An
 * exchange holds just the id that `http.open` gave, and the later calls name it, from sending
 * through polling to the close in the destructor.
 */
#include "platform/web/web_http.h"

#include "platform/http_policy.h"
#include "platform/web/bridge.h"

namespace tarovin::platform {
namespace {

class FetchExchange final : public HttpExchange {
 public:
  explicit FetchExchange(const HttpRequest& request) : id_(js::Call("http.open").Int()) {
    // A refused request is never sent, but its id stays open, so `Poll` and the destructor work on
    // it as on a sent one.
    if (const auto refusal = RefusalOf(request)) {
      js::Call("http.refuse", id_, *refusal);
      return;
    }
    for (const auto& [name, value] : request.headers) js::Call("http.addHeader", id_, name, value);
    js::Call("http.send", id_, request.method, request.url, js::Bytes{request.body},
             IsConfidential(request), request.timeoutSeconds, request.maxReplyBytes,
             request.picture);
  }
  FetchExchange(const FetchExchange&) = delete;
  ~FetchExchange() override { js::Call("http.close", id_); }

  std::optional<HttpReply> Poll() override {
    js::Results reply = js::Call("http.takeReply", id_);
    if (!reply.HasMore()) return std::nullopt;
    // Braces read left to right, so the page must give the status, the body and the error in that
    // order.
    return HttpReply{.status = reply.Int(), .body = reply.String(), .error = reply.String()};
  }

 private:
  int id_;
};

}  // namespace

std::unique_ptr<HttpExchange> WebHttp::Send(HttpRequest request) {
  return std::make_unique<FetchExchange>(request);
}

bool WebHttp::IsBusy() const { return js::Call("http.isBusy").Bool(); }

bool WebHttp::IsReachable(const std::string& url) {
  return online_.Get([] { return js::Call("http.isOnline").Bool(); }) || IsLoopback(url);
}

}  // namespace tarovin::platform
