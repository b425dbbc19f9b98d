#include "support/scene_test.h"

#include <algorithm>
#include <cstdlib>

#include "core/director.h"
#include "engine/camera.h"
#include "scenes/theme.h"

namespace tarovin {
namespace {

/// TAROVIN_SCREEN, as "1024x768" or "844x390,handheld", gives the screen of every app that a test
/// makes without choosing a screen of its own, so that the same tests can be seen at other sizes.
platform::HeadlessOptions OnTheChosenScreen(platform::HeadlessOptions options) {
  const char* chosen = std::getenv("TAROVIN_SCREEN");
  const platform::HeadlessOptions standard;
  if (!chosen || options.size != standard.size || options.handheld) return options;
  const auto parts = Split(chosen, ',');
  const auto sides = Split(parts.front(), 'x');
  if (sides.size() != 2) throw Fault("TAROVIN_SCREEN is not WIDTHxHEIGHT[,handheld]: {}", chosen);
  options.size = {static_cast<float>(ParseInt(sides[0])), static_cast<float>(ParseInt(sides[1]))};
  options.handheld = parts.size() > 1 && parts[1] == "handheld";
  return options;
}

}  // namespace

SceneTest::SceneTest() { app.emplace(OnTheChosenScreen({})); }

void SceneTest::Show(SceneManager::Builder builder, const std::string& name) {
  Scenes().Register(name, std::move(builder));
  Scenes().Load(name);
  app->Step();
  Director().StartGame();
}

void SceneTest::Restart(platform::HeadlessOptions options) {
  ExpectNoOtherErrors();
  app.emplace(OnTheChosenScreen(std::move(options)));
}

void SceneTest::ExpectError(const std::string& part) {
  const auto removed = std::erase_if(app->platform.log, [&](const platform::LogLine& line) {
    return line.level == platform::LogLevel::Error && Contains(line.text, part);
  });
  EXPECT_GT(removed, 0u) << "no error line contains: " << part;
}

bool SceneTest::Logged(const std::string& part) const {
  const auto& log = app->platform.log;
  return std::any_of(log.begin(), log.end(),
                     [&](const platform::LogLine& line) { return Contains(line.text, part); });
}

void SceneTest::ExpectNoOtherErrors() {
  for (const platform::LogLine& line : app->platform.log) {
    if (line.level == platform::LogLevel::Error) ADD_FAILURE() << "logged: " << line.text;
  }
}

void SceneTest::ExpectTidyScreen(const std::string& name) {
  SCOPED_TRACE("on the screen " + name);
  if (const char* folder = std::getenv("TAROVIN_SHOTS")) {
    app->Shot(fmt::format("{}/{}.png", folder, name));
  }

  constexpr float kRounding = 0.5f;
  // A handheld's pixels are its points, which are about the same size on every phone and tablet:
  // there a finger needs 44 of them, and a text's capitals are 12 high at least (the stage of a
  // phone of 844 x 390 is 390 high). Elsewhere a window can be made as small as one likes.
  const bool handheld = app->engine.services.host.IsHandheld();
  const float toScreen = Camera::Main()->ScreenRect().height / kReferenceSize.y;
  constexpr float kFingerTip = 44;
  constexpr float kLeastText = 12;
  for (const auto& seen : app->Texts()) {
    const std::string& text = seen.text->text;
    EXPECT_FALSE(Contains(text, "####")) << "\"" << seen.text->Owner().name << "\" has no text";
    EXPECT_FALSE(seen.text->Overflows()) << "\"" << text << "\" does not fit";
    EXPECT_GE(seen.size + kRounding, theme::kSmallestText) << "\"" << text << "\" is too small";
    const float shown = seen.size * toScreen;
    if (handheld && shown * kCapitalHeight + 0.05f < kLeastText) {
      ADD_FAILURE() << fmt::format("\"{}\" is set at {:.1f} px, with capitals of {:.1f}, on this "
                                   "handheld", text, shown, shown * kCapitalHeight);
    }
  }
  for (const auto& seen : app->Controls()) {
    const Object& control = *seen.object;
    const Vec2 size = control.ToWorld().Bounds(control.Get<Pressable>()->LocalBounds()).Size();
    const float side = std::min(size.x, size.y) * kReferencePixelsPerUnit;
    EXPECT_GE(side + kRounding, theme::kSmallestControl)
        << "\"" << control.name << "\" is too small to hit";
    if (handheld && side * toScreen + 0.05f < kFingerTip) {
      ADD_FAILURE() << fmt::format("\"{}\" is {:.1f} px on this handheld", control.name,
                                   side * toScreen);
    }
  }
}

}  // namespace tarovin
