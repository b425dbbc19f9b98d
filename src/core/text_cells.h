#pragma once

#include <string>

#include "core/roles/value_roles.h"
#include "engine/image.h"
#include "engine/text.h"

// Records that a scene fills in to tie a text on the screen to a color, a picture or an object.
namespace tarovin {

/// A cell may lack its text; it then shows none and reads as empty.
struct TextCell : IString {
  Ref<Text> m_text;

  std::string GetString() const override { return m_text ? m_text->text : ""; }
  void SetString(const std::string& text) override {
    if (m_text) m_text->text = text;
  }
};

/// The color is only stored.
struct ColorWithText final : TextCell, IColor {
  Color m_color;

  Color GetColor() const override { return m_color; }
  void SetColor(Color color) override { m_color = color; }
};

struct ImageWithText final : TextCell, IColor, ISprite {
  Ref<Image> m_image;

  Color GetColor() const override { return m_image->color; }
  void SetColor(Color color) override {
    if (m_image) m_image->color = color;
  }
  Sprite GetSprite() const override { return m_image->sprite; }
  void SetSprite(const Sprite& sprite) override { m_image->sprite = sprite; }
};

struct GameObjectWithText final : TextCell, IGameObject {
  Ref<Object> m_object;

  Ref<Object> GetGameObject() const override { return m_object; }
  void SetGameObject(Ref<Object> object) override { m_object = object; }
};

}  // namespace tarovin
