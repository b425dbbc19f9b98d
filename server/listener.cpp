#include "server/listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "server/request_reader.h"

namespace tarovin::server {
namespace {

// The listener relies on how this version reads a request and writes a reply: it splits fields at a
// bare LF, inflates a body without bound, writes a provided body only while it holds a listening
// socket, and writes it straight to the stream; and on how it binds one: once, through the socket
// options, and left open until it stops listening, which it never begins here. Another version has
// to be checked against the server's tests before it is let in here.
static_assert(std::string_view(CPPHTTPLIB_VERSION) == "0.11.4", "an httplib that is not checked");

using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
/// Only a worker runs a request's handler; none of them waits for a client.
constexpr std::size_t kWorkers = 4;
constexpr std::size_t kCostlyWorkers = kWorkers / 2;
constexpr int kRequestsPerConnection = 100;
/// After its last reply, how long a closing connection may go on sending what is then dropped.
constexpr auto kLinger = std::chrono::seconds(1);
constexpr std::size_t kReadBytes = 16 << 10;
/// What one connection may send before the others have their turn.
constexpr std::size_t kWriteBytes = 256 << 10;

void ReportFault(const httplib::Request& request, httplib::Response& response,
                 std::exception_ptr fault) {
  response.status = 500;
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} {} failed: {}\n", request.method, request.path, error.what());
  }
}

const char* Reason(int status) {
  switch (status) {
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 417: return "Expectation Failed";
    case 431: return "Request Header Fields Too Large";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Error";
  }
}

/// The player's code, pictures, sounds and fetches come from this origin, also when the page is
/// opened under another loopback name; pictures and sounds may also be made in the page.
httplib::Headers SafetyHeaders(const std::string& origin) {
  const std::string policy = fmt::format(
      "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; connect-src 'self' {0}; "
      "img-src 'self' {0} data: blob:; media-src 'self' data: blob:; style-src 'self'; "
      "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'",
      origin);
  return {{"Content-Security-Policy", policy},
          {"X-Content-Type-Options", "nosniff"},
          {"Referrer-Policy", "no-referrer"}};
}

/// For a connection that is dropped at once: the kernel takes so few bytes without waiting.
void SendNow(int socket, std::string_view bytes) {
  [[maybe_unused]] const auto sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

}  // namespace

/// The httplib server, which routes a request that the listener has read and writes its reply. This
/// is the one place that reaches past httplib's public interface: the request is handed to the
/// protected `process_request`, which httplib calls itself only for a connection it has accepted.
class Listener::Http final : public httplib::Server {
 public:
  /// True when the connection is to end after this reply; `last` asks for that.
  bool Answer(httplib::Stream& exchange, bool last) {
    bool closed = false;
    const bool answered = process_request(exchange, last, closed, nullptr);
    return last || closed || !answered;
  }
};

/// A request read whole, for httplib to answer. What it writes is kept as pieces of the reply:
/// copied, or, for shared bytes that the worker's exchange has lent it, only pointed to.
class Listener::Exchange final : public httplib::Stream {
 public:
  Exchange(const std::string& request, const std::string& peer, int peerPort, int port)
      : request_(request), peer_(peer), peerPort_(peerPort), port_(port) {}

  /// The one that this thread's worker answers, if any.
  static thread_local Exchange* current;

  using httplib::Stream::write;

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* data, size_t size) override {
    size = std::min(size, request_.size() - read_);
    std::memcpy(data, request_.data() + read_, size);
    read_ += size;
    return static_cast<ssize_t>(size);
  }
  ssize_t write(const char* data, size_t size) override {
    const char* lent = lent_ ? lent_->data() : nullptr;
    const std::less_equal<const char*> within;
    if (lent && within(lent, data) && within(data + size, lent + lent_->size())) {
      Keep();
      pieces_.push_back({lent_, static_cast<std::size_t>(data - lent), size});
    } else {
      copied_.append(data, size);
    }
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = peer_;
    port = peerPort_;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = kLoopback;
    port = port_;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

  /// What is written from within `bytes` from here on is sent from there.
  void Lend(SharedBytes bytes) { lent_ = std::move(bytes); }

  std::vector<Piece> TakeReply() {
    Keep();
    return std::move(pieces_);
  }

 private:
  void Keep() {
    if (copied_.empty()) return;
    const std::size_t size = copied_.size();
    pieces_.push_back({std::make_shared<const std::string>(std::move(copied_)), 0, size});
    copied_.clear();
  }

  const std::string& request_;
  std::size_t read_ = 0;
  std::string copied_;
  std::vector<Piece> pieces_;
  SharedBytes lent_;
  std::string peer_;
  int peerPort_;
  int port_;
};

