/*
 * Walks the app as a player does, from login through area, card and loader to the board and end
 * screen, and then breaks that road in various places. Faulty content, a missing activity or a
 * fault in mid-transition must each lead to a screen with a way out. Serve replaces chosen
 * replies, while the fixture's steps such as Enter, OpenArea, TapCard and BackToList must follow
 * the order of the screens. Errors that a test provokes are claimed with ExpectError.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/data_holder.h"
#include "core/director.h"
#include "core/scene_names.h"
#include "core/scenes_transitioner.h"
#include "session/failed_request.h"
#include "framework/activity/end_screen.h"
#include "framework/activity/loader.h"
#include "framework/activity/next_mission.h"
#include "scenes/kit/controls.h"
#include "support/activity_test.h"

namespace tarovin {
namespace {

using nlohmann::json;
using platform::HttpReply;
using platform::HttpRequest;

class ActivityRoad : public ActivityTest {
 protected:
  /// Answers every request whose address contains `part` with `body`.
  void Serve(const std::string& part, const std::string& body) {
    // Copies are captured because the function is used long after Serve has returned. There is one
    // intercept, so a second Serve replaces the first.
    app->platform.intercept = [=](const HttpRequest& request) {
      return Contains(request.url, part) ? std::optional(HttpReply{200, body}) : std::nullopt;
    };
  }

  static int LitStars() {
    int lit = 0;
    for (Object& slot : FindFirst<GameFinalizer>()->stars->Children())
      lit += slot.Child(0).IsActive();
    return lit;
  }
};

TEST_F(ActivityRoad, TheStarsOfTheEndScreenAreThenOnTheCard) {
  Enter("ana");
  OpenArea(1);
  TapCard(1);
  app->Until("Inicio1_T01");
  ExpectTidyScreen("loader");
  app->Until("Cena1_T01");
  app->Wait(1);
  Solve();
  EXPECT_EQ(LitStars(), 2);
  BackToList();
  // The star count must also have reached the shared map data, from which it can be read once the
  // end screen has gone.
  EXPECT_EQ(MapDataHolder::Instance()->CurrentActivity->Star, 2);
}

TEST_F(ActivityRoad, TheEndScreenCopesWithAnyReplyAndTakesOneExit) {
  struct Case {
    const char* reply;
    int stars;
    std::optional<float> bar;
  };
  // Stars are held to 0 to 3, so 99 gives 3 and -1 gives 0. The bar is hidden when the maximum is
  // 0 and when no points were gained; with a piece won it shows 1 of 10 as 0.1, although the
  // points before were 8.
  const Case cases[] = {
      {R"({"Star": 99, "AttPoints": {"Points": 5, "MaxPoints": 0}})", 3, std::nullopt},
      {R"({"Star": -1, "AttPoints": {"PreviousPoints": 9, "Points": 9, "MaxPoints": 9}})", 0,
       std::nullopt},
      {R"({"Star": 1, "AttPoints": {"WonPiece": true, "PreviousPoints": 8, "Points": 1, "MaxPoints": 10}})",
       1, 0.1f}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.reply);
    Enter("ana");
    OpenActivity(1);
    Serve("/log/", test.reply);
    Solve();
    app->Wait(1);
    EXPECT_EQ(LitStars(), test.stars);
    const Renderer& bar = *FindFirst<GameFinalizer>()->puzzleBarFiller;
    EXPECT_EQ(bar.Owner().IsActive() ? std::optional(bar.fillAmount) : std::nullopt, test.bar);

    app->Tap("ListButton");
    // Taps the place of the second exit straight after the first was taken. Ending on the activity
    // list shows that the second tap did not count.
    app->Tap(Driver::ScreenPointOf(*Find("JigsawButton")));
    app->Until(ActivityListScene(1));
  }
}

TEST_F(ActivityRoad, ContentThatCannotBePlayedEndsInAMessageAndNoResult) {
  const json shipped =
      json::parse(std::ifstream(TAROVIN_SOURCE_DIR "/build/content/content.vendle"));
  const auto patched = [&](const char* path, const json& value) {
    // The bundle holds each document as a string of JSON, so it is parsed a second time here. A
    // fresh copy is patched on each call, and a path to a missing member creates it.
    json document = json::parse(shipped.at("ptbr_Atividade01").get<std::string>());
    document[json::json_pointer(path)] = value;
    return document.dump();
  };
  // A count and a value make an array of that many copies: 40 missions here, 8 in the next line.
  const json tooManyMissions(40, {{"pergunta", ""}, {"Respostas", json::array()}});
  const json noAnswers(8, {{"pergunta", ""}, {"Respostas", json::array()}});

  struct Case {
    std::optional<std::string> document;
    int necessaryHits;
    const char* error;
  };
  // Carries a member that the app does not know. The two cases that use it whole fail for their
  // number of hits, so the extra member is no fault in itself.
  const std::string sound = patched("/unknown", 1);
  const Case cases[] = {{std::nullopt, 5, "could not be fetched"},
                        {sound.substr(0, 99), 5, "not a JSON object"},
                        {patched("/Rounds", json::array()), 5, "no round 1"},
                        {patched("/Rounds/0/tempoEspera", "soon"), 5, "not a whole number"},
                        {patched("/Rounds/0/Missoes/2/Respostas", 7), 5, "\"Respostas\""},
                        {patched("/Rounds/0/Missoes", tooManyMissions), 5, "has pictures for 8"},
                        {patched("/Rounds/0/Missoes", noAnswers), 5, "Cena1_T01"},
                        {sound, 0, "cannot need 0 hits"},
                        {sound, 9, "there are 8 missions"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.error);
    json bundle = shipped;
    // The shipped document is taken out first, so a case without one leaves the bundle lacking it.
    bundle.erase("ptbr_Atividade01");
    if (test.document) bundle["ptbr_Atividade01"] = *test.document;
    Launch();
    Serve(".vendle", bundle.dump());
    LogIn("ana");
    OpenArea(1);
    // The number of hits belongs to the activity list, not to the document. It is changed once the
    // area has loaded its list and before the card is tapped.
    MapDataHolder::Instance()->CurrentArea->ActivityContent.front()->NecessaryHits =
        test.necessaryHits;

    TapCard(1);
    app->Until(kActivityFaultScene);
    ExpectError(test.error);
    ExpectTidyScreen("activity-fault");
    BackToList();
  }
  // Checked after all nine cases, on the results the server has gathered: none may have sent one.
  EXPECT_THAT(server.Results(), testing::IsEmpty());
}

TEST_F(ActivityRoad, AnActivityThatTheAppLacksEndsInTheSameMessage) {
  Enter("ana", "en");
  OpenArea(1);
  MapDataHolder::Instance()->CurrentArea->ActivityContent.front()->ActivityNumber = 999;
  TapCard(1);
  app->Until(kActivityFaultScene);
  ExpectError("Inicio1_T999");
  ExpectTidyScreen("activity-fault-en");
  BackToList();
}

TEST_F(ActivityRoad, AFaultScreenIsNotLeftForAScreenThatWasOnItsWay) {
  Enter("ana");
  OpenActivity(1);
  // A transition whose caller outlives the board, and one that the failed-request popup leads.
  for (const bool toLogin : {false, true}) {
    SCOPED_TRACE(toLogin);
    if (toLogin) {
      ShowFailedRequest();
      app->Wait(0.5);
      app->Tap("ReturnToLoginButton");
      app->Wait(0.3);
    } else {
      // Launched on the mask canvas, so the transition goes on when the board's own objects are
      // gone.
      ScenesTransitioner::OnMaskCanvas()->Launch(ScenesTransitioner::LoadScene("AreaSelection"));
      app->Wait(0.2);
    }
    // Reported while the transition is still under way. The two seconds that follow give the old
    // transition time to finish, which would show if it could still replace the screen.
    app->engine.Report("the board broke");
    ExpectError("the board broke");
    app->Wait(2);
    EXPECT_EQ(Scenes().Active(), toLogin ? "Login" : kActivityFaultScene);
    // The login has no activity list to go back to, so this has to be the last round.
    if (toLogin) break;
    BackToList();
    OpenCard(1);
  }
}

TEST_F(ActivityRoad, AFaultOnAnyOtherScreenEndsInTheWayBackToTheLogin) {
  Enter("ana");
  // Takes the place of the real builder, so that the next screen fails while it is being built.
  Scenes().Register("AreaSelection", [](SceneBuilder&) { throw Fault("half built"); });
  app->Tap("ExploreButton");
  app->Wait(4);
  ExpectError("half built");
  app->Tap("ReturnToLoginButton");
  app->Until("Login");
}

using StartPanel = SceneTest;

TEST_F(StartPanel, ItsButtonStartsPlayAndTakesItAway) {
  Show([](SceneBuilder& scene) {
    Object& table = scene.Add("Table");
    Button& button = kit::IconButton(table, "Start", "play", {}, theme::kGo);
    auto& start = button.Owner().Add<ManagerStartGame>();
    start.table = table;
    button.onClick.Add(start, &ManagerStartGame::StartGame);
  });
  // Play is paused first, so that UntilPlaying can succeed only through the button.
  Director().PauseGame();
  app->Tap("Start");
  app->UntilPlaying();
  EXPECT_FALSE(Find("Table"));
}

}  // namespace
}  // namespace tarovin
