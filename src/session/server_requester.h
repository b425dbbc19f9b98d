#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/wire_records.h"
#include "engine/component.h"

namespace tarovin {

template <class T>
using Callback = std::function<void(T)>;

/// The callback that stores its value in `slot`, a local of the waiting routine.
template <class Slot>
auto Into(Slot& slot) {
  return [&slot](auto value) { slot = std::move(value); };
}

/// The app's only client of the backend, the sign-on hub and the blob store (docs/backend.md).
///
/// Each call is a routine that sends one request, makes each callback at most once and never
/// throws. `message` gets the text of a failure, never an empty one; a reply that cannot be read is
/// a failure like any other.
///
///     std::string message;
///     co_await requester->ActivitiesRequest(Into(message), Into(holder.Activities));
///     if (!message.empty()) ShowFailedRequest();
class ServerRequester : public Component {
 public:
  using Message = Callback<std::string>;
  using Success = Callback<bool>;
  using Permissions = Callback<DTOUserPermissions>;
  using Languages = Callback<std::vector<int>>;
  using Classes = Callback<std::vector<DTOClass>>;
  using Guides = Callback<std::vector<Shared<DTOGuideContent>>>;

  static constexpr int platformVersion = 2006;
  static constexpr const char* strPlatformVersion = "2.0.06";

  // Versions and content.

  static std::string GetPlatformVersion() { return strPlatformVersion; }
  /// `versionInformation` is called only for maintenance or a compulsory update.
  Routine GetApplicationVersion(Message message,
                                Callback<DTOApplicationVersion> versionInformation);
  /// Refreshes the stored bundle version if it can, and goes on into `DownloadAssetBundle`.
  Routine GetAssetBundleVersion(Success success);
  /// Fills the four text tables in the current language. `success` hears only of true.
  Routine DownloadAssetBundle(Success success);
  /// `activity` is the number as in "07". `json` is not called when there is no bundle.
  Routine LoadActivityAssetBundle(std::string activity, Callback<TextAsset> json);

  // Logins. A successful one has set the game type and stored the token before its callbacks, and a
  // failed one changes nothing. `classes` is called for a teacher only.

  Routine LoginRequest(std::string username, std::string password, Message message,
                       Permissions permissions, Languages languages, Classes classes);
  Routine HubLoginRequest(std::string username, std::string slug, std::string password,
                          Message message, Permissions permissions, Languages languages,
                          Classes classes);
  /// A failure makes no callback.
  Routine HubTenantsRequest(Callback<std::vector<DTOHubTenants>> tenants);

  // What the user may play. From here on `success` hears only of false.

  Routine ActivitiesRequest(Message message, Callback<DTOActivitiesResponse> activities);
  Routine TeacherGuidesRequest(Message message, Guides guides);
  Routine BookGuidesRequest(Message message, Guides guides);
  Routine OndrelGuidesRequest(Message message, Guides guides);
  Routine GetGuidesAmount(Callback<DTOGuidesAmount> amounts, Success success);

  // The school system's logo.

  Routine GetEducationSystemLogoInfo(Callback<DTOEducationSystemLogoInfo> logoInfo,
                                     Success success);
  /// Replaces the file "EducationSystemLogo.png" with the picture at `logoUri`, in whatever format
  /// it comes, as PNG. `success` hears of a failed request; `stored` hears of false when a reply
  /// came but held no picture, or could not be kept. Either leaves the file as it was.
  Routine DownloadEducationSystemLogo(std::string logoUri, Success success, Success stored);

  // Progress.

  Routine PostLog(DTOLog log, Message message, Callback<DTOLogResponse> logResponse);
  /// `puzzlePieces` gets nothing when the pupil has no jigsaw in that area yet.
  Routine AreaPuzzleRequest(int area, Message message,
                            Callback<std::optional<DTOPuzzleResponse>> puzzlePieces);
  Routine PutPuzzle(int area, std::vector<DTOPieceContent> pieces, Message message);
};

}  // namespace tarovin
