#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/demo_server.h"

namespace tarovin::server {

/// A connection to a server on loopback that sends exactly the bytes that it is given, as slowly as
/// a test likes.
class RawConnection {
 public:
  /// From 127.0.0.`from`; a `window` of bytes that the client takes in before it reads them.
  explicit RawConnection(const std::string& origin, int from = 1, int window = 0) {
    sockaddr_in address{.sin_family = AF_INET};
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (window > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    inet_pton(AF_INET, fmt::format("127.0.0.{}", from).c_str(), &address.sin_addr);
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    address.sin_port = htons(std::stoi(origin.substr(origin.rfind(':') + 1)));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~RawConnection() { close(socket_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  /// False once the server has closed the connection.
  bool Send(std::string_view bytes) {
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }

  /// What the server sends until it closes the connection, or until `patience` has passed.
  std::string Receive(std::chrono::milliseconds patience = std::chrono::seconds(3)) {
    const auto end = std::chrono::steady_clock::now() + patience;
    std::string received;
    while (!closed_) {
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd wait{socket_, POLLIN, 0};
      if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
      char bytes[4096];
      const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
      if (count <= 0) closed_ = true;
      if (count > 0) received.append(bytes, count);
    }
    return received;
  }

  /// The first reply, as soon as it is whole, or what came of it within `patience`.
  std::string ReceiveReply(std::chrono::milliseconds patience = std::chrono::seconds(3)) {
    const auto end = std::chrono::steady_clock::now() + patience;
    std::string received;
    for (;;) {
      const std::size_t head = received.find("\r\n\r\n");
      const std::size_t length = received.find("\r\nContent-Length: ");
      if (head != std::string::npos && length < head &&
          received.size() >= head + 4 + std::stoul(received.substr(length + 18))) {
        return received;
      }
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd wait{socket_, POLLIN, 0};
      if (closed_ || left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) {
        return received;
      }
      char bytes[4096];
      const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
      if (count <= 0) closed_ = true;
      if (count > 0) received.append(bytes, count);
    }
  }

  bool Closed() const { return closed_; }

 private:
  int socket_ = -1;
  bool closed_ = false;
};

/// A demo server over the real seed and a small catalogue, a client for it and a scratch folder.
class ServerFixture : public testing::Test {
 protected:
  using json = nlohmann::json;

  struct Reply {
    json Json() const { return json::parse(body); }

    int status = 0;
    std::string body;
    std::string type;
  };

  void SetUp() override {
    std::string name = testing::TempDir() + "tarovin-server-XXXXXX";
    ASSERT_TRUE(mkdtemp(name.data()));
    scratch_ = name;
    Restart();
  }

  void TearDown() override {
    server_.reset();
    std::filesystem::remove_all(scratch_);
  }

  /// Applies `options_`.
  void Restart() { server_.emplace(options_); }

  Reply Send(const std::string& method, const std::string& path, const std::string& token = "",
             const std::string& body = "") {
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.set_header("Content-Type", "application/json");
    request.set_header("Authorization", "Bearer " + token);
    const auto reply = httplib::Client(server_->Origin()).send(request);
    if (!reply) return {};
    return {reply->status, reply->body, reply->get_header_value("Content-Type")};
  }

  Reply Get(const std::string& user, const std::string& path) {
    return Send("GET", path, server_->TokenFor(user));
  }

  Reply LogIn(const std::string& user, const std::string& password) {
    return Send("POST", "/v1/authentication/login/?culture=en", "",
                json{{"Username", user}, {"Password", password}}.dump());
  }

  Options options_{.seed = TAROVIN_SOURCE_DIR "/server/seed.json",
                   .catalogue = TAROVIN_SOURCE_DIR "/tests/server/fixtures/catalogue.json"};
  std::optional<DemoServer> server_;
  std::filesystem::path scratch_;
};

}  // namespace tarovin::server
