/*
 * Checks where openers, menu buttons and the end of an activity lead, on scenes that differ in
 * little but their names. The constructor registers one builder under "*" and opens a first scene;
 * the tests then tap and read which scene is active. The way back depends on the area, guide and
 * activity in the data holder, which the tests set themselves.
 */
#include "core/data_holder.h"
#include "core/director.h"
#include "core/event_list.h"
#include "engine/audio_source.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/menu_bar.h"
#include "scenes/kit/persistent.h"
#include "scenes/screens.h"
#include "shell/scene_opener.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using kit::MenuButton;

/// Every scene is the same: a bar, and two openers "A" and "B" of the scenes of those names.
class NavigationTest : public SceneTest {
 protected:
  NavigationTest() {
    RegisterActivityMenus();
    Scenes().Register("*", [this](SceneBuilder& scene) {
      kit::AddMask(scene);
      kit::AddDataHolder(scene);
      kit::MenuBar(scene, theme::kBrand,
                   {MenuButton::Back, MenuButton::Home, MenuButton::Puzzle, MenuButton::Settings});
      AddOpener(scene, "A", {-200, 0});
      AddOpener(scene, "B", {200, 0});
    });
    Open("AreaSelection");
  }

  void AddOpener(SceneBuilder& scene, const std::string& name, Vec2 at) {
    Object& object = scene.Add(name, at, {200, 200});
    kit::AddClick(object, "Narration/Explore");
    auto& opener = object.Add<SceneOpener>();
    opener.sceneName = name;
    opener.onOpen.Add(opener, [this, name] { chosen += name; });
    object.Add<Button>().onClick.Add(opener, &SceneOpener::CallScene);
  }

  void Open(const std::string& scene) {
    Director().StopGame();
    Scenes().Load(scene);
    app->Until(scene);
  }

  // The names of the openers that went through, in order. It belongs to the test and not to a
  // scene, so it adds up across scene changes.
  std::string chosen;
};

TEST_F(NavigationTest, OfQuickTapsTheFirstDecidesTheSceneAndTheChoice) {
  // The first tap on "A" decides. The later one must not add the choice twice, and the bar's
  // buttons must not break in.
  for (const char* control : {"A", "B", "A", "HomeButton", "SettingsButton"}) app->Tap(control);
  app->Until("A");
  EXPECT_EQ(chosen, "A");

  app->Tap("B");
  app->Until("B");
  EXPECT_EQ(chosen, "AB");
}

TEST_F(NavigationTest, AnOpenerWaitsForItsClipOnly) {
  // The narration needs "Feedback" on and Portuguese; otherwise the click plays if "Sound" is on,
  // and with both off there is no clip.
  const struct {
    int narration, sound;
    const char* language;
    const char* clip;
  } cases[] = {{1, 0, "ptbr", "Narration/Explore"},
               {1, 1, "en", "Effects/click"},
               {0, 1, "ptbr", "Effects/click"},
               {0, 0, "ptbr", ""}};
  for (const auto& c : cases) {
    Settings().SetInt("Feedback", c.narration);
    Settings().SetInt("Sound", c.sound);
    Settings().SetString("Language", c.language);
    app->Tap("A");
    const AudioClip clip = Require<AudioSource>("A")->clip;
    EXPECT_EQ(clip.path, c.clip);
    // With a clip the scene change waits for it and the game still runs; without one the game is
    // stopped at once.
    EXPECT_EQ(Director().IsStopped(), !clip);
    app->Wait(3);
  }
}

TEST_F(NavigationTest, AnInterruptedPressLeavesNoDeadScreen) {
  app->Tap("A");
  // Switched off in the middle of its press, "A" must not keep the other controls blocked.
  Find("A")->SetActive(false);
  app->Step();

  app->Tap("B");
  // Stopping the game during the press must not lose it: "B" still opens after the restart.
  Director().StopGame();
  app->Wait(2);
  Director().StartGame();
  app->Until("B");
}

TEST_F(NavigationTest, EachButtonLeadsToItsScreen) {
  MapDataHolder::Instance()->CurrentArea = std::make_shared<DTOAreaContent>(DTOAreaContent{3});
  // The way back from a puzzle follows the current area, not the scene: with area 3 the Dorinas
  // puzzle leads to the Oradios list. "Elsewhere" has no way back, so the scene stays.
  const struct {
    const char *from, *button, *to;
  } cases[] = {{"BamfosActivitySelection", "BackButton", "AreaSelection"},
               {"DorinasJigsawPuzzleBuilder", "BackButton", "OradiosActivitySelection"},
               {"BookGuideActivitySelection", "BackButton", "BookGuidesSelection"},
               {"OndrelGuidesSelection", "BackButton", "PostLoginSelection"},
               {"Elsewhere", "BackButton", "Elsewhere"},
               {"Elsewhere", "HomeButton", "PostLoginSelection"},
               {"OradiosActivitySelection", "PuzzleButton", "OradiosJigsawPuzzleBuilder"}};
  for (const auto& c : cases) {
    Open(c.from);
    app->Tap(c.button);
    app->UntilPlaying();
    EXPECT_EQ(Scenes().Active(), c.to) << c.button << " on " << c.from;
  }
}

TEST_F(NavigationTest, OnlyATeacherWithClassesGoesBackFromTheMainMenu) {
  const auto backAfterAPopup = [&] {
    Open("PostLoginSelection");
    // Stands for a pop-up that shuts the bar and opens it again, which must not enable a back
    // button that was off before.
    Events().DisableMenu.Raise();
    EXPECT_FALSE(app->CanTap("HomeButton"));
    Events().EnableMenu.Raise();
    return app->CanTap("BackButton");
  };
  EXPECT_FALSE(backAfterAPopup());

  // Sits on the data holder, which outlives the scene, so it still counts when the menu is opened
  // again.
  Find("DataHolder")->Add<TeacherClassesDataHolder>();
  ASSERT_TRUE(backAfterAPopup());
  app->Tap("BackButton");
  app->Until("TeacherClassSelection");
}

TEST_F(NavigationTest, LeavingAnActivityReturnsToWhereItWasChosen) {
  const auto destination = [&] {
    Scenes().Load("BackLoader");
    app->Wait(5);
    return Scenes().Active();
  };
  MapDataHolder& holder = *MapDataHolder::Instance();
  // The holder fills up step by step, and each addition outranks the last: an activity alone leads
  // to its loader, with 7 written as "07", then the area decides, then the guide by its type.
  holder.CurrentActivity = std::make_shared<DTOActivityContent>(DTOActivityContent{70, 7});
  EXPECT_EQ(destination(), "Inicio1_T07");

  holder.CurrentArea = std::make_shared<DTOAreaContent>(DTOAreaContent{2});
  EXPECT_EQ(destination(), "TubizsActivitySelection");

  holder.CurrentGuide = std::make_shared<DTOGuideContent>();
  for (const auto& guide : {std::pair{GuideTypeEnum::Teacher, "TeacherGuideActivitySelection"},
                            std::pair{GuideTypeEnum::Book, "BookGuideActivitySelection"},
                            std::pair{GuideTypeEnum::Ondrel, "OndrelGuideActivitySelection"}}) {
    holder.CurrentGuideType = guide.first;
    EXPECT_EQ(destination(), guide.second);
  }
}

}  // namespace
}  // namespace tarovin
