// Every activity document, reply and stored file is damaged in turn. Each case must be harmless, or
// end in a message, and always leave a way on. Usually a sample of the cases is played:
//
//   TAROVIN_DAMAGE=1/1 tarovin_tests --gtest_filter=Damaged.*     all of them
//   TAROVIN_DAMAGE=2/4 ...                                        the second of every four
//   TAROVIN_DAMAGE=1191,1193-1194 ...                             those, as failures number them
//
// A case starts where the one before it left off, so a failure may need a few before it to replay.

#include "monkey/damage.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "core/data_holder.h"
#include "core/director.h"
#include "core/scene_names.h"
#include "framework/activity/loader.h"
#include "monkey/grown_up.h"
#include "monkey/hands.h"
#include "platform/native/disk_files.h"
#include "platform/temporary_folder.h"
#include "scenes/catalogue.h"
#include "session/content_bundle.h"
#include "support/app_test.h"

namespace tarovin {
namespace {

using nlohmann::json;
using platform::HttpReply;
using platform::HttpRequest;
/// The controls to tap one after the other, and the two steps below.
using Route = std::vector<std::string>;

// These two steps are not names of controls: Follow compares them first and runs a whole procedure
// for each.
constexpr const char* kLogIn = "(log in)";
constexpr const char* kSolve = "(solve)";

// Each test calls Sample once, then Case for every damage. Start launches the app with hooks that
// note messages and serve `bundle`; Follow or Visit brings the damage into play, and Case judges
// the outcome from the log and from sawMessage_.
class Damaged : public AppTest {
 protected:
  /// Usually one case in `oneIn` is played.
  void Sample(int oneIn) {
    const char* wanted = std::getenv("TAROVIN_DAMAGE");
    if (wanted && !Contains(wanted, "/")) {
      // A single number is a range whose two ends are the same: "1191,1193-1194" gives (1191,
      // 1191) and (1193, 1194). Once chosen_ has an entry, place_ and stride_ no longer matter.
      for (const std::string& range : Split(wanted, ',')) {
        const auto ends = Split(range, '-');
        chosen_.emplace_back(ParseInt(ends.front()), ParseInt(ends.back()));
      }
      return;
    }
    const auto share = Split(wanted ? wanted : fmt::format("1/{}", oneIn), '/');
    // Counted from zero to match the remainder in Case. "2/4" gives place 1 and stride 4, which
    // plays cases 2, 6, 10 and so on; without the variable the first case of every `oneIn` is
    // played.
    place_ = ParseInt(share.front()) - 1;
    stride_ = ParseInt(share.back());
  }

  /// Plays the case if it is in the sample. `play` may throw.
  void Case(const std::string& name, const std::function<void()>& play) {
    // Skipped cases are counted too, so a case has the same number in every sample and a failure
    // can be asked for by it.
    const int number = ++cases_;
    const auto among = [&](const auto& range) {
      return range.first <= number && number <= range.second;
    };
    if (chosen_.empty() ? (number - 1) % stride_ != place_
                        : std::none_of(chosen_.begin(), chosen_.end(), among)) {
      return;
    }
    const std::string named = fmt::format("case {}: {}", number, name);
    SCOPED_TRACE(named);
    if (std::getenv("TAROVIN_TRACE")) std::cerr << named << '\n';
    sawMessage_ = false;
    try {
      // An exception, such as the Fault for a dead end, fails this case but lets the following
      // ones run.
      play();
    } catch (const std::exception& fault) {
      ADD_FAILURE() << fault.what();
    }
    ++(sawMessage_ ? messages_ : harmless_);
    // The log is emptied as it is read, so that an error is not held against the next case as
    // well. An error line is accepted only if the user saw a message at some time during the case.
    for (const auto& line : std::exchange(app->platform.log, {})) {
      // A jigsaw does without the pieces that it cannot place.
      if (line.level != platform::LogLevel::Error || Contains(line.text, "The jigsaw")) continue;
      EXPECT_TRUE(sawMessage_) << "the user was not told of: " << line.text;
    }
  }

  void TearDown() override {
    std::cout << fmt::format("{} of {} cases: {} with a message, {} without\n",
                             messages_ + harmless_, cases_, messages_, harmless_);
    AppTest::TearDown();
  }

