/*
 * Dresses a figure by pressing named buttons and checks which items are worn, what the pause after
 * an item lets through, and the count kept by the confirm button. The fixture sets the interface
 * texts before it deals the board, because the buttons are found by those texts. Choose then waits
 * out the pause that each item starts, while a bare tap acts within it.
 */
#include "core/language.h"
#include "support/activity_test.h"
#include "templates/other/dress_up/wardrobe.h"

namespace tarovin {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class DressUp : public BoardTest {
 protected:
  DressUp() {
    // The texts mix two languages, and one differs from its key: "68.hair-curly" names hair alone,
    // while its text speaks of hair and of an eye.
    InterfaceContentHolder::Instance().Setup(R"({
      "68.hair-short": "short hair", "68.hair-long": "cabelo longo", "68.eyes-green": "green eyes",
      "68.hair-curly": "hair over one eye", "68.clothes-chef": "chef clothes"})");
    Deal({{}}, BuildActivity, *ActivityNumbered(68));
  }

  void Choose(const std::string& name) {
    app->Tap(name);
    app->UntilPlaying();
  }

  // Reads the state from the items themselves: a button counts when its item is active. The result
  // follows the order of the buttons, not that of the presses.
  static std::vector<std::string> Worn() {
    std::vector<std::string> worn;
    for (const auto& button : FindAll<SelectItem>()) {
      if (button->Item()->IsActive()) worn.push_back(button->Owner().name);
    }
    return worn;
  }
};

TEST_F(DressUp, AnItemReplacesThoseOfEveryCategoryThatItsNameHolds) {
  for (const char* name : {"short hair", "green eyes", "chef clothes", "cabelo longo"})
    Choose(name);
  EXPECT_THAT(Worn(), UnorderedElementsAre("cabelo longo", "green eyes", "chef clothes"));
  EXPECT_EQ(app->platform.spoken.back().text, "cabelo longo");
  // The picture on the button of a worn item fades to 0.2, and taking the item off brings it back
  // to 1.
  EXPECT_EQ(Find("cabelo longo")->Child(0).Get<Renderer>()->color.a, 0.2f);
  EXPECT_EQ(Find("short hair")->Child(0).Get<Renderer>()->color.a, 1);

  // Takes off the long hair and the green eyes together, though its key holds no eyes: the text
  // decides which categories an item replaces.
  Choose("hair over one eye");
  EXPECT_THAT(Worn(), UnorderedElementsAre("hair over one eye", "chef clothes"));

  Choose("chef clothes");
  EXPECT_THAT(Worn(), UnorderedElementsAre("hair over one eye")) << "a second press takes it off";
}

TEST_F(DressUp, OnlyClearingAndSkinColorsWorkInThePauseAfterAnItem) {
  app->Tap("short hair");
  // Falls in the pause that the hair has just started, so the eyes are not put on.
  app->Tap("green eyes");
  EXPECT_THAT(Worn(), UnorderedElementsAre("short hair"));

  app->Tap("ClearButton");
  const auto skin = FindFirst<SelectColor>();
  app->Tap(skin->Owner());
  app->Tap("ConfirmButton");
  // Proves that the three presses above all fell within the pause; otherwise they would show
  // nothing about it.
  ASSERT_TRUE(Director().IsPaused());
  EXPECT_EQ(Play::Hits(), 0);
  EXPECT_THAT(Worn(), IsEmpty());
  EXPECT_EQ(skin->corpo->color, skin->color);
  for (const auto& other : FindAll<SelectColor>()) {
    EXPECT_EQ(other->currentSelection->IsActive(), other == skin);
  }

  app->UntilPlaying();
  Choose("short hair");
  EXPECT_THAT(Worn(), UnorderedElementsAre("short hair")) << "though it is still remembered";
}

TEST_F(DressUp, TheConfirmCountsTheItemsWorn) {
  const auto confirm = Find<Confirm>("ConfirmButton");
  // The second short hair takes off the remembered long hair, which is off already.
  const struct {
    const char* press;
    int worn;
  } steps[] = {{"short hair", 1},   {"green eyes", 2}, {"cabelo longo", 2}, {"green eyes", 1},
               {"cabelo longo", 0}, {"short hair", 1}, {"ClearButton", 0},  {"ClearButton", 0},
               {"chef clothes", 1}};
  // The long hair leaves the count at 2, as one item goes off when the other goes on. Pressing the
  // eyes and the long hair again brings it to 1 and 0, and clearing an empty figure keeps it at 0.
  for (const auto& step : steps) {
    Choose(step.press);
    EXPECT_EQ(confirm->wornItems, step.worn) << step.press;
  }
  EXPECT_EQ(confirm->mintItem, 4) << "a full outfit has an item from each shelf";
}

}  // namespace
}  // namespace tarovin
