#include "templates/choice/option/fillers.h"

#include "core/roles/list_roles.h"
#include "core/shuffle.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"

namespace tarovin::Game::ChooseOptions {

void FillStringWithSprite::FillContent() {
  Missao& mission = CurrentMission();
  Require<IString>("Question")->SetString(mission.GetPergunta());
  auto options = mission.IllustratedAnswers();
  Require<ISetSpriteWithStringList>("Answers")->SetSpriteWithString(Velko_GM::shuffleList(options));
}

}  // namespace tarovin::Game::ChooseOptions
