#include "support/activity_test.h"

#include "core/data_holder.h"
#include "core/scene_names.h"
#include "framework/activity/attributes.h"
#include "framework/activity/mission.h"
#include "scenes/kit/persistent.h"
#include "widgets/scene_utilities.h"

namespace tarovin {

void ActivityTest::OpenActivity(int number) {
  OpenArea(ActivityNumbered(number)->area);
  OpenCard(number);
}

Tally ActivityTest::Solve(const std::string& name) {
  const auto look = [&](const std::string& label) {
    if (!name.empty()) ExpectTidyScreen(name + "-" + label);
  };
  const ActivityEntry& activity = *ActivityOfScene(Scenes().Active());
  look("board");
  const Tally tally = SolverFor::Template(activity.templateName)({*app, activity, look});

  navigation::AwaitEndScreen(*app);
  look("end");
  return tally;
}

void BoardTest::Deal(std::vector<Missao> missions, const TemplateBuilder& builder,
                     ActivityEntry activity) {
  RegisterFamilies();
  const auto round = std::make_shared<Round>();
  round->qntsMissoes = Count(missions);
  for (Missao& mission : missions) round->missoes.push_back(std::make_shared<Missao>(mission));

  if (const Ref<Object> former = Find(kActivityRoot)) former->Destroy();
  Show([&](SceneBuilder& scene) {
    kit::AddDataHolder(scene);
    kit::AddMusic(scene);
    Object& root = scene.AddToWorld(kActivityRoot);
    root.tag = kActivityRoot;
    root.Add<NaoDestruir>();
    root.Add("ActivityAttributes").Add<ActivityAttributes>();
    root.Add<Velko_EstruturaNiveis>().niveis = {round};
    auto& flow = root.Add<Velko_Mission>();
    flow.round = round;
    flow.missions = round->missoes;
  });
  const auto chosen = MapDataHolder::Instance();
  chosen->Reset();
  chosen->CurrentActivity = std::make_shared<DTOActivityContent>();
  chosen->CurrentActivity->NecessaryHits = round->qntsMissoes;
  chosen->Owner().Get<PermissionsDataHolder>()->Permissions.HasTTS = true;

  Show([=](SceneBuilder& scene) { builder(scene, activity); }, "Cena1_T00");
  app->Wait(navigation::kDeafSeconds + 0.1);
}

}  // namespace tarovin
