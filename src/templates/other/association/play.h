#pragma once

#include <vector>

#include "framework/activity/judge.h"
#include "templates/other/swap_places.h"

namespace tarovin::AssociationGames {

/// A word of the bank. A press says it, moves it into the open blank and has it checked.
class AnswerSelectionManager : public WordPlace {
 public:
  /// The sentence rows that it may fill.
  std::vector<Ref<Object>> perguntas;

 protected:
  void OnPress() override;

 private:
  void FillFirstEmptyBlank();
};

/// The blank of a sentence. A press takes the word that is still picked and has it checked.
class QuestionSelectionManager : public WordPlace {
 protected:
  void OnPress() override;
};

/// On "CheckContent": compares the current blank with the expected word. A right word is locked in
/// its sentence; a wrong one goes back to the bank when the feedback ends.
class AssociationContentVerifier : public Judge, public ICheckContent {
 public:
  void Check() override;

 private:
  Routine Restore(Ref<Text> blank, Ref<Text> slot);
};

}  // namespace tarovin::AssociationGames
