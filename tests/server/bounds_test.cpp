/*
 * Sends the demo server requests that are too long, malformed, slow, split up or too many, and
 * checks its replies, its time limits and when it closes a connection. Raw connections write the
 * exact bytes where an HTTP client would tidy them; httplib's client serves for ordinary requests.
 * One test asks IsLoopbackHost directly which Host values count as this machine. Time limits are
 * asserted with room to spare, since the tests run against a live server.
 */
#include <fmt/core.h>

#include <thread>

#include "server/request_reader.h"
#include "server_fixture.h"

namespace tarovin::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using ServerBounds = ServerFixture;

// Answers 200 without a token, so the tests can use it to see whether the server serves at all.
// The double slash belongs to the path.
constexpr const char* kVersion = "/v1//version/platform/";

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

/// The status of the first reply in `reply`; 0 when there is none.
int StatusOf(const std::string& reply) {
  // "HTTP/1.1 " has 9 characters, and the three after it are the status.
  return reply.starts_with("HTTP/1.1 ") ? std::stoi(reply.substr(9, 3)) : 0;
}

// Looks at the head alone, up to the blank line, so that a body with the same words does not
// count. The line break in front ties the match to the start of a field.
bool HasPolicy(const std::string& reply) {
  const std::string head = reply.substr(0, reply.find("\r\n\r\n"));
  return head.find("\r\nContent-Security-Policy: default-src 'self';") != std::string::npos;
}

