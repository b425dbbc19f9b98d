#include "framework/activity/loader.h"

#include "core/director.h"
#include "core/roles/service_roles.h"
#include "core/scene_names.h"
#include "core/scenes_transitioner.h"
#include "framework/activity/mission.h"
#include "session/failed_request.h"

namespace tarovin {

void Velko_ControleJogo::OnEnable() {
  Scenes().sceneLoaded.Add(*this, &Velko_ControleJogo::OnSceneLoaded);
}

void Velko_ControleJogo::OnDisable() { Scenes().sceneLoaded.Remove(*this); }

Routine Velko_ControleJogo::Load() {
  co_await Velko_Mission::instance()->Initiate(1);
  Require<ILog>("ActivityAttributes")->InitiateActivity();
  co_await OpenScene("Cena1_" + Split(Scenes().Active(), '_').back());
}

Routine Velko_ControleJogo::OpenScene(std::string scene) {
  // The loader's screen has a moment of play before the board opens.
  co_await Seconds(0.1);
  co_await ScenesTransitioner::LoadSceneWhenPlaying(std::move(scene), 0.1);
}

void Velko_ControleJogo::OnSceneLoaded(const std::string& scene, LoadSceneMode /*mode*/) {
  if (!Contains(scene, "Cena")) return;
  Scenes().Load(Contains(scene, "_T") ? "GameMenu" : "BingoMenu", LoadSceneMode::Additive);
}

void HandleFault() {
  // A screen that has failed will never say that it is built.
  if (const auto mask = Find<ScenesTransitioner>("MaskCanvas")) mask->haveToUnload = false;

  const std::string& scene = Scenes().Active();
  if (!scene.starts_with("Inicio1_") && !scene.starts_with("Cena1_")) return ShowFailedRequest();

  // Not through a transition: nothing of the broken board may run for another half second.
  if (const Ref<Object> root = FindWithTag(kActivityRoot)) root->Destroy();
  Platform().speech.Stop();
  Director().StopGame();
  // The way back to the login, once it is under way, leaves the activity more surely than the list.
  if (const auto alert = FindFirst<FailedRequestHandler>(); alert && alert->IsReturningToLogin()) {
    return;
  }
  Scenes().Load(kActivityFaultScene);
}

}  // namespace tarovin
