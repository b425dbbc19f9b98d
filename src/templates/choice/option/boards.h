#pragma once

#include <string>
#include <vector>

#include "core/roles/value_roles.h"
#include "engine/image.h"
#include "engine/text.h"

// What shows the question, on "Question". Fillers write to it and checkers read it back.
namespace tarovin::Game::ChooseOptions {

class BoardSpriteRender : public Component, public ISprite {
 public:
  Ref<Image> m_Image;
  /// What the picture is fitted to, if anything.
  Ref<Object> transformRef;

  /// Given no picture, it keeps the one it has.
  void SetSprite(const Sprite& sprite) override;
  Sprite GetSprite() const override { return m_Image->sprite; }
};

class BoardStringRender : public Component, public IString {
 public:
  Ref<Text> m_render;

  void SetString(const std::string& text) override { m_render->text = text; }
  std::string GetString() const override { return m_render->text; }
};

class BoardStringWithSpriteRender : public Component, public IString {
 public:
  Ref<Text> m_Text;

  void SetString(const std::string& text) override { m_Text->text = text; }
  std::string GetString() const override { return m_Text->text; }
};

/// The question's second text.
class BoardTextRenderer : public Component, public IText {
 public:
  /// Left empty, it is the `Text` of this object.
  Ref<Text> m_render;

  void SetString(const std::string& text) override { Shown().text = text; }
  std::string GetString() const override { return Shown().text; }

 private:
  Text& Shown() const { return *(m_render ? m_render : Owner().Get<Text>()); }
};

class BoardColorRender : public Component, public IColor {
 public:
  Ref<Renderer> m_render;

  void SetColor(Color color) override { m_render->color = color; }
  Color GetColor() const override { return m_render->color; }
};

/// The text of a question that must not give it away: it is kept as the name of an object.
struct UnseenText : IString {
  Ref<Object> QuestionName;

  void SetString(const std::string& text) override { QuestionName->name = text; }
  std::string GetString() const override { return QuestionName->name; }
};

class BoardSpriteWithStringRender : public BoardSpriteRender, public UnseenText {};

class BoardColorWithString : public Component, public IColor, public UnseenText {
 public:
  Ref<Renderer> m_Image;

  void SetColor(Color color) override { m_Image->color = color; }
  Color GetColor() const override { return m_Image->color; }
};

/// Given "name/color", it paints its shapes in the color and keeps the name.
class BoardColor : public Component, public UnseenText {
 public:
  std::vector<Ref<Renderer>> m_Images;

  void SetString(const std::string& text) override;
};

}  // namespace tarovin::Game::ChooseOptions
