#include "server/listener.h"

#include <arpa/inet.h>
#include <fmt/core.h>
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

using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
/// Only a worker runs a request's handler; none of them waits for a client.
constexpr std::size_t kWorkers = 4;
constexpr int kRequestsPerConnection = 100;
/// After its last reply, how long a closing connection may go on sending what is then dropped.
constexpr auto kLinger = std::chrono::seconds(1);
constexpr std::size_t kReadBytes = 16 << 10;

void ReportFault(const httplib::Request& request, httplib::Response& response,
                 std::exception_ptr fault) {
  response.status = 500;
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} {} failed: {}\n", request.method, request.path, error.what());
  }
}

/// A request read whole, for httplib to answer into a buffer.
class Exchange final : public httplib::Stream {
 public:
  Exchange(const std::string& request, const std::string& peer, int peerPort, int port)
      : request_(request), peer_(peer), peerPort_(peerPort), port_(port) {}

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
    reply_.append(data, size);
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

  std::string& Reply() { return reply_; }

 private:
  const std::string& request_;
  std::size_t read_ = 0;
  std::string reply_;
  std::string peer_;
  int peerPort_;
  int port_;
};

const char* Reason(int status) {
  switch (status) {
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 417: return "Expectation Failed";
    case 431: return "Request Header Fields Too Large";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Error";
  }
}

/// The reply to a request that httplib never sees.
std::string PlainReply(int status) {
  const char* reason = Reason(status);
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n"
      "X-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n{}",
      status, reason, std::strlen(reason), reason);
}

/// For a connection that is dropped at once: the kernel takes so few bytes without waiting.
void SendNow(int socket, std::string_view bytes) {
  [[maybe_unused]] const auto sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

}  // namespace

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
  std::string output;
  std::size_t sent = 0;
  /// Set when the connection is dropped while its request waits for a worker.
  std::shared_ptr<std::atomic<bool>> abandoned;

  bool Open() const { return socket >= 0; }
  void Close() {
    if (abandoned) *abandoned = true;
    if (Open()) close(socket);
    socket = -1;
  }
};

Listener::Listener(int port, const Limits& limits) : limits_(limits) {
  set_payload_max_length(limits.bodyBytes);
  set_exception_handler(ReportFault);
  // What httplib says of keep-alive in its replies; `Serve` holds to it.
  set_keep_alive_max_count(kRequestsPerConnection);
  set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits.idle).count());

  socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // Not SO_REUSEPORT, with which a second server would silently share the port.
  const int yes = 1;
  setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, kLoopback, &address.sin_addr);
  socklen_t size = sizeof address;
  if (socket_ < 0 || wake_ < 0 ||
      ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(socket_, SOMAXCONN) != 0 ||
      getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    const std::string problem = std::strerror(errno);
    if (socket_ >= 0) close(socket_);
    if (wake_ >= 0) close(wake_);
    throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, problem));
  }
  port_ = ntohs(address.sin_port);
  origin_ = fmt::format("http://{}:{}", kLoopback, port_);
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
        connection.phase = Phase::Writing;
        connection.output = std::move(reply.bytes);
        connection.sent = 0;
        connection.closeAfter = reply.close;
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
    while (connection.sent < connection.output.size()) {
      const ssize_t sent = send(connection.socket, connection.output.data() + connection.sent,
                                connection.output.size() - connection.sent, MSG_NOSIGNAL);
      if (sent < 0) {
        if (errno != EAGAIN && errno != EINTR) connection.Close();
        break;
      }
      connection.sent += sent;
    }
    if (!connection.Open() || connection.sent < connection.output.size()) return;
    connection.output = {};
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
    char peer[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &address.sin_addr, peer, sizeof peer);
    const auto fromPeer =
        std::count_if(connections.begin(), connections.end(),
                      [&](const Connection& other) { return other.peer == peer; });
    if (connections.size() >= limits_.connections ||
        static_cast<std::size_t>(fromPeer) >= limits_.connectionsPerClient) {
      SendNow(socket, PlainReply(503));
      close(socket);
      continue;
    }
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

void Listener::Answer(Connection& connection) {
  const RequestReader::Progress progress = connection.reader.Read(connection.input);
  if (connection.reader.TakeContinue()) SendNow(connection.socket, "HTTP/1.1 100 Continue\r\n\r\n");
  if (progress == RequestReader::Progress::Refused) {
    connection.phase = Connection::Phase::Writing;
    connection.output = PlainReply(connection.reader.Status());
    connection.sent = 0;
    connection.closeAfter = true;
    return;
  }
  if (progress != RequestReader::Progress::Ready) return;

  connection.phase = Connection::Phase::Working;
  connection.abandoned = std::make_shared<std::atomic<bool>>(false);
  const bool last = ++connection.served >= kRequestsPerConnection;
  auto job = [this, id = connection.id, request = connection.reader.TakeRequest(),
              peer = connection.peer, peerPort = connection.peerPort, last,
              abandoned = connection.abandoned] {
    if (*abandoned) return;
    Exchange exchange(request, peer, peerPort, port_);
    bool closed = false;
    const bool answered = process_request(exchange, last, closed, nullptr);
    Post({id, std::move(exchange.Reply()), last || closed || !answered});
  };
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  work_.notify_one();
}

void Listener::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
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
