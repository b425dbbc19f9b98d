/*
 * Per-frame aids for development: a state log, a screenshot key and a frame meter, each
 * independent of the others.
 */
#include "toolkit/helpers/developer_aids.h"

#include "core/director.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "toolkit/collections/enum_names.h"

namespace tarovin {

void GameStatusVerifier::OnUpdate() {
  LogInfo("{}", At(kEnumNames<GameState>, static_cast<int>(Director().GameState)));
}

std::string CapturaTela::FileNameFor(const std::string& scene) {
  // "T" is tried first: "Cena1_T05" splits into "Cena1_" and "05", while "Cena1_05" has no "T" and
  // falls through to the underscore.
  for (const char mark : {'T', '_'}) {
    const auto pieces = Split(scene, mark);
    if (pieces.size() > 1) return "T" + pieces[1] + ".png";
  }
  return scene + ".png";
}

void CapturaTela::OnUpdate() {
  if (!Input::Current().KeyDown("P")) return;
  const std::string file = FileNameFor(Scenes().Active());
  if (Platform().files.Write(file, CaptureScreen(2))) {
    LogInfo("Tirou Print");
  } else {
    LogError("the screenshot {} could not be written", file);
  }
}

void FPS::OnUpdate() {
  // Each frame moves the average a tenth of the way: from 0.020 toward 0.030 gives 0.021.
  deltaTime = Lerp(deltaTime, Clock().delta, 0.1f);
  ms = deltaTime * 1000;
  fps = deltaTime > 0 ? 1 / deltaTime : 0;
}

}  // namespace tarovin
