#pragma once

#include <vector>

#include "engine/text.h"

namespace tarovin {

/// Sorts the text on its object into the default layer, at order 7.
class text3dGUI : public Component {
 protected:
  void OnStart() override;
};

/// Outlines the text on its object with eight copies of it, each moved a few screen pixels in one
/// direction of the compass. The object needs a `TextMeshBehaviour`: the copies take its order,
/// and the text is drawn one above them.
class TextOutline : public Component {
 public:
  float pixelSize = 1;
  /// Its alpha follows the square of the text's, so that the outline fades first.
  Color outlineColor = kBlack;
  /// Doubles the width on screens with a side of more than `doubleResolution` pixels.
  bool resolutionDependant = false;
  int doubleResolution = 1024;

  /// Clockwise from straight up.
  static Vec2 GetOffset(int i);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  std::vector<Ref<Text>> copies_;
};

/// A text whose letters stand on a circle, the top of which is its object's origin.
class CurvedText : public Text {
 public:
  /// The circle's radius in the object's space is the product of these two.
  float radius = 0.5f;
  float scaleFactor = 100;
  /// How much of the circle a line may take, in degrees.
  float wrapAngle = 360;

  float circumference() const { return 2 * kPi * radius * scaleFactor; }
  /// Where a point of the flat text comes to lie.
  Vec2 Bend(Vec2 point) const;

 protected:
  void OnUpdate() override;
  void Draw(const Brush& brush) const override;

 private:
  float AngleAt(float x) const { return -360 * x / circumference(); }
};

}  // namespace tarovin
