/*
 * Assembles three small practice boards by hand and checks that they deal and judge without
 * keeping score. Each builder puts a question, an answer table and tiles into the scene, then adds
 * a filler that deals and a checker that judges. The tests read the question and the table through
 * their role interfaces, work out which tile is right and tap it. A right answer deals a new
 * board, whereas a wrong one leaves the options as they were.
 */
#include <set>

#include "scenes/activities/option_layout.h"
#include "support/activity_test.h"
#include "templates/choice/btn_down.h"
#include "templates/choice/option/boards.h"
#include "templates/choice/option/checkers.h"
#include "templates/choice/option/fillers.h"
#include "templates/choice/option/selectors.h"
#include "templates/choice/option/tables.h"
#include "templates/choice/pools.h"
#include "widgets/answer_displays.h"

namespace tarovin {
namespace {

using namespace Game::ChooseOptions;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Each answer holds color channels before the slash and a name after it, so one mission can feed
// both the color board and the text board. The board of speaking colors is dealt from it too, but
// its filler uses fixed colors instead.
const Missao kColors{.pergunta = "6",
                     .respostas = {{"255,0,0/red"},
                                   {"0,255,0/green"},
                                   {"0,0,255/blue"},
                                   {"255,255,0/yellow"},
                                   {"0,0,0/black"},
                                   {"0,255,255/cyan"}}};

Image& Splash(Object& parent) { return kit::Picture(parent, "Shapes/splash", {}, {200, 200}); }

template <class Filler, class Checker>
void AddPracticeRules(SceneBuilder& scene) {
  // Only the filler and the checker differ between boards. The objects keep the same names
  // whichever types are chosen, so a board can be searched the same way in each case.
  scene.Add("Collector").Add<Collector>();
  scene.Add("FillContent").Add<Filler>();
  scene.Add("CheckContent").Add<Checker>();
}

/// Silent color tiles and a confirm button.
void BuildColorPractice(SceneBuilder& scene, const ActivityEntry& activity) {
  const OptionLayout layout(scene, activity);
  layout.question.Add<BoardColorRender>().m_render = Splash(layout.Stand("easel"));
  auto& table = layout.answers.Add<TableColor>();
  for (const auto& tile : layout.Tiles(kSquareOfOptions)) {
    auto& selector = OnPress<SelectColor>(tile.object);
    // The table and the selector are given the same picture, added in tile order. Choose relies on
    // this order when it takes option i to be on child i of the table.
    selector.m_SpriteRender = table.m_SpriteRender.emplace_back(Splash(tile.object));
    selector.m_Selection = tile.AddMarker();
  }
  // Tiles on this board only select; judging waits for this button. The other two boards have none
  // and judge at the tap.
  OnPress<SelectAnswer>(kit::ConfirmFace(scene));
  scene.Add("ElementsColor").Add<Game::Bingo::ElementsColor>();
  AddPracticeRules<FillColor, CheckContentColor>(scene);
}

void BuildTextPractice(SceneBuilder& scene, const ActivityEntry& activity) {
  const OptionLayout layout(scene, activity);
  layout.question.Add<BoardStringRender>().m_render = layout.WordSign(200);
  layout.TextTable(kRowOfOptions, 60);
  scene.Add("Elements").Add<ElementsString>();
  AddPracticeRules<FillString, CheckContentString>(scene);
}

/// Asks for red, and then for blue.
struct FillRedThenBlue : Filler {
  void FillContent() override {
    // The post-increment makes the first deal ask for red and each later one for blue. The options
    // stay the same, so a changed question is proof that a new deal took place.
    question_->Get<IColor>()->SetColor(fills++ == 0 ? kRed : kBlue);
    Require<ISetColorList>("Answers")->SetColorList({kRed, kBlue}, {"Red", "Blue"});
  }
  // Belongs to the filler object, so a newly built board starts with red again.
  int fills = 0;
};

void BuildSpeakingColors(SceneBuilder& scene, const ActivityEntry& activity) {
  const OptionLayout layout(scene, activity);
  layout.question.Add<QuestionColorSetter>().m_Renderers = {Splash(layout.Stand("easel"))};
  auto& table = layout.answers.Add<AnswerColorSetter>();
  for (const auto& tile : layout.Tiles({{360, 0}, {300, 300}, 2, 2})) {
    auto& selector = OnPress<AnswerColorSelector>(tile.object);
    selector.m_Renderer = table.rendererList.emplace_back(Splash(tile.object));
    selector.m_Selected = tile.AddMarker();
  }
  AddPracticeRules<FillRedThenBlue, CheckContentColor>(scene);
}

class OptionPractice : public BoardTest {
 protected:
  void TearDown() override {
    // Runs after each test of the fixture, so even one scored answer, right or wrong, fails it.
    // The checks precede the base TearDown because they read the state of the game that is being
    // taken down.
    EXPECT_EQ(Play::Hits() + Play::Misses(), 0) << "practice is not scored";
    EXPECT_TRUE(Director().IsPlaying());
    BoardTest::TearDown();
  }

