#include <fstream>
#include <sstream>

#include "core/data_holder.h"
#include "core/director.h"
#include "core/switches.h"
#include "framework/audio/music.h"
#include "scenes/kit/menu_bar.h"
#include "scenes/kit/persistent.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using kit::MenuButton;

class PopupsTest : public SceneTest {
 protected:
  /// A screen with a bar, for a user with or without the right to speech, or for nobody.
  void Open(std::optional<bool> speech = true, const std::string& name = "Test") {
    if (const auto holder = Find("DataHolder")) holder->Destroy();
    app->Step();
    Show(
        [=, this](SceneBuilder& scene) {
          kit::Screen(scene, "Menu");
          kit::AddMusic(scene);
          if (speech) {
            Object& holder = scene.AddToWorld("DataHolder");
            holder.Add<PermissionsDataHolder>().Permissions.HasTTS = *speech;
            holder.Add<LanguagesDataHolder>().Languages = languages;
          }
          kit::MenuBar(scene, palette, buttons);
        },
        name);
  }

  void Press(const std::string& control) {
    app->Tap(control);
    app->Wait(0.3);
  }

  static std::string InterfaceTable(const std::string& language) {
    std::ostringstream table;
    table << std::ifstream(TAROVIN_SOURCE_DIR "/content/text/" + language + "/interface.json")
                 .rdbuf();
    return table.str();
  }

  std::vector<MenuButton> buttons{MenuButton::Pause, MenuButton::Quit, MenuButton::Settings,
                                  MenuButton::Help};
  std::vector<int> languages{1, 2};
  theme::Palette palette = theme::kBrand;
};

TEST_F(PopupsTest, EveryPopupIsTidyInBothLanguages) {
  HelpContentHolder::Instance().Setup(R"({"Test": "Toque na figura. Tap the picture."})");
  for (const std::string language : {"ptbr", "en"}) {
    Settings().SetString("Language", language);
    InterfaceContentHolder::Instance().Setup(InterfaceTable(language));
    const bool english = language == "en";
    palette = english ? theme::AreaPalette(2) : theme::kBrand;
    for (const auto& popup : {std::pair{MenuButton::Pause, "Pause"},
                              {MenuButton::Help, "Help"},
                              {MenuButton::LogOff, "Quit"},
                              {MenuButton::Quit, "Quit"},
                              {MenuButton::Settings, "Settings"}}) {
      buttons = {popup.first};
      Open(english);
      Press(popup.second + std::string("Button"));
      ExpectTidyScreen(fmt::format("popup-{}-{}", static_cast<int>(popup.first), language));
    }
    Open(false);
    Press("SettingsButton");
    Press("SpeechButton");
    ExpectTidyScreen("popup-notice-" + language);
    Settings().Delete("Voice");
  }
}

TEST_F(PopupsTest, ClosingGivesPlayBackAlsoWhenPlayStartedUnderThePopup) {
  Open();
  for (const auto& popup : {std::pair{"PauseButton", "NoButton"},
                            {"HelpButton", "CloseButton"},
                            {"SettingsButton", "CloseButton"}}) {
    for (const bool playStarts : {false, true}) {
      Press(popup.first);
      ASSERT_TRUE(Director().IsPaused()) << popup.first;
      if (playStarts) Director().StartGame();
      Press(popup.second);
      ASSERT_TRUE(Director().IsPlaying()) << popup.first;
      ASSERT_TRUE(app->CanTap(popup.first));
    }
  }
}

TEST_F(PopupsTest, AStoppedGameLocksAPopupAndOutlastsItsClosing) {
  Open();
  Press("SettingsButton");
  Director().StopGame();
  Press("SoundButton");
  Press("CloseButton");
  EXPECT_TRUE(SoundIsOn());

  Director().PauseGame();
  app->Tap("CloseButton");
  Director().StopGame();
  app->Wait(1);
  EXPECT_TRUE(Director().IsStopped());
  Director().PauseGame();
  app->Step();
  EXPECT_TRUE(Director().IsPlaying());
}

TEST_F(PopupsTest, QuitAsksFirstAndTakesOneAnswer) {
  Open();
  Press("QuitButton");
  EXPECT_TRUE(Director().IsPlaying());
  app->Tap("NoButton");
  Press("YesButton");
  EXPECT_FALSE(app->platform.quitRequested);

  Press("QuitButton");
  Press("YesButton");
  EXPECT_TRUE(app->platform.quitRequested);
}

