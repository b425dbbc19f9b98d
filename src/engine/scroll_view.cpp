/*
 * Moves a content object within a range, driven by pointer, wheel and scrollbar. Input mostly just
 * sets state: a grip, a velocity or an aim. OnLateUpdate then lets one of them act per frame, in
 * the order grip, aim, spring back into range, throw. Last, it sets the scrollbar from the
 * position, under a flag that keeps the scrollbar's own event from moving the content in return.
 */
#include "engine/scroll_view.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/services.h"

namespace tarovin {
namespace {

constexpr float kStretchBeyondLimits = 0.3f;
constexpr float kSpringRate = 14;      // per second
constexpr float kGlideRate = 9;        // likewise
constexpr float kRestingSpeed = 20;    // reference pixels per second
constexpr float kSlowestGlide = 240;   // likewise
constexpr float kFastestThrow = 6000;  // likewise
constexpr float kThrowPerNotch = 900;  // likewise

}  // namespace

void Scrollbar::SetValue(float value) {
  // When the handle has no room to travel, OnDrag divides by zero. 0/0 is NaN, which std::clamp
  // would let through, so it counts as 0.
  value = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
  const bool changed = std::exchange(value_, value) != value;
  PlaceHandle();
  if (changed) onValueChanged.Raise();
}

Rect Scrollbar::Travel() const {
  const Rect track = Owner().LocalRect();
  // A handle 40 wide on a track 200 wide leaves its center 160 to travel, 80 to each side of the
  // track's center.
  const Vec2 room = track.Size() - (handle ? handle->size : Vec2{});
  return Rect::Around(track.Center(), vertical ? Vec2{0, room.y} : Vec2{room.x, 0});
}

void Scrollbar::PlaceHandle() {
  if (handle) handle->position = Lerp(Travel().Min(), Travel().Max(), value_);
}

void Scrollbar::OnDrag() {
  if (!IsInteractable()) return;
  const Rect travel = Travel();
  const Vec2 along = Pointer().In(Owner()) - travel.Min();
  SetValue(vertical ? along.y / travel.height : along.x / travel.width);
}

void ScrollView::OnCreate() {
  lastPosition_ = content->position;
  if (scrollbar) scrollbar->onValueChanged.Add(*this, &ScrollView::FollowScrollbar);
}

Rect ScrollView::Range() const {
  if (limits) return *limits;
  const Matrix toContentSpace = content->Parent()->ToWorld().Inverse() * Owner().ToWorld();
  const Rect view = toContentSpace.Bounds(Owner().LocalRect());
  const Rect body = content->LocalRect();
  // Content smaller than the view rests at its left and top edges.
  const Vec2 home{view.x - body.x, view.Max().y - body.Max().y};
  // With a view 100 wide and content 300 wide the excess is 200: x may go from home.x - 200 to
  // home.x. In y the content may only rise from home.y, as it hangs down from the view's top.
  const Vec2 excess{std::max(body.width - view.width, 0.0f),
                    std::max(body.height - view.height, 0.0f)};
  return {home.x - excess.x, home.y, excess.x, excess.y};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
  const Rect range = Range();
  return {horizontal ? std::clamp(position.x, range.x, range.Max().x) : position.x,
          vertical ? std::clamp(position.y, range.y, range.Max().y) : position.y};
}

void ScrollView::StopMovement() {
  velocity_ = {};
  aim_.reset();
}

void ScrollView::OnPress() {
  if (!TakesOverDrags()) return;
  grip_ = content->position - Pointer().In(*content->Parent());
  StopMovement();
  onBeginDrag.Raise();
}

void ScrollView::OnDrag() {
  if (!grip_) return;
  // Measured from the grip rather than from the last event, so that the stretch below does not
  // compound from one event to the next.
  const Vec2 pull = Pointer().In(*content->Parent()) + *grip_ - content->position;
  const Vec2 wanted = content->position + pull * Axes();
  // Pulled 100 past a limit, the content goes only 30 past it.
  content->position = Lerp(Clamped(wanted), wanted, kStretchBeyondLimits);
}

void ScrollView::OnRelease() {
  if (std::exchange(grip_, std::nullopt)) onEndDrag.Raise();
}

void ScrollView::Roll(Vec2 notches) {
  // Either wheel moves a view that scrolls one way only.
  const float forward = notches.x - notches.y;
  aim_.reset();
  // On a vertical view a notch of -1 in y adds 900 upwards, which brings lower parts into view.
  // Notches add up until OnLateUpdate caps the speed.
  velocity_ += Vec2{-forward, forward} * Axes() * kThrowPerNotch;
  onEndDrag.Raise();
}

void ScrollView::OnLateUpdate() {
  // Real time, so that the view still scrolls while game time stands still.
  const float seconds = Clock().realDelta;
  Vec2& position = content->position;

  if (grip_) {
    if (seconds > 0) {
      // Smooths the speed that a throw will start with: at 60 frames per second each new
      // measurement weighs a third. It needs lastPosition_ as the previous frame left it.
      velocity_ =
          Lerp(velocity_, (position - lastPosition_) / seconds, std::min(seconds * 20, 1.0f));
    }
  } else if (aim_) {
    Glide(seconds);
  } else if (const Vec2 inside = Clamped(position); inside != position) {
    StopMovement();
    const float distance = (inside - position).Length();
    // The step shrinks with the distance, so only the minimum of 1 lets the content arrive.
    position = MoveTowards(position, inside, std::max(distance * kSpringRate * seconds, 1.0f));
  } else if (velocity_.Length() > kRestingSpeed) {
    // MoveTowards from zero only caps the speed here. The power makes the slowdown independent of
    // the frame rate: at a rate of 0.05, half a second leaves about 22 percent.
    velocity_ = MoveTowards({}, velocity_, kFastestThrow) * std::pow(decelerationRate, seconds);
    position += velocity_ * seconds;
  }

  LeadScrollbar();
  if (std::exchange(lastPosition_, position) != position) onValueChanged.Raise();
}

// The scrollbar says which part is in view, so it runs against the content's position.
void ScrollView::FollowScrollbar() {
  if (leadingScrollbar_) return;
  StopMovement();
  const Rect range = Range();
  // Value 0 gives Max, where the content's left or bottom end shows, and 1 gives Min. Only the
  // scrollbar's own axis is taken from it.
  const Vec2 place = Lerp(range.Max(), range.Min(), scrollbar->Value());
  const auto axis = scrollbar->vertical ? &Vec2::y : &Vec2::x;
  Vec2& moved = glides ? aim_.emplace(content->position) : content->position;
  moved.*axis = place.*axis;
  if (glides) onBeginDrag.Raise();
}

void ScrollView::Glide(float seconds) {
  Vec2& position = content->position;
  const float speed = std::max((*aim_ - position).Length() * kGlideRate, kSlowestGlide);
  position = MoveTowards(position, *aim_, speed * seconds);
  if (position != *aim_) return;
  StopMovement();
  onEndDrag.Raise();
}

void ScrollView::LeadScrollbar() {
  // During a glide the scrollbar leads: writing the content's position back would drag the handle
  // away from where it was put.
  if (!scrollbar || aim_) return;
  const Rect range = Range();
  const Vec2 way = range.Max() - content->position;
  const float length = scrollbar->vertical ? range.height : range.width;
  const float start = scrollbar->vertical ? 1 : 0;
  // SetValue raises the event that FollowScrollbar listens to, which would otherwise stop a throw
  // in every frame.
  leadingScrollbar_ = true;
  scrollbar->SetValue(length > 0 ? (scrollbar->vertical ? way.y : way.x) / length : start);
  leadingScrollbar_ = false;
}

}  // namespace tarovin
