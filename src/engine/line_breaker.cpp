#include "engine/line_breaker.h"

#include <algorithm>
#include <utility>

#include "engine/strings.h"

namespace tarovin {
namespace {

/// How near the narrowest room the search for it comes, as a share of the room it starts from.
constexpr float kCloseEnough = 1.0f / 1024;

/// A word cut at its hyphen runs on into the next one.
std::string Joined(const std::string& first, const std::string& second) {
  const std::string last = first.substr(first.rfind(' ') + 1);  // all of it where it has no space
  const bool cut = last.size() > 1 && last.back() == '-' && HasLetters(last);
  return first + (cut ? "" : " ") + second;
}

/// `words` in lines no wider than `room`, each as full as it can be, from the first line or from
/// the last.
std::vector<std::string> Fill(const std::vector<std::string>& words, float room,
                              const LineWidth& widthOf, bool fromLast) {
  std::vector<std::string> lines;
  const std::size_t count = words.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& word = words[fromLast ? count - 1 - i : i];
    if (!lines.empty()) {
      std::string longer = fromLast ? Joined(word, lines.back()) : Joined(lines.back(), word);
      if (widthOf(longer) <= room) {
        lines.back() = std::move(longer);
        continue;
      }
    }
    lines.push_back(word);
  }
  if (lines.empty()) lines.emplace_back();
  if (fromLast) std::reverse(lines.begin(), lines.end());
  return lines;
}

}  // namespace

std::vector<std::string> FilledLines(const std::vector<std::string>& words, float room,
                                     const LineWidth& widthOf) {
  return Fill(words, room, widthOf, /*fromLast=*/false);
}

std::vector<std::string> EvenLines(const std::vector<std::string>& words, float room,
                                   const LineWidth& widthOf) {
  const auto filled = FilledLines(words, room, widthOf);
  if (filled.size() < 2) return filled;

  // Where each word fits, the narrowest room that takes no more lines lies between the widest word
  // and the room, and a narrower room never takes fewer lines: it is found by halving.
  float narrow = 0;
  for (const std::string& word : words) narrow = std::max(narrow, widthOf(word));
  if (narrow > room) return filled;
  const auto fits = [&](float width) {
    return Fill(words, width, widthOf, false).size() <= filled.size();
  };
  float wide = room;
  if (fits(narrow)) wide = narrow;
  while (wide - narrow > room * kCloseEnough) {
    const float middle = (narrow + wide) / 2;
    (fits(middle) ? wide : narrow) = middle;
  }
  return Fill(words, wide, widthOf, /*fromLast=*/true);
}

std::vector<std::string> WordsKeepingSigns(const std::string& paragraph) {
  std::vector<std::string> words;
  for (std::string& word : Split(paragraph, ' ')) {
    if (!words.empty() && !HasLetters(word)) {
      words.back() += " " + word;
    } else {
      words.push_back(std::move(word));
    }
  }
  return words;
}

std::vector<std::string> CutAtHyphens(const std::vector<std::string>& words) {
  std::vector<std::string> pieces;
  for (const std::string& word : words) {
    std::string piece;
    for (std::size_t i = 0; i < word.size(); ++i) {
      piece += word[i];
      if (word[i] == '-' && i + 1 < word.size() && HasLetters(piece) &&
          HasLetters(word.substr(i + 1))) {
        pieces.push_back(std::exchange(piece, {}));
      }
    }
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace tarovin
