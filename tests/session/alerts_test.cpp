/*
 * Plays the two alerts, the lost connection and the failed request, against a scripted app and
 * checks that each leaves the game as it should. The helpers take the app into an alert and out
 * again: `LoseConnection` ends with the director stopped, and `Reconnect` and `ReturnToLogin` need
 * their alert to be on screen. The tests raise the alerts at rest, with the clock halted, in the
 * middle of a change of scenes and one on top of the other. Afterwards they compare the director's
 * state, the clock, the menu and the stored settings.
 */
#include "core/data_holder.h"
#include "core/director.h"
#include "core/event_list.h"
#include "core/scene_names.h"
#include "core/scenes_transitioner.h"
#include "session/failed_request.h"
#include "session/scripted_backend.h"
#include "session/token.h"

namespace tarovin {
namespace {

class AlertsTest : public ScriptedBackendTest {
 protected:
  void LoseConnection() {
    app->platform.SetNetwork(false);
    app->Wait(3);
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(app->CanTap("TryAgainButton"));
    ASSERT_TRUE(Director().IsStopped());
  }

  // The network comes back before the tap, because it is the new attempt that closes the panel.
  void Reconnect() {
    app->platform.SetNetwork(true);
    app->Tap("TryAgainButton");
    app->WaitFor(
        "the panel to go", [] { return !Find("ConnectionLostPanel"); }, 1);
  }