thread_local Listener::Exchange* Listener::Exchange::current = nullptr;

void SetSharedContent(httplib::Response& response, SharedBytes bytes, const std::string& type) {
  const std::size_t size = bytes->size();
  // httplib takes no provider of nothing.
  if (size == 0) return response.set_content("", type);
  response.set_content_provider(
      size, type,
      [bytes = std::move(bytes)](std::size_t start, std::size_t length, httplib::DataSink& sink) {
        if (Listener::Exchange::current) Listener::Exchange::current->Lend(bytes);
        return sink.write(bytes->data() + start, length);
      });
}

struct Listener::Connection {
  enum class Phase { Reading, Working, Writing, Closing };

  int socket;
  std::uint64_t id;
  std::string peer;
  int peerPort;
  RequestReader reader;
  Clock::time_point deadline;
  Phase phase = Phase::Reading;
  bool begun = false;  ///< A byte of the next request has arrived.
  bool closeAfter = false;
  int served = 0;
  std::string input;
  std::deque<Piece> output;
  /// Set when the connection is dropped while its request waits for a worker.
  std::shared_ptr<std::atomic<bool>> abandoned;

  bool Open() const { return socket >= 0; }
  /// Between requests, or done: what a new connection may push out.
  bool Idle() const { return (phase == Phase::Reading && !begun) || phase == Phase::Closing; }
  void Close() {
    if (abandoned) *abandoned = true;
    if (Open()) close(socket);
    socket = -1;
  }
  void Send(std::vector<Piece> pieces, bool close) {
    phase = Phase::Writing;
    output.assign(std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
    closeAfter = close;
  }
};

Listener::Listener(int port, const Limits& limits)
    : limits_(limits), http_(std::make_unique<Http>()) {
  http_->set_payload_max_length(limits.bodyBytes);
  http_->set_exception_handler(ReportFault);
  // What httplib says of keep-alive in its replies; `Serve` holds to it.
  http_->set_keep_alive_max_count(kRequestsPerConnection);
  http_->set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits.idle).count());

  // httplib writes a body that is produced in pieces only while it holds a listening socket: it
  // binds the one that `Serve` accepts on.
  http_->set_socket_options([this](socket_t socket) {
    socket_ = socket;
    // Not SO_REUSEPORT, with which a second server would silently share the port.
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
  });
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  sockaddr_in address{};
  socklen_t size = sizeof address;
  const bool bound = wake_ >= 0 && http_->bind_to_port(kLoopback, port);
  // Listening again widens the queue of connections that httplib leaves at five.
  if (!bound || ::listen(socket_, SOMAXCONN) != 0 ||
      getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    const std::string problem = std::strerror(errno);
    if (bound) close(socket_);
    if (wake_ >= 0) close(wake_);
    throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, problem));
  }
  port_ = ntohs(address.sin_port);
  origin_ = fmt::format("http://{}:{}", kLoopback, port_);
  const httplib::Headers safety = SafetyHeaders(origin_);
  http_->set_default_headers(safety);
  for (const auto& [name, value] : safety) safetyHeaders_ += fmt::format("{}: {}\r\n", name, value);
}

Listener::~Listener() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  work_.notify_all();
  Wake();
  if (server_.joinable()) server_.join();
  for (std::thread& worker : workers_) worker.join();
  close(socket_);
  close(wake_);
}

void Listener::Get(const std::string& pattern, Handler handler) {
  http_->Get(pattern, std::move(handler));
}

void Listener::Post(const std::string& pattern, Handler handler) {
  http_->Post(pattern, std::move(handler));
}

void Listener::Put(const std::string& pattern, Handler handler) {
  http_->Put(pattern, std::move(handler));
}

void Listener::Intercept(Interceptor interceptor) {
  using Outcome = httplib::Server::HandlerResponse;
  http_->set_pre_routing_handler([interceptor = std::move(interceptor)](
                                     const httplib::Request& request, httplib::Response& response) {
    return interceptor(request, response) ? Outcome::Handled : Outcome::Unhandled;
  });
}

