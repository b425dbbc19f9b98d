/*
 * Turns each operation into a request and reports the outcome through callbacks. Most methods
 * build a BackendCall, let BearerCall authorize it where a user is needed, wait for Send, and then
 * either log the success and hand over the parsed record or pass on a failure. Deliver does that
 * last step for the plain cases. The text tables and activity texts come through ContentBundle
 * instead. A login has to come before the authorized calls, as LogIn is what adopts the token.
 */
#include "session/server_requester.h"

#include "core/configuration.h"
#include "core/director.h"
#include "session/backend_call.h"
#include "session/content_bundle.h"
#include "session/image_converter.h"
#include "session/token.h"

namespace tarovin {
namespace {

using Requester = ServerRequester;

const std::string authenticationUrn = "authentication/";
const std::string activitiesUrn = "activities/";
const std::string guidesUrn = "guides/";
const std::string gamificationUrn = "gamifications/";
const std::string puzzleUrn = "puzzle/";
const std::string studentUrn = "student/";
const std::string teacherUrn = "teacher/";
// The backend expects the doubled slash that this makes after "/v1/".
const std::string versionUrn = "/version/";
const std::string bundleUrn = "bundle/";
const std::string platformUrn = "platform/";
// Each of these opens the query string, so a path can take one of them and it has to come last.
const std::string classIdUrn = "?classId=";
const std::string cultureUrn = "?culture=";

constexpr int kNoContent = 204;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;

// For requests made on behalf of a signed-in user. The version checks and the logins build their
// calls without it, since they run before there is a user.
BackendCall BearerCall(const char* logName, const std::string& path) {
  BackendCall call(logName, ApiAddress(path));
  call.Authorize();
  return call;
}

/// Hands a reply of status 200 to `record`, and the text of anything else to `message`.
template <class Record>
bool Deliver(const BackendCall& call, const std::vector<int>& explained,
             const Requester::Message& message, const Callback<Record>& record) {
  // A reply that cannot be parsed leaves this empty too, so exactly one of the two callbacks runs.
  // The result tells the caller which.
  auto accepted = call.Accepted<Record>();
  if (!accepted) {
    message(call.Fail(explained));
    return false;
  }
  call.LogSuccess();
  record(std::move(*accepted));
  return true;
}

// Both logins run through here and differ in the path and the credentials record. The arguments
// are taken by value because the routine is suspended during Send, when a reference to a caller's
// temporary could dangle.
template <class Credentials>
Routine LogIn(const char* logName, std::string path, Credentials credentials,
              Requester::Message message, Requester::Permissions permissions,
              Requester::Languages languages, Requester::Classes classes) {
  BackendCall call(logName,
                   ApiAddress(authenticationUrn + path + cultureUrn + LanguageCode::Get()));
  call.Carry("POST", credentials);
  // Set before Send, because this body holds the password.
  call.Request().confidential = true;
  co_await call.Send();

  // A refused login falls back to a default record, so that it meets an unreadable token in the
  // single check on the claims.
  const std::string token = call.Accepted<DTOLoginToken>().value_or(DTOLoginToken{}).Token;
  const auto claims = ReadClaims(token);
  if (!claims) co_return message(call.Fail({kBadRequest}, /*logCause=*/true));

  call.LogSuccess();
  // This has to precede the IsTeacher test below, which must answer for the new user and not for
  // the one before. For a pupil classes is not called, and the caller's list stays as it was.
  AdoptToken(token, *claims);
  permissions(claims->permissions);
  languages(claims->languages);
  if (Director().IsTeacher()) classes(claims->classes);
}

/// A teacher's guides are those of the chosen class.
BackendCall GuidesCall(const char* logName, const char* kind) {
  // With "amount/" and class 12 a teacher's path is "guides/amount/?classId=12", while a pupil's
  // ends after "amount/". ChooseClass stores the id, so a teacher's class must be chosen before
  // any guides are requested.
  std::string path = guidesUrn + kind;
  if (Director().IsTeacher()) path += classIdUrn + std::to_string(Settings().GetInt("ClassId"));
  return BearerCall(logName, path);
}

Routine RequestGuides(const char* logName, const char* kind, Requester::Message message,
                      Requester::Guides guides, bool verbose = false) {
  BackendCall call = GuidesCall(logName, kind);
  if (verbose) LogInfo("url {}", call.Request().url);
  co_await call.Send();
  // Deliver stands first in the condition because it must run whether or not the call is verbose.
  // The body is logged only after a success.
  if (Deliver(call, {kBadRequest, kUnauthorized}, message, guides) && verbose) {
    LogInfo("{} {}", logName, call.Reply().body);
  }
}

// Area 3 gives "gamifications/puzzle/area/3". Reading and storing a jigsaw share this address and
// differ in the method and body.
BackendCall PuzzleCall(const char* logName, int area) {
  return BearerCall(logName, gamificationUrn + puzzleUrn + "area/" + std::to_string(area));
}

void LogPictureFailure(const char* what, const BackendCall& call) {
  LogInfo("{} Failed", what);
  LogInfo("Error: {}", call.Cause());
}

}  // namespace

Routine ServerRequester::GetApplicationVersion(Message message,
                                               Callback<DTOApplicationVersion> versionInformation) {
  BackendCall call("GetPlatformVersion", ApiAddress(versionUrn + platformUrn));
  co_await call.Send();
  // With platformVersion 2006, a reply of 0 is reported as maintenance and a required 2007 as an
  // update. An optional 2007, or 2006 itself, makes no callback at all, which the login takes as
  // leave to go on.
  const auto version = call.Received<DTOApplicationVersion>();
  if (!version) {
    call.LogFailed();
    message(BackendCall::DefaultMessage());
  } else if (version->Version == 0 || (version->Version > platformVersion && version->Required)) {
    LogInfo("Maintenance or Required Update");
    versionInformation(*version);
  }
}

Routine ServerRequester::GetAssetBundleVersion(Success success) {
  BackendCall call("GetAssetBundleVersion", ApiAddress(versionUrn + bundleUrn));
  co_await call.Send();
  // A failed check does not end the routine: the setting keeps its earlier number, and the
  // download below runs either way.
  if (const auto bundle = call.Received<DTOAssetBundleVersion>()) {
    Settings().SetInt(ContentBundle::kVersionKey, bundle->Version);
    call.LogSuccess();
  } else {
    call.LogFailed();
    LogInfo("Trying to get the previous version");
  }
  co_await DownloadAssetBundle(std::move(success));
}

Routine ServerRequester::DownloadAssetBundle(Success success) {
  const auto bundle = co_await ContentBundle::Open("DownloadAssetBundle");
  // Without a bundle no callback is made and the four tables are not set up again. A caller
  // notices by its own flag still being false, as ApplyOnlyLanguage does.
  if (!bundle) co_return;
  InterfaceContentHolder::Instance().Setup(bundle->Localized("_interface"));
  HelpContentHolder::Instance().Setup(bundle->Localized("_help"));
  ErrorMessagesContentHolder::Instance().Setup(bundle->Localized("_errorMessages"));
  ActivityNamesContentHolder::Instance().Setup(bundle->Localized("_names"));
  success(true);
}

Routine ServerRequester::LoadActivityAssetBundle(std::string activity, Callback<TextAsset> json) {
  const auto bundle = co_await ContentBundle::Open("LoadActivityAssetBundle");
  // Activity "07" is looked up as "_Atividade07", so the leading zero has to be in the argument.
  if (bundle) json(bundle->Localized("_Atividade" + activity));
}

Routine ServerRequester::LoginRequest(std::string username, std::string password, Message message,
                                      Permissions permissions, Languages languages,
                                      Classes classes) {
  co_await LogIn("Login", "login/", DTOLoginRequest{username, password}, message, permissions,
                 languages, classes);
}

Routine ServerRequester::HubLoginRequest(std::string username, std::string slug,
                                         std::string password, Message message,
                                         Permissions permissions, Languages languages,
                                         Classes classes) {
  co_await LogIn("HubLogin", "loginhub/", DTOHubLoginRequest{username, slug, password}, message,
                 permissions, languages, classes);
}

Routine ServerRequester::HubTenantsRequest(Callback<std::vector<DTOHubTenants>> tenants) {
  // The configuration holds this address whole, so it does not pass through ApiAddress.
  BackendCall call("HubTenantsRequest", Configuration::Current().hubTenants);
  co_await call.Send();
  auto schools = call.Received<std::vector<DTOHubTenants>>();
  if (!schools) co_return LogInfo("HubTenantsRequest Failed: {}", call.Cause());
  tenants(std::move(*schools));
  call.LogSuccess();
}

Routine ServerRequester::ActivitiesRequest(Message message,
                                           Callback<DTOActivitiesResponse> activities) {
  BackendCall call = BearerCall("ActivitiesRequest", activitiesUrn);
  co_await call.Send();
  Deliver(call, {kUnauthorized}, message, activities);
}

Routine ServerRequester::TeacherGuidesRequest(Message message, Guides guides) {
  co_await RequestGuides("TeacherGuidesRequest", "", message, guides);
}

Routine ServerRequester::BookGuidesRequest(Message message, Guides guides) {
  co_await RequestGuides("BookGuidesRequest", "book/", message, guides, /*verbose=*/true);
}

Routine ServerRequester::OndrelGuidesRequest(Message message, Guides guides) {
  co_await RequestGuides("OndrelGuidesRequest", "ondrel/", message, guides);
}

Routine ServerRequester::GetGuidesAmount(Callback<DTOGuidesAmount> amounts, Success success) {
  BackendCall call = GuidesCall("GuidesAmountRequest", "amount/");
  LogInfo("url {}", call.Request().url);
  co_await call.Send();
  if (const auto counts = call.Accepted<DTOGuidesAmount>()) co_return amounts(*counts);
  // The success callback carries no text, so what Fail returns is dropped and the caller hears
  // just false.
  call.Fail({kBadRequest});
  success(false);
}

Routine ServerRequester::GetEducationSystemLogoInfo(Callback<DTOEducationSystemLogoInfo> logoInfo,
                                                    Success success) {
  BackendCall call =
      BearerCall("GetEducationalSystemLogoInfo", "applicationuser/educationsystem/image/");
  co_await call.Send();
  if (call.Arrived()) {
    // Deliver reports failures as text, and this adapter turns them into false. It may capture
    // success by reference because Deliver calls it before returning.
    const Message failed = [&](const std::string&) { success(false); };
    Deliver(call, {}, failed, logoInfo);
  } else {
    LogPictureFailure("DownloadInstitutionImage", call);
    success(false);
  }
}

Routine ServerRequester::DownloadEducationSystemLogo(std::string logoUri, Success success,
                                                     Success stored) {
  BackendCall call("DownloadEducationSystemLogo", std::move(logoUri));
  call.Request().picture = true;
  co_await call.Send();
  if (!call.Arrived()) {
    LogPictureFailure("DownloadEducationSystemLogo", call);
    co_return success(false);
  }
  // From here on the request itself has worked, so a failure goes to stored and not to success.
  // When the picture is kept, neither callback is made.
  if (!ImageConverter::ImageToBase64(call.Reply().body, "EducationSystemLogo")) {
    LogWarning("DownloadEducationSystemLogo: {}",
               call.Reply().body.empty() ? call.Cause() : "The picture could not be stored");
    co_return stored(false);
  }
  call.LogSuccess();
}

Routine ServerRequester::PostLog(DTOLog log, Message message,
                                 Callback<DTOLogResponse> logResponse) {
  // A teacher's result goes to "teacher/activities/log/" and a pupil's to
  // "student/activities/log/".
  const std::string& user = Director().IsTeacher() ? teacherUrn : studentUrn;
  BackendCall call = BearerCall("PostLog", user + activitiesUrn + "log/");
  call.Carry("POST", log);
  LogInfo("Json {}", call.Request().body);
  co_await call.Send();
  LogInfo("{}", call.Reply().status);
  Deliver(call, {kBadRequest, kUnauthorized}, message, logResponse);
}

Routine ServerRequester::AreaPuzzleRequest(
    int area, Message message, Callback<std::optional<DTOPuzzleResponse>> puzzlePieces) {
  BackendCall call = PuzzleCall("AreaPuzzleRequest", area);
  co_await call.Send();

  const platform::HttpReply& reply = call.Reply();
  const auto puzzle = call.Accepted<DTOPuzzleResponse>();
  // Two replies mean that there is no jigsaw yet: status 204, and status 200 with a body that is
  // blank or "null". A blank body under another status, such as 500, is still a failure.
  const bool blank = Trim(reply.body).empty() || Trim(reply.body) == "null";
  const bool none = reply.status == kNoContent || (reply.status == BackendCall::kOk && blank);
  if (!puzzle && !none) co_return message(call.Fail());

  call.LogSuccess();
  puzzlePieces(puzzle);
  LogInfo("Json {}", reply.body);
}

Routine ServerRequester::PutPuzzle(int area, std::vector<DTOPieceContent> pieces, Message message) {
  BackendCall call = PuzzleCall("PutPuzzle", area);
  call.Carry("PUT", pieces);
  co_await call.Send();
  // The body is not parsed, so status 200 alone decides. The message is called only on a failure,
  // and its absence tells the caller that the pieces were stored.
  call.Reply().status == BackendCall::kOk ? call.LogSuccess() : message(call.Fail());
}

}  // namespace tarovin
