#pragma once

#include <string>
#include <vector>

#include "core/roles/list_roles.h"
#include "core/roles/template_roles.h"
#include "engine/renderer.h"

// Small pieces of a board that several template families share.
namespace tarovin {

/// On "Answers": paints a row of shapes and names each one's object after its color.
class AnswerColorSetter : public Component, public ISetColorList {
 public:
  std::vector<Ref<Renderer>> rendererList;

  /// An empty list leaves what it would set alone. Any other must reach to the last shape.
  void SetColorList(const std::vector<Color>& _color,
                    const std::vector<std::string>& nameColor) override;
};

/// On "Question": one color, shown on one or more shapes.
class QuestionColorSetter : public Component, public IColor {
 public:
  std::vector<Ref<Renderer>> m_Renderers;

  void SetColor(Color _color) override;
  Color GetColor() const override;
};

/// A confirm button: has "CheckContent" judge the board.
class SelectAnswer : public Component, public IEventMouseDown {
 public:
  void EventMouseDown() override;
};

/// Has the `UnitColor` of its object show the picture as a white shape.
class UnitColorInsects : public Component {
 protected:
  void OnStart() override;
};

}  // namespace tarovin
