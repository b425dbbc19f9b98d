/*
 * Darkens a key's face on press, undoes it on release, and passes the press on during play.
 */
#include "widgets/keyboard/key.h"

#include "core/director.h"

namespace tarovin {
namespace {

constexpr float kDarkening = 1.25f;

}  // namespace

void KeyboardKey::OnCreate() {
  if (const Ref<Object> face = Owner().FindChild("fundoEspaco")) face_ = face->Get<Renderer>();
}

void KeyboardKey::OnPress() {
  // Without a face `darkened_` stays false, which keeps `OnRelease` from using a null one.
  if (face_ && !std::exchange(darkened_, true)) face_->color = face_->color * (1 / kDarkening);
  if (Director().IsPlaying()) Act();
}

void KeyboardKey::OnRelease() {
  if (std::exchange(darkened_, false)) face_->color = face_->color * kDarkening;
}

}  // namespace tarovin
