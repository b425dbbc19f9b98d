/*
 * Fills the word bank and opens a sentence row for the current mission. The question passes
 * through "Questions", which splits it into a row and an expected word; the filler then reads that
 * word back to compare it with the bank.
 */
#include "templates/other/association/board.h"

#include <algorithm>

#include "core/shuffle.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "templates/slots.h"

namespace tarovin::AssociationGames {

void AnswerContentManager::SetStringList(const std::vector<std::string>& list) {
  WriteSlots(SlotsOn<Text>(Get()), &Text::text, list);
}

std::vector<std::string> AnswerContentManager::GetStringList() const {
  return ReadSlots(SlotsOn<Text>(Get()), &Text::text);
}

void QuestionContentManager::SetString(const std::string& text) {
  const auto question = RowQuestion::Parse(text);
  Open(question.row);
  currentQuestion_ = question.expected;
}

void AssociationContentFiller::PrepareAnswers() {
  Require<ISetStringList>("Answers")->SetStringList(Shuffled(CurrentMission().AnswerTexts()));
}

void AssociationContentFiller::FillContent() {
  const auto questions = Require<IString>("Questions");
  questions->SetString(CurrentMission().GetPergunta());

  const std::string expected = questions->GetString();
  const auto bank = Require<IGetStringList>("Answers")->GetStringList();
  // The empty word needs its own test: a place whose word has moved into a blank holds an empty
  // text, which the search would accept as a match.
  if (expected.empty() || std::find(bank.begin(), bank.end(), expected) == bank.end()) {
    throw Fault("the bank does not hold the word \"{}\"", expected);
  }
}

}  // namespace tarovin::AssociationGames
