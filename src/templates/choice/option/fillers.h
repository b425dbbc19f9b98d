#pragma once

#include "core/roles/template_roles.h"
#include "framework/content/level_model.h"

namespace tarovin::Game::ChooseOptions {

/// On "FillContent": writes the current mission to "Question" and "Answers", once at the start and
/// again for each next mission. A variant fixes how the mission's texts and pictures are read.
class Filler : public Component, public IFillContent {
 protected:
  void OnStart() override;

  /// Found once, because `FillSprite` renames it.
  Ref<Object> question_;
};

/// Shows every answer of the mission, shuffled. It is a `Fault` when they do not fill the table, or
/// when none of them is the text that "Question" expects.
class AllAnswersFiller : public Filler {
 public:
  void FillContent() override;

 protected:
  /// Writes the question and the options, and tells how many options that was.
  virtual int Show(const Missao& mission) = 0;
};

/// The question text, and each answer as a picture with its text.
class FillStringWithSprite : public AllAnswersFiller {
 protected:
  int Show(const Missao& mission) override;
};

/// The same with the question picture.
class FillSpriteMission : public FillStringWithSprite {
 protected:
  int Show(const Missao& mission) override;
};

/// The same without it, and then it starts play.
class FillColorMission : public FillStringWithSprite {
 public:
  void FillContent() override;
};

/// The question picture and text, and the answers' texts.
class FillSpriteWithString : public AllAnswersFiller {
 protected:
  int Show(const Missao& mission) override;
};

/// From texts of the form "color/name": the question's color and name, and the answers' names.
class FillColorWithString : public AllAnswersFiller {
 protected:
  int Show(const Missao& mission) override;
};

/// From texts of the same form: the question's name, and the answers' colors and names.
class FillStringWithColor : public AllAnswersFiller {
 protected:
  int Show(const Missao& mission) override;
};

// These deal from a pool, as many options as the table has slots. A right one is always among them.

/// The pictures of "ElementsSprite", named after the mission's answers. The question is the
/// mission's picture or else one of the options; its text, if it has one, renames "Question".
/// "Answers" may be without a table.
class FillSprite : public Filler {
 public:
  void FillContent() override;
};

/// The same pictures under their own names. The question text goes to "QuestionText".
class FillSpriteTextIndividual : public Filler {
 public:
  void FillContent() override;
};

/// The texts of "Elements", and any one of them as the question.
class FillString : public Filler {
 public:
  void FillContent() override;
};

/// The texts of "Elements", each "word/option". The first word is asked and its option is expected.
class FillLetterString : public Filler {
 public:
  void FillContent() override;
};

/// The colors of "ElementsColor", and any one of them as the question.
class FillColor : public Filler {
 public:
  void FillContent() override;
};

}  // namespace tarovin::Game::ChooseOptions
