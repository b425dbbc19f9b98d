#pragma once

#include <vector>

#include "templates/other/rows.h"
#include "templates/swap_places.h"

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

/// The blank must hold the expected word. A wrong one goes back to the bank when the feedback ends.
class AssociationContentVerifier : public RowVerifier {
 protected:
  bool GapIsRight() const override;
  void AfterVerdict(bool right) override;

 private:
  Routine Restore(Ref<Text> blank, Ref<Text> slot);
};

}  // namespace tarovin::AssociationGames
