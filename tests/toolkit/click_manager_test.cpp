/*
 * Checks how presses on answer objects add up to a verdict under the point rule and the free rule.
 * Offer builds the scene and records the verdicts in a list, and Press sends objects to the shared
 * click manager by their text. A build call has to choose the rule before the first press, and the
 * count, sum and click lock last until a reset.
 */
#include "toolkit/click_manager.h"

#include "core/event_list.h"
#include "support/activity_test.h"

namespace tarovin {
namespace {

using Clicks = Velko_ClickManager;
using testing::ElementsAre;
using testing::IsEmpty;

class ClickManager : public BoardTest {
 protected:
  /// An answer object for each, named by its text.
  void Offer(const std::vector<Respostas>& answers) {
    // The single mission is empty because the builder places the answers itself.
    Deal({{}}, [&](SceneBuilder& scene, const ActivityEntry&) {
      for (const Respostas& answer : answers) {
        // The text doubles as the object's name, which is how Press finds it again.
        scene.Add(answer.resposta).Add<Velko_AddMeInObject>(answer);
      }
      Events()._evento_verificaAcerto.Assign(scene.Add("Clicks").Add<Clicks>(), [this](bool right) {
        verdicts.push_back(right);
        // The empty routine ends the event at once, with nothing to wait for.
        return Routine();
      });
    });
  }

  static void Press(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
      Clicks::instance()->initVerification_Free(*Find<Velko_AddMeInObject>(text));
    }
  }

  std::vector<bool> verdicts;
};

TEST_F(ClickManager, ThePointRuleJudgesAfterAsManyPressesAsThereAreRightAnswers) {
  Offer({{"a", true}, {"b", true}, {"c"}});
  Clicks::buildClick_Point();
  // Two of the three answers are right, so one press brings no verdict. The second press judges
  // false because one of the two was wrong, and it locks further clicks.
  Clicks::instance()->initVerification_Point(false);
  EXPECT_THAT(verdicts, IsEmpty());
  Clicks::instance()->initVerification_Point(true);
  EXPECT_FALSE(Clicks::State().canClick);

  Clicks::resetClick_clearAnswers();
  EXPECT_TRUE(Clicks::State().canClick);
  for (int i = 0; i < 2; ++i) Clicks::instance()->initVerification_Point(true);
  EXPECT_THAT(verdicts, ElementsAre(false, true));
}

TEST_F(ClickManager, TheFreeRuleComparesSumsInHundredths) {
  Offer({{"0.1"}, {"0.125"}, {"_reset"}, {"0.42", true}});
  // Building the free rule must wipe this count, or the feedback text would not start at zero.
  Clicks::_incrementRight(2);  // left by an earlier mission
  Clicks::buildClick_Free();
  EXPECT_EQ(Clicks::feedbackWrongText(), "00;0,00");
  // Pressing the right answer asks for the verdict. First 0.1 is compared with 0.42 and fails.
  // After the reset, 0.1 three times plus 0.125 is 0.425, which counts as 0.42 in hundredths.
  Press({"0.1", "0.42", "_reset", "0.1", "0.1", "0.1", "0.125", "0.42"});
  EXPECT_THAT(verdicts, ElementsAre(false, true));
}

TEST_F(ClickManager, ACompoundAnswerAlsoNeedsItsNumberOfParts) {
  const std::string small = "_product;2;1,5";
  const std::string large = "_product;2;3";
  Offer({{small}, {large}, {"4.5", true}});
  Clicks::buildClick_Free();
  // Three presses of 1.5 reach 4.5, but with three parts instead of two, so the sum alone does not
  // win.
  Press({small, small, small, "4.5"});
  EXPECT_EQ(Clicks::feedbackWrongText(), "03;4,50");
  // Without this reset the next sum would go on from 4.50.
  Clicks::resetClick();
  // 1.5 + 3 is 4.5 again, this time in two parts.
  Press({small, large, "4.5"});
  EXPECT_THAT(verdicts, ElementsAre(false, true));
}

}  // namespace
}  // namespace tarovin
