/*
 * Runs routines of the server requester to their end, each against one scripted reply, and checks
 * the request sent, what the callbacks received and what stayed in settings and files. Into turns
 * a variable into a callback that fills it, so results are read after Answer returns. The bundle
 * tests depend on order: a download that succeeds leaves a cache file, and later downloads use or
 * replace it.
 */
#include "session/content_bundle.h"
#include "session/scripted_backend.h"
#include "session/token.h"

namespace tarovin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr auto kIgnore = [](const auto&) {};
// Keys join a language and a name. The interface entries are JSON inside strings, while the
// activity entry is plain text; it exists in English only.
constexpr const char* kBundle = R"({"ptbr_interface": "{\"Hi\": \"Oi\"}", "en_Atividade07": "7",
                                    "en_interface": "{\"Hi\": \"Hello\"}"})";

class RequesterTest : public ScriptedBackendTest {
 protected:
  bool Download(int status, const std::string& body) {
    // Starts false, so a routine that never calls back counts as a failure.
    bool success = false;
    Answer(requester->DownloadAssetBundle(Into(success)), status, body);
    return success;
  }
};

TEST_F(RequesterTest, EachCallHasItsAddressAndItsOwnWordsForAFailure) {
  struct Case {
    // Builds a new routine for each run, since launching one uses it up. Each case needs eleven:
    // two bodies for each of five statuses, then one more for the reply that is not JSON.
    std::function<Routine()> call;
    std::string request;
    // The statuses for which the server's own message is passed on; others give the default
    // message.
    std::vector<int> explained;
  };
  std::string message;
  ServerRequester& r = *requester;
  const Case cases[] = {
      {[&] { return r.GetApplicationVersion(Into(message), kIgnore); }, "GET /version/platform/"},
      {[&] { return r.LoginRequest("u", "p", Into(message), kIgnore, kIgnore, kIgnore); },
       "POST authentication/login/?culture=ptbr",
       {400}},
      {[&] { return r.HubLoginRequest("u", "s", "p", Into(message), kIgnore, kIgnore, kIgnore); },
       "POST authentication/loginhub/?culture=ptbr",
       {400}},
      {[&] { return r.ActivitiesRequest(Into(message), kIgnore); }, "GET activities/", {401}},
      {[&] { return r.TeacherGuidesRequest(Into(message), kIgnore); },
       "GET guides/?classId=15",
       {400, 401}},
      {[&] { return r.BookGuidesRequest(Into(message), kIgnore); },
       "GET guides/book/?classId=15",
       {400, 401}},
      {[&] { return r.OndrelGuidesRequest(Into(message), kIgnore); },
       "GET guides/ondrel/?classId=15",
       {400, 401}},
      {[&] { return r.PostLog({}, Into(message), kIgnore); },
       "POST teacher/activities/log/",
       {400, 401}},
      {[&] { return r.AreaPuzzleRequest(3, Into(message), kIgnore); },
       "GET gamifications/puzzle/area/3"},
      {[&] { return r.PutPuzzle(3, {}, Into(message)); }, "PUT gamifications/puzzle/area/3"},
  };
  // The guide addresses take their classId from this setting. The routines are built later, inside
  // the loop, so setting it here is early enough.
  Settings().SetInt("ClassId", 15);

  for (const Case& each : cases) {
    SCOPED_TRACE(each.request);
    const auto messageFor = [&](int status, const char* body) {
      // Without this, a message left by the previous run could pass for this one's.
      message.clear();
      Answer(each.call(), status, body);
      return message;
    };
    for (const int status : {0, 400, 401, 404, 500}) {
      const bool explained = std::count(each.explained.begin(), each.explained.end(), status) > 0;
      // For the login call, 400 passes on "No" while 401 gives the default message. The key is in
      // lower case here and still found.
      EXPECT_EQ(messageFor(status, R"({"message": "No"})"), explained ? "No" : kDefaultMessage);
      // An explained status without a message falls back to the default too.
      EXPECT_EQ(messageFor(status, "{}"), kDefaultMessage);
    }
    // A copy, since its method is still needed after the next call has added to the list of
    // requests.
    const platform::HttpRequest request = LastRequest();
    EXPECT_EQ(request.method + " " + Replace(request.url, "https://api.test/v1/", ""),
              each.request);
    // A reply of 200 that is not JSON counts as a failure, except for the PUT, whose reply body is
    // not used.
    EXPECT_EQ(messageFor(200, "<html>"), request.method == "PUT" ? "" : kDefaultMessage);
  }
}

TEST_F(RequesterTest, ALoginsTokenSignsLaterCallsAndIsNeitherStoredPlainNorLogged) {
  const std::string token = TokenOf(R"({"Role": "STUDENT", "SerieId": 2, "Idioms": "[1]",
                                        "Permissions": [true, true, true, true, true]})");
  Answer(requester->LoginRequest("ana", "s3cret", kIgnore, kIgnore, kIgnore, kIgnore), 200,
         R"({"Token": ")" + token + R"("})");
  EXPECT_TRUE(LastRequest().confidential);
  // The matcher allows no further header, so the login itself goes out without an Authorization.
  EXPECT_THAT(LastRequest().headers, ElementsAre(Pair("Content-Type", "application/json")));
  EXPECT_EQ(Settings().GetInt("SerieId"), 2);

  bool success = true;
  // The body is cut-off JSON: the call must report failure despite the 200, and its request still
  // shows the signing.
  Answer(requester->GetGuidesAmount(kIgnore, Into(success)), 200, "[");
  EXPECT_FALSE(success);
  EXPECT_EQ(LastRequest().url, "https://api.test/v1/guides/amount/");
  EXPECT_THAT(LastRequest().headers, ElementsAre(Pair("Authorization", "Bearer " + token)));
  // The middle part carries the claims, so it is what must not be readable in the setting or in
  // the log.
  EXPECT_FALSE(Contains(Settings().GetString("UserToken"), Split(token, '.')[1]));
  EXPECT_FALSE(Logged("s3cret") || Logged(Split(token, '.')[1]));
}

