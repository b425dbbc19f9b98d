// A seeded monkey plays the whole app. The seed decides who plays, where, in what weather, and
// every gesture, so it replays a failure. To play other seeds, and to see every step of them:
//
//   TAROVIN_MONKEY=FIRST-LAST:ACTIONS[,...] [TAROVIN_TRACE=1] tarovin_tests --gtest_filter=Monkey.*

#include <cstdlib>
#include <deque>
#include <iostream>
#include <set>

#include "core/director.h"
#include "core/scene_names.h"
#include "monkey/grown_up.h"
#include "monkey/hands.h"
#include "monkey/weather.h"
#include "scenes/catalogue.h"
#include "support/app_test.h"

namespace tarovin {
namespace {

/// A small sample, and seeds that once found a race: the last three opened a popup in the frame in
/// which a memory game put up its end screen.
constexpr const char* kUsualSeeds =
    "1-12:250,2464:1000,2869:1000,2980:1000,9643:1000,20061:5000,20095:5000";
constexpr const char* kUsers[] = {"ana", "carla", "sam", "davi", "bia"};
constexpr Entry kEntries[] = {Entry::Login, Entry::PupilPage, Entry::Login, Entry::TeacherPage};
constexpr Weather::Climate kClimates[] = {Weather::Climate::Fair, Weather::Climate::Stormy,
                                          Weather::Climate::Foul};
constexpr Vec2 kSizes[] = {{1280, 720}, {1024, 768}, {844, 390}};
constexpr double kFrameSeconds[] = {1.0 / 30, 1.0 / 15, 0.1, 0.1, 0.2, 0.2};
constexpr std::size_t kStepsRemembered = 40;

/// What all the seeds of a run came to.
struct Census {
  std::set<std::string> scenes;
  std::set<std::string> unseen;
  int actions = 0;
  int results = 0;
  int waysOn = 0;
};

/// One seed's play, on a server of its own. Where the app quits, it is started again.
class Romp : public AppTest {
 public:
  Romp(int seed, Census& census) : seed_(seed), dice_(seed), census_(census) {}

  /// Throws a `Fault` at the first thing that is wrong.
  void Play(int actions) {
    while (actions > 0) {
      Start();
      Hands hands(*app, dice_);
      Weather weather(*app, dice_, kClimates[seed_ % Count(kClimates)],
                      [this](const std::string& what) { Note(what); });
      for (; actions > 0 && !HasEnded(); --actions, ++census_.actions) {
        weather.Turn();
        Note(hands.Act());
        Linger();
        if (actions == 1 || dice_.OneIn(25)) Help(weather);
        Inspect(weather.HasDamagedAReply());
      }
    }
    ListScenes();
  }

  std::string LastSteps() const { return Join({steps_.begin(), steps_.end()}, "\n"); }

 private:
  void TestBody() override {}

  Entry EntryOfSeed() const { return kEntries[seed_ % Count(kEntries)]; }

  void Start() {
    const Entry entry = EntryOfSeed();
    user_ = kUsers[seed_ % Count(kUsers)];
    platform::HeadlessOptions options{
        dice_.Pick(kSizes), static_cast<std::uint64_t>(dice_.Below(1 << 30)), dice_.OneIn(3)};
    if (entry != Entry::Login) {
      options.pageAddress = "https://school.test/?accessToken=" + server.TokenFor(user_);
    }
    Launch(dice_.OneIn(2) ? "ptbr" : "en", options, entry);
    app->frameSeconds = dice_.Pick(kFrameSeconds);
    app->afterFrame = [this] { Watch(); };
    Note(fmt::format("start as {}, {:.2f} s a frame", user_, app->frameSeconds));
  }

  bool HasEnded() {
    // The teacher's page holds one activity, so it is loaded anew for another.
    if (EntryOfSeed() == Entry::TeacherPage && dice_.OneIn(100)) return true;
    return app->platform.quitRequested || (Find("StoreButton") && dice_.OneIn(8));
  }

  /// Keeps the records after every frame, and plays the teacher's page.
  void Watch() {
    if (scene_ != Scenes().Active()) {
      scene_ = Scenes().Active();
      census_.scenes.insert(scene_);
      Note("-- " + scene_);
      if (scene_.starts_with("Inicio1_")) resultsOfRun_ = 0;
    }
    for (const auto& request : std::exchange(app->platform.requests, {})) {
      if (!request.url.ends_with("/log/")) continue;
      ++census_.results;
      secondResult_ |= ++resultsOfRun_ > 1;
    }
    if (!std::exchange(app->platform.pageFunctionsCalled, {}).empty()) {
      app->platform.Send(platform::PageCall{"TeacherWebGL", "LoadWebGL",
                                            server.HandOverFor(dice_.Pick(Catalogue()).number)});
    }
  }

