/*
 * Passes colors, names and presses on to the renderers and components that show or judge them,
 * keeping no state beyond the lists of renderers.
 */
#include "widgets/answer_displays.h"

#include "core/transform_extender.h"
#include "engine/scene.h"
#include "widgets/unit_color.h"

namespace tarovin {

void AnswerColorSetter::SetColorList(const std::vector<Color>& _color,
                                     const std::vector<std::string>& nameColor) {
  for (int i = 0; i < Count(rendererList); ++i) {
    if (!nameColor.empty()) rendererList[i]->Owner().name = At(nameColor, i);
    if (!_color.empty()) rendererList[i]->color = At(_color, i);
  }
}

void QuestionColorSetter::SetColor(Color _color) {
  for (const auto& renderer : m_Renderers) renderer->color = _color;
}

// The first shape speaks for all, as `SetColor` paints them alike; there must be at least one.
Color QuestionColorSetter::GetColor() const { return At(m_Renderers, 0)->color; }

void SelectAnswer::EventMouseDown() {
  Launch(TransformExtender::PressAnimation(Owner()));
  // Runs without waiting for the press animation, which was only launched.
  Require<ICheckContent>("CheckContent")->Check();
}

void UnitColorInsects::OnStart() {
  const auto shader = Owner().Get<IUnitColorShaders>();
  shader->SetColorUnit(true);
  shader->SetColor(kWhite);
}

}  // namespace tarovin
