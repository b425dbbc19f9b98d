/*
 * Checks how a level is put together from a downloaded document, from pictures or templates in the
 * scene, or from rounds authored there, and how the feedback banners are placed and moved.
 * Initiate builds the activity root with its components, lets the test furnish it, and runs the
 * flow's own start routine. Tests then read the round and missions from the returned flow. The
 * download is answered by an intercept, so no server is needed.
 */
#include "framework/content/level_model.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "core/data_holder.h"
#include "core/scene_names.h"
#include "engine/camera.h"
#include "framework/activity/attributes.h"
#include "framework/activity/mission.h"
#include "framework/content/level_sources.h"
#include "scenes/kit/persistent.h"
#include "session/server_requester.h"
#include "support/scene_test.h"

namespace tarovin {
namespace {

// The numbers are written as text, with spaces, a plus sign or nothing at all, to show what the
// reader accepts. "{BR}" stands for a line break.
constexpr const char* kDocument = R"({"Rounds": [{
  "descricaoDoNivel": "a{BR}b", "qntsRepeticoes": " 2 ", "tempoEmSegundos": "30", "qntsVidas": "3",
  "qntsMissoes": "1", "tempoEspera": "+4", "Missoes": [
    {"pergunta": "one", "flag": "9", "Respostas": [{"resposta": "x{BR}y", "correto": true},
                                                   {"resposta": "z"}]},
    {"pergunta": "two", "flag": "", "Respostas": []},
    {"pergunta": "three", "Respostas": []}]}]})";

/// The root of activity 07, which needs two hits, in its loader scene.
class LevelModel : public SceneTest {
 protected:
  /// `furnish` adds what the scene supplies.
  Velko_Mission& Initiate(const std::function<void(Object& root)>& furnish, int level = 1) {
    app->platform.intercept = [](const platform::HttpRequest&) {
      return platform::HttpReply{200, nlohmann::json{{"ptbr_Atividade07", kDocument}}.dump()};
    };
    Show(
        [&](SceneBuilder& scene) {
          kit::AddDataHolder(scene);
          // The banner test looks up this panel and finds the banners among its children.
          scene.Add("CanvasVelko", {}, kReferenceSize).Add("VelkoPanel");
          Object& root = scene.AddToWorld(kActivityRoot);
          root.tag = kActivityRoot;
          root.Add("ActivityAttributes").Add<ActivityAttributes>();
          root.Add<ServerRequester>();
          root.Add<Velko_EstrutJson>();
          root.Add<Velko_EstrutSprites>();
          root.Add<Velko_EstrutObjeto>();
          root.Add<Velko_EstruturaNiveis>();
          root.Add<Velko_Mission>();
          // Runs after the components above are added, so `furnish` can fetch them with Get and
          // fill them in.
          furnish(root);
        },
        "Inicio1_T07");
    // Set after Show, because the scene that was just built supplies the data holder, and before
    // Initiate reads the number of hits.
    MapDataHolder::Instance()->CurrentGuideActivity =
        std::make_shared<DTOGuideActivityContent>(DTOGuideActivityContent{.NecessaryHits = 2});

    Velko_Mission& flow = *Velko_Mission::instance();
    flow.Launch(flow.Initiate(level));
    app->Wait(0.1);
    return flow;
  }
};

TEST_F(LevelModel, ADocumentWithoutPicturesGivesAllItsCountersAndDistinctMissions) {
  Velko_Mission& flow = Initiate([](Object& root) {
    root.Add<Velko_EstrutPrefabs>().EstrutPrefabs = {{"Fruit", [](Object&) {}}};
  });
  Round& round = *flow.round;
  EXPECT_EQ(round.GetDescricaoDoNivel(), "a\nb");
  // The fourth value is 2, the hits that the activity needs, although the document says "1" for
  // it.
  EXPECT_THAT((std::vector{round.GetRepeticoes(), round.GetTempoSeg(), round.GetVidas(),
                           round.GetMissoes(), round.GetTempoEspera()}),
              testing::ElementsAre(2, 30, 3, 2, 4));
  // The set compares pointers, so a size of 2 means that no mission was drawn twice from the
  // three.
  EXPECT_EQ(std::set(flow.missions.begin(), flow.missions.end()).size(), 2u);
  EXPECT_EQ(round.GetListMissoes().at(2)->GetrespostaPrefab().at(0).name, "Fruit");
  EXPECT_EQ(round.GetListMissoes().at(1)->GetFlag(), 0);

  // Puts all missions in the order of the document, so that the current one is "one", with flag 9
  // and a single correct answer.
  flow.missions = round.GetListMissoes();
  EXPECT_EQ(CurrentMission().GetFlag(), 9);
  EXPECT_EQ(flow._totalCorrects(), 1);
  Respostas& answer = CurrentMission().GetRespostas().at(1);
  // The getter turns "{BR}" into a line break even in text added after loading: "z" becomes
  // "z{BR}z" and reads as "z\nz".
  answer.Resposta() += "{BR}z";
  answer.Correto(true);
  EXPECT_EQ(answer.GetResposta(), "z\nz");
  EXPECT_EQ(flow._totalCorrects(), 2);

  const Object& marker = Velko_EstrutObjeto::createObjError();
  EXPECT_TRUE(marker.Parent()->FindChild("estrutGameObject_AtvT07"));
}

