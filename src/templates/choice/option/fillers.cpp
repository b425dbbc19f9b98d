/*
 * Writes a mission or a pool to the question object and to whatever shows the options on
 * "Answers". The start finds the question object and then runs the variant's fill. Variants that
 * read the mission's answers shuffle the whole list and report its length, which the shared fill
 * checks against the option tiles. Variants that deal from a pool ask the table for its slot count
 * and keep that many from the front of the list, so the answer to the question has to stand in
 * front before the cut.
 */
#include "templates/choice/option/fillers.h"

#include <algorithm>

#include "core/roles/list_roles.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "templates/choice/option/checkers.h"
#include "templates/choice/option/selectors.h"
#include "templates/choice/pools.h"
#include "templates/compound_text.h"
#include "templates/slots.h"

namespace tarovin::Game::ChooseOptions {
namespace {

using Velko_GM::shuffleList;

/// The first `slots` candidates, shuffled.
template <class T>
std::vector<T> Deal(const std::vector<T>& candidates, int slots) {
  if (Count(candidates) < slots) {
    throw Fault("{} answers cannot fill a table of {}", Count(candidates), slots);
  }
  // The cut comes before the shuffle: of 6 candidates for 4 slots, indexes 0 to 3 are shown in
  // random order and 4 and 5 are dropped. The check above keeps the end of this range inside the
  // list.
  return Shuffled<T>({candidates.begin(), candidates.begin() + slots});
}

// Works on a copy, so the caller's list keeps its full texts. "red/apple" gives "apple", and a
// text without a slash is a `Fault`.
std::vector<std::string> SecondParts(std::vector<std::string> texts) {
  for (std::string& text : texts) text = CompoundText::OfTwo(text).second;
  return texts;
}

/// Shows the pool's question picture or else a candidate's, and deals `candidates` to the table.
void DealPictures(std::vector<SpriteWithString> candidates, ISprite& board,
                  Ref<ISpriteList> table) {
  const Sprite question = Require<IElementSprite>("ElementsSprite")->GetQuestion();
  shuffleList(candidates);
  // A candidate borrowed as the question stands at index 0, where the cut in `Deal` keeps it.
  board.SetSprite(question ? question : At(candidates, 0).GetSprite());
  if (!table) return;

  // Only the checker knows what answers the question, so it is asked which candidate must stay.
  if (const auto checker = Find<IAcceptsPicture>("CheckContent")) {
    const auto right = std::find_if(candidates.begin(), candidates.end(), [&](const auto& option) {
      return checker->Accepts(option.GetSprite());
    });
    if (right == candidates.end()) throw Fault("no picture answers \"{}\"", board.GetSprite().name);
    // With 4 slots, a right picture at index 5 would be dropped, so it is swapped to the front.
    // The shuffle in `Deal` then gives it a random slot.
    std::iter_swap(candidates.begin(), right);
  }
  table->SetSpriteList(Deal(candidates, Count(table->GetSpriteList())));
}

void DealTexts(const std::vector<std::string>& candidates) {
  const auto table = Require<IStringList>("Answers");
  table->SetStringList(Deal(candidates, Count(table->GetStringList())));
}

}  // namespace

void Filler::OnStart() {
  question_ = Find("Question");
  FillContent();
}

// `Show` has to run first, because the expected text and the tiles' answers are read back from
// what it wrote.
void AllAnswersFiller::FillContent() {
  const int shown = Show(CurrentMission());
  const auto options = Find("Answers")->GetAll<SpeakingOption>();
  RequireFitsTable(shown, Count(options));

  const std::string expected = question_->Get<IString>()->GetString();
  const auto isRight = [&](const auto& option) { return option->Answer() == expected; };
  if (std::none_of(options.begin(), options.end(), isRight)) {
    throw Fault("\"{}\" is not among the answers", expected);
  }
}

int FillStringWithSprite::Show(const Missao& mission) {
  const auto options = Shuffled(mission.IllustratedAnswers());
  question_->Get<IString>()->SetString(mission.GetPergunta());
  Require<ISetSpriteWithStringList>("Answers")->SetSpriteWithString(options);
  return Count(options);
}

int FillSpriteMission::Show(const Missao& mission) {
  question_->Get<ISprite>()->SetSprite(mission.GetPerguntaSpr());
  return FillStringWithSprite::Show(mission);
}

void FillColorMission::FillContent() {
  FillStringWithSprite::FillContent();
  // A `Fault` in the shared checks leaves before this line, so play starts only with a board that
  // passed them.
  Director().StartGame();
}

int FillSpriteWithString::Show(const Missao& mission) {
  const auto options = Shuffled(mission.AnswerTexts());
  question_->Get<ISprite>()->SetSprite(mission.GetPerguntaSpr());
  question_->Get<IString>()->SetString(mission.GetPergunta());
  Require<IStringList>("Answers")->SetStringList(options);
  return Count(options);
}

int FillColorWithString::Show(const Missao& mission) {
  const auto asked = ColorWithString::Parse(mission.GetPergunta());
  const auto options = Shuffled(SecondParts(mission.AnswerTexts()));
  question_->Get<IColor>()->SetColor(asked.GetColor());
  question_->Get<IString>()->SetString(asked.GetString());
  Require<ISetStringList>("Answers")->SetStringList(options);
  return Count(options);
}

int FillStringWithColor::Show(const Missao& mission) {
  // Of "255,0,0/red" only "red" is shown; the answers below keep both their color and their name.
  question_->Get<IString>()->SetString(CompoundText::OfTwo(mission.GetPergunta()).second);
  std::vector<ColorWithString> options;
  for (const auto& answer : mission.AnswerTexts()) {
    options.push_back(ColorWithString::Parse(answer));
  }
  Require<ISetColorWithStringList>("Answers")->SetColorWithStringList(shuffleList(options));
  return Count(options);
}

void FillSprite::FillContent() {
  Missao& mission = CurrentMission();
  std::vector<SpriteWithString> candidates;
  for (const Sprite& picture : Require<IElementSprite>("ElementsSprite")->GetAllElements()) {
    // The size before adding is the index of this picture, so picture 2 gets answer 2. The pairing
    // depends on the order of both lists and must be done before `DealPictures` shuffles.
    candidates.emplace_back(picture, At(mission.GetRespostas(), candidates.size()).GetResposta());
  }
  if (!mission.GetPergunta().empty()) question_->name = mission.GetPergunta();
  // Without a table, `DealPictures` stops after showing the question.
  DealPictures(candidates, *question_->Get<ISprite>(), Find("Answers")->Get<ISpriteList>());
}

void FillSpriteTextIndividual::FillContent() {
  Require<Text>("QuestionText")->text = CurrentMission().GetPergunta();
  std::vector<SpriteWithString> candidates;
  for (const Sprite& picture : Require<IElementSprite>("ElementsSprite")->GetAllElements()) {
    candidates.emplace_back(picture, picture.name);
  }
  DealPictures(candidates, *question_->Get<ISprite>(), Require<ISpriteList>("Answers"));
}

void FillString::FillContent() {
  const auto& texts = shuffleList(Require<IElementsString>("Elements")->GetAllElements());
  // The shuffle makes index 0 a random text, and it is sure to be dealt because `Deal` cuts from
  // the front.
  question_->Get<IString>()->SetString(At(texts, 0));
  DealTexts(texts);
}

void FillLetterString::FillContent() {
  const auto& elements = Require<IElementsString>("Elements")->GetAllElements();
  // The list is not shuffled here, so the asked element stays first and its option survives the
  // cut. "sun/s" asks "sun", expects "s" and offers "s" among the second parts.
  const auto asked = CompoundText::OfTwo(At(elements, 0));
  question_->Get<IString>()->SetString(asked.first);
  question_->Get<IText>()->SetString(asked.second);
  DealTexts(SecondParts(elements));
}

void FillColor::FillContent() {
  const auto& colors = shuffleList(Require<IElementColor>("ElementsColor")->GetAllElements());
  question_->Get<IColor>()->SetColor(At(colors, 0));
  const auto table = Require<IColorList>("Answers");
  table->SetColorList(Deal(colors, Count(table->GetColorList())), {});
}

}  // namespace tarovin::Game::ChooseOptions
