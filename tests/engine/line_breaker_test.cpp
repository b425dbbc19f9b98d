/*
 * Checks how text is cut into words and words into lines, with a fake font so that widths can be
 * worked out by hand. FilledLines puts as many words on a line as fit, while EvenLines keeps that
 * number of lines and narrows the widest. Both take the words and a measuring function, so the
 * tests can also count how often text is measured.
 */
#include "engine/line_breaker.h"

#include "engine/strings.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A monospaced font of plain letters, each a unit wide. It counts what it measures.
struct Ruler {
  int measures = 0;
  LineWidth Measure() {
    // The function holds a pointer to this Ruler, so the Ruler must outlive it. Width is the byte
    // count: in UTF-8 "CABEÇA" measures 7, not 6.
    return [this](const std::string& line) {
      ++measures;
      return static_cast<float>(line.size());
    };
  }
};

TEST(LineBreaking, EvenLinesAreAsFewAsFilledOnesWithTheWidestAsNarrowAsCanBe) {
  struct Case {
    const char* text;
    float room;
    std::vector<std::string> filled;
    std::vector<std::string> even;
  };
  // In the first case "o gato subiu no" is 15 wide and "telhado" would make it 23, over 20.
  // Evened, the widest line falls from 15 to 12, still in two lines.
  const Case cases[] = {
      {"o gato subiu no telhado",
       20,
       {"o gato subiu no", "telhado"},
       {"o gato subiu", "no telhado"}},
      // Of two ways that are as even, the one with the longer last line.
      {"a b c d e f g", 9, {"a b c d e", "f g"}, {"a b c", "d e f g"}},
      {"um dois tres quatro cinco seis sete",
       16,
       {"um dois tres", "quatro cinco", "seis sete"},
       {"um dois tres", "quatro cinco", "seis sete"}},
      {"aaaa bb cccc", 9, {"aaaa bb", "cccc"}, {"aaaa", "bb cccc"}},
      {"curta", 20, {"curta"}, {"curta"}},
      {"", 20, {""}, {""}},
      // A word wider than the room has a line of its own, and nothing is evened around it.
      {"a inconstitucionalissimamente b",
       10,
       {"a", "inconstitucionalissimamente", "b"},
       {"a", "inconstitucionalissimamente", "b"}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.text);
    Ruler ruler;
    const auto words = Split(one.text, ' ');
    EXPECT_THAT(FilledLines(words, one.room, ruler.Measure()), ElementsAreArray(one.filled));
    EXPECT_THAT(EvenLines(words, one.room, ruler.Measure()), ElementsAreArray(one.even));
  }
}

TEST(LineBreaking, AParagraphOfAnyLengthCostsAFewMeasuresAWord) {
  std::vector<std::string> words;
  for (int i = 0; i < 5000; ++i) words.push_back(i % 3 == 0 ? "ab" : "abcdef");
  Ruler ruler;
  const auto lines = EvenLines(words, 30, ruler.Measure());
  EXPECT_GT(lines.size(), 500u);
  // The limit is 100,000 measures for 5000 words. Measuring every run of words would take over 12
  // million.
  EXPECT_LT(ruler.measures, 20 * Count(words));
}

using WordsOfALine = SceneTest;

TEST_F(WordsOfALine, NumbersAndSignsStayWithTheWordBefore) {
  EXPECT_THAT(WordsKeepingSigns("Quanto é 3 × 2? Corte"),
              ElementsAre("Quanto", "é 3 × 2?", "Corte"));
  EXPECT_THAT(WordsKeepingSigns("10 − 4 = ?"), ElementsAre("10 − 4 = ?"));
  EXPECT_THAT(WordsKeepingSigns("começa com B!"), ElementsAre("começa", "com", "B!"));
}

TEST_F(WordsOfALine, AWordCutAtItsHyphensRunsOnWhereTheLineGoesOn) {
  const auto pieces = CutAtHyphens(Split("QUEBRA-CABEÇA DO MAR 5 - 3 -x", ' '));
  // A hyphen ends a piece when letters stand before it. A lone "-" and the leading one of "-x" are
  // not cut.
  EXPECT_THAT(pieces, ElementsAre("QUEBRA-", "CABEÇA", "DO", "MAR", "5", "-", "3", "-x"));
  Ruler ruler;
  // Pieces of one word rejoin without a space after "QUEBRA-", yet the lone "-" keeps the spaces
  // on both sides.
  EXPECT_THAT(FilledLines(pieces, 100, ruler.Measure()),
              ElementsAre("QUEBRA-CABEÇA DO MAR 5 - 3 -x"));
  EXPECT_THAT(FilledLines(pieces, 11, ruler.Measure()),
              ElementsAre("QUEBRA-", "CABEÇA DO", "MAR 5 - 3", "-x"));
  EXPECT_THAT(EvenLines(CutAtHyphens({"pé-de-moleque"}), 8, ruler.Measure()),
              ElementsAre("pé-de-", "moleque"));
}

}  // namespace
}  // namespace tarovin