TEST_F(LevelModel, TheScenesPicturesGoToTheMissionsByIndex) {
  const Sprite star = LoadSprite("Ui/star");
  Round& round = *Initiate([&](Object& root) {
                    const SpriteForMission pictures{star, {star, star}};
                    // One round, with pictures for its first and third missions. The gap must
                    // leave the second without any and not shift the others.
                    root.Get<Velko_EstrutSprites>()->RoundsSprites = {
                        {star, {pictures, std::nullopt, pictures}}};
                  }).round;
  EXPECT_EQ(round.GetDescricaoDoNivelSprite(), star);
  EXPECT_EQ(round.GetVidas(), 0) << "read only for a level without pictures";
  EXPECT_FALSE(round.missoes.at(1)->GetPerguntaSpr());
  EXPECT_EQ(round.missoes.at(2)->GetRespostasSprs().size(), 2u);
}

TEST_F(LevelModel, AnAuthoredLevelIsTakenByIndexWithoutADownload) {
  const auto second = std::make_shared<Round>(Round{.missoes = {std::make_shared<Missao>()}});
  second->SetMissoes(1);
  const auto author = [&](Object& root) {
    // Levels count from 1 and the list from 0, so level 2 is `second` and the current level reads
    // as 1.
    root.Get<Velko_EstruturaNiveis>()->niveis = {std::make_shared<Round>(), second};
  };
  EXPECT_EQ(Initiate(author, 2).round, second);
  EXPECT_EQ(Velko_Mission::getStructure()->GetCurrentLevel(), 1);
  EXPECT_TRUE(app->platform.requests.empty());
}

TEST_F(LevelModel, BannersAreMadeFromTemplatesOrTakenAsTheyStand) {
  Velko_Mission& flow = Initiate([](Object&) {});
  flow.initFeedback();
  // Without templates no banner is made, and the flow reports that it has none.
  EXPECT_FALSE(flow.haveFeedback());

  flow.objCorrectMissionAnswer = {"Right", [](Object& banner) { banner.size = {400, 120}; }};
  flow.objWrongMissionAnswer = {"Wrong", [](Object& banner) { banner.size = {400, 80}; }};
  flow.initFeedback();
  const Object& panel = *Find("VelkoPanel");
  // A banner rests at minus 540 less half its height: 120 tall gives -600, and 80 tall gives -580.
  EXPECT_EQ(panel.Child(0).position.y, -600);
  EXPECT_EQ(panel.Child(1).position.y, -580);

  flow.initFeedback();
  EXPECT_EQ(panel.ChildCount(), 2) << "they are made once";

  // The wrong banner moves by its own height, from -580 to -500. It is still up after 2 seconds
  // and back at rest 0.6 later.
  flow.Launch(flow.feedback(false, flow._feedbackDistance(false), 'y', 2));
  app->Wait(2);
  EXPECT_EQ(panel.Child(1).position.y, -500);
  app->Wait(0.6);
  EXPECT_EQ(panel.Child(1).position.y, -580);

  // The banners are handed over in swapped roles. The one 80 tall becomes the correct one, keeps
  // its place at -580 and gives its own height as the distance.
  flow.initFeedback(panel.Child(1), panel.Child(0));
  EXPECT_EQ(Find("feedback_correct")->position.y, -580);
  EXPECT_EQ(flow._feedbackDistance(true), 80);
}

}  // namespace
}  // namespace tarovin
