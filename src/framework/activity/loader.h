#pragma once

#include <string>

#include "engine/scene.h"

namespace tarovin {

/// Runs an activity's loader scene, from the activity root: it has the missions drawn, starts the
/// result record and opens the game scene, on top of which it then adds the menu.
class Velko_ControleJogo : public Component {
 public:
  /// Waits until the game plays.
  static Routine OpenScene(std::string scene);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { Launch(Load()); }

 private:
  Routine Load();
  void OnSceneLoaded(const std::string& scene, LoadSceneMode mode);
};

/// The scene that tells the user that an activity cannot be played, and leads back to the list.
inline constexpr const char* kActivityFaultScene = "InicioFalhou";

/// The app's fault handler. A fault inside an activity ends it there and then, without a result.
/// Any other screen may be left half done by one, so the user is offered the way back to the login.
void HandleFault();

}  // namespace tarovin
