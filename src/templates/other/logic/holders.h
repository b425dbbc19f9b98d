#pragma once

#include <string>

#include "core/roles/template_roles.h"
#include "core/value_records.h"
#include "templates/slots.h"

// What holds an item, which is a picture with the text that identifies it: a tray slot, a grid cell
// or the pupil's hand.
namespace tarovin::Game::LogicSprite {

class StringContent : public Component, public IString {
 public:
  std::string m_StringContent;

  std::string GetString() const override { return m_StringContent; }
  void SetString(const std::string& text) override { m_StringContent = text; }
};

/// The picture of a slot or cell, and its highlight.
class SpriteContent : public Component, public ISprite, public ISetBoolean {
 public:
  Ref<Image> m_SpriteRender;
  /// What the picture is fitted to.
  Ref<Object> m_Transform;
  Ref<Object> m_RefSelect;

  Sprite GetSprite() const override { return m_SpriteRender->sprite; }
  void SetSprite(const Sprite& sprite) override { ShowFitted(m_SpriteRender, sprite, m_Transform); }
  void SetBool(bool highlighted) override { m_RefSelect->SetActive(highlighted); }
};

/// On "Collector": the item that the pupil has picked up, and the tray slot that it came from.
class CollectorSprite : public StringContent,
                        public IPickUp<Sprite>,
                        public IGameObject,
                        public IReset {
 public:
  Sprite GetPickUp() const override { return sprite_; }
  void SetPickUp(Sprite sprite) override { sprite_ = std::move(sprite); }
  Ref<Object> GetGameObject() const override { return slot_; }
  void SetGameObject(Ref<Object> slot) override { slot_ = slot; }

  /// Leaves the slot's highlight as it is.
  void Reset() override {
    sprite_ = {};
    slot_ = nullptr;
    SetString("");
  }

 private:
  Sprite sprite_;
  Ref<Object> slot_;
};

inline Sprite PictureOf(const Object& place) { return place.Get<ISprite>()->GetSprite(); }
inline std::string TextOf(const Object& place) { return place.Get<IString>()->GetString(); }

/// Makes a slot or cell hold `item`; an empty item empties it.
inline void Put(const Object& place, const SpriteWithString& item) {
  if (const auto picture = place.Get<ISprite>()) picture->SetSprite(item.GetSprite());
  if (const auto text = place.Get<IString>()) text->SetString(item.GetString());
}

}  // namespace tarovin::Game::LogicSprite