TEST_F(RequesterTest, NoJigsawYetIsNoFailure) {
  for (const int status : {200, 204}) {
    std::string message;
    // Starts filled, so finding it empty shows that the callback ran and delivered nothing. An
    // empty body is no puzzle yet, whereas a body that is not JSON is a failure for this same
    // call.
    std::optional puzzle = DTOPuzzleResponse{};
    Answer(requester->AreaPuzzleRequest(1, Into(message), Into(puzzle)), status);
    EXPECT_EQ(message, "");
    EXPECT_FALSE(puzzle);
  }
}

TEST_F(RequesterTest, ALogoIsStoredAsPngAndNeitherAFailureNorANonPictureReplacesIt) {
  struct Case {
    int status;
    std::string body;
    bool success;
    bool stored;
  };
  // The order matters: the first case stores a real picture, and the later ones must leave that
  // file as it is.
  const Case cases[] = {{200, Platform().painter.Capture({}, {4, 4}), true, true},
                        {200, "<html>", true, false},
                        {200, "", true, false},
                        {404, "", false, true},
                        {0, "", false, true}};
  std::optional<std::string> kept;
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.status << " " << each.body.size());
    // Both start true, so a false can only come from the call. A page instead of a picture is a
    // successful download that was not stored; for a failed one, `stored` is expected to remain
    // true.
    bool success = true;
    bool stored = true;
    Answer(
        requester->DownloadEducationSystemLogo("https://x.test/logo", Into(success), Into(stored)),
        each.status, each.body);
    EXPECT_TRUE(LastRequest().picture);
    EXPECT_THAT(LastRequest().headers, IsEmpty());
    EXPECT_EQ(success, each.success);
    EXPECT_EQ(stored, each.stored);
    // Set in the first round only; later rounds compare the file with it byte for byte.
    if (!kept) kept = Platform().files.Read("EducationSystemLogo.png");
    EXPECT_TRUE(kept && kept->starts_with("\x89PNG"));
    EXPECT_EQ(Platform().files.Read("EducationSystemLogo.png"), kept);
  }
}

TEST_F(RequesterTest, OneCachedBundleServesBothLanguagesUntilTheVersionChanges) {
  ASSERT_TRUE(Download(200, kBundle));
  // No version is stored yet, which gives -1 in the address; the 12 set further down gives v12.
  EXPECT_EQ(LastRequest().url, "https://blob.test/assetbundletarovin-v-1/Windows.vendle");

  Settings().SetString("Language", "en");
  TextAsset activity;
  // The backend answers nothing here, so success means that the texts came from the cache file,
  // now read for English.
  EXPECT_TRUE(Download(0, ""));
  Answer(requester->LoadActivityAssetBundle("07", Into(activity)), 0);
  EXPECT_EQ(InterfaceContentHolder::Instance().GetValue("Hi"), "Hello");
  EXPECT_EQ(activity, "7");

  bool success = false;
  Answer(requester->GetAssetBundleVersion(Into(success)), 500);
  EXPECT_TRUE(success) << "the previous version is used";

  Settings().SetInt("AssetBundleVersion", 12);
  // The file is still there but belongs to the earlier version, so a download is needed and its
  // 404 is a failure.
  EXPECT_FALSE(Download(404, ""));
  EXPECT_EQ(LastRequest().url, "https://blob.test/assetbundletarovin-v12/Windows.vendle");
}

TEST_F(RequesterTest, OnlyAWholeBundleIsCachedAndADamagedOneIsFetchedAgain) {
  // In turn: nothing, no entries, an interface text that is cut off, and one that is a number
  // instead of a string.
  for (const char* body : {"", "{}", R"({"ptbr_interface": "{)", R"({"ptbr_interface": 1})"}) {
    EXPECT_FALSE(Download(200, body)) << body;
    EXPECT_FALSE(Platform().files.Read(ContentBundle::kCacheFile)) << body;
  }

  ASSERT_TRUE(Download(200, kBundle));
  const std::string whole = Platform().files.Read(ContentBundle::kCacheFile).value();
  // An empty file, one cut short by nine bytes, and one with a letter changed. The last keeps its
  // length and form, so only a check over the contents can tell.
  for (const std::string& damaged :
       {std::string(), whole.substr(0, whole.size() - 9), Replace(whole, "Oi", "Ui")}) {
    Platform().files.Write(ContentBundle::kCacheFile, damaged);
    EXPECT_TRUE(Download(200, kBundle));
    // Success alone could have come from the damaged file; the restored contents show that the
    // bundle was fetched and written again.
    EXPECT_EQ(Platform().files.Read(ContentBundle::kCacheFile), whole);
  }
}

}  // namespace
}  // namespace tarovin
