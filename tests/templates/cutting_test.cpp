/*
 * Plays the cutting activities through a simulated app: a deal builds a board, simulated time lets
 * the answers fly, and pointer events swipe at them, after which hits, misses and the objects left
 * in the scene are checked. CuttingTest deals two kinds of board, numbered answers and named
 * targets, and awaits a flyer by its text. The pool held by LOManager is shared with the running
 * board, so some tests idle its mission list first to leave a single flyer in play. One test
 * drives the pool alone, without a board.
 */
#include <chrono>
#include <map>

#include "core/director.h"
#include "engine/camera.h"
#include "engine/physics.h"
#include "scenes/kit/activity_frame.h"
#include "support/activity_test.h"
#include "support/swipes.h"
#include "templates/other/cutting/flying_object.h"
#include "templates/other/cutting/managers.h"
#include "templates/other/cutting/object_pool.h"
#include "templates/other/cutting/spawners.h"

namespace tarovin {
namespace {

using Phase = platform::PointerEvent::Phase;

class CuttingTest : public BoardTest {
 protected:
  /// Two missions whose only right answer is the last.
  void DealAnswers(int count = 5, const std::string& question = "") {
    Missao mission{.pergunta = question};
    // With the default count the answers read 1 to 5 and 5 is right, so awaiting "5" gives a hit
    // and awaiting "1" a miss.
    for (int i = 1; i <= count; ++i) mission.respostas.push_back({std::to_string(i), i == count});
    Deal({mission, mission}, BuildActivity, *ActivityNumbered(55));
  }

  // The question names the targets to cut, parted by slashes, in an order that need not be that of
  // the answers. "Uva/Maçã" asks for the second answer first, which lets a test tell the two
  // orders apart.
  void DealTargets(const std::string& question) {
    const Missao mission{.pergunta = question,
                         .respostasSprites = std::vector(3, ItemSprite("banana")),
                         .respostas = {{"Maçã"}, {"Uva"}, {"Nabo"}}};
    Deal({mission, mission}, BuildActivity, *ActivityNumbered(56));
  }

