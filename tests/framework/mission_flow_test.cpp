/*
 * Plays missions on one real board to check the flow that surrounds an answer: the lock, the
 * feedback, the next mission, the score, and what is spoken or captioned. DealWords sets the texts
 * and deals a mission for each word, and Answer taps a picture by its name. The rest is waiting,
 * since the checks depend on how much time has passed since the tap.
 */
#include "core/director.h"
#include "core/language.h"
#include "framework/activity/mission.h"
#include "framework/audio/voice_button.h"
#include "support/activity_test.h"

namespace tarovin {
namespace {

using testing::IsEmpty;

/// The word-to-picture board stands in for every template.
class MissionFlow : public BoardTest {
 protected:
  void DealWords(const std::vector<std::string>& words,
                 const std::string& help = "Toque na FIGURA") {
    InterfaceContentHolder::Instance().Setup(
        R"({"00.prompt": "Qual figura combina com a palavra?"})");
    // The help is placed in the JSON as it stands, so it must not hold quotes or backslashes.
    HelpContentHolder::Instance().Setup(R"({"Cena1_T00": ")" + help + R"("})");
    std::vector<Missao> missions;
    missions.reserve(words.size());
    for (const std::string& word : words) {
      // Pictures and answers match by index, so the cat goes with the word. The first answer is
      // the right one, and "Sol" serves the tests as a wrong one.
      missions.push_back({.pergunta = word,
                          .respostasSprites = {ItemSprite("cat"), ItemSprite("sun"),
                                               ItemSprite("frog"), ItemSprite("cow")},
                          .respostas = {{word}, {"Sol"}, {"Sapo"}, {"Vaca"}}});
    }
    Deal(missions, BuildActivity, {.templateName = "option/word-to-picture"});
  }

  void Answer(const std::string& word) { app->Tap(*Find(word)); }
  static float HitsBar() { return Find("HitsCounter")->FindChild("Bar")->scale.x; }
};

TEST_F(MissionFlow, AMissRepeatsTheMissionAndAHitMovesOnAfterTheFeedback) {
  DealWords({"Gato", "Gatinho", "Miau", "Bichano"});

  Answer("Sol");
  // Tapped while the feedback for "Sol" is running, so even the right answer must not count.
  Answer("Gato");
  EXPECT_EQ(Play::Hits(), 0) << "the board is locked during the feedback";
  app->Wait(0.6);
  ExpectTidyScreen("flow-wrong");
  app->Wait(2.5);
  EXPECT_TRUE(Director().IsPlaying());

  Answer("Gato");
  app->Wait(0.4);
  ExpectTidyScreen("flow-right");
  app->Wait(2.4);
  // The next mission is not there 2.8 seconds after the hit, but is at 3.1. One hit of the four
  // needed fills a quarter of the bar.
  EXPECT_FALSE(app->Shows("Gatinho"));
  app->Wait(0.3);
  EXPECT_TRUE(app->Shows("Gatinho"));
  EXPECT_TRUE(Director().IsPlaying());
  EXPECT_EQ(Play::Misses(), 1);
  EXPECT_FLOAT_EQ(HitsBar(), 0.25f);
}

TEST_F(MissionFlow, HelpAndAnswersAreSpokenInLowerCaseAndCaptionedInCapitals) {
  // The word holds markup characters, which must be spoken and shown as plain text.
  DealWords({"Gato <b>&", "Miau"});
  ASSERT_EQ(app->platform.spoken.size(), 1u);
  EXPECT_EQ(app->platform.spoken[0].text, "toque na figura");
  EXPECT_EQ(app->platform.spoken[0].culture, "pt-BR");

  // The help began by itself when the board was dealt, so this first tap comes while it is still
  // being read.
  app->Tap("VoiceButton");
  EXPECT_FALSE(Platform().speech.IsBusy()) << "a second press stops the help";

  Answer("Gato <b>&");
  EXPECT_EQ(app->platform.spoken.back().text, "gato <b>&");
  EXPECT_TRUE(app->Shows("GATO <B>&"));
  app->Wait(2.9);
  EXPECT_FALSE(app->Shows("GATO <B>&")) << "the caption goes away again";
}

TEST_F(MissionFlow, WithoutVoiceNothingSpeaksAndAnswersClick) {
  Settings().SetInt("Voice", 0);
  DealWords({"Gato"});
  EXPECT_FALSE(app->CanTap("VoiceButton"));
  Answer("Sol");
  EXPECT_THAT(app->platform.spoken, IsEmpty());
  EXPECT_THAT(app->platform.played, testing::ElementsAre("Effects/click", "Effects/wrong"));
}

TEST_F(MissionFlow, APlaceholderHelpHidesTheVoiceButtonButAnswersStillSpeak) {
  // The spaces around the placeholder must not keep it from being recognised.
  DealWords({"Gato"}, " Texto de Ajuda ");
  EXPECT_FALSE(Find("VoiceButton"));
  Answer("Sol");
  EXPECT_EQ(app->platform.spoken.back().text, "sol");
}

TEST_F(MissionFlow, AVoiceSwitchedOffBeforeTheHelpIsDueKeepsItSilent) {
  DealWords({"Gato"});
  app->Wait(5);
  app->platform.spoken.clear();
  // A new component schedules the help again, after the first reading has ended and been cleared.
  // The voice goes off half a second later, before the help is due.
  Find("VoiceButton")->Add<CallVoiceInitGame>();
  app->Wait(0.5);
  Settings().SetInt("Voice", 0);
  app->Wait(1);
  EXPECT_THAT(app->platform.spoken, IsEmpty());
  EXPECT_EQ(Find("Speaker")->opacity, 0) << "nothing offers to read the word aloud";
}

TEST_F(MissionFlow, TheQuestionIsReadAloudOnlyWhileTheGamePlays) {
  DealWords({"Gato", "Miau"});
  const Object& question = FindFirst<CallNameQuestionString>()->Owner();
  app->Tap(question);
  app->Wait(0.1);
  EXPECT_EQ(app->platform.spoken.back().text, "gato");

  Answer("Sol");
  // The wrong answer has just locked the board, so the last thing spoken stays "sol" and not
  // "gato".
  app->Tap(question);
  app->Wait(0.1);
  EXPECT_EQ(app->platform.spoken.back().text, "sol");
}

}  // namespace
}  // namespace tarovin
