/*
 * Runs the mission toolkit against a small authored activity: builders, life and mission icons,
 * the watch, level export and the icon records. Start builds the scene with the named objects that
 * the toolkit looks up, and StartIcons then sets up the icon manager. The flow, the level and the
 * current mission share their data, so a test edits the mission and builds again to see the
 * effect. Hits move the round forward, and many later calls depend on how far it has come.
 */
#include "engine/animator.h"
#include "support/scene_test.h"
#include "toolkit/fixtures.h"
#include "toolkit/mission/authoring.h"
#include "toolkit/mission/chronometer.h"
#include "toolkit/records/feedback_record.h"
#include "toolkit/records/icon_containers.h"
#include "toolkit/records/level_records.h"

namespace tarovin {
namespace {

using testing::ElementsAre;

class MissionTools : public SceneTest {
 protected:
  void Start(bool onCanvas = true) {
    Show([=, this](SceneBuilder& scene) {
      scene.Add("CanvasVelko").Add("VelkoPanel").Add("answers").Add("Slot");
      scene.Add("icons_right");
      scene.Add("icons_left");
      // The object's name differs from that of its sprite, "star", so a record that gives this
      // name and gets "star" back has searched the scene.
      kit::Picture(scene.Stage(), "Ui/star", {}, {10, 10}).Owner().name = "Nome da Sprite A";
      flow = AddActivity(scene, 2);
      auto& layout = flow->Owner().Get<Velko_EstruturaNiveis>()->icone;
      // Changed while the scene is being built, before StartIcons makes the manager read the
      // layout.
      layout.JogoEmCanvas = onCanvas;
      layout.iconeMissaoPos = {0, 5};
    });
  }

  // Needs Start first, because the manager's instance belongs to that scene. The requirements come
  // before the two icon rows that use them.
  static Velko_IconesManager& StartIcons() {
    auto& icons = *Velko_IconesManager::instance();
    icons.initRequirements();
    icons._initMission();
    icons._initLife();
    return icons;
  }

