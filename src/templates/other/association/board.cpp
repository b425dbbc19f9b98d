#include "templates/other/association/board.h"

#include <algorithm>

#include "core/shuffle.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "templates/table_length.h"

namespace tarovin::AssociationGames {

void AnswerContentManager::SetStringList(const std::vector<std::string>& list) {
  const auto slots = Get();
  RequireFitsTable(Count(list), Count(slots));
  for (int i = 0; i < Count(slots); ++i) slots[i]->Get<Text>()->text = list[i];
}

std::vector<std::string> AnswerContentManager::GetStringList() const {
  std::vector<std::string> words;
  for (const auto& slot : Get()) words.push_back(slot->Get<Text>()->text);
  return words;
}

void QuestionContentManager::SetString(const std::string& text) {
  const auto question = RowQuestion::Parse(text);
  Open(question.row);
  currentQuestion_ = question.expected;
}

void AssociationContentFiller::OnStart() {
  PrepareAnswers();
  FillContent();
}

void AssociationContentFiller::PrepareAnswers() {
  auto words = CurrentMission().AnswerTexts();
  Require<ISetStringList>("Answers")->SetStringList(Velko_GM::shuffleList(words));
}

void AssociationContentFiller::FillContent() {
  const auto questions = Require<IString>("Questions");
  questions->SetString(CurrentMission().GetPergunta());

  const std::string expected = questions->GetString();
  const auto bank = Require<IGetStringList>("Answers")->GetStringList();
  if (expected.empty() || std::find(bank.begin(), bank.end(), expected) == bank.end()) {
    throw Fault("the bank does not hold the word \"{}\"", expected);
  }
}

}  // namespace tarovin::AssociationGames
