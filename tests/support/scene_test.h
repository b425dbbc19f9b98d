#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace tarovin {

/// A fresh engine on the headless platform, for scenes that a test builds itself. The test fails
/// on any error line that it did not announce.
class SceneTest : public testing::Test {
 protected:
  SceneTest();
  void TearDown() override { ExpectNoOtherErrors(); }

  /// Loads a scene from `builder`, runs its first frame and starts the game.
  void Show(SceneManager::Builder builder, const std::string& name = "Test");

  /// Ends this run and begins another, as when the app is started again.
  void Restart(platform::HeadlessOptions options);

  /// An error line that contains `part` must have been logged. It no longer fails the test.
  void ExpectError(const std::string& part);
  bool Logged(const std::string& part) const;

  /// What is in view must be fit for a class: no "####", no text that is cut off or too small, and
  /// no control that is too small. With TAROVIN_SHOTS set to a folder, `name`.png is written there.
  void ExpectTidyScreen(const std::string& name);

  std::optional<Driver> app;

 private:
  void ExpectNoOtherErrors();
};

}  // namespace tarovin
