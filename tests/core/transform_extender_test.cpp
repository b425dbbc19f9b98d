/*
 * Launches the press and move animations on a component of the button itself, then lets time pass
 * and checks the button's scale and position.
 */
#include "core/transform_extender.h"

#include "engine/services.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

struct Host : Component {};

class Tweens : public SceneTest {
 protected:
  Tweens() {
    Show([&](SceneBuilder& scene) {
      Object& object = scene.Add("Button");
      button = object;
      host = object.Add<Host>();
    });
  }

  void Press() { host->Launch(TransformExtender::PressAnimation(button)); }

  Ref<Object> button;
  Ref<Host> host;
};

TEST_F(Tweens, APressShrinksAtOnceAndOverlappingPressesUndoEachOther) {
  Press();
  EXPECT_FLOAT_EQ(button->scale.x, 0.9f);
  app->Wait(0.05);
  Press();
  EXPECT_FLOAT_EQ(button->scale.y, 0.81f);
  // Now 0.12 seconds after the first press and 0.07 after the second, only the first has given its
  // factor back: 0.81 / 0.9 = 0.9.
  app->Wait(0.07);
  EXPECT_FLOAT_EQ(button->scale.x, 0.9f);
  app->Wait(0.1);
  EXPECT_FLOAT_EQ(button->scale.x, 1);
  EXPECT_FLOAT_EQ(button->scale.y, 1);
}

TEST_F(Tweens, APressCutShortLeavesTheButtonItsSize) {
  Press();
  // The host sits on the button, so this interrupts the animation while the scale is still 0.9.
  button->SetActive(false);
  app->Step();
  button->SetActive(true);
  app->Wait(0.2);
  EXPECT_FLOAT_EQ(button->scale.x, 1);
}

TEST_F(Tweens, AMoveLandsOnItsTargetAtItsRateAndStandsStillWithGameTime) {
  host->Launch(TransformExtender::MovePositionTowards(button, {3, 4}, 10));
  // A quarter second at 10 units a second covers 2.5 of the 5 units to the target.
  app->Wait(0.25);
  EXPECT_NEAR(button->position.Length(), 2.5, 0.2);

  Clock().scale = 0;
  const Vec2 held = button->position;
  app->Wait(1);
  EXPECT_EQ(button->position, held);

  Clock().scale = 1;
  app->Wait(1);
  EXPECT_EQ(button->position, (Vec2{3, 4}));
}

}  // namespace
}  // namespace tarovin
