/*
 * Drives the login scene of a launched app through its buttons, fields and keys, then checks the
 * scene reached, the text shown, the stored settings and the requests sent. Most tests launch the
 * app, open the direct form, fill it and submit, and a login that succeeds ends in
 * PostLoginSelection. A reply given to Answer stands in for the server's own reply to the address
 * named with it, so one step of the login can fail while the others work.
 */
#include "core/data_holder.h"
#include "core/language.h"
#include "engine/input.h"
#include "platform/temporary_folder.h"
#include "session/content_bundle.h"
#include "support/login_fixture.h"

namespace tarovin {
namespace {

using LoginTest = LoginFixture;

TEST_F(LoginTest, APupilGoesFromLaunchToTheMainMenuInEitherLanguage) {
  for (const std::string language : {"ptbr", "en"}) {
    Launch(language);
    app->Until("Login");
    ExpectTidyScreen("welcome-" + language);
    OpenDirectForm();
    Fill("ANA", "wrong");
    Go("LoginButton", "LoginButton");
    EXPECT_FALSE(Require<Text>("ErrorLabel")->text.empty());
    ExpectTidyScreen("direct-login-" + language);

    // Only the password is replaced, so the login that follows succeeds with the user name still
    // in capitals.
    Require<InputField>("PasswordField")->SetText(server.Password());
    app->Tap("LoginButton");
    app->Until("PostLoginSelection");
    ExpectTidyScreen("main-menu-" + language);
    EXPECT_TRUE(Director().IsStudent());
    EXPECT_TRUE(MapDataHolder::Instance()->Activities);
    EXPECT_EQ(LanguageCode::Get(), language);
    // The remember toggle was not touched, so the password may be neither in the settings nor in
    // the log.
    EXPECT_FALSE(Settings().Has("Password"));
    EXPECT_FALSE(Logged(server.Password()));
  }
}

TEST_F(LoginTest, EveryBadReplyEndsInAMessageAndLeavesNoLoginBehind) {
  Launch();
  OpenDirectForm();
  Fill("ana", server.Password());

  const std::string general = "ALGO DEU ERRADO";
  const struct {
    const char* what;
    platform::HttpReply reply;
    std::string shown;
    // The two version cases name another call because the version is asked for before any
    // credentials go out.
    const char* call = "authentication/";
  } cases[] = {
      {"no version", {500}, general, "version/platform"},
      {"a version that is not JSON", {200, "<html>"}, general, "version/platform"},
      {"a refused connection", {0, "", "Connection refused"}, general},
      {"a time-out", {0, "", "Timeout was reached"}, general},
      {"400", {400, R"({"Message": "Senha inválida"})"}, "SENHA INVÁLIDA"},
      {"400 without a message", {400, "{}"}, general},
      {"401", {401, R"({"Message": "Not for the user"})"}, general},
      {"500", {500, "Stack trace"}, general},
      {"an empty body", {200, ""}, general},
      {"cut-off JSON", {200, R"({"Token": "a.b)"}, general},
      {"wrongly typed JSON", {200, R"({"Token": [1]})"}, general},
      {"a token of one part", {200, R"({"Token": "abc"})"}, general},
      {"too few permissions",
       TokenOf(R"({"Role": "Student", "Permissions": [true], "Idioms": "[2]", "SerieId": 1})"),
       general},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.what);
    Answer(bad.call, bad.reply);
    // Cases share an address, so the count before the press is the baseline; exactly one more
    // request shows that a failure is not retried.
    const int before = Requests(bad.call);
    Go("LoginButton", "LoginButton");
    EXPECT_EQ(Requests(bad.call), before + 1);
    EXPECT_TRUE(app->Shows(bad.shown));
    // The case with too few permissions carries a readable SerieId of 1, yet nothing of it may be
    // kept: a reply has to pass as a whole before any part is stored.
    EXPECT_FALSE(Settings().Has("UserToken") || Settings().Has("SerieId"));
    EXPECT_FALSE(Director().IsStudent() || UserPermissions().HasExplore);
  }

  // The activities are requested after authentication has succeeded. A 401 here shows the server's
  // words in capitals, while a 401 from authentication gave the general text.
  Answer("activities/", {401, R"({"Message": "Sessão expirada"})"});
  Go("LoginButton", "LoginButton");
  EXPECT_TRUE(app->Shows("SESSÃO EXPIRADA"));

  // With the server's own replies back, one tap on the same filled form completes the login, so
  // the failures above left it usable.
  app->platform.intercept = nullptr;
  app->Tap("LoginButton");
  app->Until("PostLoginSelection");
}

TEST_F(LoginTest, MaintenanceStopsALoginAtTheUpdateScreen) {
  Launch("en");
  OpenDirectForm();
  Fill("ana", server.Password());
  // The Message is itself JSON inside a string, keyed by language; the app runs in English, so the
  // text under En is shown.
  Answer("version/platform",
         {200, R"({"Version": 0, "Message": "{\"En\": {\"Message\": \"Back at noon\"}}"})"});
  app->Tap("LoginButton");
  // No scene change is expected, so a fixed second gives a stray authentication request time to
  // appear before the count is checked.
  app->Wait(1);
  ExpectTidyScreen("login-maintenance");
  EXPECT_TRUE(app->Shows("Back at noon"));
  EXPECT_FALSE(app->CanTap("LoginButton"));
  EXPECT_EQ(Requests("authentication/"), 0);
}

TEST_F(LoginTest, AUserWithOneLanguageGetsItUnlessItsTextsCannotBeFetched) {
  Enter("sam", "ptbr");
  EXPECT_TRUE(app->Shows("What should we do today?"));

  Launch("ptbr");
  app->Until("Login");
  // The cached bundle holds the texts of both languages, so it must go as well; otherwise English
  // would load from the file although the download fails.
  Platform().files.Remove(ContentBundle::kCacheFile);
  Answer(".vendle", {500});
  LogIn("sam");
  EXPECT_EQ(LanguageCode::Get(), "ptbr");
  EXPECT_TRUE(app->Shows("O que vamos fazer hoje?"));
}

TEST_F(LoginTest, RememberMeKeepsTheCredentialsThatWereUsed) {
  // Each launch below uses this folder, which is what carries the settings from one run to the
  // next.
  const TemporaryFolder folder;
  Launch("ptbr", {.dataDir = folder.Path()});
  OpenDirectForm();
  app->Tap("RememberToggle");
  Fill("Ana", server.Password());
  app->Tap("LoginButton");
  app->Until("PostLoginSelection");
  EXPECT_NE(Settings().GetString("Password"), server.Password());

  Launch("ptbr", {.dataDir = folder.Path()});
  OpenDirectForm();
  EXPECT_EQ(Field("UsernameField"), "ana");
  EXPECT_EQ(Field("PasswordField"), server.Password());

  // A stored value that cannot be decoded reads as an empty password, while the user name is still
  // filled in.
  Settings().SetString("Password", "not Base64!");
  Launch("ptbr", {.dataDir = folder.Path()});
  OpenDirectForm();
  EXPECT_EQ(Field("UsernameField"), "ana");
  EXPECT_EQ(Field("PasswordField"), "");

  // The toggle comes up switched on after a remembered login, so one tap switches it off and
  // clears all three keys without a login.
  app->Tap("RememberToggle");
  for (const char* key : {"SaveUser", "Username", "Password"}) EXPECT_FALSE(Settings().Has(key));
  // Leaves no app running on the temporary folder when it goes out of scope.
  Restart({});
}

TEST_F(LoginTest, TabGoesRoundTheFormAndEnterLogsInOnce) {
  Launch();
  OpenDirectForm();
  Fill("ana", "");
  // With the password empty, Enter sends no login but moves on to the password field, where the
  // typed text then lands. The single request counted at the end covers this press too.
  app->Key("Enter");
  EXPECT_TRUE(Director().IsPlaying());
  app->Type(server.Password());

  const auto afterTab = [&](bool shift) {
    app->Key("Tab", shift);
    return Input::Current().Selected()->Owner().name;
  };
  for (const char* next : {"RememberToggle", "LoginButton", "UsernameField"}) {
    EXPECT_EQ(afterTab(false), next);
  }
  EXPECT_EQ(afterTab(true), "LoginButton");
  ExpectTidyScreen("login-focus");

  app->Key("Enter");
  // The second Enter arrives while the first login is under way and must not start another.
  app->Key("Enter");
  app->Until("PostLoginSelection");
  EXPECT_EQ(Requests("authentication/"), 1);

  // The web player takes both keys on a phone too, whose keyboard sends its Go key as Enter.
  Launch("ptbr", {.handheld = true});
  OpenDirectForm();
  Fill("ana", server.Password());
  EXPECT_EQ(afterTab(false), "RememberToggle");
  // Enter logs in even with the toggle selected.
  app->Key("Enter");
  app->Until("PostLoginSelection");
}

TEST_F(LoginTest, ALoginOutlastsALostConnection) {
  Launch();
  OpenDirectForm();
  Fill("ana", server.Password());
  app->Tap("LoginButton");
  // The connection drops right after the tap, so the login is cut off midway; the form keeps its
  // contents, and a plain tap suffices after the retry.
  app->platform.SetNetwork(false);
  app->Wait(1);
  app->platform.SetNetwork(true);
  Go("TryAgainButton", "LoginButton");
  app->Tap("LoginButton");
  app->Until("PostLoginSelection");
}

TEST_F(LoginTest, BackReturnsToTheFirstPanelAndEmptiesTheForm) {
  Launch();
  OpenDirectForm();
  Fill("ana", "wrong");
  Go("LoginButton", "LoginButton");
  Go("BackButton", "DirectLoginButton");
  EXPECT_FALSE(app->CanTap("BackButton") || app->CanTap("LoginButton"));

  OpenDirectForm();
  EXPECT_EQ(Field("UsernameField") + Field("PasswordField"), "");
  EXPECT_EQ(Require<Text>("ErrorLabel")->text, "");
}

}  // namespace
}  // namespace tarovin
