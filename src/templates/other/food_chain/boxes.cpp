/*
 * Moves items between tray and boxes. A press on a box takes the pick out of the collector, and
 * tells the tray by the item's text which slots to mark as used or free.
 */
#include "templates/other/food_chain/boxes.h"

#include "core/director.h"
#include "core/transform_extender.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "templates/compound_text.h"
#include "templates/other/logic/buttons.h"
#include "templates/other/logic/containers.h"

namespace tarovin::Game::FoodChain {

using namespace LogicSprite;

void CaptionedContent::SetString(const std::string& text) {
  StringContent::SetString(text);
  caption->text = CompoundText::Of(text).first;
}

void BoxFoodChain::ObjectOn(bool used) {
  m_IconClose->SetActive(used);
  Owner().Get<Collider>()->SetEnabled(!used);
}

bool BtnFoodChainAnswer::HoldsItem() const {
  return PictureOf(Owner()) && !TextOf(Owner()).empty();
}

void BtnFoodChainAnswer::Clear() {
  // The tray is told first, because the text that names the slot is gone once the box is emptied.
  if (HoldsItem()) Require<IAnyObjects<std::string>>(kTray)->ObjectOff(TextOf(Owner()));
  Put(Owner(), {});
}

void BtnFoodChainAnswer::OnPress() {
  if (!Director().IsPlaying()) return;
  Launch(TransformExtender::PressAnimation(Owner()));

  const SpriteWithString picked = PickedItem();
  if (HoldsItem()) {
    // The picked picture is already here, so box, tray and pick all stay as they are.
    if (picked.GetSprite() == PictureOf(Owner())) return;
    Clear();
    if (!picked.GetSprite()) return;
  }
  Put(Owner(), picked);
  Require<IAnyObjects<std::string>>(kTray)->ObjectOn(picked.GetString());
  // The pick is emptied, so a press on another box cannot place the same item again.
  PickUp({});
}

}  // namespace tarovin::Game::FoodChain
