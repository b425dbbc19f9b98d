/*
 * Converts pixels and percentages to world units to size and place objects. Points counted from
 * the screen's lower left pass through WorldAt, which flips y before asking the camera. Sizes come
 * from the picture's name, the aspect ratio or the camera's orthographic size.
 */
#include "toolkit/screen/screen_sizing.h"

#include "engine/image.h"

namespace tarovin {
namespace {

float AspectRatio() { return ScreenSize().x / ScreenSize().y; }

/// What `camera` shows at a point given in pixels from the screen's lower left.
Vec2 WorldAt(const Camera& camera, Vec2 point) {
  return camera.ScreenToWorld({point.x, ScreenSize().y - point.y});
}

// Reads the second piece between underscores: "sun_400x250" gives 400 by 250, while
// "big_sun_400x250" gives nothing, because its second piece is "sun".
std::optional<Vec2> PixelsInName(const std::string& name) {
  const auto pieces = Split(name, '_');
  if (pieces.size() < 2) return std::nullopt;
  const auto sides = Split(pieces[1], 'x');
  if (sides.size() < 2) return std::nullopt;
  const auto width = TryParseInt(sides[0]);
  const auto height = TryParseInt(sides[1]);
  if (!width || !height) return std::nullopt;
  return Vec2{static_cast<float>(*width), static_cast<float>(*height)};
}

}  // namespace

void ScaleController::OnStart() {
  Object& object = Owner();
  const Image& image = *object.Get<Image>();
  const auto pixels = PixelsInName(image.sprite.name);
  if (!pixels) return;

  // Set upright before measuring, since the bounds of a tilted picture are not the picture's own
  // width and height.
  const float rotation = std::exchange(object.rotation, 0.0f);
  const Vec2 now = image.WorldBounds().Size() * kPixelsPerUnit;
  object.scale = object.scale * Vec2{pixels->x / now.x, pixels->y / now.y};
  // What was its local rotation becomes its rotation in the world.
  const Matrix unturned = object.ToWorld();
  // With the local rotation at 0, the matrix holds the parents' turn alone: 30 degrees under a
  // parent turned by 20 become 10.
  object.rotation = rotation - std::atan2(unturned.b, unturned.a) * 180 / kPi;
}

void AdjustObjectBehaviour::equationCalculation() {
  const auto share = [](float pixels, int percentage) {
    return std::trunc(pixels * static_cast<float>(percentage) / 100);
  };
  const Vec2 point{share(ScreenSize().x, percentageX), share(ScreenSize().y, percentageY)};
  Owner().SetWorldPosition(WorldAt(*Require<Camera>("Main Camera"), point));
}

void GUIAspectRatioScale::SetScale() { Owner().scale = scaleOnRatio1 * Vec2{1, AspectRatio()}; }

void CameraManager::getWorldPosition() {
  const Vec2 lowerLeft = WorldAt(*Camera::Main(), {});
  const Vec2 upperRight = WorldAt(*Camera::Main(), ScreenSize());
  bottomLeft = lowerLeft.x;
  bottomDown = lowerLeft.y;
  bottomRight = upperRight.x;
  bottomUp = upperRight.y;
}

// Relies on the stored bottomLeft, so getWorldPosition must run again after the camera moves. With
// edges at -8 and 8, 25 percent lies at -4 and gives 4.
float CameraManager::getSizePercentagePosition(float _percentage) const {
  return WorldAt(*Camera::Main(), ScreenSize() * (_percentage / 100)).x - bottomLeft;
}

namespace CameraExtensions {

// The orthographic size is half the view's height: 5 on a 2:1 screen gives 10 by 5.
Vec2 Extents(const Camera& camera) { return Vec2{AspectRatio(), 1} * camera.orthographicSize; }
Vec2 BoundsMin(const Camera& camera) { return camera.Owner().WorldPosition() - Extents(camera); }
Vec2 BoundsMax(const Camera& camera) { return camera.Owner().WorldPosition() + Extents(camera); }

}  // namespace CameraExtensions
}  // namespace tarovin
