#pragma once

#include <vector>

#include "core/roles/list_roles.h"
#include "core/text_cells.h"

// A pupil's card is a list of cells, of one of four kinds.
namespace tarovin {

struct ICartoucheImageText : virtual Role {
  virtual std::vector<ImageWithText>& GetListImage() = 0;
};

struct ICartoucheGameObjectText : virtual Role {
  virtual std::vector<GameObjectWithText>& GetListImage() = 0;
};

/// The cells of a card of bare texts, or the lines of a song.
struct IGetTextList : virtual Role {
  virtual std::vector<Ref<Text>>& GetTextList() = 0;
};

struct CartoucheImageText : Component, ICartoucheImageText {
  std::vector<ImageWithText> m_Image;

  std::vector<ImageWithText>& GetListImage() override { return m_Image; }
};

struct CartoucheGameObject : Component, ICartoucheGameObjectText {
  std::vector<GameObjectWithText> m_Image;

  std::vector<GameObjectWithText>& GetListImage() override { return m_Image; }
};

struct CartoucheString : Component, IGetTextList {
  std::vector<Ref<Text>> m_Text;

  std::vector<Ref<Text>>& GetTextList() override { return m_Text; }
};

namespace Game::Bingo {

struct CartoucheImage : Component, IGetImageList {
  std::vector<Ref<Image>> m_Image;

  std::vector<Ref<Image>> GetListImage() const override { return m_Image; }
};

/// Holds the picture of the cells that are left over.
struct Joker : Component, ISprite {
  Sprite m_joker;

  void SetSprite(const Sprite& sprite) override { m_joker = sprite; }
  Sprite GetSprite() const override { return m_joker; }
};

}  // namespace Game::Bingo
}  // namespace tarovin
