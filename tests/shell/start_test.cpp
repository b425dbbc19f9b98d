#include "core/data_holder.h"
#include "core/director.h"
#include "core/language.h"
#include "core/scene_names.h"
#include "session/failed_request.h"
#include "session/scripted_backend.h"
#include "session/token.h"
#include "support/app_test.h"

namespace tarovin {
namespace {

using testing::ElementsAre;

class StartTest : public AppTest {
 protected:
  /// Gives that reply to every request whose address contains `part`.
  void Override(const std::string& part, int status, const std::string& body = "") {
    app->platform.intercept = [=](const platform::HttpRequest& request) {
      return Contains(request.url, part) ? std::optional(platform::HttpReply{status, body})
                                         : std::nullopt;
    };
  }

  void WaitForButton(const std::string& name) {
    app->WaitFor(name, [&] { return app->CanTap(name); });
  }
};

TEST_F(StartTest, TheIntroPlaysToItsEndOrToATouchAndLeadsToTheLogin) {
  for (const std::string language : {"ptbr", "en"}) {
    Launch(language);
    app->Wait(2);
    EXPECT_THAT(app->platform.played, testing::Contains("HandheldSplash.mp4"));
    EXPECT_FALSE(Find("LoadingCircle"));
    language == "en" ? app->Tap(Vec2{10, 10}) : app->Wait(1.1);
    EXPECT_FALSE(Platform().video.IsPlaying());
    EXPECT_TRUE(Find("LoadingCircle"));
    EXPECT_TRUE(app->Shows(language == "en" ? "VERSION 2.0.06" : "VERSÃO 2.0.06"));
    ExpectTidyScreen("start-" + language);

    app->Until("Login");
    EXPECT_NE(ErrorMessagesContentHolder::Instance().GetValue("defaultMessage"), "####");
  }
}

TEST_F(StartTest, AFailureOffersARetryOfWhichTwoQuickPressesMakeOne) {
  for (const auto& [failing, language] : {std::pair{"/platform/", "ptbr"}, {".vendle", "en"}}) {
    Launch(language);
    Override(failing, 200, "<html>");
    WaitForButton("RetryButton");
    EXPECT_FALSE(Find("LoadingCircle"));
    ExpectTidyScreen(std::string("retry-") + language);

    app->platform.intercept = nullptr;
    app->platform.requests.clear();
    app->Tap("RetryButton");
    app->Tap("RetryButton");
    app->Until("Login");
    EXPECT_EQ(app->platform.requests.size(), 3u);
  }
}

TEST_F(StartTest, AGatewaysComplaintIsNotKeptAsTheContent) {
  Launch();
  Override(".vendle", 200, R"({"Message": "Try again later"})");
  WaitForButton("RetryButton");
  app->platform.intercept = nullptr;
  app->Tap("RetryButton");
  app->Until("Login");
  EXPECT_FALSE(app->Shows("####"));
}

TEST_F(StartTest, ALostConnectionAtAnyMomentOnlyDelaysTheLogin) {
  for (const double moment : {0.0, 0.3, 3.3, 3.55, 3.58, 3.6, 3.62, 3.9}) {
    SCOPED_TRACE(moment);
    Launch();
    app->Wait(moment);
    app->platform.SetNetwork(false);
    app->Wait(4);
    app->platform.SetNetwork(true);
    app->Tap("TryAgainButton");
    app->Wait(3);
    if (app->CanTap("RetryButton")) app->Tap("RetryButton");
    app->Until("Login");
  }
}

TEST_F(StartTest, OnlyMaintenanceAndACompulsoryNewerVersionCloseTheGate) {
  for (const char* open : {R"({"Version": 1, "Required": true})", R"({"Version": 2007})",
                           R"({"Version": 2006, "Required": true})"}) {
    Launch();
    Override("/platform/", 200, open);
    app->Until("Login");
  }

  Launch("en");
  Configuration::Current().androidStore = "https://store.test/tarovin";
  Override("/platform/", 200, R"({"Version": 2007, "Required": true, "Message":
      "{\"Ptbr\": {}, \"En\": {\"Message\": \"Get the new one\", \"ButtonLabel\": \"Store\"}}"})");
  WaitForButton("StoreButton");
  EXPECT_TRUE(app->Shows("Get the new one") && app->Shows("Store"));
  ExpectTidyScreen("update-en");
  app->Tap("StoreButton");
  app->Wait(3);
  EXPECT_THAT(app->platform.openedAddresses, ElementsAre("https://store.test/tarovin"));
  EXPECT_FALSE(app->platform.quitRequested);
  EXPECT_EQ(Scenes().Active(), kStartScene);

  Launch("ptbr");
  Override("/platform/", 200, R"({"Version": 0, "Message": "unreadable"})");
  WaitForButton("StoreButton");
  EXPECT_TRUE(app->Shows("manutenção"));
  ExpectTidyScreen("maintenance-ptbr");
  app->Tap("StoreButton");
  EXPECT_TRUE(app->platform.quitRequested);
}

class WebEntryTest : public StartTest {
 protected:
  void OpenPupilPage(const std::string& query) {
    Launch("ptbr", {.pageAddress = "https://school.test/play" + query}, Entry::PupilPage);
  }

