/*
 * Tests the policy that refuses a request by its address and headers alone, then the HTTP client
 * against a real server on a free loopback port. The fixture runs that server in a thread of its
 * own, with routes that echo a request, redirect it, answer late or serve the bytes in `picture`.
 * `Fetch` sends a request, waits for the platform's HTTP work and takes the reply; tests of timing
 * or cancelling hold the exchange and poll it themselves.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "platform/headless/headless_platform.h"
#include "platform/http_policy.h"
#include "support/picture_bombs.h"

namespace tarovin::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The name is in lower case, yet the policy must treat it as a secret and the server finds it as
// `Authorization`: header names ignore case.
const std::pair<std::string, std::string> kToken{"authorization", "Bearer secret"};

TEST(HttpPolicy, SecretsTravelInTheClearOnlyToLoopback) {
  // Any host will do over https. Over plain http it must be loopback, which takes in all of
  // 127.x.x.x; the `@` in `?a=b@c` belongs to the query and does not change the host.
  for (const char* url : {"https://example.com/a", "http://localhost:8080/a", "HTTP://LocalHost",
                          "http://127.8.0.1?a=b@c", "http://[::1]:80/"}) {
    EXPECT_FALSE(RefusalOf({.url = url, .confidential = true})) << url;
  }
  for (const char* url :
       {"http://example.com", "http://localhost.example.com", "http://127.0.0.1.example.com",
        "http://127.0.0.com", "http://127.0.0.256", "http://localhost:80@example.com/",
        "http://localhost\\@example.com", "http://example.com#@localhost", "http://[::1].a.com"}) {
    EXPECT_TRUE(RefusalOf({.url = url, .confidential = true})) << url;
    // An authorization header makes a request confidential even where the flag is not set.
    EXPECT_TRUE(RefusalOf({.url = url, .headers = {kToken}})) << url;
  }
}

TEST(HttpPolicy, RefusesOtherSchemesAndSmuggledLines) {
  EXPECT_FALSE(RefusalOf({.url = "http://example.com"}));
  for (const char* url : {"", "file:///etc/passwd", "ftp://localhost", "localhost", "http://",
                          "http://example.com/\r\nHost: a"}) {
    EXPECT_TRUE(RefusalOf({.url = url})) << url;
  }
  // A line break inside a value would end the header and let the rest pass as another one.
  EXPECT_TRUE(RefusalOf({.url = "http://example.com", .headers = {{"A", "b\r\nC: d"}}}));
}

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    const auto echo = [this](const httplib::Request& request, httplib::Response& response) {
      ++echoes;
      response.body = request.method + "|" + request.get_header_value("Authorization") + "|" +
                      request.body + request.get_param_value("q");
    };
    const auto redirect = [](const httplib::Request& request, httplib::Response& response) {
      // Without `to`, `/go` leads back to itself, a loop that has to end as too many redirects.
      // Status 307 makes the client repeat the same method and body, so a POST stays a POST.
      response.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/go", 307);
    };
    server.Get("/echo", echo).Post("/echo", echo).Get("/go", redirect).Post("/go", redirect);
    server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(300ms); });
    server.Get("/picture", [this](const auto&, auto& response) { response.body = picture; });
    // The server closes a connection after one request, so that no idle one holds up `stop`.
    server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so `port` is known to the tests and connections have
    // somewhere to go.
    port = std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // `stop` makes `listen_after_bind` return; without the join, destroying a running
    // `std::thread` would end the whole program.
    server.stop();
    thread.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + port + path; }

  HttpReply Fetch(HttpRequest request) {
    const auto exchange = http.Send(std::move(request));
    platform.WaitForHttp();
    // Throws if there is still no reply, which fails the test.
    return exchange->Poll().value();
  }

  httplib::Server server;
  std::string port;
  std::thread thread;
  std::atomic<int> echoes = 0;
  std::string picture;
  HeadlessPlatform platform;
  // Refers into `platform`, so it must be declared after it.
  Http& http = platform.GetServices().http;
};

TEST_F(HttpTest, CarriesARequestAndGivesItsReplyOnce) {
  const auto exchange =
      http.Send({.method = "POST", .url = Url("/echo"), .headers = {kToken}, .body = "maçã"});
  platform.WaitForHttp();
  // The transfer is over, but the client counts as busy until the reply has been taken.
  EXPECT_TRUE(http.IsBusy());
  EXPECT_EQ(exchange->Poll().value().body, "POST|Bearer secret|maçã");
  EXPECT_FALSE(exchange->Poll());
  EXPECT_FALSE(http.IsBusy());

  // The space and the accents are sent unescaped by the caller and must still reach the server
  // whole.
  EXPECT_EQ(Fetch({.url = Url("/echo?q=são joão")}).body, "GET||são joão");
  const HttpReply missing = Fetch({.url = Url("/nothing")});
  EXPECT_EQ(missing.status, 404);
  EXPECT_THAT(missing.error, HasSubstr("Not Found"));
}

TEST_F(HttpTest, SecretsFollowARedirectOnlyOnTheirOwnHost) {
  const std::string away = Url("/go?to=http://localhost:" + port + "/echo");
  EXPECT_EQ(Fetch({.url = away, .headers = {kToken}}).status, 0);
  EXPECT_EQ(Fetch({.method = "POST", .url = away, .body = "pw", .confidential = true}).status, 0);
  // The server counts each echo, so zero shows that the second request was not even sent.
  EXPECT_EQ(echoes, 0);

  EXPECT_EQ(Fetch({.url = away}).status, 200);
  EXPECT_EQ(Fetch({.url = Url("/go?to=/echo"), .headers = {kToken}}).body, "GET|Bearer secret|");
}

TEST_F(HttpTest, EndsWithStatusZeroWhenNoWholeReplyMayArrive) {
  // The echo of an empty GET is `GET||`, five bytes against a limit of three; `/slow` takes 300 ms
  // against a time-out of 50.
  const std::pair<HttpRequest, const char*> cases[] = {
      {{.url = Url("/echo"), .maxReplyBytes = 3}, "too large"},
      {{.url = Url("/slow"), .timeoutSeconds = 0.05}, "Timeout"},
      {{.url = Url("/go")}, "Too many"},
      {{.url = Url("/go?to=file:///etc/passwd")}, "Only http"},
      {{.url = "http://example.invalid", .confidential = true}, "plain http"}};
  for (const auto& [request, error] : cases) {
    const HttpReply reply = Fetch(request);
    EXPECT_EQ(reply.status, 0) << request.url;
    EXPECT_THAT(reply.error, HasSubstr(error));
  }
}

TEST_F(HttpTest, LoopbackBypassesTheProxy) {
  // Left in place: no test talks to anything but loopback.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  // Replaces any list that already exempts loopback. A client that obeyed the proxy would find
  // nothing to talk to on port 1, so status 200 proves the bypass.
  setenv("no_proxy", "example.invalid", 1);
  EXPECT_EQ(Fetch({.url = Url("/echo")}).status, 200);
}

TEST_F(HttpTest, AnExchangeCanBeAbandonedOrCutOff) {
  auto abandoned = http.Send({.url = Url("/slow")});
  const auto cut = http.Send({.url = Url("/slow")});
  EXPECT_FALSE(abandoned->Poll());
  abandoned.reset();

  // Nothing waits for HTTP between this line and the next: losing the network must end a pending
  // exchange at once. That the client is then idle also shows that the abandoned one no longer
  // counts.
  platform.SetNetwork(false);
  EXPECT_EQ(cut->Poll().value().status, 0);
  EXPECT_FALSE(http.IsBusy());
  EXPECT_FALSE(http.IsReachable(Url("/")));
  EXPECT_EQ(Fetch({.url = Url("/echo")}).status, 0);
}

TEST_F(HttpTest, APictureIsDecodedWhileTheAppGoesOnAndWithinTheTimeOut) {
  using Clock = std::chrono::steady_clock;
  picture = TestPicture("large.jpg");
  const auto exchange = http.Send({.url = Url("/picture"), .picture = true});
  std::optional<HttpReply> reply;
  // The longest single poll tells whether the decoding ran on the polling thread, which would
  // freeze the app.
  Clock::duration longestPoll{};
  for (const auto start = Clock::now(); !reply && Clock::now() - start < 30s;
       std::this_thread::sleep_for(1ms)) {
    const auto before = Clock::now();
    reply = exchange->Poll();
    longestPoll = std::max(longestPoll, Clock::now() - before);
  }
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->error, "");
  EXPECT_TRUE(reply->body.starts_with("\x89PNG"));
  EXPECT_LT(longestPoll, 250ms);  // Decoding it here would take over a second.

  // A few bytes that would take minutes: the reply arrives without its picture, long before the
  // request's time-out.
  picture = JpegOfManyScans(20'000);
  const auto start = Clock::now();
  const HttpReply slow = Fetch({.url = Url("/picture"), .picture = true});
  EXPECT_LT(Clock::now() - start, 10s);
  EXPECT_EQ(slow.status, 200);
  EXPECT_EQ(slow.body.size(), 0u);
  EXPECT_EQ(slow.error, "The picture took too long to decode");
}

}  // namespace
}  // namespace tarovin::platform
