#include "server/listener.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tarovin::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// A browser opens up to six connections at once.
constexpr std::size_t kThreads = 8;
constexpr std::size_t kMaxRequestBytes = 16 << 10;

/// httplib's default is SO_REUSEPORT, with which a second server would silently share the port.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void ReportFault(const httplib::Request& request, httplib::Response& response,
                 std::exception_ptr fault) {
  response.status = 500;
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} {} failed: {}\n", request.method, request.path, error.what());
  }
}

}  // namespace

Listener::Listener(int port) {
  new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  set_socket_options(ReuseAddressOnly);
  set_tcp_nodelay(true);
  set_payload_max_length(kMaxRequestBytes);
  set_exception_handler(ReportFault);
  // An idle connection would hold a thread, and hold up the shutdown. New ones are cheap here.
  set_keep_alive_max_count(1);
  set_keep_alive_timeout(1);

  const int bound = port == 0                       ? bind_to_any_port(kLoopback)
                    : bind_to_port(kLoopback, port) ? port
                                                    : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  // httplib's backlog of 5 makes a burst of requests wait a second for a retransmission.
  ::listen(svr_sock_, SOMAXCONN);
  origin_ = fmt::format("http://{}:{}", kLoopback, bound);
}

Listener::~Listener() {
  if (thread_.joinable()) {
    stop();
    thread_.join();
  } else {
    close(svr_sock_);
  }
}

void Listener::Start() {
  thread_ = std::thread([this] {
    listen_after_bind();
    ended_ = true;
  });
  // `stop` has no effect on a server that does not run yet.
  while (!is_running() && !ended_) std::this_thread::yield();
}

}  // namespace tarovin::server