  void HandOver(const std::string& text) {
    app->WaitFor("the app to ask", [&] { return !app->platform.pageFunctionsCalled.empty(); });
    EXPECT_THAT(std::exchange(app->platform.pageFunctionsCalled, {}), ElementsAre("ChamaJson"));
    app->platform.Send(platform::PageCall{"TeacherWebGL", "LoadWebGL", text});
  }
};

TEST_F(WebEntryTest, APupilsTokenLeadsStraightToTheMainMenuAndLeavesTheAddress) {
  const std::string token = server.TokenFor("ana");
  OpenPupilPage("?a=1&accessToken=" + Replace(token, ".", "%2e") + "#top");
  app->Until("PostLoginSelection");

  EXPECT_EQ(Platform().page->Address(), "https://school.test/play?a=1#top");
  EXPECT_EQ(StoredToken(), token);
  EXPECT_TRUE(Director().IsStudent());
  EXPECT_TRUE(MapDataHolder::Instance()->Activities);
  EXPECT_FALSE(UserPermissions().HasTTS);
  EXPECT_TRUE(Contains(app->platform.requests.at(2).url, "/WebGL.vendle"));
}

TEST_F(WebEntryTest, ATeachersTokenLeadsOnByItsClasses) {
  OpenPupilPage("?accessToken=" + server.TokenFor("carla"));
  app->Until("PostLoginSelection");
  EXPECT_TRUE(Settings().Has("ClassId"));

  OpenPupilPage("?accessToken=" + server.TokenFor("davi"));
  app->Until("TeacherClassSelection");
}

TEST_F(WebEntryTest, WithoutAUsableTokenThePupilPageShowsTheLogin) {
  for (const char* query : {"", "?accessToken=", "?accessToken=a.b%2.%", "?accessToken=a.e30.c"}) {
    OpenPupilPage(query);
    app->Until("Login");
    EXPECT_FALSE(Settings().Has("UserToken")) << query;
    EXPECT_FALSE(Contains(Platform().page->Address(), "accessToken")) << query;
  }
  OpenPupilPage("?accessToken=" + server.TokenFor("ana") + "forged");
  app->Until("Login");
}

TEST_F(WebEntryTest, TheTeacherPageIsAskedAgainUntilItsHandOverOpensAnActivity) {
  Launch("ptbr", {.pageAddress = "https://school.test/teacher"}, Entry::TeacherPage);
  Scenes().Register(LoaderScene(9), [](SceneBuilder&) {});
  StoreToken("an.earlier.user");

  for (const std::string& bad :
       {std::string(), std::string("a.!.c"), TokenOf(R"({"Token": "x"})")}) {
    HandOver(bad);
    WaitForButton("RetryButton");
    app->Tap("RetryButton");
  }
  HandOver(TokenOf(R"({"ActivityContent": {"ActivityId": 5, "ActivityNumber": 9}, "Token": "t"})"));
  app->Until("Inicio1_T09");

  EXPECT_EQ(StoredToken(), "t");
  EXPECT_EQ(MapDataHolder::Instance()->CurrentGuideType, GuideTypeEnum::None);
  EXPECT_EQ(MapDataHolder::Instance()->CurrentActivity->ActivityId, 5);
  EXPECT_FALSE(UserPermissions().HasTTS);
}

TEST_F(WebEntryTest, LeavingTheTeachersActivityPostsItsResultAndOpensItAfresh) {
  Launch("ptbr", {.pageAddress = "https://school.test/teacher"}, Entry::TeacherPage);
  const auto leave = [&] {
    app->Until("Cena1_T01");
    app->Tap("PauseButton");
    app->Wait(1);
    app->Tap("YesButton");
    app->Wait(1);
  };
  HandOver(server.HandOverFor(1));
  leave();
  ASSERT_EQ(server.Results().size(), 1u);
  EXPECT_EQ(server.Results()[0].username, "carla");

  // However late the popup is answered, the screens on the way to the activity take no harm.
  for (const double late : {0.0, 0.2, 0.4, 0.6, 10.0}) {
    Launch("ptbr", {.pageAddress = "https://school.test/teacher"}, Entry::TeacherPage);
    app->frameSeconds = 0.2;
    HandOver(server.HandOverFor(1));
    Override("/log/", 500);
    leave();
    app->Wait(late);
    app->Tap("ReturnToLoginButton");
    LogIn("carla");
    app->Until("PostLoginSelection");
    EXPECT_FALSE(Find(kActivityRoot));
  }
}

TEST_F(WebEntryTest, TheReturnToTheLoginWhileAnActivityLoadsBuildsNoHalfOfIt) {
  // Until the board has opened: the popup, and then the loader's own transition, are in between.
  for (double late = 0; late < 1.6; late += 0.1) {
    SCOPED_TRACE(late);
    Launch("ptbr", {.pageAddress = "https://school.test/teacher"}, Entry::TeacherPage);
    app->frameSeconds = 0.1;
    HandOver(server.HandOverFor(1));
    app->WaitFor("the loader", [] { return Scenes().Active() == LoaderScene(1); });
    ShowFailedRequest();
    app->Wait(late);
    app->Tap("ReturnToLoginButton");
    app->Until("Login");
    app->Wait(1);
    EXPECT_EQ(Scenes().Active(), "Login");
    EXPECT_FALSE(Find(kActivityRoot));
  }
}

}  // namespace
}  // namespace tarovin
