#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/demo.h"
#include "driver/driver.h"
#include "scenes/catalogue.h"

namespace tarovin::bench {

constexpr Vec2 kSmallScreen{1280, 720};
constexpr Vec2 kLargeScreen{1920, 1080};

/// The whole app, started afresh against a demo server of its own. Every frame is painted and
/// timed, and an error in the log throws: a run that went wrong gives no figure.
class TimedApp : public Driver {
 public:
  explicit TimedApp(Vec2 size = kSmallScreen);

  void LogIn(const std::string& user = "ana");
  /// Lets its solver play the open activity until its finalization has begun.
  void Solve(const ActivityEntry& activity);

  /// Does `action` and gives the milliseconds of each frame that changed the screen, those that
  /// open a scene aside.
  std::vector<double> Time(const std::function<void()>& action);
  /// By scene, the most milliseconds of a frame that built it and first drew it.
  std::map<std::string, double> openings;

 private:
  void EndFrame();

  Demo demo_;
  double frameStart_ = 0;
  bool opening_ = false;
  std::vector<double>* frames_ = nullptr;
};

}  // namespace tarovin::bench
