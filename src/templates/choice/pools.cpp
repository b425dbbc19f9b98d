/*
 * Builds the lists that pools draw from, and adjusts what some of them record as drawn. The Build
 * methods read the mission's answers, and the counted ones cut them to the number in its question.
 * A GetElement override lets the base draw first and then rewrites the newest removed entry, so
 * the value returned and the one recorded can differ.
 */
#include "templates/choice/pools.h"

#include "templates/compound_text.h"

namespace tarovin {
namespace {

/// The start of `list`, as long as the mission's question says.
template <class T>
std::vector<T> Counted(const Missao& mission, std::vector<T> list) {
  const int count = ParseInt(mission.GetPergunta());
  // A count above the size would make resize pad the list with blank elements.
  if (count < 0 || count > Count(list)) {
    throw Fault("the mission asks for {} of its {} answers", count, Count(list));
  }
  list.resize(count);
  return list;
}

}  // namespace

std::vector<std::string> ShuffledAnswers(Missao& mission) {
  Velko_GM::shuffleList(mission.GetRespostas());
  return mission.AnswerTexts();
}

std::vector<std::string> CountedAnswers(const Missao& mission) {
  return Counted(mission, mission.AnswerTexts());
}

std::optional<std::string> ElementsString::GetElement() {
  auto drawn = Pool::GetElement();
  if (!drawn) return drawn;
  const auto parts = CompoundText::Of(*drawn, ';');
  // The base has just recorded the whole text here: "7;seven" is returned as "seven" and recorded
  // as "7".
  m_RemovedElements.back() = parts.first;
  return parts.second;
}

std::vector<std::string> InitialLetterStringElementsBehaviour::Build(Missao& mission) {
  auto answers = ShuffledAnswers(mission);
  for (std::string& answer : answers) {
    if (answer.empty()) throw Fault("an empty answer has no first letter");
    answer = Characters(answer).front();
  }
  return answers;
}

namespace Game::Bingo {

std::vector<Color> ElementsColor::Build(Missao& mission) {
  std::vector<Color> colors;
  // Shuffled before the cut, so with 5 answers and a question of "3" any three may take part.
  for (const std::string& answer : Counted(mission, ShuffledAnswers(mission))) {
    colors.push_back(ColorExtension::stringToColor(CompoundText::Of(answer).first));
  }
  return colors;
}

std::vector<ColorWithString> ElementsColorString::Build(Missao& mission) {
  std::vector<ColorWithString> colors;
  for (const std::string& answer : ShuffledAnswers(mission)) {
    colors.push_back(ColorWithString::Parse(answer));
  }
  return colors;
}

Sprite ElementsSprite::GetQuestion() {
  // The undrawn and drawn lists stay, so drawing can go on.
  m_Elements.clear();
  return CurrentMission().GetPerguntaSpr();
}

std::vector<Sprite> ElementsSprite::Build(Missao& mission) {
  // Without this, Counted would throw for any count above 0.
  if (mission.GetRespostasSprs().empty()) return {};
  return Counted(mission, Velko_GM::shuffleList(mission.GetRespostasSprs()));
}

std::optional<Sprite> ElementsSpritePegada::GetElement() {
  auto footprint = ElementsSprite::GetElement();
  if (footprint) {
    // The base has already erased the footprint at this index. Its animal has to go from the same
    // place, or later footprints would get the wrong partners.
    m_RemovedElements.back() = At(m_ElementsListAnimals, lastIndex_);
    m_ElementsListAnimals.erase(m_ElementsListAnimals.begin() + lastIndex_);
  }
  return footprint;
}

std::vector<Sprite> ElementsSpritePegada::Build(Missao& mission) {
  return Counted(mission, mission.GetRespostasSprs());
}

std::vector<SpriteWithString> ElementsSpriteString::Build(Missao& mission) {
  // Cut before the shuffle, so the first answers take part and only their order varies.
  return Shuffled(Counted(mission, mission.IllustratedAnswers()));
}

}  // namespace Game::Bingo
}  // namespace tarovin