  Ref<Velko_MissionBuilders> flow;
};

TEST_F(MissionTools, BuildersMakeTheBoardUntilTheRoundIsOver) {
  Start();
  flow->initQuestion();
  EXPECT_TRUE(app->Shows("Qual\n\"é\"?"));
  // With no question text the builder falls back on the mission's picture.
  CurrentMission().pergunta.clear();
  flow->initQuestion();
  // One step lets the old question leave the scene before it is searched for.
  app->Step();
  EXPECT_FALSE(app->Shows("Qual"));
  EXPECT_EQ(flow->getQuestionFather()->name, "star");

  Velko_MissionBuilders::Objects answers;
  flow->buildGameObjectsWithSprites(answers, true, true);
  EXPECT_EQ(answers.at(1)->name, "Answer_1");
  // The reference keeps the accent mark as authored, since turning it into a glyph is the writer's
  // work.
  EXPECT_EQ(flow->getAlphaReferences(answers, answers).at(1).word, "m{a4}o");
  CurrentMission().respostas[0].resposta = "bolo";
  EXPECT_EQ(flow->buildGameObjectsPrefabs(answers)[0]->Child(0).Get<Text>()->text, "bolo");

  // A prefab of the flow's own replaces the default answer object, which shows in the "(Clone)"
  // name. One answer was removed, so a single object is built.
  flow->objectMission = {"Plain", [](Object&) {}};
  CurrentMission().respostas.pop_back();
  flow->buildGameObjectsWithSprites(answers, true, true);
  EXPECT_EQ(answers.at(0)->name, "Plain(Clone)");

  // Two hits use up both missions. After that the builder hands back the one object that was
  // already in the list, and buildAnswers has nothing to give.
  flow->HitsIncrementer();
  flow->HitsIncrementer();
  EXPECT_EQ(flow->buildGameObjects(answers).size(), 1u);
  EXPECT_TRUE(flow->buildAnswers().empty());
}

TEST_F(MissionTools, IconsInTheWorldLightUpAndGoOut) {
  Start(false);
  auto& icons = StartIcons();
  // Icons are counted from 1 and stand one unit apart. Missions run inwards from -8.3 and lives
  // inwards from 8.3, so the second ones mirror each other.
  EXPECT_EQ(icons.getCurrentSprMission(2)->position, (Vec2{-8.3f + 1, 3.3f}));
  EXPECT_EQ(icons.getCurrentSprLife(2)->position, (Vec2{8.3f - 1, 3.3f}));

  // Child 1 of an icon is the changed picture, which stays clear until the icon changes.
  const auto changed = [](Ref<Object> icon) { return icon->Child(1).Get<Image>()->color.a > 0; };
  // Lives go out from the last icon, so the second changes and the first stays lit.
  icons._updateLife(false);
  EXPECT_FALSE(changed(icons.getCurrentSprLife(1)));
  EXPECT_TRUE(changed(icons.getCurrentSprLife(2)));
  // One update more than there are icons, so running past the end must do no harm.
  for (int i = 0; i < 3; ++i) icons._updateMission(false);
  EXPECT_TRUE(changed(icons.getCurrentSprMission(2)));
}

TEST_F(MissionTools, IconsOnACanvasChangeThroughTheirAnimation) {
  // The manager finds these canvas icons by name, so they have to be registered before Start.
  for (const char* name : {"Velko_IconeVidaCanvas", "Velko_IconeMissaoCanvas"}) {
    RegisterPrefab(name, [](Object& icon) {
      icon.size = {90, 90};
      icon.Add<Image>();
      // A Ref held by copy in the animation's call, since this local is gone when the animation
      // plays.
      const Ref<Velko_Ani_VelkoIcone_Controller> swap = icon.Add<Velko_Ani_VelkoIcone_Controller>();
      icon.Add<Animator>().On("ativar", Animation().Call([=] { swap->anim_changeSprite(); }));
    });
  }
  Start();
  auto& icons = StartIcons();
  icons._updateMission(false);
  // The picture changes inside the animation, so it cannot be checked right after the update.
  app->Wait(0.1);
  EXPECT_EQ(Find("icons_left")->Child(0).Get<Image>()->sprite.name, "0");
  // The current icon is already the next one, which still shows its first picture.
  EXPECT_EQ(icons.getCurrentImageMission()->sprite.name, "1");
  // On a canvas the step is 100. Missions grow to the right from the left edge and lives to the
  // left from the right edge.
  EXPECT_EQ(Find("icons_left")->FindChild("2")->position, (Vec2{100, 0}));
  EXPECT_EQ(Find("icons_right")->FindChild("2")->position, (Vec2{-100, 0}));

  // This call swaps the current picture at once, without waiting for an animation.
  icons._animacao();
  EXPECT_EQ(icons.getCurrentImageMission()->sprite.name, "0");
  icons._updateLife(false);
  app->Wait(0.1);
  EXPECT_EQ(icons.getCurrentImageLife()->sprite.name, "1");
}

TEST_F(MissionTools, ACountDownEndsASecondAfterZero) {
  Start();
  int ends = 0;
  // The instance must be asked for before the watch exists, as a missing one is reported and gives
  // null.
  EXPECT_TRUE(!Velko_Chronometer::Instance() && Logged("Instance NUll"));
  NewObject("Watch").Add<Velko_Chronometer>();
  auto& watch = *Velko_Chronometer::Instance();
  watch.chronometerEnd.Add(watch, [&] { ++ends; });
  // Without a time of its own the watch takes the round's 61 seconds, which are 1 minute and 1
  // second.
  watch.init(chronometer::SUBTRACT);
  EXPECT_EQ(std::pair(watch.minutes, watch.seconds), std::pair(1, 1));

  watch.init(3, chronometer::SUBTRACT);
  std::vector<int> shown;
  // Sampling starts at half a second, so each reading falls between two ticks. The limit of nine
  // readings ends the loop even if the end event does not come.
  for (app->Wait(0.5); ends == 0 && shown.size() < 9; app->Wait(1)) shown.push_back(watch.seconds);
  EXPECT_THAT(shown, ElementsAre(3, 2, 1, 0));
  watch.SetEnabled(false);
  // The total is 2 once the watch is switched off, so a listener must bear being called more than
  // once.
  EXPECT_EQ(ends, 2);
}

TEST_F(MissionTools, AnExportedLevelReadsBack) {
  Start();
  NewObject("Exporter").Add<Velko_Estrutura2Json>().estrutura = flow->Owner();
  app->Step();
  // The exporter writes its text to the log during the step, and it has to be the last entry.
  const std::string& line = app->platform.log.back().text;
  ASSERT_TRUE(line.starts_with("JSON: {\"Rounds\":"));
  EXPECT_FALSE(Contains(line, "flag") || Contains(line, "descricaoDoNivelSprite"));

  // Skips the six characters of "JSON: ", which are not part of the data.
  const auto round = Velko_EstrutAtv::Parse(line.substr(6)).Rounds.at(0);
  EXPECT_EQ(round.tempoEmSegundos, "61");
  // The authored line break mark has become a real one, and the quotes survive both ways.
  EXPECT_EQ(round.Missoes.at(1).pergunta, "Qual\n\"é\"?");
  EXPECT_THAT(round.Missoes.at(1).respostasSprites, ElementsAre("star", "star"));
  EXPECT_TRUE(round.Missoes.at(1).Respostas.at(0).correto);
}

TEST_F(MissionTools, PicturesAreSortedByTheirNames) {
  Velko_Sprites sorter;
  // The number in a name is the level, and "r" names add the mission after a dash. Both "m" names
  // make missions of level 0, so "e_r_0-1" belongs to the second one, which "c_m_0" created.
  sorter.instantiateSpritesForJson({{"a_d_0"}, {"b_m_0"}, {"c_m_0"}, {"e_r_0-1"}});
  EXPECT_EQ(sorter.spritesForJson.at(0).listOfMissions.at(1)->respostas.at(0).name, "e_r_0-1");
  // Level 0 has the missions 0 and 1, so there is no mission 2 to take this picture.
  EXPECT_THROW(sorter.instantiateSpritesForJson({{"f_r_0-2"}}), Fault);

  Show([](SceneBuilder&) {}, "Inicio1_T07");
  EXPECT_FALSE(sorter.hasSprInResources());
  // The list was filled above, so a search without a result also has to clear what was sorted
  // before.
  EXPECT_TRUE(sorter.spritesForJson.empty());
}

TEST_F(MissionTools, AContainerTakesTheIconOfItsClassAndName) {
  using namespace Velko::Collections::Icon;
  using namespace Velko::Collections::Containers;
  Start();
  const auto sample = OffLineActivityTest::ReturnTestActivity();
  // The first two records hold the same icon under different classes, so a name alone could not
  // tell them apart.
  std::vector<Shared<Role>> records{std::make_shared<IconBasic>(sample.Icons[0]),
                                    std::make_shared<IconSequence>(sample.Icons[0]),
                                    std::make_shared<IconSequence>(sample.Icons[1])};
  EXPECT_EQ(IconSequenceContainer::Instance().GetObject()->GetName(), "");

  const auto found = std::dynamic_pointer_cast<IIconSequenceAccess>(
      IconContainer().ReturnAccessObject("IconSequenceContainer", "ICONE a", records));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->GetSprite().name, "star");
  EXPECT_EQ(found->GetX(), Decimal("8.3"));
  // The very same record is returned, not a copy, so a change made through the view reaches the
  // list.
  EXPECT_EQ(records.at(2), found);

