#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/display.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/world.h"

namespace tarovin {

/// One run of the app on one platform. Everything that changes lives in here, so a new engine is a
/// fresh app, and the platform's seed and input replay a run. There is one engine at a time.
///
/// Only the app's entry points, the tools and the engine's own files need this header: components
/// include "engine/scene.h".
class Engine final : public platform::FrameSource {
 public:
  explicit Engine(const platform::Services& platform);
  ~Engine() override;

  static Engine& Current();

  /// `Step`, then painting.
  double Frame(double seconds) override;
  /// A frame without painting: loads, input, contacts, updates, routines, animators, late updates
  /// and removal.
  void Step(double seconds);

  /// Logs a fault. `faultHandler` hears of it at the end of the frame.
  void Report(const std::string& fault);
  std::function<void(const std::string& fault)> faultHandler;

  const platform::Services services;
  platform::Settings settings;
  FrameClock clock;
  std::mt19937_64 random;
  std::map<std::type_index, std::shared_ptr<void>> classState;
  World world;
  SceneManager scenes;
  Scheduler scheduler;
  Input input;
  Physics physics;
  Display display;

 private:
  void HandleFaults();

  std::vector<std::string> faults_;
  double lastActivity_ = 0;
};

}  // namespace tarovin
