#pragma once

#include <string>
#include <vector>

#include "core/roles/template_roles.h"
#include "engine/text.h"
#include "templates/other/rows.h"

// The board of fill-the-blank: sentences with a blank each, and a bank of words.
namespace tarovin::AssociationGames {

/// On "Answers": the bank of words, one on the `Text` of each child.
class AnswerContentManager : public AnswerBank, public IStringList {
 public:
  /// Throws a `Fault` unless there is one word for each place.
  void SetStringList(const std::vector<std::string>& list) override;
  std::vector<std::string> GetStringList() const override;
};

/// On "Questions": the sentences, and the word that the latest of them lacks.
class QuestionContentManager : public QuestionRows, public IString, public ITextMeshGetter {
 public:
  /// Takes a `RowQuestion` and opens its row.
  void SetString(const std::string& text) override;
  /// The expected word, and the blank that waits for it.
  std::string GetString() const override { return currentQuestion_; }
  Ref<Text> GetTextMesh() const override { return Gap().Get<Text>(); }

 private:
  std::string currentQuestion_;
};

/// The bank is the first mission's answers, shuffled.
class AssociationContentFiller : public RowFiller {
 public:
  void PrepareAnswers() override;
  void FillContent() override;
};

}  // namespace tarovin::AssociationGames
