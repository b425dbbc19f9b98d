#pragma once

#include <functional>
#include <string>
#include <vector>

// Breaking a paragraph into lines at its spaces. Each costs a number of measures that grows with
// the length of the paragraph and no faster, so a text of any length is laid out in bounded time.
namespace tarovin {

/// The width of a line, in whatever units the room is given in.
using LineWidth = std::function<float(const std::string& line)>;

/// Each line takes as many of `words` as fit in `room`, from the first line on. A word that is
/// wider than the room has a line of its own.
std::vector<std::string> FilledLines(const std::vector<std::string>& words, float room,
                                     const LineWidth& widthOf);

/// As many lines as `FilledLines` makes, with the widest of them as narrow as it can be, filled
/// from the last: no word is left alone on a line while the others are crowded.
std::vector<std::string> EvenLines(const std::vector<std::string>& words, float room,
                                   const LineWidth& widthOf);

/// The words of `paragraph`, each with the words without letters after it ("3?", "+"): where a
/// line breaks, a number or a sign stays with the word before it.
std::vector<std::string> WordsKeepingSigns(const std::string& paragraph);

/// `words` with each word cut after a hyphen that stands between letters ("QUEBRA-", "CABEÇA"): a
/// line may then end at the hyphen, and where it does not, the pieces run on without a space.
std::vector<std::string> CutAtHyphens(const std::vector<std::string>& words);

}  // namespace tarovin
