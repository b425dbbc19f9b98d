#include "session/result_log.h"

#include <algorithm>

#include "core/data_holder.h"
#include "engine/scene.h"
#include "session/failed_request.h"
#include "session/server_requester.h"

namespace tarovin {
namespace {

/// The guide that the backend files the explore map's results under.
constexpr int kExploreGuideId = 1;

struct LatestPost {
  Ref<LogHandler> carrier;
  std::optional<DTOLogResponse> reply;
};

template <class List>
auto EntryOf(const Shared<List>& list, int activityId) {
  using Entry = typename decltype(List::ActivityContent)::value_type;
  if (!list) return Entry();
  const auto& entries = list->ActivityContent;
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
    return entry->ActivityId == activityId;
  });
  return found == entries.end() ? Entry() : *found;
}

/// The list entry of a posted activity. It is taken when the post starts, since the user may have
/// moved on by the time of the reply.
class PostedEntry {
 public:
  explicit PostedEntry(int activityId) {
    const auto map = MapDataHolder::Instance();
    if (!map) return;
    if (map->CurrentGuideType == GuideTypeEnum::None) {
      explored_ = EntryOf(map->CurrentArea, activityId);
    } else {
      guided_ = EntryOf(map->CurrentGuide, activityId);
    }
  }

  /// What was earned is never taken away.
  void WriteBack(const DTOLogResponse& reply) const {
    if (explored_) explored_->Star = std::max(explored_->Star, reply.Star);
    if (guided_ && reply.Finished) guided_->Finished = true;
  }

 private:
  Shared<DTOActivityContent> explored_;
  Shared<DTOGuideActivityContent> guided_;
};

}  // namespace

void LogManager::InitiateActivity() {
  const MapDataHolder& map = *MapDataHolder::Instance();
  const bool explores = map.CurrentGuideType == GuideTypeEnum::None;
  if (explores ? !map.CurrentActivity : !map.CurrentGuide || !map.CurrentGuideActivity) {
    throw Fault("no activity is chosen");
  }
  ResultLog = explores ? DTOLog{kExploreGuideId, map.CurrentActivity->ActivityId}
                       : DTOLog{map.CurrentGuide->Id, map.CurrentGuideActivity->ActivityId};
  sent_ = false;
}

void LogManager::FinishActivity(bool /*_finished*/) {
  if (!ResultLog) return;
  const auto attributes = Require<IActivityAttributes>("ActivityAttributes");
  ResultLog->Hits = attributes->GetHits();
  ResultLog->Errors = attributes->GetMisses();
  ResultLog->TotalTime = static_cast<std::int64_t>(attributes->GetTotalTime());
  ResultLog->PausedTime = static_cast<std::int64_t>(attributes->GetPausedTime());
}

void LogManager::SendLog() {
  if (!ResultLog || std::exchange(sent_, true)) return;
  Object& carrier = NewObject("Log");
  carrier.KeepThroughLoads();
  carrier.Add<LogHandler>().HandleLog(*ResultLog);
}

const std::optional<DTOLogResponse>& LogHandler::responseInfo() {
  return ClassState<LatestPost>().reply;
}

Routine LogHandler::SendLog(DTOLog _log) {
  auto& latest = ClassState<LatestPost>() = {*this, std::nullopt};
  const PostedEntry entry(_log.ActivityId);
  // The frame that ends an activity has its last answer to show: writing the log and sending it
  // wait for the next one.
  co_await NextFrame();

  std::string message;
  std::optional<DTOLogResponse> logResponse;
  co_await Owner().Add<ServerRequester>().PostLog(_log, Into(message), Into(logResponse));

  Owner().Destroy();
  if (!logResponse) co_return ShowFailedRequest();
  if (latest.carrier.Pointer() == this) latest.reply = logResponse;
  entry.WriteBack(*logResponse);
}

}  // namespace tarovin
