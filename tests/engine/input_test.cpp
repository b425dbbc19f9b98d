/*
 * Feeds taps, drags, touches and keys to the platform and checks which objects hear of them, then
 * checks how triggers and bodies move. Each target's `Probe` logs what happens to it under the
 * object's name, in one list for all. `Probe::Take` returns that list and empties it, so the tests
 * call it once after `Show` to drop what was logged during setup.
 */
#include "engine/grid_layout.h"
#include "engine/probe.h"
#include "engine/scroll_view.h"
#include "scenes/kit/controls.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using platform::PointerEvent;
using testing::ElementsAre;
using Phase = PointerEvent::Phase;
using Pointing = SceneTest;

constexpr Vec2 kCenter{640, 360};

Object& AddTarget(Object& parent, const std::string& name, Vec2 at = {}) {
  Object& target = parent.Add(name, at, {300, 300});
  target.Add<Collider>();
  target.Add<Probe>();
  return target;
}

TEST_F(Pointing, OnlyTheTopmostHearsAPressAndLeavingItIsNoClick) {
  Show([](SceneBuilder& scene) {
    // Both targets lie in the same place, and the depth has to outweigh that `later` is added
    // last.
    AddTarget(scene.Stage(), "deep").depth = 1;
    AddTarget(scene.Stage(), "later");
  });
  Probe::Take();
  app->Tap(kCenter);
  app->Drag(kCenter, {0, 0});
  EXPECT_THAT(Probe::Take(), ElementsAre("deep.press", "deep.release", "deep.click", "deep.press",
                                         "deep.release"));
}

TEST_F(Pointing, ASecondFingerIsOnlyCounted) {
  Show([](SceneBuilder& scene) {
    AddTarget(scene.Stage(), "a");
    AddTarget(scene.Stage(), "b", {600, 0});
  });
  Probe::Take();
  app->platform.Send(PointerEvent{Phase::Down, kCenter, 1, true});
  app->platform.Send(PointerEvent{Phase::Down, {1040, 360}, 2, true});
  app->Step();
  EXPECT_EQ(Pointer().touchCount, 2);
  app->platform.Send(PointerEvent{Phase::Up, {1040, 360}, 2, true});
  // A canceled touch still releases `a`, but does not click it.
  app->platform.Send(PointerEvent{Phase::Cancel, kCenter, 1, true});
  app->Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("a.press", "a.release"));
}

TEST_F(Pointing, AScrollViewTakesOverADragButNotAWobblyTapAndComesToRestInside) {
  Ref<Object> content;
  Show([&](SceneBuilder& scene) {
    auto& view = scene.Add("View", {}, {900, 300}).Add<ScrollView>();
    view.horizontal = true;
    view.content = content = view.Owner().Add("Content", {-450, 0});
    content->pivot = {0, 0.5f};
    content->Add<GridLayout>().cellSize = {300, 300};
    for (const char* name : {"1", "2", "3", "4", "5"}) AddTarget(*content, name);
  });
  Probe::Take();
  // About 9 pixels of movement still count as a tap. The second card is the one in the middle,
  // from -150 to 150.
  app->Drag(kCenter, kCenter + Vec2{8, 4});
  EXPECT_THAT(Probe::Take(), ElementsAre("2.press", "2.release", "2.click"));

  app->Drag(kCenter, kCenter - Vec2{600, 0});
  EXPECT_THAT(Probe::Take(), ElementsAre("2.press", "2.release"));
  app->Wait(2);
  // Five cards of 300 make 1500, and the view shows 900, so the content can move left by 600 at
  // most.
  EXPECT_FLOAT_EQ(content->position.x, -450 - 600) << "the last card ends at the view's edge";
}

TEST_F(Pointing, AFieldEditsWholeCharactersAndMasksAPassword) {
  Ref<InputField> field;
  Show([&](SceneBuilder& scene) {
    field = kit::Field(scene.Stage(), "Field", "key", "Hint", {}, {700, 120});
    field->password = true;
  });
  // No field has been tapped yet, so none of this may turn up in the text.
  app->Type("lost");
  app->Tap("Field");
  app->Type("maçã\n");
  // The caret goes before the "ã", Backspace takes the whole "ç", and "m" fills the gap. Both
  // accented letters are longer than one byte in UTF-8.
  app->Key("Left");
  app->Key("Backspace");
  app->Type("m");
  EXPECT_EQ(field->GetText(), "mamã");
  EXPECT_EQ(field->label->text, "••••");
}

using Motion = SceneTest;

TEST_F(Motion, ASweptTriggerTouchesWhatItJumpedOver) {
  Ref<Object> blade;
  Show([&](SceneBuilder& scene) {
    AddTarget(scene.Stage(), "crossed");
    // Inside the box around the blade's path, but off the diagonal that it really takes.
    AddTarget(scene.Stage(), "beside", {-400, 400});
    blade = scene.Add("blade", {-500, -500}, {20, 20});
    Collider& edge = blade->Add<Collider>();
    edge.isTrigger = edge.swept = true;
  });
  Probe::Take();
  // One jump, with the blade clear of `crossed` at both ends: only the path between them meets it.
  blade->position = {500, 500};
  app->Wait(0.1);
  EXPECT_THAT(Probe::Take(), ElementsAre("crossed.touches blade"));
}

TEST_F(Motion, ABodyFliesTheSameAtAnyFrameRate) {
  for (const double rate : {30, 144}) {
    Ref<RigidBody> body;
    Show([&](SceneBuilder& scene) { body = scene.AddToWorld("Body").Add<RigidBody>(); });
    // Drops whatever the body gathered while the scene was being shown.
    body->Owner().position = body->velocity = {};
    body->AddForce({100, 500});
    app->frameSeconds = 1 / rate;
    app->Wait(1);
    // The push leaves a fiftieth of itself as speed, {2, 10}. After one second that is 2 across,
    // and 10 plus half of gravity upward, at 30 frames a second as at 144.
    EXPECT_NEAR(body->Owner().position.x, 2, 1e-3);
    EXPECT_NEAR(body->Owner().position.y, 10 + RigidBody::kGravity / 2, 1e-3);
  }
}

}  // namespace
}  // namespace tarovin