void Listener::Start() {
  server_ = std::thread(&Listener::Serve, this);
  for (std::size_t i = 0; i < kWorkers; ++i) workers_.emplace_back(&Listener::Work, this);
}

void Listener::Serve() {
  using Phase = Connection::Phase;
  std::vector<Connection> connections;
  std::vector<pollfd> polls;
  for (;;) {
    auto wakeAt = Clock::now() + std::chrono::hours(1);
    polls.assign({{wake_, POLLIN, 0}, {socket_, POLLIN, 0}});
    for (const Connection& connection : connections) {
      const bool reads = connection.phase == Phase::Reading || connection.phase == Phase::Closing;
      const short events = reads ? POLLIN : connection.phase == Phase::Writing ? POLLOUT : 0;
      polls.push_back({connection.socket, events, 0});
      wakeAt = std::min(wakeAt, connection.deadline);
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - Clock::now());
    if (poll(polls.data(), polls.size(), static_cast<int>(std::max<long>(wait.count(), 0))) < 0 &&
        errno != EINTR) {
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }

    if (polls[0].revents) {
      std::uint64_t count;
      [[maybe_unused]] const auto drained = read(wake_, &count, sizeof count);
      const std::scoped_lock lock(mutex_);
      if (stopping_) break;
    }
    std::vector<Reply> replies;
    {
      const std::scoped_lock lock(mutex_);
      replies.swap(replies_);
    }
    for (Reply& reply : replies) {
      for (Connection& connection : connections) {
        if (connection.id != reply.connection || connection.phase != Phase::Working) continue;
        connection.Send(std::move(reply.pieces), reply.close);
      }
    }

    const auto now = Clock::now();
    for (std::size_t i = 0; i < connections.size(); ++i) {
      Step(connections[i], i + 2 < polls.size() ? polls[i + 2].revents : 0, now);
    }
    std::erase_if(connections, [](const Connection& connection) { return !connection.Open(); });
    if (polls[1].revents) Accept(connections);
  }
  for (Connection& connection : connections) connection.Close();
}

void Listener::Step(Connection& connection, short events, Clock::time_point now) {
  using Phase = Connection::Phase;
  if (now >= connection.deadline) {
    // A request that is under way hears why it ends; an idle connection just ends.
    if (connection.phase == Phase::Reading && connection.begun) {
      SendNow(connection.socket, PlainReply(408));
    }
    connection.Close();
  } else if ((events & (POLLERR | POLLHUP)) && connection.phase != Phase::Reading) {
    connection.Close();
  } else if (connection.phase == Phase::Reading && events) {
    char bytes[kReadBytes];
    const ssize_t received = recv(connection.socket, bytes, sizeof bytes, 0);
    if (received <= 0) {
      if (received == 0 || (errno != EAGAIN && errno != EINTR)) connection.Close();
      return;
    }
    if (!connection.begun) connection.deadline = now + limits_.deadline;
    connection.begun = true;
    connection.input.append(bytes, received);
    Answer(connection);
  } else if (connection.phase == Phase::Closing && events) {
    char bytes[kReadBytes];
    const ssize_t received = recv(connection.socket, bytes, sizeof bytes, 0);
    if (received == 0 || (received < 0 && errno != EAGAIN && errno != EINTR)) {
      connection.Close();
    }
  }

  if (connection.Open() && connection.phase == Phase::Writing) {
    for (std::size_t budget = kWriteBytes; budget > 0 && !connection.output.empty();) {
      Piece& piece = connection.output.front();
      const ssize_t sent = send(connection.socket, piece.bytes->data() + piece.start,
                                std::min(piece.size, budget), MSG_NOSIGNAL);
      if (sent < 0) {
        if (errno != EAGAIN && errno != EINTR) connection.Close();
        break;
      }
      budget -= sent;
      piece.start += sent;
      piece.size -= sent;
      if (piece.size == 0) connection.output.pop_front();
    }
    if (!connection.Open() || !connection.output.empty()) return;
    if (connection.closeAfter) {
      // Whatever the client still sends is read and dropped, so that it gets to read the reply.
      shutdown(connection.socket, SHUT_WR);
      connection.phase = Phase::Closing;
      connection.deadline = std::min(connection.deadline, now + kLinger);
    } else {
      connection.phase = Phase::Reading;
      connection.begun = !connection.input.empty();
      connection.deadline = now + (connection.begun ? limits_.deadline : limits_.idle);
      if (connection.begun) Answer(connection);
    }
  }
}

