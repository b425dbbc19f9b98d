/*
 * Drives the writing templates by typing an answer on the screen and then looking at which picture
 * and block are shown. Open deals the missions with three blocks for a named variant, and Answer
 * completes one mission. The question text of a mission is read as a number, which is a picture
 * count in "word" and a block index in "story". The tests therefore choose these texts with care,
 * including ones that cannot be met.
 */
#include <nlohmann/json.hpp>

#include "support/activity_test.h"
#include "support/typing.h"
#include "templates/choice/writing/blocks.h"
#include "templates/choice/writing/picture_caller.h"

namespace tarovin {
namespace {

class Writing : public BoardTest {
 protected:
  static Missao Mission(const std::string& question, const std::vector<std::string>& pictures) {
    Missao mission{.pergunta = question};
    for (const std::string& id : pictures) mission.respostasSprites.push_back(ItemSprite(id));
    return mission;
  }

  void Open(const std::string& variant, std::vector<Missao> missions) {
    // Three blocks give the indexes 0 to 2, which the "story" missions below depend on.
    const Options threeBlocks(std::make_shared<nlohmann::json>(nlohmann::json{{"blocks", 3}}));
    Deal(std::move(missions), BuildActivity,
         {.templateName = "writing/" + variant, .options = threeBlocks});
  }

  void Answer() {
    TypeOnScreen(*app, "A");
    app->Tap("EnterKey");
    // The board is read right after this call, so it has to wait until the next mission is in
    // play.
    app->UntilPlaying();
  }
};

TEST_F(Writing, EachPictureComesOnceAndThenTheEndObject) {
  // There are five missions but three pictures, so the pictures run out while missions are left.
  Open("word", std::vector(5, Mission("3", {"cat", "dog", "cow"})));
  const auto caller = FindFirst<Game::Bingo::CallObjectEscrita>();
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(caller->m_sprite->IsActive());
    // The name is noted before answering, because the answer replaces the picture. The order is
    // not fixed, hence the unordered comparison below.
    shown.push_back(caller->m_board->Get<Image>()->sprite.name);
    Answer();
  }
  EXPECT_THAT(shown, testing::UnorderedElementsAre("cat", "dog", "cow"));
  EXPECT_TRUE(caller->m_sprite->IsActive());
  EXPECT_FALSE(caller->m_board->IsActive());
}

TEST_F(Writing, EachMissionBringsItsBlockItsPictureAndTheCursor) {
  Open("story", {Mission("2", {"cat"}), Mission(" +1", {"dog"}), Mission("next", {"cow"})});
  const auto question = FindFirst<QuestionEscrita>();
  const auto expectBlock = [&](int index, const std::string& picture) {
    const auto block = question->m_blocos[index]->Get<BlocoManager>();
    // A search that finds exactly this block also proves that the other two are not showing.
    EXPECT_THAT(FindAll<BlocoManager>(), testing::ElementsAre(block));
    EXPECT_EQ(question->m_Manager->GetText(), block->Get().front());
    EXPECT_EQ(question->m_Manager->GetText()->text, "_");
    EXPECT_EQ(question->m_Personagens.front()->sprite.name, picture);
  };

  // "2" opens block 2. " +1" is read as the plain index 1, not as a step from 2, despite the space
  // and the sign. "next" holds no number, and after the second answer block 1 and the dog are
  // still there.
  expectBlock(2, "cat");
  Answer();
  expectBlock(1, "dog");
  Answer();
  expectBlock(1, "dog");
}

TEST_F(Writing, AMissionThatCannotBeShownIsAFault) {
  Open("word", {Mission("3", {"cat"})});
  ExpectError("asks for 3 of its 1");
  // With three blocks, 3 is the first index past the end.
  Open("story", {Mission("3", {"cat"})});
  ExpectError("no element 3");
  Open("story", {Mission("first", {"cat"})});
  ExpectError("first");
  Open("dialogue", {Mission("0", {"cat"})});
  ExpectError("no element 1");
}

}  // namespace
}  // namespace tarovin