  Ref<Object> Await(const std::string& text) {
    return AwaitFlyer(*app, [&](const Respostas& answer) { return answer.resposta == text; });
  }
};

TEST_F(CuttingTest, AFastSwipeCutsWithAMouseAndWithAFinger) {
  for (const bool handheld : {false, true}) {
    // A new app for each kind of pointer, since one hit is expected in both passes and a count
    // carried over would make it two.
    Restart({.handheld = handheld});
    DealAnswers();
    Slash(*app, *Await("5"));
    EXPECT_EQ(Play::Hits(), 1) << handheld;
    EXPECT_EQ(Count(FindAll<NinjaObjectEngine>()), 2) << "only its halves fly on";

    app->Wait(2.9);
    EXPECT_FALSE(Find("Half(Clone)") || Find("Splash(Clone)"));
  }
}

TEST_F(CuttingTest, NothingIsCutOutsideASwipeFromTheBoard) {
  Restart({.handheld = true});
  DealAnswers();
  const Ref<Object> flyer = Await("5");
  // The flyer's place is read again at each call, so the points follow it while it moves.
  const auto beside = [&](float x) { return Driver::ScreenPointOf(*flyer) + Vec2{x, 0}; };

  // The taps lie 240 pixels apart with the flyer between them: a blade that joined one press to
  // the next would cut it.
  app->Tap(beside(-120));
  app->Tap(beside(120));
  EXPECT_EQ(Play::Hits(), 0) << "two taps are no swipe";

  app->Drag({4, 4}, beside(0), 0.05);
  EXPECT_EQ(Play::Hits(), 0) << "it began on the bar";

  app->Point(Phase::Down, beside(-120));
  // A second pointer goes down far from the flyer before the first one moves across it, so the
  // move must count for nothing.
  app->platform.Send(platform::PointerEvent{Phase::Down, {640, 700}, 1, true});
  app->Point(Phase::Move, beside(0));
  app->Step();
  EXPECT_EQ(Play::Hits(), 0) << "two fingers are down";

  // The first finger is still held, so lifting the second is enough for the cut to come without a
  // new press.
  app->platform.Send(platform::PointerEvent{Phase::Up, {640, 700}, 1, true});
  app->Wait(0.05);
  EXPECT_EQ(Play::Hits(), 1);
}

TEST_F(CuttingTest, TheBladeIgnoresWhatCarriesNoAnswerAndSweepsNothingAfterAPause) {
  DealAnswers();
  const Ref<Object> flyer = Await("1");
  app->Point(Phase::Down, Driver::ScreenPointOf(*flyer));
  app->Step();
  // Asserted, as the rest of the test compares with exactly this one miss.
  ASSERT_EQ(Play::Misses(), 1);

  // Still held, on the cutting area and among the halves; then an answer is put in its way.
  const Vec2 from = Find("Blade")->position;
  // The sweep goes to the other side at the same height. From x = 2 it ends at -8, and the answer
  // is later put at the middle, x = -3.
  const Vec2 to{from.x > 0 ? -8.0f : 8.0f, from.y};
  app->Point(Phase::Move, Camera::Main()->WorldToScreen() * to);
  app->Wait(2.8);
  // Idles whatever else is in flight, so that a second miss could only come from the flyer placed
  // on the path.
  LOManager::instance()->LO_DisableList(kMissionList);
  flyer->position = (from + to) / 2;
  flyer->SetActive(true);
  app->Wait(0.4);
  // Had the blade joined the place where it stopped to the place where it went on, the flyer on
  // that line would have been cut.
  EXPECT_TRUE(Director().IsPlaying() && flyer->IsActive());
  EXPECT_EQ(Play::Misses(), 1);
}

TEST_F(CuttingTest, WhatHasFadedUnderTheBarCannotBeCut) {
  DealAnswers();
  const Ref<Object> flyer = Await("5");
  LOManager::instance()->LO_DisableList(kMissionList);
  flyer->SetActive(true);
  app->Wait(0.5);
  // Its bottom dips into the cutting area, its top is past the hits bar, where it is not shown.
  flyer->position = {0, kit::kBoard.Max().y / kReferencePixelsPerUnit + 1.3f};
  // Without its old speed the flyer stays about where it was put during the step that updates its
  // opacity.
  flyer->Get<RigidBody>()->velocity = {};
  app->Step();
  ASSERT_EQ(flyer->opacity, 0);

  // The swipe runs one unit below the flyer's centre, across the part that reaches into the
  // cutting area, so being faded is what must protect it.
  const Vec2 under = Camera::Main()->WorldToScreen() * Vec2{0, flyer->position.y - 1};
  // Measured by the screen's height to fit any size: at 1000 pixels it is 300 to each side, a
  // swipe of 600.
  const Vec2 reach{ScreenSize().y * 0.3f, 0};
  app->Drag(under - reach, under + reach, 0.05);
  EXPECT_TRUE(flyer->IsActive());
  EXPECT_EQ(Play::Hits(), 0);

  flyer->position.y -= 3;  // back in view, under the bar
  app->Step();
  const Vec2 across = Camera::Main()->WorldToScreen() * flyer->position;
  app->Drag(across - reach, across + reach, 0.05);
  EXPECT_EQ(Play::Hits(), 1) << "the same swipe cuts it once it is seen";
}

TEST_F(CuttingTest, ObjectsFlyTheSameAtAnyFrameRate) {
  const auto placesAt = [&](double framesPerSecond) {
    Restart({});
    // Set after the restart, which starts the app anew, and before the deal, so that the whole
    // flight runs at this rate.
    app->frameSeconds = 1 / framesPerSecond;
    DealAnswers();
    app->Wait(4);
    std::vector<Vec2> places;
    for (const auto& flyer : FindAll<NinjaObjectEngine>())
      places.push_back(flyer->Owner().position);
    return places;
  };
  const auto slow = placesAt(30);
  const auto fast = placesAt(144);
  // At least three flyers are needed for the comparison to mean something, and equal counts keep
  // the index below within both lists. Flyers are paired by index, so both runs must launch the
  // same objects in the same order.
  ASSERT_GE(slow.size(), 3u);
  ASSERT_EQ(slow.size(), fast.size());
  for (std::size_t i = 0; i < slow.size(); ++i) EXPECT_LT((slow[i] - fast[i]).Length(), 0.12f);
}

TEST_F(CuttingTest, TheRightAnswerIsDealtAmongManyAndLabelsLieAboveTheirObjects) {
  DealAnswers(60);
  const Ref<Object> flyer = Await("60");
  EXPECT_TRUE(flyer->Get<Image>()->SortsBelow(*flyer->Child(0).Child(0).Get<Text>()));
}

TEST_F(CuttingTest, SpawnsKeepApartAsFarAsTheRangeAllows) {
  DealAnswers();
  NinjaEngine& spawner = *FindFirst<NinjaEngine>();
  // The gap asked for is the smaller of 2.2 and the reach: 2.2, then 1, then 0. From any x between
  // -1 and 1 there is a point at least 1 away within the range, even from the middle, but not
  // always one 2.2 away.
  for (const float reach : {5.0f, 1.0f, 0.0f}) {
    spawner.xMin = -reach;
    spawner.xMax = reach;
    // Starts empty for each reach, because the last x of a wider range may lie outside the new
    // one.
    std::optional<float> last;
    for (int i = 0; i < 40; ++i) {
      // With the earlier flyers idle, the first one found below is the one just spawned.
      LOManager::instance()->LO_DisableList(kMissionList);
      spawner.MissionSpawner();
      const float x = FindFirst<NinjaObjectEngine>()->Owner().position.x;
      EXPECT_LE(std::abs(x), reach);
      // The small addition allows for rounding when the gap is exactly the limit.
      if (last) EXPECT_GE(std::abs(x - *last) + 1e-4f, std::min(2.2f, reach));
      last = x;
    }
  }
}

/// Each activity's speed and interval leave no spawn without an idle flyer: a flyer that is out of
/// sight, above the bar or past the bottom, still holds its place in the pool until it is gone.
TEST_F(CuttingTest, EverySpawnOfEachActivityFindsAnIdleFlyer) {
  constexpr double kSeconds = 60;
  constexpr double kStep = 0.05;
  for (const int number : {55, 56, 59}) {
    Restart({});
    const ActivityEntry& activity = *ActivityNumbered(number);
    Missao mission{.pergunta = "Uva/Maçã/Nabo"};
    for (int i = 1; i <= 5; ++i) mission.respostas.push_back({std::to_string(i), i == 5});
    // Targets are asked for by name, so their answers must be the words in the question; the
    // numbered answers serve the other activities.
    if (activity.templateName == "cutting/targets") {
      mission.respostasSprites = std::vector(3, ItemSprite("banana"));
      mission.respostas = {{"Maçã"}, {"Uva"}, {"Nabo"}};
    }
    Deal({mission, mission}, BuildActivity, activity);
    const double interval = FindFirst<NinjaSpawner>()->missionTime;

    // Where each flyer in flight was at the last look: one that is back at the start was launched
    // again, even if it left the screen in between.
    std::map<const Object*, float> flying;
    const float start = FindFirst<NinjaSpawner>()->Owner().WorldPosition().y;
    int launched = 0;
    double seen = 0;  // flyers in view, summed over the steps
    for (double t = 0; t < kSeconds; t += kStep) {
      app->Wait(kStep);
      std::map<const Object*, float> now;
      for (const auto& flyer : *LOManager::instance()->LO_load(kMissionList)) {
        if (!flyer->IsActive()) continue;
        const float y = flyer->WorldPosition().y;
        now[&*flyer] = y;
        const auto before = flying.find(&*flyer);
        if (before == flying.end() || std::abs(y - start) < std::abs(before->second - start)) {
          ++launched;
        }
        // Adds seconds, not flyers: two flyers in view for the whole minute give 120, which
        // divided by 60 is an average of 2.
        if (flyer->opacity > 0) seen += kStep;
      }
      flying = std::move(now);
    }
    // With an interval of 1.5 seconds, 60 / 1.5 = 40 launches are due, and the check below lets
    // one be lacking.
    const double launchesDue = kSeconds / interval;
    EXPECT_GE(launched, std::floor(launchesDue) - 1)
        << number << ": " << launched / kSeconds << " flyers a second, " << seen / kSeconds
        << " in view on average";
  }
}

TEST_F(CuttingTest, ACutTargetDimsItsIconAndFliesNoMore) {
  DealTargets("Uva/Maçã");
  Slash(*app, *Await("Maçã"));
  // The icons stand in the order of the question, not of the answers: Maçã is the first answer but
  // the second word asked for, so icon 1 is dimmed.
  const auto& icons = FindFirst<FillBoarderFruits>()->GetObjFruits();
  EXPECT_EQ(icons[0]->color, kWhite);
  EXPECT_EQ(icons[1]->color, kWhite * 0.7f);

  // The cut target's objects must leave the pool's list altogether. If they were merely idle, the
  // list could lend them again.
  const auto& left = *LOManager::instance()->LO_load(kMissionList);
  EXPECT_EQ(Count(left), 10);
  for (const auto& object : left) EXPECT_NE(object->name, "Maçãmission");
}

TEST_F(CuttingTest, TheBoardStartsASentenceOnALineAndKeepsSignsWithTheirNumbers) {
  DealAnswers(5, "Quanto dá 3 × 2 no total? Corte a resposta!");
  const auto lines = Find("QuestionBoard")->FindChild("Question")->Get<Text>()->ShownLines();
  ASSERT_GE(lines.size(), 3u);
  // The first word of a line must hold a letter, so a line may not start with 3, × or 2: the sum
  // has to stay with the word before it.
  for (const std::string& line : lines) EXPECT_TRUE(HasLetters(Split(line, ' ').front())) << line;
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.starts_with("Corte"); }));
}

