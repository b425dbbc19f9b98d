#pragma once

#include "engine/animator.h"
#include "engine/text.h"
#include "framework/activity/judge.h"
#include "framework/audio/speech.h"
#include "templates/choice/option/collector.h"

namespace tarovin::Game::ChooseOptions {

/// On "CheckContent": scores the choice that "Collector" holds and has "FillContent" deal the next
/// mission. A variant says what counts as right, and what else follows a verdict.
class Checker : public Judge, public ICheckContent {
 public:
  void Check() override;

 protected:
  void OnCreate() override;

  virtual bool IsRight(const Interface::ICollector& choice) const = 0;
  /// Once the hit is counted: on to the next mission, or to the end.
  virtual void AfterHit();
  virtual void AfterMiss() {}

  /// Found once, because `FillSprite` renames it.
  Ref<Object> question_;
};

/// The chosen text is the question's. A wrong choice loses its marker at once.
class CheckContentSpriteWithString : public Checker {
 protected:
  bool IsRight(const Interface::ICollector& choice) const override;
  void AfterMiss() override;
};

/// The same on a board that leaves after a hit ("correctMission") and comes back with the next
/// question ("callUp"). Play waits for it.
class CheckContentSpriteWithStringAnimator : public CheckContentSpriteWithString {
 public:
  Ref<Animator> ObjAnimator;

 protected:
  void AfterHit() override;

 private:
  Routine CheckWait();
};

/// The chosen text is the question's second text. The pool on "Elements" refills before the board.
class CheckContentText : public Checker {
 protected:
  bool IsRight(const Interface::ICollector& choice) const override;
  void AfterHit() override;
};

/// The role of a checker that goes by the chosen picture alone, so that a filler can ask it, on
/// "CheckContent", which picture must be dealt.
struct IAcceptsPicture : virtual Role {
  virtual bool Accepts(const Sprite& picture) const = 0;
};

/// A checker of that kind.
class PictureChecker : public Checker, public IAcceptsPicture {
 protected:
  bool IsRight(const Interface::ICollector& choice) const final {
    return Accepts(choice.GetSprite());
  }
  Sprite Asked() const { return question_->Get<ISprite>()->GetSprite(); }
};

/// The chosen picture is the question's. The pool keeps the first mission's pictures.
class CheckContentSprite : public PictureChecker {
 public:
  bool Accepts(const Sprite& picture) const override { return picture == Asked(); }
};

/// The question picture's name contains the chosen picture's. The pool follows the missions.
class CheckContentSpriteByName : public PictureChecker {
 public:
  bool Accepts(const Sprite& picture) const override;

 protected:
  void AfterHit() override;
};

/// The two pictures' names are numbers that add up to `questionText`. The pool follows too.
class CheckContentSpriteText : public PictureChecker {
 public:
  Ref<Text> questionText;

  bool Accepts(const Sprite& picture) const override;

 protected:
  void AfterHit() override;
};

/// For questions about feelings, where any choice is right and only making none is wrong. Before
/// its verdict it says the name of the first child of "QuestionBox".
class CheckContentSmile : public Judge, public ICheckContent {
 public:
  void Check() override { Launch(CheckYield()); }

 private:
  Routine CheckYield();

  DelayedTTS tts_;
};

/// A checker for free practice: a right choice deals again at once, and nothing is counted.
class PracticeChecker : public Component, public ICheckContent {
 public:
  void Check() override;

 protected:
  virtual bool IsRight(const Interface::ICollector& choice) const = 0;
};

class CheckContentColor : public PracticeChecker {
 protected:
  bool IsRight(const Interface::ICollector& choice) const override;
};

class CheckContentString : public PracticeChecker {
 protected:
  bool IsRight(const Interface::ICollector& choice) const override;
};

}  // namespace tarovin::Game::ChooseOptions
