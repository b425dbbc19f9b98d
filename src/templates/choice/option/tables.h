#pragma once

#include <string>
#include <vector>

#include "core/roles/list_roles.h"
#include "engine/image.h"
#include "engine/text.h"

// What shows the options, on "Answers". A picture option's text becomes the name of its object.
// The tables with a getter tell fillers how many slots they have, and take just that many options;
// the others take fewer too. Any other number is a `Fault`.
namespace tarovin::Game::ChooseOptions {

class TableSprite : public Component, public ISpriteList {
 public:
  std::vector<Ref<Image>> m_SpriteRender;
  /// What the pictures are fitted to.
  Ref<Object> transformRef;

  void SetSpriteList(const std::vector<SpriteWithString>& list) override;
  std::vector<Sprite> GetSpriteList() const override;
};

class TableString : public Component, public IStringList {
 public:
  std::vector<Ref<Text>> m_TextRender;

  void SetStringList(const std::vector<std::string>& list) override;
  std::vector<std::string> GetStringList() const override;
};

/// Colors, without their names.
class TableColor : public Component, public IColorList {
 public:
  std::vector<Ref<Renderer>> m_SpriteRender;

  void SetColorList(const std::vector<Color>& list, const std::vector<std::string>& names) override;
  std::vector<Color> GetColorList() const override;
};

class TableStringWithColor : public Component, public ISetColorWithStringList {
 public:
  std::vector<Ref<Renderer>> m_SpriteRenderer;

  void SetColorWithStringList(const std::vector<ColorWithString>& list) override;
};

/// Pictures with texts of the form "name" or "name/what to say".
class TableStringWithSprite : public Component, public ISetSpriteWithStringList {
 public:
  std::vector<Ref<Image>> m_SpriteRenderer;
  /// What the pictures are fitted to.
  Ref<Object> m_Transform;

  void SetSpriteWithString(const std::vector<SpriteWithString>& list) override;
};

}  // namespace tarovin::Game::ChooseOptions