TEST_F(ServerBounds, TooMuchIsRefusedWithoutWaitingForTheRest) {
  // Ends after a field and not with the blank line, so that each case can add fields of its own.
  const std::string head = "POST /v1/authentication/login/ HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  const std::string kilobyte(1024, 'a');
  // Several cases never finish their request: the long body announces 17000 bytes and sends 1024,
  // and the long request line and the long header have no end. The server has to refuse on what it
  // has seen so far. In the chunked case 400 is hexadecimal for 1024, and 20 such chunks make
  // 20480 bytes; the chunk that lies announces 2 bytes and brings 3.
  const struct {
    const char* what;
    std::string bytes;
    int status;
  } cases[] = {
      {"a long request line", "GET /" + std::string(9000, 'a'), 414},
      {"many headers", head + Repeated("X-A: b\r\n", 100) + "\r\n", 431},
      {"a long header", head + "X-A: " + std::string(20'000, 'b'), 431},
      {"a long body", head + "Content-Length: 17000\r\n\r\n" + kilobyte, 413},
      {"a long chunked body",
       head + "Transfer-Encoding: chunked\r\n\r\n" + Repeated("400\r\n" + kilobyte + "\r\n", 20),
       413},
      {"a chunk that lies about its size", head + "Transfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n",
       400},
      {"two lengths", head + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
      {"another encoding", head + "Transfer-Encoding: gzip\r\n\r\n", 501},
      // httplib would inflate these without bound.
      {"a compressed body", head + "Content-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc", 415},
      {"a body compressed twice",
       head + "Content-Encoding: identity\r\nContent-Encoding: br, identity\r\n\r\n", 415},
      // httplib ends a line at a bare LF, and would read fields that the reader never saw.
      {"a field hidden after a bare LF",
       "GET / HTTP/1.1\r\nX-A: b\nHost: evil.example\r\nHost: 127.0.0.1\r\n\r\n", 400},
      {"a length hidden after a bare LF",
       head + "X-A: b\nTransfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n", 400},
      {"a bare CR", head + "X-A: b\rTransfer-Encoding: chunked\r\n\r\n", 400},
      {"a request line that ends at a bare LF", "GET / HTTP/1.1\nHost: 127.0.0.1\r\n\r\n", 400},
      {"a head of bare LFs", "GET / HTTP/1.1\nHost: 127.0.0.1\n\n", 400},
  };
  for (const auto& [what, bytes, status] : cases) {
    RawConnection connection(server_->Origin());
    connection.Send(bytes);
    const std::string reply = connection.Receive(2s);
    EXPECT_EQ(StatusOf(reply), status) << what;
    EXPECT_TRUE(HasPolicy(reply)) << what << ": " << reply;
    // After a refusal the rest of the bytes cannot be told from a new request, so the connection
    // has to end.
    EXPECT_TRUE(connection.Closed()) << what;
  }
}

TEST_F(ServerBounds, ABlankLineBeforeARequestIsPassedOverHoweverItArrives) {
  const std::string request =
      "GET /v1//version/platform/ HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
  // The blank line comes with the request, then cut between CR and LF, then twice with the second
  // one cut.
  for (const std::vector<std::string>& pieces : {std::vector<std::string>{"\r\n" + request},
                                                 {"\r", "\n" + request},
                                                 {"\r\n\r", "\n", request}}) {
    RawConnection connection(server_->Origin());
    for (const std::string& piece : pieces) {
      connection.Send(piece);
      // The pause makes it likely that the server reads each piece by itself.
      std::this_thread::sleep_for(30ms);
    }
    EXPECT_EQ(StatusOf(connection.Receive()), 200) << testing::PrintToString(pieces);
  }
}

TEST_F(ServerBounds, AChunkedBodyWithinTheLimitArrivesWhole) {
  std::string chunks;
  for (const std::string piece : {R"({"Username")", R"(:"ana","Password":)", R"("x"})"}) {
    // Sizes are hexadecimal: the second piece has 18 characters and goes out as "12". The note
    // after the semicolon and the X-T field after the last chunk are legal extras that must not
    // end up in the body.
    chunks += fmt::format("{:x};note=x\r\n{}\r\n", piece.size(), piece);
  }
  RawConnection connection(server_->Origin());
  connection.Send(
      "POST /v1/authentication/login/?culture=en HTTP/1.1\r\nHost: localhost\r\n"
      "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
      chunks + "0\r\nX-T: 1\r\n\r\n");
  const std::string reply = connection.Receive();
  EXPECT_EQ(StatusOf(reply), 400);
  // This message, and not the one for an invalid request, shows that the three pieces were joined
  // into JSON that could be read.
  EXPECT_TRUE(reply.ends_with(R"({"Message":"Wrong username or password."})")) << reply;
}

TEST_F(ServerBounds, AClientThatWaitsToSendItsBodyIsToldToGoOn) {
  const std::string body = R"({"Username":"ana","Password":"x"})";
  RawConnection connection(server_->Origin());
  connection.Send(
      fmt::format("POST /v1/authentication/login/?culture=en HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                  "Expect: 100-continue\r\nContent-Length: {}\r\nContent-Encoding: identity\r\n"
                  "Connection: close\r\n\r\n",
                  body.size()));
  // The interim reply has to come before any byte of the body is sent, and nothing may follow it
  // yet.
  EXPECT_EQ(connection.Receive(500ms), "HTTP/1.1 100 Continue\r\n\r\n");
  connection.Send(body);
  EXPECT_TRUE(connection.Receive().ends_with(R"({"Message":"Wrong username or password."})"));
}

TEST(ServerHosts, OnlyLoopbackNamesAreOurs) {
  for (const char* host : {"localhost", "LocalHost:8642", "127.0.0.1", "127.0.0.1:1",
                           "127.12.0.254", "[::1]", "[::1]:8080"}) {
    EXPECT_TRUE(IsLoopbackHost(host)) << host;
  }
  // Names that merely begin like a loopback name, numbers out of range, addresses cut short, empty
  // or odd ports and hexadecimal forms are all turned down.
  for (const char* host : {"", "evil.example", "evil.example:8642", "localhost.evil.example",
                           "127.0.0.1.evil.example", "127.0.0.256", "128.0.0.1", "10.0.0.1",
                           "127.0.0", "[::2]", "localhost:", "localhost:80a", "0x7f.0.0.1"}) {
    EXPECT_FALSE(IsLoopbackHost(host)) << host;
  }
}

TEST_F(ServerBounds, ARequestForAnotherNameIsRefused) {
  httplib::Client client(server_->Origin());
  // The connection goes to loopback all the same; the Host field alone decides.
  EXPECT_EQ(client.Get(kVersion, {{"Host", "rebound.example:8642"}})->status, 403);
  EXPECT_EQ(client.Get(kVersion, {{"Host", "localhost:8642"}})->status, 200);

  RawConnection withoutHost(server_->Origin());
  withoutHost.Send("GET / HTTP/1.0\r\n\r\n");
  // A missing Host is a malformed request, hence 400, while a foreign one gets 403.
  EXPECT_EQ(StatusOf(withoutHost.Receive()), 400);
}

TEST_F(ServerBounds, SlowClientsHoldUpNobodyAndTheStop) {
  std::vector<std::unique_ptr<RawConnection>> slow;
  slow.reserve(16);
  // Sixteen heads that break off in the middle of the Host field and stay open until the test
  // ends.
  for (int i = 0; i < 16; ++i) {
    slow.push_back(std::make_unique<RawConnection>(server_->Origin()));
    slow.back()->Send("GET / HTTP/1.1\r\nHost: 127");
  }
  const auto asked = Clock::now();
  const auto reply = httplib::Client(server_->Origin()).Get(kVersion);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_LT(Clock::now() - asked, 1s);

  const auto stopping = Clock::now();
  // Stops the server while the unfinished connections are still open; it must not wait for them.
  server_.reset();
  EXPECT_LT(Clock::now() - stopping, 2s);
}

TEST_F(ServerBounds, ARequestHasADeadlineAndTheServerAFewBusyConnections) {
  options_.limits.deadline = 300ms;
  options_.limits.connections = 3;
  Restart();

  // One byte at a time, each well within any time-out of a single read.
  RawConnection trickle(server_->Origin());
  const auto started = Clock::now();
  std::string answer;  // The server may answer first and close a moment later.
  for (char byte :
       std::string("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-A: ") + std::string(80, 'b')) {
    if (!trickle.Send(std::string(1, byte))) break;
    // The 118 bytes at 20 ms each would take over 2 seconds and still not end the head. To be done
    // within the second allowed below, the server has to cut in at its deadline.
    answer = trickle.Receive(20ms);
    if (!answer.empty() || trickle.Closed()) break;
  }
  if (answer.empty()) answer = trickle.Receive(1s);
  EXPECT_TRUE(trickle.Closed() || !answer.empty());
  EXPECT_LT(Clock::now() - started, 1s);

  std::vector<std::unique_ptr<RawConnection>> busy;
  busy.reserve(3);
  // An unfinished head keeps a connection busy, so these three use up the limit. They last no
  // longer than the deadline of 300 ms, so the pause below has to stay well under it.
  for (int i = 0; i < 3; ++i) {
    busy.push_back(std::make_unique<RawConnection>(server_->Origin()));
    busy.back()->Send("GET / HTTP/1.1\r\n");
  }
  std::this_thread::sleep_for(50ms);  // For the server to take them in.
  RawConnection onceTooMany(server_->Origin());
  // Nothing has been sent on this connection: the refusal comes for connecting alone.
  const std::string refusal = onceTooMany.Receive(1s);
  EXPECT_EQ(StatusOf(refusal), 503);
  EXPECT_TRUE(HasPolicy(refusal)) << refusal;
  EXPECT_TRUE(onceTooMany.Closed());

  busy.clear();
  std::this_thread::sleep_for(50ms);  // For the server to see them go.
  EXPECT_EQ(httplib::Client(server_->Origin()).Get(kVersion)->status, 200);
}

TEST_F(ServerBounds, IdleConnectionsMakeRoomForNewOnesOldestFirst) {
  const std::string request = "GET /v1//version/platform/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  // From addresses of loopback's own, as any local client may pick.
  std::vector<std::unique_ptr<RawConnection>> idle;
  // The options are unchanged in this test, so the default limit is the one that the server runs
  // with.
  idle.reserve(Limits{}.connections);
  for (std::size_t i = 0; i < Limits{}.connections; ++i) {
    idle.push_back(std::make_unique<RawConnection>(server_->Origin(), 1 + i % 4));
    idle.back()->Send(request);
    // Reading the whole reply leaves the connection idle. One still waiting for its reply would be
    // busy and could not make room.
    ASSERT_EQ(StatusOf(idle.back()->ReceiveReply(500ms)), 200) << i;
  }
  const auto asked = Clock::now();
  RawConnection another(server_->Origin());
  another.Send(request);
  EXPECT_EQ(StatusOf(another.ReceiveReply(1s)), 200);
  EXPECT_LT(Clock::now() - asked, 1s);
  // The first connection was idle the longest and had to go; the last one still serves a second
  // request.
  idle.front()->Receive(500ms);
  EXPECT_TRUE(idle.front()->Closed());
  idle.back()->Send(request);
  EXPECT_EQ(StatusOf(idle.back()->ReceiveReply(500ms)), 200);
}

TEST_F(ServerBounds, AConnectionServesOneRequestAfterAnother) {
  RawConnection connection(server_->Origin());
  const std::string request = "GET /v1//version/platform/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  // Two whole requests and the first 20 bytes of a third in one go. The server must keep the
  // surplus bytes and join them with the rest that follows.
  connection.Send(request + request + request.substr(0, 20));
  connection.Send(request.substr(20));
  const auto answered = [](const std::string& replies) {
    // Counts replies by their opening brace, as each one carries a single JSON object.
    return std::count(replies.begin(), replies.end(), '{');
  };
  std::string replies;
  // Replies may come together or apart, so it collects for up to 20 rounds of 100 ms, 2 seconds in
  // all.
  for (int i = 0; i < 20 && answered(replies) < 3; ++i) replies += connection.Receive(100ms);
  EXPECT_EQ(answered(replies), 3) << replies;
  EXPECT_FALSE(connection.Closed());
}

}  // namespace
}  // namespace tarovin::server
