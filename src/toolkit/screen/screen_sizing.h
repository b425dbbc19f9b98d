#pragma once

#include "core/singleton.h"
#include "engine/camera.h"

// Sizing and placing objects by the screen's measures.
namespace tarovin {

/// Makes its picture as large in the world as its name says in pixels: "sun_400x250" gets 4 by 2.5
/// units. A name without a size leaves it as it is.
class ScaleController : public Component {
 protected:
  void OnStart() override;
};

/// Pins its object to a point given in percent of the screen, from the lower left.
class AdjustObjectBehaviour : public Component {
 public:
  int percentageX = 0;
  int percentageY = 0;

  void equationCalculation();

 protected:
  void OnUpdate() override { equationCalculation(); }
};

/// Stretches its object's height with the screen's aspect ratio.
class GUIAspectRatioScale : public Component {
 public:
  Vec2 scaleOnRatio1{0.1f, 0.1f};

  void SetScale();

 protected:
  void OnStart() override { SetScale(); }
};

/// Knows the screen's four edges in world units.
class CameraManager : public Singleton<CameraManager> {
 public:
  float bottomRight = 0;
  float bottomLeft = 0;
  float bottomUp = 0;
  float bottomDown = 0;

  /// Measures the edges again.
  void getWorldPosition();
  /// The world width of that many percent of the screen.
  float getSizePercentagePosition(float _percentage) const;

 protected:
  void OnCreate() override { getWorldPosition(); }
};

/// The world rectangle that a camera would show on the whole screen.
namespace CameraExtensions {

/// Half its size.
Vec2 Extents(const Camera& camera);
Vec2 BoundsMin(const Camera& camera);
Vec2 BoundsMax(const Camera& camera);

}  // namespace CameraExtensions
}  // namespace tarovin