  /// Between two gestures: mostly no time at all, and now and then someone who knows the way.
  void Linger() {
    if (dice_.OneIn(Director().IsPlaying() ? 6 : 2)) app->Wait(dice_.UpTo(1.5f));
    if (scene_ == "Login" && dice_.OneIn(3)) {
      Note("a step towards the login");
      StepTowardsLogin(*app, user_, server.Password());
    } else if (scene_.starts_with("Cena1_T") && Director().IsPlaying() && dice_.OneIn(40)) {
      Note("the solver: " + TrySolver(*app, dice_.OneIn(3) ? dice_.UpTo(10) : 90));
    }
  }

  void Help(Weather& weather) {
    Note("a grown-up looks for a way on");
    weather.Calm();
    FindWayOn(*app);
    ++census_.waysOn;
  }

  void Inspect(bool damaged) {
    if (secondResult_) throw Fault("one run posted a second result");
    app->platform.spoken.clear();
    app->platform.played.clear();
    for (const auto& line : std::exchange(app->platform.log, {})) {
      if (line.level != platform::LogLevel::Error) continue;
      // An activity that cannot be played, and a piece that does not fit, are logged by design.
      const bool ofContent = line.text.starts_with("Inicio1_") || line.text.starts_with("Cena1_") ||
                             line.text.starts_with("The jigsaw");
      if (!damaged || !ofContent) throw Fault("logged: {}", line.text);
      Note("logged: " + line.text);
    }
  }

  void ListScenes() {
    auto& all = census_.unseen;
    all = {"Login", "TeacherClassSelection", "PostLoginSelection", "AreaSelection", "BackLoader"};
    for (const std::string kind : {"Teacher", "Book", "Ondrel"}) {
      all.insert({kind + "GuidesSelection", kind + "GuideActivitySelection"});
    }
    for (int area = 1; area <= kAreaCount; ++area) {
      all.insert({ActivityListScene(area), JigsawScene(area)});
    }
    for (const ActivityEntry& activity : Catalogue()) {
      const std::string digits = ActivityDigits(activity.number);
      all.insert("Cena1_T" + digits);
      if (activity.templateName.starts_with("bingo/")) all.insert("Cena1_" + digits);
    }
    std::erase_if(all, [&](const std::string& scene) { return census_.scenes.contains(scene); });
  }

  void Note(const std::string& what) {
    static const bool traces = std::getenv("TAROVIN_TRACE");
    steps_.push_back(fmt::format("{:8.2f} {}", Clock().realNow, what));
    if (traces) std::cerr << steps_.back() << '\n';
    if (steps_.size() > kStepsRemembered) steps_.pop_front();
  }

  int seed_;
  Dice dice_;
  Census& census_;
  std::string user_;
  std::string scene_;
  std::deque<std::string> steps_;
  int resultsOfRun_ = 0;
  bool secondResult_ = false;
};

TEST(Monkey, NeverGetsStuck) {
  const char* wanted = std::getenv("TAROVIN_MONKEY");
  Census census;
  for (const std::string& part : Split(wanted ? wanted : kUsualSeeds, ',')) {
    const auto plan = Split(part, ':');
    const auto seeds = Split(plan.front(), '-');
    const int actions = ParseInt(At(plan, 1));
    for (int seed = ParseInt(seeds.front()); seed <= ParseInt(seeds.back()); ++seed) {
      // Said beforehand, since a crash leaves no chance to.
      std::cout << fmt::format("TAROVIN_MONKEY={}:{}", seed, actions) << std::endl;
      Romp romp(seed, census);
      try {
        romp.Play(actions);
      } catch (const std::exception& fault) {
        ADD_FAILURE() << "Seed " << seed << ": " << fault.what() << "\n" << romp.LastSteps();
      }
    }
  }
  std::cout << fmt::format("{} actions, {} results, {} ways on, {} scenes. Never seen: {}\n",
                           census.actions, census.results, census.waysOn, census.scenes.size(),
                           Join({census.unseen.begin(), census.unseen.end()}, " "));
}

}  // namespace
}  // namespace tarovin
