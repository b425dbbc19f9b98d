#include "support/activity_test.h"

#include "core/data_holder.h"
#include "core/director.h"
#include "core/scene_names.h"
#include "engine/camera.h"
#include "framework/activity/attributes.h"
#include "framework/activity/mission.h"
#include "scenes/kit/persistent.h"
#include "widgets/scene_utilities.h"

namespace tarovin {
namespace {

/// How long after a game scene opens its answers begin to speak and take presses.
constexpr double kDeafSeconds = 1.5;

}  // namespace

void ActivityTest::TapInRow(const std::function<bool(const Object&)>& wanted) {
  const Vec2 screen = ScreenSize();
  for (int drags = 0; drags < 40; ++drags) {
    for (const auto& control : app->Controls()) {
      // The last of a row stays near the edge however far the row is dragged.
      const bool inView = control.point.x < screen.x * 0.85f || control.rect.Max().x < screen.x - 1;
      if (inView && wanted(*control.object)) return app->Tap(control.point);
    }
    app->Drag(screen * Vec2{0.7f, 0.55f}, screen * Vec2{0.25f, 0.55f}, 0.2);
    app->Wait(0.6);
  }
  throw Fault("the row in \"{}\" does not hold what is looked for", Scenes().Active());
}

void ActivityTest::OpenArea(int area) {
  app->Tap("ExploreButton");
  app->Until("AreaSelection");
  app->Wait(0.2);
  TapInRow([&](const Object& control) { return control.name == std::to_string(area); });
  app->Until(ActivityListScene(area));
}

void ActivityTest::TapCard(int number) {
  app->Wait(0.2);
  TapInRow([&](const Object& control) {
    return control.name.starts_with("ActivityCard") && control.FindChild(std::to_string(number));
  });
}

void ActivityTest::OpenCard(int number) {
  TapCard(number);
  app->WaitFor("the game scene", [] { return Scenes().Active().starts_with("Cena1_"); });
  app->Wait(kDeafSeconds + 0.1);
}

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

  app->WaitFor("the end screen", [] { return static_cast<bool>(Find("ListButton")); });
  app->Wait(0.4);
  look("end");
  return tally;
}

void ActivityTest::BackToList() {
  app->Tap("ListButton");
  app->WaitFor("the list", [] {
    return Scenes().Active().ends_with("ActivitySelection") && Director().IsPlaying();
  });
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
  app->Wait(kDeafSeconds + 0.1);
}

}  // namespace tarovin
