/*
 * Takes a log manager through runs of an activity against a scripted backend and checks the posted
 * body and what the reply changes in the current content. A run has to be begun, finished and sent
 * in that order, which Post does before stepping one frame. The reply arrives a frame later, so
 * tests step once more before they look at stars, flags or the log object.
 */
#include "session/result_log.h"

#include "core/data_holder.h"
#include "session/scripted_backend.h"

namespace tarovin {
namespace {

// Gives each run the same counters. The times have fractions to show that they are cut and not
// rounded: 12.9 is posted as 12 and 3.2 as 3. The setters do nothing, so a run cannot alter the
// numbers.
struct FixedAttributes : Component, IActivityAttributes {
  int GetHits() const override { return 5; }
  int GetMisses() const override { return 2; }
  double GetTotalTime() const override { return 12.9; }
  double GetPausedTime() const override { return 3.2; }

  void AddHits() override {}
  void AddMisses() override {}
  void SetTotalTime() override {}
  void SetPausedTime() override {}
  void SetBool(bool) override {}
};

class ResultLogTest : public ScriptedBackendTest {
 protected:
  ResultLogTest() {
    Object& attributes = NewObject("ActivityAttributes");
    attributes.Add<FixedAttributes>();
    log = attributes.Add<LogManager>();
  }

  Shared<DTOActivityContent> Explore(int id, int stars) {
    map->Reset();
    map->CurrentActivity =
        std::make_shared<DTOActivityContent>(DTOActivityContent{.ActivityId = id, .Star = stars});
    map->CurrentArea = std::make_shared<DTOAreaContent>(DTOAreaContent{1, {map->CurrentActivity}});
    return map->CurrentActivity;
  }

  Shared<DTOGuideActivityContent> OpenGuide(int guideId, int id) {
    // The map is not reset here, so an activity explored before stays current; the GuideId of 40
    // in the posted body shows that the open guide comes first.
    map->CurrentGuideType = GuideTypeEnum::Book;
    map->CurrentGuideActivity =
        std::make_shared<DTOGuideActivityContent>(DTOGuideActivityContent{id});
    map->CurrentGuide = std::make_shared<DTOGuideContent>(
        DTOGuideContent{.Id = guideId, .ActivityContent = {map->CurrentGuideActivity}});
    return map->CurrentGuideActivity;
  }

  /// Ends a run, whose post goes out with the next frame and whose reply comes with the one after.
  void Post(const std::string& body, int status = 200) {
    reply = {status, body};
    log->InitiateActivity();
    log->FinishActivity(true);
    log->SendLog();
    // Counted after SendLog and before the step, so a post that left at once, or a second one,
    // would break the check below.
    const std::size_t sent = app->platform.requests.size();
    app->Step();
    EXPECT_EQ(app->platform.requests.size(), sent + 1);
  }

  Ref<ILog> log;
  Ref<MapDataHolder> map = MapDataHolder::Instance();
};

TEST_F(ResultLogTest, ARunPostsOnceAndOnlyIfItBegan) {
  Explore(1007, 0);
  // This run was never begun. A post wrongly queued here would go out with the step inside Post
  // and spoil its count.
  log->FinishActivity(false);
  log->SendLog();
  EXPECT_TRUE(app->platform.requests.empty());

  Post(R"({"Star": 2})");
  log->FinishActivity(false);
  log->SendLog();
  // Brings the reply to the first post and would also release a second one, had the repeated
  // finish and send queued it.
  app->Step();
  ASSERT_EQ(app->platform.requests.size(), 1u);
  EXPECT_EQ(LastRequest().body,
            R"({"GuideId":1,"ActivityId":1007,"Hits":5,"Errors":2,"TotalTime":12,"PausedTime":3})");
  EXPECT_TRUE(LogHandler::logSent());
  EXPECT_FALSE(Find("Log"));
}

TEST_F(ResultLogTest, WhatWasEarnedIsNeverTakenAway) {
  const auto explored = Explore(7, 2);
  // Starting from 2 stars, a reply of 1 leaves 2 and a reply of 3 raises it to 3.
  for (const auto& [stars, kept] : {std::pair{1, 2}, {3, 3}}) {
    Post(fmt::format(R"({{"Star": {}}})", stars));
    app->Step();
    EXPECT_EQ(explored->Star, kept);
  }

  const auto guided = OpenGuide(40, 7);
  // Once true, Finished stays true even when a later reply says false.
  for (const auto& [finished, kept] : {std::pair{false, false}, {true, true}, {false, true}}) {
    Post(fmt::format(R"({{"Finished": {}}})", finished));
    app->Step();
    EXPECT_EQ(guided->Finished, kept);
  }
  EXPECT_THAT(LastRequest().body, testing::StartsWith(R"({"GuideId":40,"ActivityId":7,)"));
}

TEST_F(ResultLogTest, AReplyBelongsToWhatWasPostedAndNotToTheNextRun) {
  const auto first = Explore(7, 0);
  Post(R"({"Star": 3, "Finished": true})");
  // The guide's activity has the same id, 7, as the explored one, so a reply matched by id or by
  // what is current would wrongly mark it finished.
  const auto second = OpenGuide(40, 7);
  // The step in this call delivers the reply to the first post, by which time the guide is already
  // open.
  Post("", 500);
  app->Step();

  EXPECT_EQ(first->Star, 3);
  EXPECT_FALSE(second->Finished);
  EXPECT_FALSE(LogHandler::logSent());
  EXPECT_TRUE(app->CanTap("ReturnToLoginButton"));
  // The log object goes away after a failure just as after a success.
  EXPECT_FALSE(Find("Log"));
  app->Wait(5);
  EXPECT_EQ(app->platform.requests.size(), 2u) << "a failed post is not retried";
}

}  // namespace
}  // namespace tarovin
