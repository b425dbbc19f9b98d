/*
 * Pins down how the engine treats objects, scenes, events, faults and random draws over time. A
 * test builds a scene through Show, steps the app frame by frame, and reads what Probe components
 * wrote down. Probe::Take also empties that record, so many tests call it once before the act
 * under test to drop the creation calls. References are kept across frames on purpose, to see when
 * they turn empty.
 */
#include "core/roles/value_roles.h"
#include "engine/probe.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LifeCycle = SceneTest;

TEST_F(LifeCycle, AllAreCreatedInOrderBeforeAnyStartsAndHiddenOnesWait) {
  Ref<Object> hidden;
  Show([&](SceneBuilder& scene) {
    scene.Add("a").Add<Probe>();
    hidden = scene.Add("hidden");
    hidden->Add<Probe>();
    // Hiding happens inside the builder, before the engine has created the components, so the
    // probe gets no call at all until the object is first shown.
    hidden->SetActive(false);
    scene.Add("b").Add<Probe>();
  });
  EXPECT_THAT(Probe::Take(),
              ElementsAre("a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start"));
  EXPECT_FALSE(Find("hidden"));

  hidden->SetActive(true);
  app->Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("hidden.create", "hidden.enable", "hidden.start"));
}

TEST_F(LifeCycle, ARemovedObjectLastsTheFrameAndThenReadsAsEmpty) {
  Show([](SceneBuilder& scene) { scene.Add("parent").Add("child").Add<Probe>(); });
  const Ref<Probe> probe = Find<Probe>("child");
  Probe::Take();

  Find("parent")->Destroy();
  // Destroying the child after its parent asks for the same end twice. The record below must still
  // hold one disable and one destroy.
  Find("child")->Destroy();
  EXPECT_TRUE(Find("child"));
  app->Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("child.disable", "child.destroy"));
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Note("late"), Fault);
}

TEST_F(LifeCycle, OnlyKeptObjectsSurviveASingleLoadAndAllSurviveAnAdditiveOne) {
  Show([](SceneBuilder& scene) {
    scene.Add("gone");
    // A layout position of 108 comes out as world x 1 below, so the check covers the kept object's
    // position as well as its survival.
    scene.Add("kept", {108, 0}).KeepThroughLoads();
  });
  Scenes().Register("Overlay", [](SceneBuilder& scene) { scene.Add("added"); });
  Scenes().Load("Overlay", LoadSceneMode::Additive);
  app->Step();
  EXPECT_TRUE(Find("gone") && Find("added") && Scenes().IsLoaded("Overlay"));
  EXPECT_EQ(Scenes().Active(), "Test");

  Show([](SceneBuilder&) {}, "Next");
  EXPECT_FALSE(Find("gone") || Find("added") || Scenes().IsLoaded("Overlay"));
  EXPECT_NEAR(Find("kept")->WorldPosition().x, 1, 1e-5);
}

TEST_F(LifeCycle, ACompositeRoleIsFoundByItsBasesButNotByItsTwin) {
  struct Board : Component, IString {
    std::string GetString() const override { return "sol"; }
    void SetString(const std::string&) override {}
  };
  Show([](SceneBuilder& scene) { scene.Add("Question").Add<Board>(); });
  // Board names IString alone. It is found as IGetString through that base, while IText is a
  // separate type that Board does not have, so Find gives an empty reference and Require throws.
  const Ref<IGetString> getter = Find<IGetString>("Question");
  EXPECT_EQ(getter->GetString(), "sol");
  EXPECT_FALSE(Find<IText>("Question"));
  EXPECT_THROW(Require<IText>("Question"), Fault);

  Find<Board>("Question")->Destroy();
  app->Step();
  EXPECT_FALSE(getter);
}

TEST_F(LifeCycle, HandlersMayLeaveWhileTheirEventIsRaisedAndEndWithTheirComponent) {
  Show([](SceneBuilder& scene) {
    for (const char* name : {"a", "b", "c"}) scene.Add(name).Add<Probe>();
  });
  Probe& a = *Find<Probe>("a");
  Probe& b = *Find<Probe>("b");
  Probe& c = *Find<Probe>("c");
  Event<> event;
  event.Add(a, [&] {
    // The handler removes itself while it runs and goes on to use its captures, so Raise must keep
    // it alive until it returns. Removing b cancels a handler not yet reached.
    event.Remove(a);
    event.Remove(b);
    event.Add(a, [] {});
    a.Note("heard");
  });
  event.Add(b, [&] { b.Note("heard"); });
  event.Add(c, [&] { c.Note("heard"); });
  Probe::Take();
  event.Raise();
  EXPECT_THAT(Probe::Take(), ElementsAre("a.heard", "c.heard"));

  c.Owner().Destroy();
  app->Step();
  Probe::Take();
  event.Raise();
  EXPECT_THAT(Probe::Take(), IsEmpty());
}

// The reference is taken by value because the coroutine body runs after the call has returned,
// when a reference parameter could dangle.
Routine NoteRan(Ref<Probe> probe) {
  probe->Note("ran");
  co_return;
}

TEST_F(LifeCycle, AnEventGivesTheLastRoutineThatAHandlerGaveWhateverListensAfterIt) {
  Show([](SceneBuilder& scene) {
    for (const char* name : {"a", "b"}) scene.Add(name).Add<Probe>();
  });
  Probe& a = *Find<Probe>("a");
  Probe& b = *Find<Probe>("b");
  Event<Routine()> event;
  event.Add(a, [&] { return NoteRan(a); });
  event.Add(b, [&] {
    b.Note("heard");
    // An empty Routine does not replace the one that a's handler gave, although b is heard later.
    // Raise runs both handlers at once, but a's routine waits for Launch, hence "b.heard" before
    // "a.ran".
    return Routine();
  });
  Probe::Take();
  a.Launch(event.Raise());
  EXPECT_THAT(Probe::Take(), ElementsAre("b.heard", "a.ran"));
}

TEST_F(LifeCycle, AFaultStopsAtTheEngineAndIsReportedOnce) {
  struct Broken : Component {
    void OnUpdate() override { At(std::vector<int>{}, 3); }
  };
  int faults = 0;
  app->engine.faultHandler = [&](const std::string&) { ++faults; };
  Show([](SceneBuilder& scene) { scene.Add("Culprit").Add<Broken>(); });
  // A second spans many updates, and the component would throw in each one. A count of 1 shows
  // that it is not reported again.
  app->Wait(1);
  EXPECT_EQ(faults, 1);
  ExpectError("\"Culprit\": there is no element 3");
}

TEST_F(LifeCycle, ASeedReplaysItsDraws) {
  const auto draws = [&](std::uint64_t seed) {
    Restart({.seed = seed});
    return std::vector{RandomInt(0, 1000), RandomInt(0, 1000), RandomInt(0, 1000)};
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
}

}  // namespace
}  // namespace tarovin
