/*
 * Fills the song bingo's pools and cells and marks called words in the lyrics. Building a pool can
 * also write the mission's question onto the board, one line per Text. CallObjectsSong then draws
 * a word and passes it to the board, whose SetString looks for its first unmarked place.
 */
#include "templates/choice/bingo/song.h"

#include "templates/compound_text.h"

namespace tarovin {
namespace {

void WriteLyrics(const Missao& mission, const Object& board) {
  const auto lines = Split(mission.GetPergunta(), ';');
  const auto& texts = board.Get<IGetTextList>()->GetTextList();
  for (int i = 0; i < Count(lines); ++i) At(texts, i)->text = lines[i];
}

// Each answer is cut only after the shuffle: "three;3" becomes "three" for first and "3" for
// second.
std::vector<std::string> ShuffledParts(Missao& mission, std::string CompoundText::*part) {
  auto answers = ShuffledAnswers(mission);
  for (std::string& answer : answers) answer = CompoundText::OfTwo(answer, ';').*part;
  return answers;
}

}  // namespace

std::size_t WordEnd(const std::string& text, std::size_t from) {
  for (const std::string& character : Characters(text.substr(from))) {
    // A character counts as a letter if its upper and lower case differ, so a space or comma ends
    // the word.
    const bool isLetter = ToUpper(character) != ToLower(character);
    if (!isLetter && !TryParseInt(character)) break;
    from += character.size();
  }
  return from;
}

std::string BoardStringSong::ReplaceFirstOccurrence(std::string source, const std::string& find,
                                                    const std::string& replace) {
  for (auto at = source.find(find); at != std::string::npos; at = source.find(find, at + 1)) {
    const std::size_t end = at + find.size();
    // Looking for "1" in "12 1", the hit at 0 fails, since the word runs on to 2, and the one at 3
    // is replaced.
    if (WordEnd(source, end) == end) return source.replace(at, find.size(), replace);
  }
  return source;
}

void BoardStringSong::SetString(const std::string& element) {
  for (const Ref<Text>& line : m_Text) {
    const auto marked = ReplaceFirstOccurrence(line->text, m_current + element, m_swap + element);
    // The exchange returns the old line, so a difference means that this line took the mark; later
    // lines wait for another call of the same word.
    if (std::exchange(line->text, marked) != marked) return;
  }
}

std::vector<std::string> ElementsStringSong::Build(Missao& mission) {
  WriteLyrics(mission, *m_Texts);
  return ShuffledAnswers(mission);
}

std::vector<std::string> NumberSongStringElementBehaviour::Build(Missao& mission) {
  if (m_Texts) WriteLyrics(mission, *m_Texts);
  return ShuffledParts(mission, &CompoundText::first);
}

std::vector<std::string> NumberSongIntegerElementBehaviour::Build(Missao& mission) {
  return ShuffledParts(mission, &CompoundText::second);
}

bool CallObjectsSong::ShowNext() {
  const auto word = Draw<IElementsString>();
  if (word) m_board->Get<IString>()->SetString(*word);
  return word.has_value();
}

void CallObjectsSong::ShowEnd() {
  m_spriter->SetActive(true);
  m_board->SetActive(false);
}

void FillStringSongs::FillContent() {
  const auto& words = m_Elementos->Get<IElementsString>()->GetAllElements();
  auto& cells = m_Cartouche->Get<ICartoucheImageText>()->GetListImage();
  for (int i = 0; i < Count(words); ++i) At(cells, i).SetString(words[i]);
}

}  // namespace tarovin