  /// The shipped tables and one activity's documents: a bundle that is quickly read.
  json BundleOf(int number) const {
    json bundle;
    for (const auto& asset : shipped.items()) {
      const std::string& name = asset.key();
      // Activity documents of other numbers are left out. Those of this number stay in every
      // language, since only the end of the name is compared.
      if (!Contains(name, "_Atividade") || name.ends_with("_Atividade" + ActivityDigits(number))) {
        bundle[name] = asset.value();
      }
    }
    return bundle;
  }

  void Start(const std::string& language = "ptbr", platform::HeadlessOptions options = {},
             Entry entry = Entry::Login) {
    Launch(language, std::move(options), entry);
    sawMessage_ = false;
    app->frameSeconds = 0.1;
    // Looked at after each frame and only ever added to, so a message counts even if it is gone
    // again before the case ends.
    app->afterFrame = [this] {
      sawMessage_ |= Scenes().Active() == kActivityFaultScene || Find("ReturnToLoginButton") ||
                     Find("RetryButton") || Find("StoreButton");
    };
    // `bundle` is read when the request arrives, not when the hook is set. A test can therefore
    // change it while the app runs, as Documents does.
    app->platform.intercept = [this](const HttpRequest& request) {
      return request.url.ends_with(".vendle") ? std::optional(HttpReply{200, bundle})
                                              : std::nullopt;
    };
  }

  /// Goes as far as the route can be followed.
  void Follow(const Route& route, const std::string& user = "ana") {
    for (const std::string& step : route) {
      const auto can = [&] {
        if (step == kLogIn) return Scenes().Active() == "Login";
        return step == kSolve ? IsOnBoard() : app->CanTap(step);
      };
      for (int looks = 0; !Director().IsPlaying() || !can(); ++looks) {
        // After 20 waits of half a second, or once a message shows while the step is out of reach,
        // the walk ends without an error. A damaged app need not get to the end of the route; the
        // caller decides what that means.
        if (looks == 20 || sawMessage_) return;
        app->Wait(0.5);
      }
      if (step == kLogIn) {
        // One call makes one move on the login screens, so several may be needed. The loop stops
        // early when the scene "Login" is left.
        for (int i = 0; i < 6 && can(); ++i) StepTowardsLogin(*app, user, server.Password());
      } else if (step == kSolve) {
        app->Wait(2);
        TrySolver(*app, 60);
      } else {
        app->Tap(step);
      }
    }
    // Gives the effects of the last step time to show before the caller judges them.
    app->Wait(3);
  }

  /// Whatever the damage left on the screen must stand being fiddled with. The server is well
  /// again.
  void Fiddle() {
    // Must come first, or the way on would be sought while replies are still being spoiled.
    app->platform.meddle = nullptr;
    FindWayOn(*app);
    // Seeded with the number of the case, so that a replay draws the same numbers.
    Dice dice(cases_);
    Hands hands(*app, dice);
    for (int i = 0; i < 6; ++i) hands.Act();
    FindWayOn(*app);
  }

  /// Opens a loader scene on `bundle`, plays for a while, and leaves.
  void Visit(const ActivityEntry& activity, const std::string& loader) {
    // The number differs from case to case, so no two visits store the same version.
    Settings().SetInt(ContentBundle::kVersionKey, cases_);
    MapDataHolder& chosen = *MapDataHolder::Instance();
    chosen.ResetCurrentData();
    chosen.CurrentArea = chosen.Activities->AreaContent.front();
    // A copy, so that the hits set below do not change the entry in the shared list of activities.
    chosen.CurrentActivity =
        std::make_shared<DTOActivityContent>(*chosen.CurrentArea->ActivityContent.front());
    chosen.CurrentActivity->NecessaryHits = activity.necessaryHits;
    Director().StopGame();
    Scenes().Load(loader);
    app->Step();
    app->WaitFor("the board or a message", [&] { return IsOnBoard() || sawMessage_; });
    app->Wait(IsOnBoard() ? 1.6 : 0);
    if (IsOnBoard()) TrySolver(*app, 8);
    Dice dice(cases_);
    Hands hands(*app, dice);
    // Stops as soon as a gesture leads off the board or the activity is gone, as the hands are
    // meant for the activity only.
    for (int i = 0; i < 8 && IsOnBoard() && Find(kActivityRoot); ++i) hands.Act();

    // Each round clears what is in the way, then tries to pause and to confirm leaving. The taps
    // are conditional because a round may find just one of the buttons, and after 20 rounds the
    // board counts as a trap.
    for (int tries = 0; IsOnBoard() && Find(kActivityRoot); ++tries) {
      if (tries == 20) throw Fault("the board cannot be left");
      FindWayOn(*app);
      for (const char* button : {"PauseButton", "YesButton"}) {
        if (app->CanTap(button)) app->Tap(button);
        app->Wait(0.4);
      }
    }
    if (sawMessage_) FindWayOn(*app);
    app->WaitFor("the board to go", [] { return !IsOnBoard(); });
  }

