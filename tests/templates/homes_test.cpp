/*
 * Builds homes from numbered picture cards and checks the slots, the verdict and the time until
 * play goes on. A card is picked first and then sent to a slot, and Order reads the numbers in the
 * slots as one string, in which an empty slot adds nothing. Timed waits look into the feedback,
 * and UntilPlaying passes over it.
 */
#include "core/director.h"
#include "support/activity_test.h"
#include "templates/other/homes/mission.h"

namespace tarovin {
namespace {

using namespace OndeMoramos;

class Homes : public BoardTest {
 protected:
  /// The board has six cards: four pieces of the home, and two of others.
  void DealPieces(int count = 6) {
    const Missao home{.imagem = ItemSprite("home-igloo"),
                      .respostasSprites = std::vector(count, ItemSprite("cat")),
                      .respostas = std::vector(count, Respostas{"iglu"})};
    Deal({home, home}, BuildActivity, {.templateName = "homes/strips"});
  }

  // Finds a card by the number of its piece, as its place among the cards need not match. A piece
  // that was not dealt throws, which fails the test.
  static SpritesContent& Card(int piece) {
    for (const auto& card : FindAll<SpritesContent>()) {
      if (card->m_Number == std::to_string(piece)) return *card;
    }
    throw Fault("piece {} was not dealt", piece);
  }
  void TapSlot(int slot) { app->Tap(At(FindAll<QuestionBehaviour>(), slot)->Owner()); }
  void Put(int piece, int slot) {
    app->Tap(Card(piece).Owner());
    TapSlot(slot);
  }
  static std::string Order() { return FindFirst<QuestionContent>()->Order(); }
};

TEST_F(Homes, AFilledSlotGivesItsCardBackAndAPlacedCardCannotBePickedAgain) {
  DealPieces();
  Put(2, 0);
  // A card in a slot cannot be picked, so this press on slot 1 has nothing to place and the order
  // stays "2", not "22".
  Put(2, 1);
  EXPECT_EQ(Order(), "2");

  Put(1, 0);
  EXPECT_EQ(Order(), "1");
  EXPECT_TRUE(Card(2).m_MyObject->IsActive());

  TapSlot(0);
  EXPECT_EQ(Order(), "");
  EXPECT_TRUE(Card(1).m_MyObject->IsActive());
}

TEST_F(Homes, AGapIsAMissThatEmptiesTheSlotsAndDropsThePickAtOnce) {
  DealPieces();
  // Pieces 0, 1 and 3 go to the slots of the same numbers, which leaves slot 2 as the gap. Piece 2
  // is then picked but not placed.
  for (const int piece : {0, 1, 3}) Put(piece, piece);
  app->Tap(Card(2).Owner());
  app->Tap("ConfirmButton");
  EXPECT_EQ(Play::Misses(), 1);
  EXPECT_EQ(Order(), "");
  EXPECT_TRUE(Card(3).m_MyObject->IsActive());
  EXPECT_FALSE(Card(2).m_Select->IsActive());

  app->Wait(3);
  EXPECT_TRUE(Director().IsPaused()) << "the feedback waited for the name to be said";
  app->UntilPlaying();
  // Had the pick outlived the miss, this press would place piece 2.
  TapSlot(0);
  EXPECT_EQ(Order(), "");
}

TEST_F(Homes, SparePicturesNeverPushOutAPieceAndTheNextHomeComesAfterTheFeedback) {
  DealPieces(12);
  // Putting a piece that is not on a card throws, so this loop also proves that the four pieces
  // were dealt among twelve pictures.
  for (const int piece : {0, 1, 2, 3}) Put(piece, piece);
  app->Tap("ConfirmButton");
  EXPECT_EQ(Play::Hits(), 1);
  // The finished home is still there at 4.3 seconds and gone at 4.6, so the change falls between
  // the two.
  app->Wait(4.3);
  EXPECT_EQ(Order(), "0123");
  app->Wait(0.3);
  EXPECT_EQ(Order(), "");
  EXPECT_TRUE(Director().IsPlaying());
}

TEST_F(Homes, ACheckBeforeTheVoiceIsReadyGoesOnWithoutSpeaking) {
  DealPieces();
  // Builds the scene once more and presses at once, before the voice has had time to get ready.
  Show([](SceneBuilder& scene) { BuildActivity(scene, {.templateName = "homes/strips"}); });
  app->Tap(Card(0).Owner());
  EXPECT_FALSE(Card(0).m_Select->IsActive()) << "cards wait for their voice";

  app->Tap("ConfirmButton");
  EXPECT_EQ(Play::Misses(), 1);
  app->UntilPlaying();
  for (const auto& said : app->platform.spoken) EXPECT_NE(said.text, "iglu");
}

TEST_F(Homes, AnEndlessNameDoesNotLockTheBoardForMinutes) {
  DealPieces();
  // The feedback lasts until the name is said, so 3000 letters would hold it up for long without a
  // limit.
  Find("Answers")->Child(0).name = std::string(3000, 'a');
  app->Tap("ConfirmButton");
  app->Wait(15);
  EXPECT_TRUE(Director().IsPlaying());
}

TEST_F(Homes, TooFewPicturesAreAFault) {
  DealPieces(5);
  ExpectError("5 pictures for 6 cards");
}

}  // namespace
}  // namespace tarovin
