#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "engine/services.h"
#include "session/wire_json.h"

namespace tarovin {

/// The frame that all of `ServerRequester`'s calls share: one request, its reply, and the log lines
/// that begin with the call's name.
class BackendCall {
 public:
  static constexpr int kOk = 200;

  /// A GET without headers, until the functions below say otherwise.
  BackendCall(std::string logName, std::string url);

  /// Signs the request with the stored token.
  void Authorize();
  /// Gives the request a method and a body. A record that cannot be written is sent as no text.
  template <class Record>
  void Carry(const char* method, const Record& record) {
    request_.method = method;
    request_.headers.emplace_back("Content-Type", "application/json");
    try {
      request_.body = ToJson(record);
    } catch (const std::exception& failure) {
      LogUnwritable(failure);
    }
  }
  platform::HttpRequest& Request() { return request_; }

  Routine Send();

  const platform::HttpReply& Reply() const { return reply_; }
  /// A reply came, and its status is not an error.
  bool Arrived() const { return reply_.Arrived(); }

  /// The body as a `Record`, if the status is 200; for `Received`, if the reply arrived at all.
  template <class Record>
  std::optional<Record> Accepted() const {
    return reply_.status == kOk ? FromJson<Record>(reply_.body) : std::nullopt;
  }
  template <class Record>
  std::optional<Record> Received() const {
    return Arrived() ? FromJson<Record>(reply_.body) : std::nullopt;
  }

  void LogSuccess() const;
  /// Logs a failure by its status and gives its text for the user: the server's own for the
  /// `explained` statuses, else the default message. With `logCause`, the log says what went wrong
  /// instead of repeating the default message, unless it was the server that did.
  std::string Fail(const std::vector<int>& explained = {}, bool logCause = false) const;
  /// Logs a failure by its cause.
  void LogFailed() const;
  /// What went wrong in transport, or else that the reply was of no use.
  std::string Cause() const;

  static std::string DefaultMessage();

 private:
  static void LogUnwritable(const std::exception& failure);

  std::string logName_;
  platform::HttpRequest request_;
  platform::HttpReply reply_;
};

/// The address of `path` in the backend's API.
std::string ApiAddress(const std::string& path);

}  // namespace tarovin
