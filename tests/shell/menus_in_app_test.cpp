/*
 * Plays pop-ups, speech, log-off and changes of language in the whole app. `Press` leaves a pop-up
 * time to open or close, and `LeaveActivity` goes out through the pause dialog. Pop-ups pause the
 * game through the director, and some stop the clock as well. The language that the Ondrel guides
 * replace is kept by an object that outlives their scenes, until the main menu or the login gives
 * it back.
 */
#include "core/data_holder.h"
#include "core/director.h"
#include "core/scene_names.h"
#include "core/switches.h"
#include "engine/renderer.h"
#include "framework/audio/music.h"
#include "session/content_bundle.h"
#include "shell/language/ondrel_language.h"
#include "support/activity_test.h"

namespace tarovin {
namespace {

using testing::IsEmpty;

class MenusInAppTest : public ActivityTest {
 protected:
  void Press(const std::string& control) {
    app->Tap(control);
    app->Wait(0.3);
  }

  void LeaveActivity(const std::string& destination) {
    Press("PauseButton");
    app->Tap("YesButton");
    app->Until(destination);
  }

  /// The stored code, which the text tables must agree with.
  static std::string Language() {
    // The title "Help" means that the English texts are loaded. If the code says "en" while the
    // texts are Portuguese, the result is "mixed", which equals neither code.
    const bool english = InterfaceContentHolder::Instance().GetValue("HelpTitle") == "Help";
    return LanguageCode::Get() == (english ? "en" : "ptbr") ? LanguageCode::Get() : "mixed";
  }
};

TEST_F(MenusInAppTest, EachPopupLeavesAnActivityAsItWas) {
  Enter("ana");
  OpenActivity(1);
  // The help pauses the game but leaves the clock running; the other two stop it.
  const struct {
    const char *opener, *closer;
    float timeScale;
  } popups[] = {{"PauseButton", "NoButton", 0},
                {"HelpButton", "CloseButton", 1},
                {"SettingsButton", "CloseButton", 0}};
  for (const auto& popup : popups) {
    SCOPED_TRACE(popup.opener);
    Press(popup.opener);
    app->Wait(2);
    EXPECT_TRUE(Director().IsPaused());
    EXPECT_EQ(Clock().scale, popup.timeScale);
    ExpectTidyScreen(std::string("activity-") + popup.opener);

    Press(popup.closer);
    EXPECT_TRUE(Director().IsPlaying());
    EXPECT_EQ(Clock().scale, 1);
    EXPECT_NEAR(Find(popup.opener)->scale.x, 1, 0.001);
  }

  const Tally tally = Solve();
  ASSERT_EQ(server.Results().size(), 1u);
  EXPECT_EQ(server.Results()[0].hits, tally.hits);
  // Pause and settings each stay open for over two seconds and make up the 4. The help, with its
  // running clock, adds nothing, or the sum would be at least 6.
  EXPECT_EQ(server.Results()[0].pausedTime, 4);
}

TEST_F(MenusInAppTest, LeavingAnActivityPostsOneResultAndReturnsToItsList) {
  Enter("ana");
  OpenActivity(1);
  Press("PauseButton");
  EXPECT_THAT(app->platform.played, testing::Contains("Narration/Pause"));
  // The point is taken beforehand, since the button may be gone after the first tap. The second
  // tap must not post another result.
  const Vec2 yes = Driver::ScreenPointOf(*Find("YesButton"));
  app->Tap(yes);
  app->Tap(yes);
  app->Until(ActivityListScene(1));

  EXPECT_EQ(server.Results().size(), 1u);
  EXPECT_FALSE(Find(kActivityRoot));
}

TEST_F(MenusInAppTest, SpeechEndsWithTheHelpAndWithItsSwitch) {
  Enter("ana");
  OpenActivity(1);
  Press("HelpButton");
  // The help speaks by itself at first. Silence is awaited so that the speech checked next comes
  // from the button.
  app->WaitFor("silence", [] { return !Platform().speech.IsBusy(); });
  Press("ReadAloudButton");
  EXPECT_TRUE(Platform().speech.IsBusy());
  Press("CloseButton");
  EXPECT_FALSE(Platform().speech.IsBusy());

  Press("VoiceButton");
  Press("SettingsButton");
  for (const bool on : {false, true}) {
    Press("SpeechButton");
    // Holds after both presses: switching off ends the speech, and switching on again does not
    // resume it.
    EXPECT_FALSE(Platform().speech.IsBusy());
    for (const char* part : {"FieldTextTTS", "VoiceButton"}) {
      EXPECT_EQ(Require<Renderer>(part)->color, on ? kWhite : kClear) << part;
    }
  }
}

TEST_F(MenusInAppTest, AUserWithoutThePermissionIsNeverSpokenTo) {
  Enter("bia");
  OpenActivity(1);
  Solve();
  EXPECT_THAT(app->platform.spoken, IsEmpty());
}

TEST_F(MenusInAppTest, TheTeachersPageIsSilentAndOpensALeftActivityAfresh) {
  Launch("ptbr", {.pageAddress = "http://school.example/teacher.html"}, Entry::TeacherPage);
  // The activity is handed over only after the app has called the page.
  app->WaitFor("the page's turn", [&] { return !app->platform.pageFunctionsCalled.empty(); });
  app->platform.Send(platform::PageCall{"TeacherWebGL", "LoadWebGL", server.HandOverFor(1)});
  app->Until("Cena1_T01");
  app->Wait(2);
  EXPECT_THAT(app->platform.spoken, IsEmpty());
  // The voice setting is on or unset, so the silence does not come from it.
  EXPECT_EQ(Settings().GetInt("Voice", 1), 1);

  const Ref<Object> firstRun = Find(kActivityRoot);
  LeaveActivity("Cena1_T01");
  // The scene has the same name as before, so the emptied reference is what shows that the
  // activity was built anew.
  EXPECT_FALSE(firstRun);
  EXPECT_TRUE(Find(kActivityRoot));
}

TEST_F(MenusInAppTest, LoggingOffForgetsTheUser) {
  Enter("ana");
  for (const char* key : {"SaveUser", "Username", "HubSchoolName"}) Settings().SetString(key, "x");
  const auto music = ControleMusicaGlobal::musicManager();
  Press("QuitButton");
  app->Tap("YesButton");
  app->Until("Login");

  EXPECT_FALSE(Settings().Has("UserToken"));
  EXPECT_FALSE(Settings().Has("Username"));
  EXPECT_TRUE(Settings().Has("HubSchoolName"));
  EXPECT_FALSE(MapDataHolder::Instance()->Activities);
  EXPECT_FALSE(music);

  EXPECT_FALSE(VoiceIsOn());
  LogIn("sam");
  EXPECT_TRUE(VoiceIsOn());
}

TEST_F(MenusInAppTest, TheLanguageChangesAtOnceOnEveryText) {
  Enter("ana");
  Press("SettingsButton");
  const auto logged = app->platform.log.size();
  Press("PortugueseButton");
  EXPECT_EQ(app->platform.log.size(), logged) << "the language in use is not fetched again";

  Press("EnglishButton");
  EXPECT_TRUE(Director().IsPaused());
  EXPECT_TRUE(app->Shows("Settings"));
  Press("CloseButton");
  EXPECT_EQ(Language(), "en");
  EXPECT_TRUE(app->Shows(InterfaceContentHolder::Instance().GetValue("MainMenuTitle")));
  Press("HelpButton");
  ExpectTidyScreen("main-menu-help");
}

TEST_F(MenusInAppTest, ALanguageThatCannotBeFetchedLeadsBackToTheLogin) {
  Enter("ana");
  Press("SettingsButton");
  // With the cached bundle gone the language has to be requested, and the reply set next makes
  // every request fail.
  Platform().files.Remove(ContentBundle::kCacheFile);
  app->platform.intercept = [](const auto&) { return platform::HttpReply{.status = 500}; };
  Press("EnglishButton");
  EXPECT_FALSE(app->CanTap("CloseButton"));
  app->Tap(*app->Controls().back().object);
  app->Until("Login");
}

TEST_F(MenusInAppTest, TheOndrelGuidesRunInEnglishAndGiveTheLanguageBack) {
  Enter("ana");
  app->Tap("OndrelGuidesButton");
  app->Until("OndrelGuidesSelection");
  EXPECT_THAT(app->platform.played, testing::Contains("Narration/OndrelGuides"));
  TapInRow([](const Object& control) { return control.name.starts_with("GuideCard"); });
  app->Until("OndrelGuideActivitySelection");
  const auto activities = MapDataHolder::Instance()->CurrentGuide->ActivityContent;

  OpenCard(activities.front()->ActivityNumber);
  EXPECT_EQ(Language(), "en");
  Solve();
  BackToList();
  // Takes the second activity, or the first again if there is no other, as 1 % 1 is 0. The first
  // run ends by solving and this one by leaving, and both keep English.
  OpenCard(At(activities, 1 % Count(activities))->ActivityNumber);
  EXPECT_EQ(Language(), "en");
  LeaveActivity("OndrelGuideActivitySelection");
  EXPECT_EQ(Language(), "en");

  app->Tap("HomeButton");
  app->Until("PostLoginSelection");
  EXPECT_EQ(Language(), "ptbr");
  EXPECT_TRUE(app->Shows(InterfaceContentHolder::Instance().GetValue("MainMenuTitle")));
  EXPECT_FALSE(Find("PreviousLanguageHolder"));
}

TEST_F(MenusInAppTest, TheOndrelDownloadOutlivesTheMainMenuAndLoginRestoresToo) {
  Enter("ana");
  // The scene changes right after the click, so the main menu goes while its download may still be
  // running.
  FindFirst<OndrelLanguageController>()->OnClick();
  Scenes().Load("OndrelGuidesSelection");
  app->Wait(2);
  EXPECT_EQ(Language(), "en");

  Director().StopGame();
  // Reaches the login without passing the main menu, so the language has to be given back here as
  // well.
  Scenes().Load("Login");
  app->Until("Login");
  EXPECT_EQ(Language(), "ptbr");
  EXPECT_FALSE(Find("PreviousLanguageHolder"));
}

}  // namespace
}  // namespace tarovin