  const json shipped =
      json::parse(std::ifstream(TAROVIN_SOURCE_DIR "/build/content/content.vendle"));
  // Has to be declared after `shipped`, which BundleOf reads, because members are initialized in
  // the order of their declaration.
  std::string bundle = BundleOf(1).dump();

 private:
  int place_ = 0;
  int stride_ = 1;
  /// The first and last numbers of each run of cases asked for, if any.
  std::vector<std::pair<int, int>> chosen_;
  // Counts the cases met so far, played or not. It is also the number of the current case and the
  // seed of its dice.
  int cases_ = 0;
  int messages_ = 0;
  int harmless_ = 0;
  bool sawMessage_ = false;
};

TEST_F(Damaged, Documents) {
  Sample(101);
  for (const std::string language : {"ptbr", "en"}) {
    // Launching and logging in need a sound bundle, and the last case of the language before left
    // a damaged one here.
    bundle = BundleOf(1).dump();
    Start(language);
    LogIn("ana");
    app->frameSeconds = 0.2;
    for (const ActivityEntry& activity : Catalogue()) {
      const std::string asset = language + "_Atividade" + ActivityDigits(activity.number);
      Route loaders{LoaderScene(activity.number)};
      if (activity.templateName.starts_with("bingo/")) {
        loaders.push_back(LoaderScene(activity.number, /*pupilsCard=*/true));
      }
      for (const Damage& damage : DamagesOf(shipped.at(asset))) {
        for (const std::string& loader : loaders) {
          Case(fmt::format("{} in {}: {}", asset, loader, damage.name), [&] {
            // The bundle holds nothing but the damaged document, as a string inside JSON. This is
            // why a text must not be cut within a character.
            bundle = json{{asset, damage.text()}}.dump();
            Visit(activity, loader);
          });
        }
      }
    }
  }
}

TEST_F(Damaged, Replies) {
  const Route jigsaw{kLogIn, "ExploreButton", "1", "PuzzleButton"};
  const Route play{kLogIn, "ExploreButton", "1", "ActivityCard", kSolve, "ListButton"};
  const auto guide = [](const std::string& kind) {
    return Route{kLogIn, kind + "GuidesButton", "GuideCard", "ActivityCard"};
  };
  struct Row {
    std::string address;  ///< A part of it.
    Route route;
    std::string user = "ana";
  };
  // An address may come twice, with another user or route, since the app can use the reply
  // differently. The name of the case includes the user to tell such rows apart.
  const Row rows[] = {{"/version/platform/", {kLogIn}},
                      {"/version/bundle/", {kLogIn}},
                      {".vendle", {kLogIn, "ExploreButton", "1", "ActivityCard"}},
                      {"/tenants", {"HubLoginButton", kLogIn}},
                      {"/login/", {kLogIn, "ExploreButton"}},
                      {"/login/", {kLogIn, "ClassCard", "TeacherGuidesButton"}, "davi"},
                      {"/loginhub/", {"HubLoginButton", kLogIn}},
                      {"/v1/activities/", {kLogIn, "ExploreButton", "1", "ActivityCard"}},
                      {"/guides/amount/", {kLogIn}},
                      {"/educationsystem/image/", {kLogIn}},
                      {"logo.png", {kLogIn}},
                      {"/guides/?", guide("Teacher"), "carla"},
                      {"/guides/book/", {kLogIn, "BookGuidesButton", "GuideCard"}},
                      {"/guides/ondrel/", guide("Ondrel")},
                      {"/log/", play},
                      {"/log/", play, "carla"},
                      {"/puzzle/", jigsaw}};
  Sample(47);
  // Enough play for a piece of the jigsaw.
  for (int i = 0; i < 2; ++i) {
    Start();
    Follow(play);
  }
  for (const Row& row : rows) {
    const auto walk = [&](const std::function<void(std::string & body)>& change) {
      Start();
      // Captured by copy because the platform keeps this function after `walk` has returned, when
      // a `change` made from a lambda in the call no longer exists.
      app->platform.meddle = [=](const HttpRequest& request, HttpReply& reply) {
        if (Contains(request.url, row.address)) change(reply.body);
        return 0.0;
      };
      Follow(row.route, row.user);
    };
    std::string sound;
    // A first walk without damage records the reply. If the address is asked for more than once,
    // the last body is kept.
    walk([&](std::string& body) { sound = body; });
    ASSERT_FALSE(sound.empty()) << "the route does not lead to " << row.address;

    std::vector<Damage> damages = DamagesOf(sound);
    // Matches both "/login/" and "/loginhub/". Their replies carry a token, whose claims are
    // damaged as well and sent in a reply that has no other field.
    if (Contains(row.address, "/login")) {
      for (const Damage& damage : DamagesOfClaims(json::parse(sound).at("Token"))) {
        damages.push_back({damage.name, [=] { return json{{"Token", damage.text()}}.dump(); }});
      }
    }
    for (const Damage& damage : damages) {
      Case(fmt::format("{} for {}: {}", row.address, row.user, damage.name), [&] {
        walk([damage](std::string& body) { body = damage.text(); });
        Fiddle();
      });
    }
  }
}

TEST_F(Damaged, TokensFromThePage) {
  Sample(17);
  for (const Damage& damage : DamagesOfClaims(server.TokenFor("davi"))) {
    Case("the pupil page: " + damage.name, [&] {
      Start("ptbr", {.pageAddress = "https://school.test/?accessToken=" + damage.text()},
            Entry::PupilPage);
      Fiddle();
    });
  }
  for (const Damage& damage : DamagesOfClaims(server.HandOverFor(1))) {
    Case("the teacher page: " + damage.name, [&] {
      Start("ptbr", {.pageAddress = "https://school.test/"}, Entry::TeacherPage);
      // The token is handed over only after the app has called a function of the page, so the call
      // does not come before the app asks for it.
      app->WaitFor("the app to ask", [&] { return !app->platform.pageFunctionsCalled.empty(); });
      app->platform.Send(platform::PageCall{"TeacherWebGL", "LoadWebGL", damage.text()});
      app->Wait(5);
      // Refused, the app asks the page again.
      if (!app->CanTap("RetryButton")) Fiddle();
    });
  }
}

TEST_F(Damaged, StoredFiles) {
  Sample(13);
  const Route route{kLogIn, "ExploreButton", "1", "ActivityCard"};
  const TemporaryFolder sound;
  Start("ptbr", {.dataDir = sound.Path()});
  Follow({"DirectLoginButton", "RememberToggle"});
  Follow(route);
  // Moves the app off the folder, so that the files stay as they are while they are listed and
  // copied.
  Restart({});

  // Sorted, because a directory is listed in no particular order and the numbers of the cases must
  // not depend on it.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(sound.Path())) {
    names.insert(entry.path().filename());
  }
  ASSERT_EQ(names.size(), 3u) << "the settings, the bundle and the logo";
  for (const std::string& name : names) {
    for (const Damage& damage : DamagesOf(*platform::DiskFiles(sound.Path()).Read(name))) {
      // Declared outside the case because the app still runs on this folder when the case ends.
      // Only the restart below lets go of it, before the folder is removed.
      const TemporaryFolder folder;
      Case(name + ": " + damage.name, [&] {
        std::filesystem::copy(sound.Path(), folder.Path());
        platform::DiskFiles(folder.Path()).Write(name, damage.text());
        Start("", {.dataDir = folder.Path()});
        Follow(route);
        EXPECT_TRUE(IsOnBoard()) << "nothing stored is needed to play";
        Fiddle();
      });
      Restart({});
    }
  }
}

}  // namespace
}  // namespace tarovin
