#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/demo_server.h"
#include "server/routes.h"

namespace tarovin::server {

/// Bytes that many replies send at once, such as a file of the site; each reply holds no copy.
using SharedBytes = std::shared_ptr<const std::string>;

/// Makes `bytes` the body of the reply, or the part of it that a Range asks for.
void SetSharedContent(httplib::Response& response, SharedBytes bytes, const std::string& type);

/// An HTTP server on loopback that starts and stops in a moment. Add the routes, then `Start`.
///
/// The httplib server that it owns only routes and answers here. One thread of our own accepts the
/// connections and reads every request whole, within `Limits`, before a worker hands it to httplib;
/// it then sends the reply. So a slow or hostile client holds no worker, only a connection of its
/// own. Every reply, the listener's own refusals too, says what a page of the site may load.
class Listener final : public Routes {
 public:
  /// Takes the port, or a free one for 0. Throws when it cannot.
  Listener(int port, const Limits& limits);
  /// Drops every connection, and lets the requests that a worker has begun end.
  ~Listener();

  void Get(const std::string& pattern, Handler handler) override;
  void Post(const std::string& pattern, Handler handler) override;
  void Put(const std::string& pattern, Handler handler) override;
  void Intercept(Interceptor interceptor) override;

  /// Serves on threads of its own from here on.
  void Start();

  const std::string& Origin() const { return origin_; }

  /// Requests whose target `costly` picks, such as logins that hash a password, are answered by
  /// at most half of the workers at once; the others wait their turn, and every other request
  /// goes before them. Set before `Start`.
  void SetCostly(std::function<bool(std::string_view target)> costly) {
    costly_ = std::move(costly);
  }

 private:
  friend void SetSharedContent(httplib::Response&, SharedBytes, const std::string&);

  class Http;
  struct Connection;
  /// A stretch of bytes that a reply sends.
  struct Piece {
    SharedBytes bytes;
    std::size_t start;
    std::size_t size;
  };
  struct Reply {
    std::uint64_t connection;
    std::vector<Piece> pieces;
    bool close;
  };
  class Exchange;

  void Serve();
  /// Reads, sends, or ends the connection, as `events` of its socket and the time allow.
  void Step(Connection& connection, short events, std::chrono::steady_clock::time_point now);
  void Work();
  void Accept(std::vector<Connection>& connections);
  /// Makes room for one more connection, if any is idle. False when every one is busy.
  bool MakeRoom(std::vector<Connection>& connections) const;
  void Answer(Connection& connection);
  /// The reply to a request that httplib never sees.
  std::string PlainReply(int status) const;
  void Post(Reply reply);
  void Wake() const;

  Limits limits_;
  std::unique_ptr<Http> http_;
  int socket_ = -1;  ///< Of httplib, which only holds it; `Serve` accepts on it.
  int wake_ = -1;    ///< An eventfd that stops the wait of `Serve`.
  int port_ = 0;
  std::uint64_t lastId_ = 0;  ///< Of a connection; only `Serve` counts.
  std::string origin_;
  std::string safetyHeaders_;  ///< As they stand in a reply's head.
  std::thread server_;
  std::vector<std::thread> workers_;

  std::mutex mutex_;  ///< Guards what follows.
  std::condition_variable work_;
  struct Job {
    std::function<void()> run;
    bool costly;
  };
  std::function<bool(std::string_view)> costly_;
  std::deque<Job> jobs_;
  std::size_t costlyRunning_ = 0;
  std::vector<Reply> replies_;
  bool stopping_ = false;
};

}  // namespace tarovin::server
