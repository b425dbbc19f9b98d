#pragma once

#include "core/roles/template_roles.h"
#include "engine/resources.h"

// Fillers lay out all the elements of a pool on a card. Those of this file do so in random order,
// and give the cells that are left over the joker's picture or a fixed text.
namespace tarovin {

/// Fills its card once, when it is created: build the pool first.
class CardFiller : public Component, public IFillContent {
 public:
  /// The objects that carry the pool, the card and, where spare cells show a picture, the joker.
  Ref<Object> m_Elementos;
  Ref<Object> m_Cartouche;
  Ref<Object> m_Joker;

 protected:
  void OnCreate() override { FillContent(); }
  Sprite JokerSprite() const;
};

/// Pictures with their names.
struct FillImageString : CardFiller {
  void FillContent() override;
};

struct FillString : CardFiller {
  void FillContent() override;
};

/// The part of each element before its slash. It fills at its first update.
class SplittedStringFiller : public Component, public IFillContent {
 public:
  Ref<Object> m_Elements;
  Ref<Object> m_Cartouche;

  void FillContent() override;

 protected:
  void OnStart() override { FillContent(); }
};

/// Numbers, each with as many children of its cell's object shown.
struct FillStringGameobject : CardFiller {
  void FillContent() override;
};

namespace Game::Bingo {

struct FillColor : CardFiller {
  void FillContent() override;
};

// Three ways to show named colors: the color, both, and the name.

struct FillColorOnlyStudent : CardFiller {
  void FillContent() override;
};

struct FillColorString : CardFiller {
  void FillContent() override;
};

struct FillColorWithString : CardFiller {
  void FillContent() override;
};

struct FillSprite : CardFiller {
  void FillContent() override;
};

using FillSpriteInsects = FillSprite;

}  // namespace Game::Bingo
}  // namespace tarovin