TEST_F(PopupsTest, HelpIsReadAnewAndGivesWayToTheSettingsWhenThereIsNone) {
  Open();
  for (const std::string help : {"First", "Second"}) {
    HelpContentHolder::Instance().Setup(R"({"Test": ")" + help + R"("})");
    Press("HelpButton");
    EXPECT_TRUE(app->Shows(help));
    Press("CloseButton");
  }

  HelpContentHolder::Instance().Setup(R"({"Test": " Texto de Ajuda "})");
  Open();
  EXPECT_FALSE(app->CanTap("HelpButton"));
  EXPECT_NEAR(Find("SettingsButton")->position.x, theme::kBarFarRight.x, 0.01);
}

TEST_F(PopupsTest, SwitchesStartAtTheirFirstValuesAndAreRemembered) {
  Open();
  EXPECT_TRUE(PraiseIsOn());

  const struct {
    const char *button, *key;
    int first;
  } switches[] = {{"MusicButton", "Music", 0},
                  {"SoundButton", "Sound", 1},
                  {"EffectsButton", "Feedback", 1},
                  {"SpeechButton", "Voice", 1}};
  for (const auto& s : switches) {
    EXPECT_EQ(Settings().GetInt(s.key, -1), s.first) << s.key;
    for (const int expected : {1 - s.first, s.first}) {
      Open();
      Press("SettingsButton");
      Press(s.button);
      EXPECT_EQ(Settings().GetInt(s.key), expected) << s.key;
      EXPECT_EQ(Find(s.button)->FindChild("On")->IsActive(), expected == 1) << s.key;
      EXPECT_EQ(Find(s.button)->FindChild("Off")->IsActive(), expected == 0) << s.key;
      EXPECT_EQ(ControleMusicaGlobal::musicManager()->asMusic->IsPlaying(), MusicIsOn());
    }
  }
}

TEST_F(PopupsTest, SpeechNeedsThePermissionAndNobodyLosesItToAnAnonymousScreen) {
  Open(std::nullopt);
  EXPECT_FALSE(VoiceIsOn());
  Open(false, "Login");
  EXPECT_FALSE(VoiceIsOn());
  Open(true);
  EXPECT_TRUE(VoiceIsOn());

  Open(false);
  EXPECT_FALSE(VoiceIsOn());
  Press("SettingsButton");
  Press("SpeechButton");
  EXPECT_EQ(Settings().GetInt("Voice", 1), 0);
  Press("YesButton");
  EXPECT_TRUE(app->CanTap("CloseButton"));
  EXPECT_TRUE(Director().IsPaused());
}

TEST_F(PopupsTest, InAWebPageTheVoiceSwitchOnlyExplainsItselfAndIsNeverLeftOff) {
  Restart({.pageAddress = "http://school.example/"});
  InterfaceContentHolder::Instance().Setup(InterfaceTable("ptbr"));
  Open(false);
  EXPECT_FALSE(VoiceIsOn());
  Open(true);
  Press("SettingsButton");
  Press("SpeechButton");
  EXPECT_TRUE(app->Shows("navegador"));
  EXPECT_TRUE(VoiceIsOn());
  ExpectTidyScreen("popup-notice-web");
}

TEST_F(PopupsTest, OnlyTheUsersLanguagesAreOfferedAndNoneWhereItIsFixed) {
  const struct {
    const char* scene;
    std::vector<int> languages;
    const char *stored, *afterwards;
    bool portuguese, english;
  } cases[] = {{"AreaSelection", {1, 2, 3}, "en", "en", true, true},
               {"AreaSelection", {1}, "en", "ptbr", true, false},
               {"AreaSelection", {2}, "ptbr", "ptbr", false, true},
               {"Cena1_T01", {1, 2}, "en", "en", false, false},
               {"OndrelGuidesSelection", {1}, "en", "en", false, false},
               {"Login", {}, "en", "en", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    languages = c.languages;
    Settings().SetString("Language", c.stored);
    Open(true, c.scene);
    Press("SettingsButton");
    EXPECT_EQ(app->CanTap("PortugueseButton"), c.portuguese);
    EXPECT_EQ(app->CanTap("EnglishButton"), c.english);
    EXPECT_EQ(LanguageCode::Get(), c.afterwards);
    const auto marked = Find(LanguageCode::IsPortuguese() ? "PortugueseButton" : "EnglishButton");
    EXPECT_NEAR(Find("Selection")->position.x, marked->position.x, 0.01);
  }
}

}  // namespace
}  // namespace tarovin
