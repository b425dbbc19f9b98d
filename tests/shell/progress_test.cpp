#include "core/data_holder.h"
#include "core/scene_names.h"
#include "engine/image.h"
#include "shell/jigsaw/jigsaw_piece.h"
#include "support/activity_test.h"

namespace tarovin {
namespace {

/// What a pupil earns by playing the first activity of the first area.
class EarnedProgressTest : public ActivityTest {
 protected:
  static DTOActivityContent FirstActivity() {
    return *MapDataHolder::Instance()->Activities->AreaContent.at(0)->ActivityContent.at(0);
  }
  static Object& Card(int index) { return Find("ScrollView")->Child(0).Child(index); }
  static Object& Slot(int position) { return Find(kJigsawSlots)->Child(position - 1); }
};

TEST_F(EarnedProgressTest, FinishingAnActivityUnlocksTheNextOfASequentialGuide) {
  Enter("ana");
  const DTOActivityContent first = FirstActivity();
  // The seed's first guide, with a second card whatever else is shipped.
  const std::string guides = fmt::format(
      R"([{{"Id": 101, "Name": "Guia", "GuideCategoryId": 1, "Sequential": true, "ActivityContent":
          [{{"ActivityId": {0}, "ActivityNumber": {1}, "NecessaryHits": {2}}},
           {{"ActivityId": {0}, "ActivityNumber": {1}, "NecessaryHits": {2}}}]}}])",
      first.ActivityId, first.ActivityNumber, first.NecessaryHits);
  app->platform.intercept = [guides](const platform::HttpRequest& request) {
    return request.url.ends_with("/guides/") ? std::optional(platform::HttpReply{200, guides})
                                             : std::nullopt;
  };
  app->Tap("TeacherGuidesButton");
  app->Until("TeacherGuidesSelection");
  app->Tap("GuideCard");
  app->Until("TeacherGuideActivitySelection");
  app->Tap(Driver::ScreenPointOf(Card(1)));
  app->Wait(2);
  ASSERT_EQ(Scenes().Active(), "TeacherGuideActivitySelection");
  ExpectTidyScreen("guide-locked");

  OpenCard(first.ActivityNumber);
  Solve();
  BackToList();
  EXPECT_TRUE(Card(0).Child(3).IsActive());
  ExpectTidyScreen("guide-unlocked");
  app->Tap(Card(1));
  app->WaitFor("the second activity", [] { return Scenes().Active().starts_with("Cena1_"); });
}

TEST_F(EarnedProgressTest, APieceIsWonPlacedAndFoundAgainAfterARestart) {
  Enter("ana");
  OpenArea(1);
  // Two finished runs are worth a piece, whatever their stars.
  OpenCard(FirstActivity().ActivityNumber);
  Solve();
  BackToList();
  EXPECT_EQ(Card(0).Child(3).Child(0).Get<Image>()->sprite.name, "star");
  ExpectTidyScreen("path-earned");
  OpenCard(FirstActivity().ActivityNumber);
  Solve();
  app->WaitFor("the way to the jigsaw", [&] { return app->CanTap("JigsawButton"); });
  app->Tap("JigsawButton");
  app->Until(JigsawScene(1));

  const Object& won = Find("Pieces")->Child(0);
  const Sprite picture = won.Get<Image>()->sprite;
  ASSERT_TRUE(picture);
  app->Drag(Driver::ScreenPointOf(won), Driver::ScreenPointOf(Slot(5)));
  app->Tap("HomeButton");
  app->Until("PostLoginSelection");

  Enter("ana");
  OpenArea(1);
  app->Tap("PuzzleButton");
  app->Until(JigsawScene(1));
  EXPECT_EQ(Slot(5).Child(0).Get<Image>()->sprite, picture);
}

}  // namespace
}  // namespace tarovin
