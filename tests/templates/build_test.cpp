/*
 * Plays the rocket board, where a piece is picked and then put on outlines, and checks the count
 * of placed pieces and the faults of unfit content. DealRocket puts an Ending in place of the step
 * after the game, so a test can see that the round was handed over.
 */
#include "core/roles/value_roles.h"
#include "support/activity_test.h"
#include "support/ending.h"

namespace tarovin {
namespace {

class BuildTest : public BoardTest {
 protected:
  // Five pieces fill six outlines because FIN fits both fins, so "6" is the question that this
  // board accepts.
  void DealRocket(const std::string& placements, int missions = 1) {
    const Missao mission{.pergunta = placements,
                         .respostas = {{"TANK"}, {"NOSE"}, {"FIN"}, {"ENGINE"}, {"CABIN"}}};
    const auto build = [](SceneBuilder& scene, const ActivityEntry& activity) {
      BuildActivity(scene, activity);
      // The built object is renamed so that a search for NextMission finds the Ending instead.
      Find("NextMission")->name = "Replaced";
      scene.Add("NextMission").Add<Ending>();
    };
    Deal(std::vector(missions, mission), build, *ActivityNumbered(57));
  }

  static int Placed() { return Require<IIntGetter>("SelectionManager")->GetInt(); }
};

TEST_F(BuildTest, APieceFillsEachOutlineOfItsOwnOnceAndTheObjectEndsAnyRound) {
  DealRocket("6", /*missions=*/3);
  const Vec2 leftFin = Driver::ScreenPointOf(*Find("finLeft"));
  app->Tap(leftFin);
  EXPECT_EQ(Placed(), 0) << "nothing is picked";

  app->Tap("FIN");
  app->Tap("nose");
  app->Tap(leftFin);
  app->Tap(leftFin);
  EXPECT_EQ(Placed(), 1);

  // FIN is still picked after the refused nose and the filled left fin, so it needs no second tap
  // in the list.
  app->Tap("finRight");
  for (const auto& [piece, outline] :
       {std::pair{"TANK", "tank"}, {"NOSE", "nose"}, {"ENGINE", "engine"}, {"CABIN", "cabin"}}) {
    app->Tap(piece);
    app->Tap(outline);
  }
  app->Tap("ConfirmButton");
  EXPECT_TRUE(Require<Ending>("NextMission")->begun);
}

TEST_F(BuildTest, AQuestionOtherThanTheNumberOfOutlinesIsAFault) {
  DealRocket("six");
  ExpectError("six");
  for (const std::string placements : {"5", "7"}) {
    DealRocket(placements);
    ExpectError(placements + " pieces, but there are 6 outlines");
  }
}

}  // namespace
}  // namespace tarovin
