#pragma once

#include <string>
#include <vector>

#include "templates/choice/bingo/callers.h"
#include "templates/choice/bingo/card_fillers.h"
#include "templates/choice/bingo/cards.h"

// The song bingo. The mission's question is the lyrics, with ";" between the lines, and each call
// marks one of their words.
namespace tarovin {

/// Where the word that goes on at `from` ends: at the first character that is no letter or digit.
std::size_t WordEnd(const std::string& text, std::size_t from);

/// The lyrics. `m_current` stands before each word that can be called, and a call turns it into
/// `m_swap`.
class BoardStringSong : public Component, public IGetTextList, public IString {
 public:
  std::string m_current;
  std::string m_swap;
  std::vector<Ref<Text>> m_Text;

  std::vector<Ref<Text>>& GetTextList() override { return m_Text; }
  /// Marks the first place where `element` still waits.
  void SetString(const std::string& element) override;
  std::string GetString() const override { return "null"; }

  /// Passes over occurrences that are only the start of a word: 1 is not found in 12.
  static std::string ReplaceFirstOccurrence(std::string source, const std::string& find,
                                            const std::string& replace);
};

/// Every answer, in random order. It writes the lyrics on the `IGetTextList` of `m_Texts`.
class ElementsStringSong : public Pool<IElementsString> {
 public:
  Ref<Object> m_Texts;

 protected:
  std::vector<std::string> Build(Missao& mission) override;
};

/// The words of answers such as "three;3". It can do without `m_Texts`.
class NumberSongStringElementBehaviour : public Pool<IElementsString> {
 public:
  Ref<Object> m_Texts;

 protected:
  std::vector<std::string> Build(Missao& mission) override;
};

/// Their numbers.
class NumberSongIntegerElementBehaviour : public Pool<IElementsString> {
 protected:
  std::vector<std::string> Build(Missao& mission) override;
};

class CallObjectsSong : public DrawCaller {
 public:
  Ref<Object> m_board;
  /// The end object.
  Ref<Object> m_spriter;

 protected:
  bool ShowNext() override;
  void ShowEnd() override;
  bool Scores() const override { return false; }
};

/// Writes element i in cell i.
struct FillStringSongs : CardFiller {
  void FillContent() override;
};

}  // namespace tarovin
