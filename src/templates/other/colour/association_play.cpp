/*
 * Lets the pupil trade colours between swatches and row slots, and judges the current slot. Offer
 * copies a place's colour to the record, Trade exchanges it with another place, and a slot that
 * has received a colour calls Check, which scores the result.
 */
#include "templates/other/colour/association_play.h"

#include "core/director.h"
#include "core/transform_extender.h"
#include "engine/image.h"
#include "engine/physics.h"
#include "engine/scene.h"

namespace tarovin {
namespace {

Color& ColorOf(const Object& place) { return place.Get<Image>()->color; }

}  // namespace

// Alpha alone decides, so a white with alpha 0 is empty too.
bool ColorPlace::IsEmpty() const { return ColorOf(Owner()).a == 0; }

void ColorPlace::Offer(Object& record) const { record.Get<IColor>()->SetColor(ColorOf(Owner())); }

void ColorPlace::Trade(Object& record, Object& picked) {
  ColorOf(picked) = std::exchange(ColorOf(Owner()), record.Get<IColor>()->GetColor());
  picked.name.swap(Owner().name);
}

void ColorAnswerSelectionManager::OnPress() {
  // The speech object is tested before PressAsAnswer, so a press without it moves nothing.
  if (!Director().IsPlaying() || !tts_ || PressAsAnswer() == Move::None) return;
  tts_->PlaySound(Owner().name, SonsFX::Clique);
}

void ColorQuestionSelectionManager::OnPress() {
  if (!Director().IsPlaying()) return;
  const Move move = PressAsQuestion();
  if (move != Move::None) MusicPlayer()->TocarFX(SonsFX::Clique);
  if (move == Move::Exchanged) Require<ICheckContent>("CheckContent")->Check();
}

void ColorAssociationContentVerifier::Check() {
  if (!TakeLock()) return;
  Launch(TransformExtender::PressAnimation(Owner()));

  const bool right = Require<ISpriteRendererGetter>("Questions")->GetSpriteRenderer()->color ==
                     Require<IGetColor>("Questions")->GetColor();
  // Switched off before Score is handed the filler, while "Questions" still refers to the row just
  // judged.
  if (right) Require<ICollider2DGetter>("Questions")->GetCollider2D()->SetEnabled(false);
  Score(right, Require<IFillContent>("Filler"));
}

}  // namespace tarovin
