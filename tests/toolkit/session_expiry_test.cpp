/*
 * Covers the end of a login session and the text tables of the curriculum. An expired or valid
 * token is simulated by storing a date around the current clock, and an error message is followed
 * across a scene change until it is shown. The last test loads two separate tables and makes sure
 * that neither a bad load nor the other table disturbs their entries.
 */
#include "toolkit/session_expiry.h"

#include "session/scripted_backend.h"
#include "toolkit/curriculum_texts.h"

namespace tarovin {
namespace {

using SessionExpiryTest = ScriptedBackendTest;

TEST_F(SessionExpiryTest, ATokenIsGoodUntilItsStoredDate) {
  auto& refresher = NewObject("Refresher").Add<TeacherTokenRefresher>();
  for (const int secondsAhead : {-60, 60}) {
    Settings().SetInt("TeacherTokenExpirationDate",
                      static_cast<int>(Platform().clock.UtcSeconds()) + secondsAhead);
    bool good = false;
    // The result is read straight after Launch without a step, so the check has to finish within
    // the launch itself.
    refresher.Launch(refresher.VerifyToken(Into(good)));
    EXPECT_EQ(good, secondsAhead > 0);
  }
}

TEST_F(SessionExpiryTest, TheReasonIsShownOnTheLoginScene) {
  Scenes().Register("TeacherLogin", [](SceneBuilder& scene) {
    kit::Label(scene.Stage(), "ErrorLabel", {}, {900, 100});
  });
  Scenes().Register("MainMenu", [](SceneBuilder& scene) {
    // Here the text is a hidden child of the label object, unlike on the login scene, so showing
    // the message also means switching it on.
    kit::Label(scene.Add("ErrorLabel"), "Text", {}, {900, 100}).Owner().SetActive(false);
  });

  NewObject("Refresher").Add<TeacherTokenRefresher>().CallSessionError("sessão expirada");
  app->Until("TeacherLogin");
  EXPECT_TRUE(app->Shows("SESSÃO EXPIRADA"));
  EXPECT_FALSE(Find("ErrorCaller"));

  NewObject("ErrorCaller").Add<StudentSessionErrorCaller>().Message = "log in again";
  app->Until("MainMenu");
  EXPECT_TRUE(app->Shows("LOG IN AGAIN"));
}

using CurriculumTextsTest = SceneTest;

TEST_F(CurriculumTextsTest, EachTableKeepsItsOwnTextsThroughAFailedLoad) {
  LearningObjectives::Instance().SetupLearningObjectives(R"({"7": "Count to ten"})");
  ActivityDescriptors::Instance().SetupDescriptors(R"({"M1": "Numbers"})");
  // "M1" is no numeric key, so this load fails as a whole, and the entry for 7 from the first load
  // must remain. A descriptor that is not there reads as "####".
  LearningObjectives::Instance().SetupLearningObjectives(R"({"M1": "Not a number"})");

  EXPECT_EQ(LearningObjectives::Instance().GetValue(7), "Count to ten");
  EXPECT_EQ(ActivityDescriptors::Instance().GetValue("M1"), "Numbers");
  EXPECT_EQ(ActivityDescriptors::Instance().GetValue("7"), "####");
}

}  // namespace
}  // namespace tarovin
