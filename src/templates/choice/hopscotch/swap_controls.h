#pragma once

#include "engine/text.h"
#include "framework/audio/speech.h"
#include "templates/other/selection.h"

// A number moves between an option button and a square by a press on each, in either order. The
// record on "SelectionManager" remembers the first press.
namespace tarovin::AssociationAmarelinha {

/// The base of both controls. It needs a collider and a `Text` on its object, and takes presses
/// while the game plays, once it can speak.
class SwapControl : public Component {
 protected:
  using Record = AssociationGames::AssociationSelectionManager;

  virtual void Respond(Record& record) = 0;

  Text& Number() const { return *Owner().Get<Text>(); }
  /// Greys its number and says it.
  void Select(Record& record, SelectedType as);
  void SwapWithSelected(Record& record) const;

  void OnPress() final;

 private:
  DelayedTTS tts_;
};

/// An option button. It takes the selection over from another button.
class AnswerSelectionManager : public SwapControl {
 protected:
  void Respond(Record& record) override;
};

/// A square. Pressed while a square is selected, it only ends that selection.
class QuestionSelectionManager : public SwapControl {
 protected:
  void Respond(Record& record) override;
};

/// On "Collector": ends the selection with the feedback, so that a number that was picked up on one
/// board cannot be put down on the next.
class SelectionReset : public Component, public IReset {
 public:
  void Reset() override;
};

}  // namespace tarovin::AssociationAmarelinha