  /// Taps the first tile whose option is, or is not, the one asked.
  template <class Value>
  void Choose(const std::vector<Value>& options, const Value& asked, bool right) {
    for (int i = 0; i < Count(options); ++i) {
      // The comparison with right serves both searches. With options {blue, red} and red asked,
      // right = true taps tile 1 and right = false taps tile 0.
      if ((options[i] == asked) == right) return app->Tap(Find("Answers")->Child(i));
    }
    FAIL() << "no such option was dealt";
  }
};

TEST_F(OptionPractice, AColorIsJudgedOnlyWhenItIsConfirmed) {
  Deal({kColors}, BuildColorPractice);
  const auto table = Require<IColorList>("Answers");
  const auto question = Require<IColor>("Question");
  // A snapshot of the deal: auto drops any reference, so later deals do not change it and it can
  // be compared with the table.
  const auto first = table->GetColorList();

  // Nothing is chosen yet, so this press must be neither a hit nor a miss and must not deal.
  app->Tap("ConfirmButton");
  Choose(first, question->GetColor(), true);
  // The wrong tile is chosen after the right one, and only the last choice may count. The
  // unchanged list below shows that the confirmation was judged as wrong.
  Choose(first, question->GetColor(), false);
  EXPECT_TRUE(Find("Marker"));
  app->Tap("ConfirmButton");
  EXPECT_FALSE(Find("Marker")) << "neither choice keeps its marker";
  EXPECT_EQ(table->GetColorList(), first);

  // The snapshot can still be used to find the right tile, because the wrong answer did not deal
  // again.
  Choose(first, question->GetColor(), true);
  app->Tap("ConfirmButton");
  EXPECT_NE(table->GetColorList(), first);
}

TEST_F(OptionPractice, ARightTextDealsAgainAtOnceAndForEver) {
  Deal({kColors}, BuildTextPractice);
  const auto table = Require<IStringList>("Answers");
  const auto question = Require<IString>("Question");
  std::set<std::string> asked;
  for (int round = 0; round < 12; ++round) {
    // Read anew in each round, since the right answer at the end of the previous one has changed
    // the table.
    const auto options = table->GetStringList();
    Choose(options, question->GetString(), false);
    EXPECT_EQ(table->GetStringList(), options);
    // Has to be recorded before the right tap, which replaces the question at once.
    asked.insert(question->GetString());
    Choose(options, question->GetString(), true);
  }
  // The twelve rounds go far beyond the single mission dealt, and more than two different
  // questions show that the deals vary.
  EXPECT_GT(asked.size(), 2u);
}

TEST_F(OptionPractice, AColorTileSaysItsNameAndIsJudgedAtOnce) {
  Deal({kColors}, BuildSpeakingColors);
  app->Tap(*Find("Blue"));
  EXPECT_EQ(app->platform.spoken.back().text, "blue");
  // Blue was wrong, so the tile speaks but the question stays red. Only the tap on red brings the
  // second fill.
  EXPECT_EQ(Require<IColor>("Question")->GetColor(), kRed);
  app->Tap(*Find("Red"));
  EXPECT_EQ(Require<IColor>("Question")->GetColor(), kBlue);

  const auto table = Require<ISetColorList>("Answers");
  // An empty color list leaves the colors alone: the second tile is renamed "Two" and is still
  // blue. The next call does the opposite, keeping the names while the second tile turns red.
  table->SetColorList({}, {"One", "Two", "Spare"});
  EXPECT_EQ(Find<Image>("Two")->color, kBlue);
  table->SetColorList({kBlue, kRed}, {});
  EXPECT_EQ(Find<Image>("Two")->color, kRed);
}

}  // namespace
}  // namespace tarovin
