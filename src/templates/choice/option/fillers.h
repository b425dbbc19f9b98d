#pragma once

#include "core/roles/template_roles.h"
#include "engine/component.h"

namespace tarovin::Game::ChooseOptions {

/// On "FillContent": writes the current mission to "Question" and "Answers", once at the start and
/// again for each next mission. A variant fixes how the mission's texts and pictures are read.
class Filler : public Component, public IFillContent {
 protected:
  void OnStart() override { FillContent(); }
};

/// The question text, and every answer as a picture with its text.
class FillStringWithSprite : public Filler {
 public:
  void FillContent() override;
};

}  // namespace tarovin::Game::ChooseOptions