  // An unset basic container holds nothing, while the sequence container above already holds an
  // icon without a name.
  EXPECT_FALSE(IconBasicContainer::Instance().GetObject());
  EXPECT_FALSE(IconContainer().ReturnAccessObject("IconBasicContainer", "icone", records));
  ExpectError("ERROR: IconBasicContainer; First use SetContainer(T)");

  // Without a finder the sprite cannot be looked up, which is reported and gives an empty one.
  EXPECT_FALSE(IconBasic(nullptr, sample.Icons[0]).GetSprite());
  ExpectError("VelkoError: This Object Is Null! Object Null: Sprite");
  ExpectError("IconBasic: You need to use");
}

TEST_F(MissionTools, LevelRecordsAreReadThroughTheirViews) {
  namespace Records = Velko::Collections::Activity::Class;
  Start();
  const auto answer = std::make_shared<Records::Answer>();
  const auto mission = std::make_shared<Records::Mission>();
  Records::Level level;
  // The lists are linked before the answer has its picture. As the records are shared, the sprite
  // set later is still seen from the level.
  level.SetMissionList({mission});
  mission->SetAnswerList({answer});
  answer->SetSprite("Nome da Sprite A");
  EXPECT_EQ(level.GetMissionList().at(0)->GetAnswerList().at(0)->GetSprite().name, "star");

  Velko::Collections::FeedBack::FeedBackBasic feedback;
  feedback.SetTime(level.GetMaxTime() + 4);
  EXPECT_EQ(feedback.GetTime(), 4);
}

TEST_F(MissionTools, ABoardIsRetaggedRenamedAndClearedAway) {
  Start();
  flow->initQuestion();
  EXPECT_EQ(flow->getQuestionImage()->sprite.name, "star");
  EXPECT_EQ(flow->getQuestionText()->Owner().size, (Vec2{1000, 50}));
  flow->objectBackgroundMission = {"Glow", [](Object& glow) { glow.Add<Image>(); }};
  flow->initButtonBackground();
  // The background is added to the slot but starts clear, so nothing seems clicked yet.
  EXPECT_EQ(Find("Slot")->FindChild("clicked")->Get<Image>()->color.a, 0);

  auto answers = flow->buildGameObject_newRefObjMission({"Tile", [](Object&) {}});
  // The objects change places first; swapAnswers then gives each one the response of its new
  // position, so the first again holds the right answer.
  std::swap(answers[0], answers[1]);
  flow->swapAnswers(answers);
  EXPECT_TRUE(answers[0]->Get<Velko_AddMeInObject>()->myResponse.GetCorreto());
  EXPECT_EQ(flow->buildAddMeInObject().at(1)->myResponse.resposta, "m{a4}o");

  NewObject("Renamer").Add<RenameButtons>().btns = answers;
  // The renaming happens in the step, and the new name is the text of the object's answer.
  app->Step();
  EXPECT_EQ(Find("bola"), answers[0]);

  // Clearing is a routine, so it has to be launched, and a step passes before the objects are
  // gone. The emptied list can then be filled again.
  flow->Launch(flow->clearGameObjects(answers));
  app->Step();
  EXPECT_TRUE(answers.empty() && !Find("bola"));
  EXPECT_EQ(flow->buildGameObject(answers, {"Other", [](Object&) {}}).at(1)->name, "Other(Clone)");
}

TEST_F(MissionTools, ACopiedIconKeepsItsValuesAndLooksItsPicturesUpAgain) {
  using namespace Velko::Collections::Icon;
  using namespace Velko::Search;
  Start();
  auto values = OffLineActivityTest::ReturnTestActivity().Icons[0];
  // Both pictures use the same name, so a silhouette that is not found is due to the finder and
  // not to the name.
  values.silhouette = values.sprite;
  values.isVertical = true;

  const IconSequence blank(SearchSpriteInResources::Instance(), values);
  EXPECT_FALSE(blank.GetSilhouetteSprite());
  // The copy takes over the values but searches again with a finder that knows the scene, so it
  // has the silhouette that the original lacks.
  const IconSequence copy(blank);  // NOLINT(performance-unnecessary-copy-initialization): tested
  const IIconSequenceAccess& view = copy.GetIconSequence();
  EXPECT_EQ(view.GetSilhouetteSprite().name, "star");
  EXPECT_EQ(std::tuple(view.GetAmount(), view.GetY(), view.GetOffSet(), view.GetIsVertical()),
            std::tuple(5, Decimal("2.5"), Decimal(1), true));

  const IconBasic basic(SearchSpriteInAssetBundle::Instance(), values);
  // A basic icon's copy searches with the same finder as before, so it finds no more than its
  // source did.
  EXPECT_FALSE(IconBasic(basic).GetIconBasic().GetSprite()) << "this copy keeps the finder";
  for (const Ref<Object>& found : {SearchGameObjectInResources::Instance().GetSearch("Slot"),
                                   SearchGameObjectInAssetBundle::Instance().GetSearch("Slot")}) {
    // Both finders return a new object, not the one that stands in the scene.
    EXPECT_TRUE(found && found != Find("Slot"));
  }
}

}  // namespace
}  // namespace tarovin
