#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/demo_server.h"

namespace tarovin::server {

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
