#pragma once

#include <optional>
#include <vector>

#include "engine/object.h"

namespace tarovin {

/// Fills the pool with five of each template, and while the game plays sends an idle one across the
/// screen every `missionTime` seconds, in a straight line. Lengths are world units.
class NinjaSpawner : public Component {
 public:
  enum class InstancePosition { Top, Bottom };

  InstancePosition insPos = InstancePosition::Top;
  /// What throws an object from the bottom: upwards, and towards the middle.
  float throwForce = 0;
  float sideForce = 0;
  /// The vertical velocity of an object from the top, so below 0.
  float dropVelocity = 0;
  float missionTime = 1;
  /// Whether objects start at a random tilt, which makes them spin.
  bool addRotation = false;
  float xMin = 0;
  float xMax = 0;

  void MissionSpawner();
  /// An x well away from the last spawn's, or as far from it as a narrow range allows.
  float NewPosition();

 protected:
  /// Fills the pool and calls `MissionSpawner` for the first time after `delay`.
  void Begin(const std::vector<Prefab>& templates, float delay);
  /// Gets an object ready just before it is launched.
  virtual void Prepare(Object& spawned) = 0;

  void OnUpdate() override;

 private:
  void Throw(Object& spawned);

  std::optional<double> nextCall_;
  float xPos_ = 0;
  /// The x of the last spawn.
  std::optional<float> xHelper_;
};

/// For objects that all look alike and carry their answers as labels.
class NinjaEngine : public NinjaSpawner {
 public:
  Prefab prefabMission;

 protected:
  void OnCreate() override;
  void Prepare(Object& spawned) override;
};

/// For objects that are their answers: template i stands for answer i of the mission.
class NinjaEngineList : public NinjaSpawner {
 public:
  std::vector<Prefab> prefabMission;

 protected:
  void OnCreate() override { Begin(prefabMission, /*delay=*/1); }
  void Prepare(Object& spawned) override;
};

}  // namespace tarovin
