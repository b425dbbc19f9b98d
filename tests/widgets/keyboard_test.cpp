/*
 * Types on the two on-screen keyboards, the plain one and the one with a cursor and several
 * fields, and checks what is written, spoken and scored. A fixture deals a board with two equal
 * missions, and keys are pressed through the app, so touch handling, accents and speech all take
 * part. In the key strings "<" is backspace and an accent waits for the letter after it. In the
 * cursor keyboard the underscore at the end of a field is the cursor and belongs to its text.
 */
#include <map>

#include "core/director.h"
#include "core/language.h"
#include "support/activity_test.h"
#include "support/typing.h"
#include "widgets/keyboard/cursor_keyboard.h"

namespace tarovin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = platform::PointerEvent::Phase;

/// The word board has the plain keyboard, and the dialogue the cursor keyboard with two fields.
class Keyboard : public BoardTest {
 protected:
  void Open(const std::string& variant, const std::string& question) {
    const Missao mission{.pergunta = question,
                         .respostasSprites = {ItemSprite("cat"), ItemSprite("dog")}};
    Deal({mission, mission}, BuildActivity, {.templateName = "writing/" + variant});
  }
  void OpenPlain() { Open("word", "2"); }
  void OpenCursor() { Open("dialogue", "0"); }

  void Type(const std::string& keys) { TypeOnScreen(*app, keys); }
  static Text& Word() { return *Require<Text>("Field"); }
  static Text& Field(int index) { return *At(FindFirst<TextManager>()->m_AllTexts, index); }

  /// What typing `keys` says.
  std::vector<std::string> Spoken(const std::string& keys) {
    // Clearing first limits the result to these keys; what was said earlier in the test does not
    // count.
    app->platform.spoken.clear();
    Type(keys);
    std::vector<std::string> texts;
    for (const auto& utterance : app->platform.spoken) texts.push_back(utterance.text);
    return texts;
  }

  bool DarkensWhileHeld(const Object& key) {
    const Color& color = key.FindChild("fundoEspaco")->Get<Renderer>()->color;
    app->Point(Phase::Down, Driver::ScreenPointOf(key));
    const bool darkened = color.r < 1;
    // Released at the origin and not over the key, so holding a key this way does not type it.
    app->Point(Phase::Up, {});
    EXPECT_EQ(color, kWhite) << "the release restores the face, wherever it happens";
    return darkened;
  }

  static std::string Repeated(const std::string& character, int count) {
    // The character is a string because an accented letter takes more than one byte in UTF-8,
    // which a repeated char could not hold.
    return Join(std::vector(count, character), "");
  }
};

TEST_F(Keyboard, EnglishHasNoKeysThatItNeverWrites) {
  for (const char* language : {LanguageCode::kPortuguese, LanguageCode::kEnglish}) {
    Settings().SetString("Language", language);
    OpenPlain();
    std::string letters;
    std::map<float, std::pair<float, float>> rows;  // from their height, the ends of each row
    for (Object& key : Find("Keyboard")->Children()) {
      // Keys without a letter add nothing to the text but still count towards the width of their
      // row.
      if (const Ref<Object> letter = key.FindChild("Letra")) letters += letter->Get<Text>()->text;
      const Rect rect = Rect::Around(key.position, key.size);
      // try_emplace leaves an existing row alone, and the next statement widens it. The exact
      // height is the key, so keys of one row must share it to the last bit, or the count of three
      // fails.
      auto [ends, added] = rows.try_emplace(rect.y, rect.x, rect.Max().x);
      ends->second = {std::min(ends->second.first, rect.x),
                      std::max(ends->second.second, rect.Max().x)};
    }
    const bool english = std::string(language) == LanguageCode::kEnglish;
    EXPECT_EQ(letters, english ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "ABCDEFGHIJKLMNOPQRSTUVWXYZÇ´~^");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.begin()->second, rows.rbegin()->second) << "every row is as wide as the case";
  }
}

TEST_F(Keyboard, BothKeyboardsComposeAccentsAndEraseWholeLetters) {
  const std::pair<const char*, std::string> cases[] = {
      {"´A´E´I´O´U", "ÁÉÍÓÚ"},
      {"~A~O^A^E^I^O^U", "ÃÕÂÊÎÔÛ"},
      {"~EA^BA", "EABA"},  // an accent that does not fit its letter is used up
      {"´^O", "Ô"},        // the later accent counts
      {"B´ <A", "BÁ"},     // space and backspace leave it waiting
      {"MAÇ~A<<", "MA"},
      {"A<<<B C", "B C"}};

  OpenPlain();
  for (const auto& [keys, written] : cases) {
    Word().text = "";
    Type(keys);
    EXPECT_EQ(Word().text, written);
  }
  OpenCursor();
  for (const auto& [keys, written] : cases) {
    // The field starts with its cursor only, and every expected text ends with it, as letters go
    // in before it.
    Field(0).text = "_";
    Type(keys);
    EXPECT_EQ(Field(0).text, written + "_");
  }
}

TEST_F(Keyboard, ThePlainWordEndsAt25CharactersThoughItsKeysGoOnSpeaking) {
  OpenPlain();
  Word().text = Repeated("Ã", 24);
  // "B" is the 25th character, the space is refused and the accent waits. The limit counts
  // characters: 24 of these letters already take 48 bytes.
  Type("B ´");
  EXPECT_THAT(Spoken("A"), ElementsAre("a"));
  EXPECT_EQ(Word().text, Repeated("Ã", 24) + "B");

  Type("<A");
  EXPECT_EQ(Word().text, Repeated("Ã", 24) + "A") << "the accent went with the refused letter";
}

