/*
 * Checks two color games: one in which a swatch is chosen for a question, and one in which
 * swatches move between jars and the slots of rows. Colors arrive as text, and the tests read the
 * results back from image colors, marks and spoken names. In the second game one press picks a
 * place and the next one exchanges, moves or ends the pick.
 */
#include "core/director.h"
#include "support/activity_test.h"
#include "templates/other/rows.h"

namespace tarovin {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

using ColorChoice = BoardTest;

TEST_F(ColorChoice, ColorsAreComparedByValueAndNeedNoNames) {
  // Blue 254 and alpha 254 are near misses that must count as wrong, so color and alpha are
  // compared exactly. The question's last part is no number, yet opaque blue is its answer.
  const Missao mission{
      .pergunta = "0,0,x",
      .respostas = {{"0,0,255,255"}, {"0,0,254"}, {"0,0,255,254"}, {"9,9,9"}, {"0,9,0"}}};
  Deal({mission, mission}, BuildActivity, *ActivityNumbered(63));
  // The four other swatches are tapped first, so that all the misses come before the hit.
  for (const bool blue : {false, true}) {
    for (const Object& tile : Find("Answers")->Children()) {
      if ((tile.Child(0).Get<Image>()->color == kBlue) != blue) continue;
      app->UntilPlaying();
      app->Tap(tile);
    }
  }
  EXPECT_EQ(Play::Misses(), 4);
  EXPECT_EQ(Play::Hits(), 1);
}

TEST_F(ColorChoice, AQuestionThatNoSwatchMatchesIsAFault) {
  // The 5 is a count: it makes five equal swatches, with the question's numbers in another order.
  Deal({{.pergunta = "1,2,3", .respostas = {5, {"3,2,1"}}}}, BuildActivity, *ActivityNumbered(63));
  ExpectError("no swatch has the color");
}

class ColorAssociation : public BoardTest {
 protected:
  void DealRows(const std::vector<std::string>& questions, const std::string& last = "9,9,9/ink") {
    std::vector<Missao> missions;
    missions.reserve(questions.size());
    for (const std::string& question : questions) missions.push_back({.pergunta = question});
    missions[0].respostas = {{"255,0,0/red"}, {"0,0,255/blue"},    {"0,255,0/green"},
                             {"0,0,0/black"}, {"1,1,1,128/smoke"}, {last}};
    Deal(missions, BuildActivity, *ActivityNumbered(64));
  }

  static Object& Jar(int index) { return Find("Answers")->Child(index); }
  static Object& Slot(int row) { return QuestionRows::GapOf(Find("Questions")->Child(row)); }
  static Color ColorOf(const Object& place) { return place.Get<Image>()->color; }
  static bool IsMarked(const Object& place) { return place.Child(0).IsActive(); }

  void Move(const Object& from, const Object& to) {
    app->Tap(from);
    app->Tap(to);
  }
};

TEST_F(ColorAssociation, AWrongColorStaysUntilAnotherTakesItsPlace) {
  DealRows({"0,0,255;3", "255,0,0;0"});
  app->Tap(Jar(2));
  // Pressing another jar moves the pick and exchanges nothing.
  app->Tap(Jar(0));
  EXPECT_FALSE(IsMarked(Jar(2)));
  EXPECT_TRUE(IsMarked(Jar(0)));

  app->Tap(Slot(3));
  app->UntilPlaying();
  EXPECT_EQ(Play::Misses(), 1);
  EXPECT_EQ(ColorOf(Slot(3)), kRed);
  app->Tap(Jar(0));
  EXPECT_FALSE(IsMarked(Jar(0))) << "an empty jar cannot be picked";

  // Blue goes into the slot, and the wrong red into the jar that blue left, together with its
  // name.
  Move(Jar(1), Slot(3));
  app->UntilPlaying();
  EXPECT_EQ(Play::Hits(), 1);
  EXPECT_EQ(ColorOf(Jar(1)), kRed);
  EXPECT_EQ(Jar(1).name, "red");
  EXPECT_THROW(app->Tap(Slot(3)), Fault) << "a right slot is locked";
}

TEST_F(ColorAssociation, AnExchangeThatEndsOnASwatchIsSpokenAndNotChecked) {
  DealRows({"0,0,255;0"});
  Move(Jar(0), Slot(0));
  app->UntilPlaying();

  Move(Slot(0), Slot(0));
  EXPECT_FALSE(IsMarked(Slot(0))) << "a second press ends the pick";

  // The slot now holds the right blue, but the exchange ended on the jar, so the red that landed
  // there is spoken and no hit is counted.
  Move(Slot(0), Jar(1));
  EXPECT_EQ(ColorOf(Slot(0)), kBlue);
  EXPECT_EQ(app->platform.spoken.back().text, "red");
  EXPECT_FALSE(IsMarked(Slot(0)));
  EXPECT_TRUE(Director().IsPlaying());
  EXPECT_EQ(Play::Hits(), 0);
}

TEST_F(ColorAssociation, ContentThatCannotBeSolvedIsAFault) {
  // 256 is above the range of 0 to 255. 1,1,1 is opaque, so the smoke swatch with its alpha of 128
  // does not match it.
  for (const auto& [question, error] : {std::pair{"255,0;0", "not three numbers"},
                                        {"256,0,0;0", "not three numbers"},
                                        {"1,1,1;0", "no swatch has the color"}}) {
    DealRows({question});
    ExpectError(error);
  }
  DealRows({"255,0,0;0"}, "9,9,9");
  ExpectError("has no name");
}

}  // namespace
}  // namespace tarovin
