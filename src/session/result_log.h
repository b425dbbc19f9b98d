#pragma once

#include <optional>

#include "core/roles/service_roles.h"
#include "core/wire_records.h"
#include "engine/component.h"

namespace tarovin {

namespace libUsing::Managers::Attributes::Behaviour {

/// Fills and posts the result of the running activity. It sits on "ActivityAttributes", beside the
/// component that counts hits, misses and time.
///
/// A run posts at most once, whichever ways out are taken, and not at all unless it was initiated.
class LogManager : public Component, public ILog {
 public:
  /// Absent until `InitiateActivity`.
  std::optional<DTOLog> ResultLog;

  /// Throws a `Fault` when no activity is chosen.
  void InitiateActivity() override;
  /// An ended and an abandoned run give the same record.
  void FinishActivity(bool _finished) override;
  void SendLog() override;

 private:
  bool sent_ = false;
};

}  // namespace libUsing::Managers::Attributes::Behaviour

using libUsing::Managers::Attributes::Behaviour::LogManager;

/// Carries one result to the backend, on an object "Log" that outlives the activity and goes when
/// the post has ended. The reply's stars or finished flag go into the list that the activity was
/// opened from; a failure shows the failed-request popup.
class LogHandler : public Component {
 public:
  /// Whether the latest post has succeeded, and its reply once it has.
  static bool logSent() { return responseInfo().has_value(); }
  static const std::optional<DTOLogResponse>& responseInfo();

  void HandleLog(const DTOLog& _log) { Launch(SendLog(_log)); }

 private:
  Routine SendLog(DTOLog _log);
};

}  // namespace tarovin
