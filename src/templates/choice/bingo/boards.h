#pragma once

#include <string>
#include <vector>

#include "core/roles/value_roles.h"
#include "core/shuffle.h"
#include "engine/image.h"
#include "engine/text.h"

// Boards show the class the item that has just been called.
namespace tarovin {

class BoardString : public Component, public IString, public IGameObject {
 public:
  Ref<Text> text;
  /// A decoration, which `SetGameObject` shows whatever it is given.
  Ref<Object> image;

  void SetString(const std::string& shown) override { text->text = shown; }
  std::string GetString() const override { return text->text; }
  void SetGameObject(Ref<Object> /*object*/) override { image->SetActive(true); }
  Ref<Object> GetGameObject() const override { return image; }
};

class BoardTextSetter : public Component, public IString, public IGetGameObject {
 public:
  Ref<Text> text;

  void SetString(const std::string& shown) override { text->text = shown; }
  std::string GetString() const override { return text->text; }
  Ref<Object> GetGameObject() const override { return Owner(); }
};

namespace Game::Bingo {

// The boards that reveal keep their objects hidden and shuffle them when they are created. Each
// call shows the next one, whatever was drawn, so they cannot go with a table of the drawn items.

namespace BoardImage {

/// Shows a picture, fully opaque, in the `Image` of its object.
class BoardImage : public Component, public ISprite {
 public:
  void SetSprite(const Sprite& sprite) override;
  Sprite GetSprite() const override { return Owner().Get<Image>()->sprite; }
};

/// Tints the `Image` of its object.
class BoardColor : public Component, public IColor, public ISprite {
 public:
  void SetColor(Color color) override { Owner().Get<Image>()->color = color; }
  Color GetColor() const override { return Owner().Get<Image>()->color; }
  void SetSprite(const Sprite& sprite) override;
  Sprite GetSprite() const override { return Owner().Get<Image>()->sprite; }
};

/// Reveals pictures. `GetSprite` gives the one that comes next.
class BoardImageGroup : public Component, public ISprite {
 public:
  std::vector<Ref<Object>> m_Image;

  void SetSprite(const Sprite& sprite) override;
  Sprite GetSprite() const override { return At(m_Image, index_)->Get<Image>()->sprite; }

 protected:
  void OnCreate() override { Velko_GM::ShuffleArray(m_Image); }

 private:
  int index_ = 0;
};

}  // namespace BoardImage

namespace BoardGameObject {

/// Reveals texts. `GetString` gives the one that comes next.
class BoardStringObjects : public Component, public IString {
 public:
  std::vector<Ref<Object>> m_Objects;

  std::vector<Ref<Object>>& GetObjects() { return m_Objects; }
  void SetString(const std::string& /*text*/) override { At(m_Objects, index_++)->SetActive(true); }
  std::string GetString() const override { return At(m_Objects, index_)->Get<Text>()->text; }

 protected:
  void OnCreate() override { Velko_GM::ShuffleArray(m_Objects); }

 private:
  int index_ = 0;
};

}  // namespace BoardGameObject

template <class T>
struct ISelectObjectStringWithComponents : virtual Role {
  virtual void SelectObject(T _value) = 0;
  virtual void OffObjectSelected() = 0;
};

enum class TypeSprite { SINGLE_SPRITE, VARIOUS_SPRITES };

/// Shows a number as that many pictures.
class SelectObjectStringWithComponents : public Component,
                                         public ISelectObjectStringWithComponents<int> {
 public:
  /// Whether the pictures of a group are all alike.
  TypeSprite m_TypeSprite = TypeSprite::SINGLE_SPRITE;
  /// Hidden groups of images, each named after its number. A number may have several.
  std::vector<Ref<Object>> m_ObjectsForSelected;
  std::vector<Sprite> m_SpriteObjects;

  void SelectObject(int _value) override;
  void OffObjectSelected() override;

 private:
  Ref<Object> selected_;
};

}  // namespace Game::Bingo
}  // namespace tarovin
