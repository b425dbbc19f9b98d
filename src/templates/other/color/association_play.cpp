/*
 * Trades colors, together with their names, between swatches and row slots, using the selection
 * record as the go-between. Exchanging a color into a slot triggers the check against the target.
 */
#include "templates/other/color/association_play.h"

#include "core/director.h"
#include "engine/image.h"
#include "engine/physics.h"
#include "engine/scene.h"

namespace tarovin {
namespace {

Color& ColorOf(const Object& place) { return place.Get<Image>()->color; }

}  // namespace

bool ColorPlace::IsEmpty() const { return ColorOf(Owner()).a == 0; }

void ColorPlace::Offer(Object& record) const { record.Get<IColor>()->SetColor(ColorOf(Owner())); }

void ColorPlace::Trade(Object& record, Object& picked) {
  // With orange on the record and a clear slot, the slot turns orange and the picked swatch clear,
  // which makes that swatch count as empty.
  ColorOf(picked) = std::exchange(ColorOf(Owner()), record.Get<IColor>()->GetColor());
  picked.name.swap(Owner().name);
}

void ColorAnswerSelectionManager::OnPress() {
  if (!TakesPresses() || PressAsAnswer() == Move::None) return;
  // Spoken after the move, since a trade may have changed this object's name.
  Say(Owner().name);
}

void ColorQuestionSelectionManager::OnPress() {
  if (!Director().IsPlaying()) return;
  const Move move = PressAsQuestion();
  if (move != Move::None) MusicPlayer()->TocarFX(SonsFX::Clique);
  if (move == Move::Exchanged) Require<ICheckContent>("CheckContent")->Check();
}

bool ColorAssociationContentVerifier::GapIsRight() const {
  return Require<ISpriteRendererGetter>("Questions")->GetSpriteRenderer()->color ==
         Require<IGetColor>("Questions")->GetColor();
}

}  // namespace tarovin
