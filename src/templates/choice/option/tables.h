#pragma once

#include <vector>

#include "core/roles/list_roles.h"
#include "engine/image.h"

// What shows the options, on "Answers". A picture option's text becomes the name of its object.
namespace tarovin::Game::ChooseOptions {

/// Pictures with texts of the form "name" or "name/what to say".
class TableStringWithSprite : public Component, public ISetSpriteWithStringList {
 public:
  std::vector<Ref<Image>> m_SpriteRenderer;
  /// What the pictures are fitted to.
  Ref<Object> m_Transform;

  void SetSpriteWithString(const std::vector<SpriteWithString>& list) override;
};

}  // namespace tarovin::Game::ChooseOptions