  void ReturnToLogin() {
    app->Tap("ReturnToLoginButton");
    app->Until("Login");
    EXPECT_FALSE(Find("FailedRequestPopup"));
  }
};

TEST_F(AlertsTest, BothAlertsReadWellWithoutAnyTable) {
  for (const std::string language : {"ptbr", "en"}) {
    Settings().SetString("Language", language);
    ShowFailedRequest();
    app->Wait(0.5);
    ExpectTidyScreen("failed-request-" + language);
    ReturnToLogin();

    LoseConnection();
    ExpectTidyScreen("connection-lost-" + language);
    // The network is still down. The button is out of reach during the attempt and has to come
    // back after it, since `Reconnect` taps it again.
    app->Tap("TryAgainButton");
    app->Wait(0.3);
    EXPECT_FALSE(app->CanTap("TryAgainButton"));
    ExpectTidyScreen("connecting-" + language);
    app->Wait(0.5);
    Reconnect();
  }
  LoseConnection();
  app->Tap("QuitAppButton");
  EXPECT_TRUE(app->platform.quitRequested);
}

TEST_F(AlertsTest, TheReturnToLoginForgetsTheUserAlsoWhileTimeStandsStill) {
  // Only the presence of these keys matters, not their value.
  for (const char* key : {"SaveHubUser", "HubPassword", "Password", "HubSchoolName"}) {
    Settings().SetString(key, "1");
  }
  StoreToken("a.b.c");
  MapDataHolder::Instance()->Activities.emplace();
  NewObject(kActivityRoot).KeepThroughLoads();
  // With the scale at 0, a popup or a change of scenes that waited on game time would never move
  // on.
  Clock().scale = 0;

  ShowFailedRequest();
  // Starting the game under the open popup must not set it in motion.
  Director().StartGame();
  app->Step();
  EXPECT_TRUE(Director().IsPaused()) << "nothing plays under the popup";
  ReturnToLogin();

  EXPECT_EQ(Clock().scale, 1);
  for (const char* key : {"SaveHubUser", "HubPassword", "Password", "UserToken"}) {
    EXPECT_FALSE(Settings().Has(key)) << key;
  }
  // The school's name is no credential and outlives the return, unlike the keys above.
  EXPECT_TRUE(Settings().Has("HubSchoolName"));
  EXPECT_FALSE(MapDataHolder::Instance()->Activities);
  EXPECT_FALSE(Find(kActivityRoot));
}

TEST_F(AlertsTest, TheReturnToLoginWorksFromAScreenThatNeverFinishesLoading) {
  Scenes().Register("Slow",
                    [](SceneBuilder&) { ScenesTransitioner::OnMaskCanvas()->haveToUnload = true; });
  requester->Launch(ScenesTransitioner::LoadScene("Slow"));
  app->Wait(0.2);
  ShowFailedRequest();
  app->Wait(2);
  // Two seconds on, the director is still stopped, which shows that the load really hangs.
  ASSERT_TRUE(Director().IsStopped());
  ReturnToLogin();
}

TEST_F(AlertsTest, TheReturnToLoginOverrulesAScreenOnItsWayThatWouldNeverFinishLoading) {
  int built = 0;
  Scenes().Register("Slow", [&built](SceneBuilder&) {
    ++built;
    ScenesTransitioner::OnMaskCanvas()->haveToUnload = true;
  });
  // These delays place the tap before, during and after the load of the new scene. At 0.4 either
  // outcome is accepted, so the count is checked only below that.
  for (const double late : {0.0, 0.2, 0.3, 0.4, 0.5, 0.7}) {
    SCOPED_TRACE(late);
    built = 0;
    requester->Launch(ScenesTransitioner::LoadScene("Slow"));
    ShowFailedRequest();
    app->Wait(late);
    ReturnToLogin();
    EXPECT_FALSE(Find("Cover"));
    // Before its load the screen that was on its way is dropped, not built and then replaced.
    if (late < 0.4) EXPECT_EQ(built, 0);
  }
}

TEST_F(AlertsTest, ALossAtAnyMomentOfATransitionStillEndsOnTheNewScreen) {
  for (double moment = 0; moment < 1.3; moment += 0.1) {
    SCOPED_TRACE(moment);
    // A name of its own for each round, so that arriving cannot be confused with the scene of the
    // round before.
    const std::string scene = fmt::format("Scene {}", moment);
    Scenes().Register(scene, [](SceneBuilder&) {});
    requester->Launch(ScenesTransitioner::LoadScene(scene));
    app->Wait(moment);
    LoseConnection();
    Reconnect();
    app->Until(scene);
  }
}

TEST_F(AlertsTest, ALossLeavesAPopupOrAFeedbackExactlyAsItWas) {
  bool menuEnabled = true;
  Events().EnableMenu.Add(*requester, [&] { menuEnabled = true; });
  Events().DisableMenu.Add(*requester, [&] { menuEnabled = false; });

  LoseConnection();
  EXPECT_FALSE(menuEnabled);
  Reconnect();
  EXPECT_TRUE(menuEnabled);
  EXPECT_TRUE(Director().IsPlaying());

  // Starts from a paused game with a disabled menu, once with the clock halted and once with it
  // running, and expects all of it back unchanged.
  for (const float scale : {0.0f, 1.0f}) {
    Director().PauseGame();
    Events().DisableMenu.Raise();
    Clock().scale = scale;
    const double before = Clock().now;
    LoseConnection();
    Reconnect();
    // `LoseConnection` alone waits 3, so game time has to stand still during the loss even at
    // scale 1.
    EXPECT_NEAR(Clock().now, before, 0.02);
    EXPECT_EQ(Clock().scale, scale);
    EXPECT_TRUE(Director().IsPaused());
    // The state to resume to must still be Play and not one that the loss brought in.
    EXPECT_EQ(Director().PreviousGameState, GameState::Play);
    EXPECT_FALSE(menuEnabled);
  }
}

TEST_F(AlertsTest, ARequestThatFailsWithTheConnectionIsReportedOnceItIsBack) {
  LoseConnection();
  ShowFailedRequest();
  app->Step();
  // The connection alert goes first: the popup stays out of reach until the reconnect, and then
  // the game is paused instead of stopped.
  EXPECT_TRUE(Director().IsStopped());
  EXPECT_FALSE(app->CanTap("ReturnToLoginButton"));
  Reconnect();
  EXPECT_TRUE(Director().IsPaused());
  ReturnToLogin();
}

}  // namespace
}  // namespace tarovin