void Listener::Accept(std::vector<Connection>& connections) {
  for (;;) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const int socket = accept4(socket_, reinterpret_cast<sockaddr*>(&address), &size,
                               SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) return;
    // Every local client may pick any address of 127/8, so only the whole server is counted.
    if (!MakeRoom(connections)) {
      SendNow(socket, PlainReply(503));
      close(socket);
      continue;
    }
    char peer[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &address.sin_addr, peer, sizeof peer);
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    connections.push_back({.socket = socket,
                           .id = ++lastId_,
                           .peer = peer,
                           .peerPort = ntohs(address.sin_port),
                           .reader = RequestReader(limits_),
                           .deadline = Clock::now() + limits_.idle});
  }
}

bool Listener::MakeRoom(std::vector<Connection>& connections) const {
  const auto open = std::count_if(connections.begin(), connections.end(),
                                  [](const Connection& connection) { return connection.Open(); });
  if (static_cast<std::size_t>(open) < limits_.connections) return true;
  // The one that has waited longest for its next request, or has least left to linger.
  Connection* oldest = nullptr;
  for (Connection& connection : connections) {
    if (connection.Open() && connection.Idle() &&
        (!oldest || connection.deadline < oldest->deadline)) {
      oldest = &connection;
    }
  }
  if (oldest) oldest->Close();
  return oldest != nullptr;
}

void Listener::Answer(Connection& connection) {
  const RequestReader::Progress progress = connection.reader.Read(connection.input);
  if (connection.reader.TakeContinue()) SendNow(connection.socket, "HTTP/1.1 100 Continue\r\n\r\n");
  if (progress == RequestReader::Progress::Refused) {
    std::string refusal = PlainReply(connection.reader.Status());
    const std::size_t size = refusal.size();
    connection.Send({{std::make_shared<const std::string>(std::move(refusal)), 0, size}}, true);
    return;
  }
  if (progress != RequestReader::Progress::Ready) return;

  connection.phase = Connection::Phase::Working;
  connection.abandoned = std::make_shared<std::atomic<bool>>(false);
  const bool last = ++connection.served >= kRequestsPerConnection;
  std::string request = connection.reader.TakeRequest();
  const std::size_t targetStart = request.find(' ') + 1;
  const bool costly = costly_ && costly_(std::string_view(request).substr(
                                     targetStart, request.find(' ', targetStart) - targetStart));
  auto job = [this, id = connection.id, request = std::move(request), peer = connection.peer,
              peerPort = connection.peerPort, last, abandoned = connection.abandoned] {
    if (*abandoned) return;
    Exchange exchange(request, peer, peerPort, port_);
    Exchange::current = &exchange;
    const bool close = http_->Answer(exchange, last);
    Exchange::current = nullptr;
    Post({id, exchange.TakeReply(), close});
  };
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back({std::move(job), costly});
  }
  work_.notify_one();
}

std::string Listener::PlainReply(int status) const {
  const char* reason = Reason(status);
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n{}"
      "Connection: close\r\n\r\n{}",
      status, reason, std::strlen(reason), safetyHeaders_, reason);
}

void Listener::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      auto next = jobs_.end();
      work_.wait(lock, [&] {
        next = std::find_if(jobs_.begin(), jobs_.end(), [this](const Job& waiting) {
          return !waiting.costly || costlyRunning_ < kCostlyWorkers;
        });
        return stopping_ || next != jobs_.end();
      });
      if (stopping_) return;
      job = std::move(*next);
      jobs_.erase(next);
      if (job.costly) ++costlyRunning_;
    }
    job.run();
    if (job.costly) {
      {
        const std::scoped_lock lock(mutex_);
        --costlyRunning_;
      }
      work_.notify_all();
    }
  }
}

void Listener::Post(Reply reply) {
  {
    const std::scoped_lock lock(mutex_);
    replies_.push_back(std::move(reply));
  }
  Wake();
}

void Listener::Wake() const {
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
}

}  // namespace tarovin::server
