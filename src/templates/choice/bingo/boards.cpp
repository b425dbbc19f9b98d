/*
 * Puts called values on the board: pictures are set or revealed one after another, and a number
 * becomes a group of images.
 */
#include "templates/choice/bingo/boards.h"

namespace tarovin::Game::Bingo {

void BoardImage::BoardImage::SetSprite(const Sprite& sprite) {
  if (!sprite) return;
  Image& image = *Owner().Get<Image>();
  image.sprite = sprite;
  image.color.a = 1;
}

void BoardImage::BoardColor::SetSprite(const Sprite& sprite) {
  if (sprite) Owner().Get<Image>()->sprite = sprite;
}

void BoardImage::BoardImageGroup::SetSprite(const Sprite& sprite) {
  if (sprite) At(m_Image, index_++)->SetActive(true);
}

void SelectObjectStringWithComponents::SelectObject(int _value) {
  OffObjectSelected();
  // A copy, so that narrowing it to one number leaves the authored list whole for later calls.
  auto groups = m_ObjectsForSelected;
  std::erase_if(groups, [&](const auto& group) { return group->name != std::to_string(_value); });
  if (groups.empty()) throw Fault("the board has no group of {}", _value);

  selected_ = TakeRandom(groups);
  selected_->SetActive(true);
  Sprite sprite;
  for (Object& part : selected_->Children()) {
    // With SINGLE_SPRITE the first pick serves every child; with VARIOUS_SPRITES each child gets
    // its own pick, which may repeat.
    if (!sprite || m_TypeSprite == TypeSprite::VARIOUS_SPRITES) {
      sprite = PickRandom(m_SpriteObjects);
    }
    part.Get<Image>()->sprite = sprite;
  }
}

void SelectObjectStringWithComponents::OffObjectSelected() {
  if (const auto shown = std::exchange(selected_, nullptr)) shown->SetActive(false);
}

}  // namespace tarovin::Game::Bingo
