#pragma once

#include <string>

#include "core/roles/value_roles.h"
#include "engine/text.h"

// What shows the question, on "Question". Fillers write to it and checkers read it back.
namespace tarovin::Game::ChooseOptions {

class BoardStringWithSpriteRender : public Component, public IString {
 public:
  Ref<Text> m_Text;

  void SetString(const std::string& text) override { m_Text->text = text; }
  std::string GetString() const override { return m_Text->text; }
};

}  // namespace tarovin::Game::ChooseOptions