TEST_F(Keyboard, AnAnswerEndsAt105CharactersAndStaysInItsField) {
  OpenCursor();
  const std::string nearlyFull = Repeated("É", 104);
  for (const auto& [keys, last] : {std::pair{"B", "B"}, {"^O", "Ô"}, {" ", " "}}) {
    Field(0).text = nearlyFull + "_";
    Type(keys);
    // The second round meets a full field and must change nothing, not even for an accent followed
    // by its letter.
    Type(keys);
    EXPECT_EQ(Field(0).text, nearlyFull + last + "_");
  }
  // Unlike the plain keyboard, this one says nothing for a letter it refuses.
  EXPECT_THAT(Spoken("B"), IsEmpty());
  EXPECT_LE(Field(0).LocalBounds().width, Field(0).Owner().size.x);
  EXPECT_LE(Field(0).LocalBounds().height, Field(0).Owner().size.y);

  Field(0).text = "_";
  Type("^");
  EXPECT_THAT(Spoken("OB "), ElementsAre("b")) << "an accented letter is silent";
}

TEST_F(Keyboard, KeysOnlyDarkenAtFirstAndWhileTheGameIsPaused) {
  OpenPlain();
  // Loading the scene again returns to the moments just after opening, when the keys react to
  // touch but do not type yet.
  Scenes().Load(Scenes().Active());
  app->Wait(1);
  EXPECT_TRUE(DarkensWhileHeld(KeyFor("B")));
  app->Wait(0.6);

  Director().PauseGame();
  EXPECT_THAT(Spoken("C ´"), IsEmpty());
  EXPECT_TRUE(DarkensWhileHeld(*Find("EnterKey")));
  Director().StartGame();
  Type("A");
  // Neither "C" nor the accent pressed during the pause left a trace, or this would read "CA" or
  // "Á".
  EXPECT_EQ(Word().text, "A");

  OpenCursor();
  EXPECT_TRUE(DarkensWhileHeld(*Find("EnterKey")));
  Director().PauseGame();
  // The cursor keyboard's enter key does not react at all during a pause, while the plain one
  // still darkens.
  EXPECT_FALSE(DarkensWhileHeld(*Find("EnterKey")));
}

TEST_F(Keyboard, EnterCountsAnyWordOnceAndClearsItAfterTheFeedback) {
  // Counts the resets that the board sends to the object named "Reset", to show that one answer
  // causes exactly one.
  struct ResetProbe : Component, IReset {
    void Reset() override { ++calls; }
    int calls = 0;
  };
  OpenPlain();
  const auto& probe = NewObject("Reset").Add<ResetProbe>();
  app->Tap("EnterKey");
  EXPECT_TRUE(Director().IsPlaying());

  // A single space is enough for an answer; only the empty word above was ignored.
  Type(" ");
  app->Tap("EnterKey");
  app->Tap("EnterKey");
  // The word is still there after 2.7 seconds and gone by 3.1, so it is cleared when the feedback
  // ends and not when enter is pressed.
  app->Wait(2.7);
  EXPECT_EQ(Word().text, " ");
  app->Wait(0.4);
  EXPECT_EQ(Word().text, "");
  EXPECT_TRUE(Director().IsPlaying());
  EXPECT_EQ(probe.calls, 1);
  EXPECT_EQ(Play::Hits(), 1);
  EXPECT_EQ(Play::Misses(), 0);
}

TEST_F(Keyboard, TappingFieldsMovesTheOneCursorAndLosesNoLetter) {
  OpenCursor();
  Type("OL´A");
  app->Tap(Field(1).Owner());
  Type("OI");
  // Tapping the field that already has the cursor must not add a second one.
  app->Tap(Field(1).Owner());
  EXPECT_EQ(Field(0).text, "OLÁ");
  EXPECT_EQ(Field(1).text, "OI_");

  app->Tap(Field(0).Owner());
  Type("S");
  EXPECT_EQ(Field(0).text, "OLÁS_");
  EXPECT_EQ(Field(1).text, "OI");
}

TEST_F(Keyboard, EnterWantsMoreThanTheCursorInEveryField) {
  OpenCursor();
  Type("A");
  app->Tap("EnterKey");
  app->Tap(Field(1).Owner());
  // The second field now holds just the cursor, which does not count as an answer, so there is
  // still no hit.
  app->Tap("EnterKey");
  EXPECT_EQ(Play::Hits(), 0);

  Type("B");
  app->Tap("EnterKey");
  app->UntilPlaying();
  EXPECT_EQ(Play::Hits(), 1);
  // After the answer the fields are emptied and the cursor is back in the first one.
  EXPECT_EQ(Field(0).text, "_");
  EXPECT_EQ(Field(1).text, "");
}

TEST_F(Keyboard, WithoutACallerTheAnswerStaysAndPlayGoesOnAtOnce) {
  Open("story", "0");
  FindFirst<InputTecladoEnterRef>()->callObject = nullptr;
  Type("FIM");
  app->Tap("EnterKey");
  EXPECT_EQ(Play::Hits(), 1);
  EXPECT_TRUE(Director().IsPlaying());
  // Longer than the 3.1 seconds within which the plain keyboard clears its word, so the answer is
  // kept and not merely cleared late.
  app->Wait(3.2);
  EXPECT_EQ(Field(0).text, "FIM_");
}

}  // namespace
}  // namespace tarovin
