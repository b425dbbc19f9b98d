#pragma once

#include <optional>

#include "engine/controls.h"

namespace tarovin {

/// A track whose `handle`, a child, shows a value from 0 (left, bottom) to 1 and can be dragged.
class Scrollbar : public Selectable {
 public:
  Ref<Object> handle;
  bool vertical = false;
  Event<> onValueChanged;

  float Value() const { return value_; }
  /// Clamps to 0..1.
  void SetValue(float value);

 protected:
  void OnCreate() override { PlaceHandle(); }
  void OnPress() override { OnDrag(); }
  void OnDrag() override;

 private:
  /// The line that the handle's center travels on.
  Rect Travel() const;
  void PlaceHandle();

  float value_ = 0;
};

/// Lets `content`, a descendant, be dragged, thrown and rolled behind its object's rectangle. The
/// content stays where it covers the view, unless `limits` says where its position may be.
class ScrollView : public Pressable {
 public:
  Ref<Object> content;
  bool horizontal = false;
  bool vertical = false;
  std::optional<Rect> limits;
  /// The share of its speed that thrown content still has after a second.
  float decelerationRate = 0.05f;
  /// Optional. It follows the content along its own axis, and the content follows it.
  Ref<Scrollbar> scrollbar;
  /// The content slides after the scrollbar instead of jumping, and that counts as a drag.
  bool glides = false;

  /// Raised in every frame in which the content moved, whoever moved it.
  Event<> onValueChanged;
  Event<> onBeginDrag;
  /// Raised after a drag and after a turn of the wheel.
  Event<> onEndDrag;

  void StopMovement();
  void Roll(Vec2 notches);
  /// Where the content's position may be.
  Rect Range() const;

  bool IsControl() const override { return false; }
  bool TakesOverDrags() const override { return horizontal || vertical; }

 protected:
  void OnCreate() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;
  void OnLateUpdate() override;

 private:
  Vec2 Clamped(Vec2 position) const;
  Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
  void FollowScrollbar();
  void Glide(float seconds);
  void LeadScrollbar();

  /// From the pointer to the content, while it is held.
  std::optional<Vec2> grip_;
  /// Where it is gliding to.
  std::optional<Vec2> aim_;
  Vec2 velocity_;
  Vec2 lastPosition_;
  bool leadingScrollbar_ = false;
};

}  // namespace tarovin
