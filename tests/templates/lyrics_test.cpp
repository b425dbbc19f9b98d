/*
 * Fills the blanks of a song with word cards and checks the covers, the picks and the moment when
 * the verdict counts. Put presses a card and then a blank, so it places a word only if the first
 * press really picks it. A placed word covers its card until its blank is emptied or given another
 * word. The variant chooses between two kinds of card, and the Voice setting decides whether a
 * finished song is recited before the hit.
 */
#include "core/director.h"
#include "core/language.h"
#include "framework/activity/finalization.h"
#include "support/activity_test.h"
#include "support/ending.h"
#include "templates/other/lyrics/song.h"
#include "templates/other/lyrics/word_cards.h"

namespace tarovin {
namespace {

class Lyrics : public BoardTest {
 protected:
  void DealSong(const std::string& variant,
                const std::vector<Respostas>& words = {{"do"}, {"re"}, {"mi"}, {"fa"}}) {
    InterfaceContentHolder::Instance().Setup(
        R"({"00.line1": "_", "00.line2": "_", "00.line3": "_", "00.line4": "_"})");
    // One mission with four words on two lines; the mark between them becomes a line break in the
    // text that is spoken.
    Deal({{.pergunta = "do re{BR}mi fa", .respostas = words}}, BuildActivity,
         {.templateName = "lyrics/" + variant});
  }

  // Finds a card by the word it shows and throws if there is none, so the order of the cards does
  // not matter.
  static Object& Card(const std::string& word) {
    for (const auto& text : Require<AnswersOutMusic>("Answers")->m_textMesh) {
      if (text->text == word) return text->Owner();
    }
    throw Fault("no card has \"{}\"", word);
  }
  static bool IsCovered(const std::string& word) {
    return Card(word).Get<WordCard>()->m_Over->IsActive();
  }
  static QuestionContentOutMusic& Blank(int index) {
    return *At(FindAll<QuestionContentOutMusic>(), index);
  }
  void Put(const std::string& word, int blank) {
    app->Tap(Card(word));
    app->Tap(Blank(blank).Owner());
  }
};

TEST_F(Lyrics, AWordIsInOnePlaceAtATimeWithEitherKindOfCard) {
  for (const std::string variant : {"highlight", "color"}) {
    SCOPED_TRACE(variant);
    DealSong(variant);
    // Picks the word, so the first press inside Put drops it again and the press on the blank
    // finds nothing to place.
    app->Tap(Card("do"));
    Put("do", 0);
    EXPECT_EQ(Blank(0).GetString(), "") << "a second press dropped the pick";

    Put("re", 0);
    // The word is in blank 0 by now and its card is covered. Pressing it again places nothing with
    // either kind, but the color card still speaks.
    const auto said = app->platform.spoken.size();
    Put("re", 1);
    EXPECT_EQ(Blank(1).GetString(), "");
    EXPECT_EQ(app->platform.spoken.size() > said, variant == "color") << "from under its cover";

    // Replacing a word uncovers its card and covers that of the new one.
    Put("mi", 0);
    EXPECT_EQ(Blank(0).GetString(), "mi");
    EXPECT_FALSE(IsCovered("re"));
    EXPECT_TRUE(IsCovered("mi"));

    app->Tap(Blank(0).Owner());
    EXPECT_EQ(Blank(0).GetString(), "");
    EXPECT_FALSE(IsCovered("mi"));
  }
}

TEST_F(Lyrics, AWrongTryCountsNoMissAndThenFreesEveryCard) {
  DealSong("highlight");
  Put("re", 0);
  app->Tap("ConfirmButton");
  // Pressed during the feedback: the pick is taken and lasts while the wrong word is still shown,
  // and the return to play then clears both.
  app->Tap(Card("mi"));
  const auto& picked = *Card("mi").Get<AnswerContentOutMusic>();
  app->Wait(2.7);
  EXPECT_TRUE(picked.isSelected());
  EXPECT_EQ(Blank(0).GetString(), "re");

  app->UntilPlaying();
  EXPECT_EQ(Blank(0).GetString(), "");
  EXPECT_FALSE(IsCovered("re"));
  EXPECT_FALSE(picked.m_Select->IsActive());
  EXPECT_EQ(Play::Misses(), 0);
}

TEST_F(Lyrics, TheHitWaitsForTheSongOnlyWhenItIsRecited) {
  for (const int voice : {0, 1}) {
    // Set before the deal, so that the board runs with it from the start.
    Settings().SetInt("Voice", voice);
    DealSong("color");
    Find<ManagerFinalization>("NextMission")->Destroy();
    const Ending& ending = Find("NextMission")->Add<Ending>();
    int blank = 0;
    for (const char* word : {"do", "re", "mi", "fa"}) Put(word, blank++);

    app->Tap("ConfirmButton");
    // Without the voice the hit comes between 0.3 and 0.6 seconds after the confirm, and with it
    // between 8.3 and 8.6. The check before and the check after close in on that moment.
    app->Wait(voice ? 8.3 : 0.3);
    EXPECT_EQ(Play::Hits(), 0);
    app->Wait(0.3);
    EXPECT_EQ(Play::Hits(), 1);
    EXPECT_TRUE(ending.begun);
  }
  // The app is still that of the last pass, with the voice on, so the last thing said is the whole
  // song.
  EXPECT_EQ(app->platform.spoken.back().text, "do re\nmi fa");
}

TEST_F(Lyrics, WordsThatDoNotFitTheCardsAreAFault) {
  DealSong("highlight", {{"do"}, {"re"}});
  EXPECT_TRUE(Logged("Quantidades diferentes dentro da lista"));
  ExpectError("2 words do not fit 4 cards");
}

}  // namespace
}  // namespace tarovin
