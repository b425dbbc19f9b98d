/*
 * Carries one request to the backend and reports on it. The headers and body are set first, Send
 * then waits for the reply, and the functions that read or log the reply make sense only after
 * that.
 */
#include "session/backend_call.h"

#include <algorithm>

#include "core/configuration.h"
#include "core/language.h"
#include "engine/request.h"
#include "session/token.h"

namespace tarovin {
namespace {

constexpr int kServerError = 500;

}  // namespace

BackendCall::BackendCall(std::string logName, std::string url)
    : logName_(std::move(logName)), request_{.url = std::move(url)} {}

void BackendCall::Authorize() {
  request_.headers.emplace_back("Authorization", "Bearer " + StoredToken());
}

// The coroutine works on this object's members, so the object must outlive it.
Routine BackendCall::Send() { reply_ = co_await Fetch(request_); }

void BackendCall::LogSuccess() const { LogInfo("{} Successful", logName_); }

std::string BackendCall::Fail(const std::vector<int>& explained, bool logCause) const {
  if (std::find(explained.begin(), explained.end(), reply_.status) != explained.end()) {
    // An explained status whose body has no usable message falls through to the default text.
    const auto error = FromJson<DTOErrorMessage>(reply_.body);
    if (error && !Trim(error->Message).empty()) {
      LogInfo("{} {}: {}", logName_, reply_.status, error->Message);
      return error->Message;
    }
  }
  // With logCause, a 404 logs its cause, but a 500 logs the default message.
  const bool byCause = logCause && reply_.status != kServerError;
  LogInfo("{} {}: {}", logName_, reply_.status, byCause ? Cause() : DefaultMessage());
  return DefaultMessage();
}

void BackendCall::LogFailed() const {
  LogInfo("{} Failed {}: {}", logName_, reply_.status, Cause());
}

std::string BackendCall::Cause() const {
  return reply_.error.empty() ? "The reply cannot be used" : reply_.error;
}

std::string BackendCall::DefaultMessage() {
  return ErrorMessagesContentHolder::Instance().GetValue("defaultMessage");
}

void BackendCall::LogUnwritable(const std::exception& failure) {
  LogInfo("Exception : {}: {}", TypeName(typeid(failure)), failure.what());
  LogInfo("Exception message : {}", failure.what());
}

// Nothing is put between the parts, so a slash must come with one of them.
std::string ApiAddress(const std::string& path) { return Configuration::Current().api + path; }

}  // namespace tarovin
