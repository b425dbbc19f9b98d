/*
 * Deals a color question and its swatches, then judges the chosen swatch by its distance from the
 * question's color.
 */
#include "templates/other/color/choice.h"

#include "core/roles/list_roles.h"
#include "core/shuffle.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "templates/other/color/paints.h"

namespace tarovin {

void ColorContentFiller::FillContent() {
  Missao& mission = CurrentMission();
  const Color wanted = ColorExtension::stringToColor(mission.GetPergunta());
  Require<ISetColor>("Question")->SetColor(wanted);

  // Shuffled before parsing, while each color and its name are still one text.
  Velko_GM::shuffleList(mission.GetRespostas());
  const auto paints = Paints::Parse(mission.AnswerTexts());
  RequireAmong(paints.colors, wanted);
  Require<ISetColorList>("Answers")->SetColorList(paints.colors, paints.names);
}

bool ColorContentVerifier::IsRight(const Game::ChooseOptions::Interface::ICollector& choice) const {
  constexpr float kSquaredTolerance = 1e-10f;
  const Color gap = Require<IGetColor>("Question")->GetColor() - choice.GetColor();
  // The limit equals a distance of 0.00001. One byte step in a channel is about 0.0039, so
  // neighboring colors stay distinct while rounding errors pass.
  return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a < kSquaredTolerance;
}

}  // namespace tarovin
