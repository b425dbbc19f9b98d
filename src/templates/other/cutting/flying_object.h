#pragma once

#include "engine/object.h"

namespace tarovin {

/// On whatever flies, whole or cut. It spins an object that is tilted, and puts it away once it has
/// left the screen: a pooled one is hidden, and a "Clone" is destroyed.
class NinjaObjectEngine : public Component {
 public:
  /// What a cut leaves. The pieces have rigid bodies and fly to the object's left and right.
  Prefab topPiece;
  Prefab bottomPiece;
  Prefab splash;
  Color color = kWhite;  ///< Of the splash, unless it shows a verdict.
  float force = 200;
  float rotation = 35;  ///< Degrees a second.

  /// Cuts it, with a green or a red splash, or with one in its own color.
  void InstantiateCut(bool correct);
  void InstantiateCut();

 protected:
  void OnUpdate() override;

 private:
  template <class... Tint>
  void Cut(Tint... tint);
  Object& CopyInPlace(const Prefab& prefab) const;
};

/// Colors everything that is drawn on its object and below it.
class SplashBehaviour : public Component {
 public:
  void SetColor(bool correct) { correct ? SetColor(0, 0.6f, 0, 1) : SetColor(1, 0, 0, 1); }
  void SetColor(float r, float g, float b, float a);
  /// For the end of its animation.
  void DestroySplash() { Owner().Destroy(); }
};

/// On a child of a piece that clips its own child 0, the whole picture, to one half. Clipping runs
/// along the screen's axes, so it takes the nearest of them and leaves the picture its tilt.
class HalfWindow : public Component {
 protected:
  void OnStart() override;
};

}  // namespace tarovin
