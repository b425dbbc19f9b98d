#pragma once

#include "templates/choice/pair/checkers.h"
#include "templates/choice/pair/restart.h"
#include "templates/choice/pair/tiles.h"

// The board on which each picture is paired with its own name. It has no holder and no table.
namespace tarovin {

/// On "FillContent". With P pairs, picture i goes to renderer i with its name unseen in text i, and
/// text P + i shows that name in white. It deals the first board when it is created.
class TextSpritePairContentFiller : public Component, public IFillContent {
 public:
  std::vector<Ref<Image>> renderers;
  std::vector<Ref<Text>> textComponents;
  Ref<Object> resizeTransform;

  void FillContent() override;
  void PrepareAnswers();

 protected:
  void OnCreate() override { FillContent(); }
};

/// Says its text, seen or not, and is compared by its picture's name or else by that text.
class TextSpritePairSelector : public Game::ChoosePair::SpeakingTile {
 public:
  Ref<Image> renderer;
  Ref<Text> textComponent;

 protected:
  std::optional<std::string> Spoken() const override { return textComponent->text; }
  std::string Key() const override {
    return renderer->sprite ? renderer->sprite.name : textComponent->text;
  }
};

/// The check button. It starts play when it is created.
class TextSpritePairContentVerifier : public Game::ChoosePair::CheckContentBehaviour {
 protected:
  void OnCreate() override;
  void MoveOn() override;
};

/// Its tiles are the children of "Answers".
class TextSpritePairRestarter : public Game::ChoosePair::Restarter {
 public:
  void FillResetList(const Object& answers);

 protected:
  void OnCreate() override;
};

}  // namespace tarovin
