/*
 * Checks the counting game, where a number key answers how many objects are shown: a wrong key is
 * marked while its feedback runs, and a question that no key can answer is a fault.
 */
#include "support/activity_test.h"

namespace tarovin {
namespace {

class CountingTest : public BoardTest {
 protected:
  void DealCount(const std::string& question) {
    Deal({{.pergunta = question}}, BuildActivity, *ActivityNumbered(58));
  }

  static std::vector<bool> Shown() {
    std::vector<bool> shown;
    for (const Object& object : Find("Questions")->Children()) shown.push_back(object.IsActive());
    return shown;
  }
};

TEST_F(CountingTest, AWrongNumberIsMarkedThroughItsFeedbackAndTheObjectsStay) {
  DealCount("3");
  const auto before = Shown();
  const Object& keys = *Find("Keys");
  app->Tap(keys.Child(3));
  // This press comes during the feedback and is ignored, so one miss is counted and the marker
  // stays on the first key.
  app->Tap(keys.Child(2));
  app->Wait(2.8);
  EXPECT_EQ(Find("Marker")->Parent().Pointer(), &keys.Child(3));

  // The marker goes between 2.8 and 3.1 seconds after the presses.
  app->Wait(0.3);
  EXPECT_FALSE(Find("Marker"));
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(Play::Hits(), 0);
  EXPECT_EQ(Play::Misses(), 1);
}

TEST_F(CountingTest, ANumberThatCannotBeAnsweredIsAFault) {
  for (const char* question : {"0", "11", "three"}) {
    DealCount(question);
    ExpectError(question);
  }
}

}  // namespace
}  // namespace tarovin