TEST_F(CuttingTest, AQuestionOfAnyLengthIsOnTheBoardAtOnce) {
  // As long as the damage set makes one: repeated with a letter in between, it is a single sentence
  // of hundreds of words.
  const std::string question = "Corte uma palavra que começa com B!";
  // Sizes are in bytes of UTF-8: the question has 36 and each round adds 38, so 78 rounds reach
  // 3000. No space follows the exclamation mark inside, which keeps it from ending a sentence.
  std::string oversized = question;
  while (oversized.size() < 3000) oversized += question + "ã";
  // A steady clock is not moved by changes to the system time. The lines are asked for before it
  // is read again, so the limit covers both the deal and the layout.
  const auto start = std::chrono::steady_clock::now();
  DealAnswers(5, oversized);
  EXPECT_FALSE(Find("QuestionBoard")->FindChild("Question")->Get<Text>()->ShownLines().empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(SceneTest, APoolLendsIdleObjectsAndForgetsListsWithoutDestroyingThem) {
  Show([](SceneBuilder& scene) {
    scene.AddToWorld("Pool").Add<LOManager>();
    scene.AddToWorld("Walnut");
    scene.AddToWorld("Acorn");
  });
  LOManager& pool = *LOManager::instance();
  pool.LO_add("fruit", {"Apple", [](Object&) {}});
  const LOManager::Objects nuts{Find("Walnut"), Find("Acorn")};
  pool.LO_addObjectCreated("nuts", nuts);
  EXPECT_EQ(*pool.LO_load("nuts"), nuts);
  EXPECT_FALSE(nuts[0]->IsActiveSelf() || nuts[1]->IsActiveSelf()) << "they wait, idle";
  pool.LO_addObjectCreated("seeds", LOManager::Objects{});
  EXPECT_TRUE(pool.LO_load("seeds")) << "an empty list makes its key all the same";

  // The pool hands out an idle object but leaves it idle; the borrower activates it, and that
  // alone marks it as in use.
  const Ref<Object> apple = pool.LO_GetObjectDictionary("fruit");
  apple->SetActive(true);
  EXPECT_FALSE(pool.LO_GetObjectDictionary("fruit")) << "its one object is in use";

  pool.LO_delete("fruit");
  EXPECT_FALSE(pool.LO_load("fruit"));
  EXPECT_TRUE(pool.LO_load("nuts"));
  pool.LO_clear();
  EXPECT_FALSE(pool.LO_load("nuts"));
  // Gives a destruction that was put off to a later frame time to happen, before the reference
  // shows that the apple outlived its list.
  app->Wait(0.1);
  EXPECT_TRUE(apple);
}

TEST_F(CuttingTest, ContentThatCannotBeCutToTheEndIsAFault) {
  DealAnswers(4);
  ExpectError("4 answers are too few");
  // Differs from the answer Maçã in its first letter's case alone, so names are matched exactly.
  DealTargets("Uva/maçã");
  ExpectError("\"maçã\" is no answer");
  DealTargets("Uva");
  ExpectError("too few for 2 hits");
}

}  // namespace
}  // namespace tarovin
