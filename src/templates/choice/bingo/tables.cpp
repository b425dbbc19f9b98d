/*
 * Writes a list into a table's slots and uncovers what was hidden there. SetColorList tints each
 * image and then calls Uncover, which the balloon and splash tables override. A new list is
 * written from slot 0 again, so Uncover must bear being repeated on a slot.
 */
#include "templates/choice/bingo/tables.h"

#include "engine/fault.h"

namespace tarovin {
namespace Game::Bingo {

void TableColorImage::SetColorList(const std::vector<Color>& list,
                                   const std::vector<std::string>& /*names*/) {
  for (int i = 0; i < Count(list); ++i) {
    At(m_Image, i)->color = list[i];
    Uncover(i);
  }
}

void TableColorImage::Uncover(int slot) {
  constexpr Color kLightGray{0.88f, 0.88f, 0.88f, 1};
  if (const auto frame = m_Image[slot]->Owner().Parent()) {
    frame->Get<Renderer>()->color = kLightGray;
  }
}

void TableImage::SetSpriteList(const std::vector<SpriteWithString>& list) {
  for (int i = 0; i < Count(list); ++i) {
    Image& image = *At(m_image, i);
    image.Owner().name = list[i].GetString();
    image.sprite = list[i].GetSprite();
  }
}

void TableTwoImage::SetSpriteList(const std::vector<SpriteWithString>& list) {
  // Runs first, so that each picture is in place before it is shown and its question mark hidden.
  TableImage::SetSpriteList(list);
  for (int i = 0; i < Count(list); ++i) {
    m_image[i]->Owner().SetActive(true);
    At(m_interrogation, i)->Owner().SetActive(false);
  }
}

void TableString::SetStringList(const std::vector<std::string>& list) {
  for (int i = 0; i < Count(list); ++i) At(m_String, i)->text = list[i];
}

}  // namespace Game::Bingo

void TableColorImageBallon::Uncover(int slot) {
  Object& question = *At(m_Interrogation, slot);
  // Only the frame's Renderer goes off; its object stays active. Each question mark needs a parent
  // with a Renderer.
  question.Parent()->Get<Renderer>()->SetEnabled(false);
  question.SetActive(false);
  At(m_BallonBoard, slot)->SetActive(true);
  m_Image[slot]->Owner().SetActive(true);
}

void TableColorImageSpalsh::Uncover(int slot) {
  At(m_Interrogation, slot)->SetActive(false);
  At(m_ImageBack, slot)->Owner().SetActive(true);
}

}  // namespace tarovin
