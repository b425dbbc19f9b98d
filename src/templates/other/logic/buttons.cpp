/*
 * Turns presses on tray slots and grid cells into picks and placements, with "Collector" as the
 * only link between them. A slot press stores picture and text there, and a cell press reads them
 * back.
 */
#include "templates/other/logic/buttons.h"

#include "core/director.h"
#include "core/transform_extender.h"
#include "engine/scene.h"
#include "templates/other/logic/holders.h"

namespace tarovin::Game::LogicSprite {

SpriteWithString PickedItem() {
  return {Require<IPickUp<Sprite>>("Collector")->GetPickUp(),
          Require<IString>("Collector")->GetString()};
}

void PickUp(const SpriteWithString& item) {
  Require<IPickUp<Sprite>>("Collector")->SetPickUp(item.GetSprite());
  Require<IString>("Collector")->SetString(item.GetString());
}

void BtnResponse::OnPress() {
  if (!TakesPresses()) return;
  Launch(TransformExtender::PressAnimation(Owner()));
  Say(caption ? caption->text : TextOf(Owner()));
  PickUp({PictureOf(Owner()), TextOf(Owner())});

  const auto collector = Require<IGameObject>("Collector");
  // The former slot is switched off before this one is switched on, so pressing the same slot
  // twice leaves it highlighted.
  if (const Ref<Object> former = collector->GetGameObject()) {
    former->Get<ISetBoolean>()->SetBool(false);
  }
  collector->SetGameObject(Owner());
  Owner().Get<ISetBoolean>()->SetBool(true);
}

void BtnAnswer::OnPress() {
  if (!Director().IsPlaying()) return;
  Launch(TransformExtender::PressAnimation(Owner()));

  const SpriteWithString picked = PickedItem();
  // Two missing pictures are not a match: with nothing picked, the press goes on to the sound and
  // the cell ends up empty.
  if (picked.GetSprite() && picked.GetSprite() == PictureOf(Owner())) return Put(Owner(), {});
  MusicPlayer()->TocarFX(SonsFX::Clique);
  Put(Owner(), picked);
}

}  // namespace tarovin::Game::LogicSprite
