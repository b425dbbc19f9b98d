#pragma once

#include <string>

#include "core/roles/template_roles.h"
#include "core/roles/value_roles.h"
#include "engine/object.h"

namespace tarovin {

/// Where the pupil's pick lies: among the answers, on the board, or nowhere.
enum class SelectedType { Answer, Question, None };

/// On "SelectionManager": what was picked last in a template whose contents are moved by two
/// presses. A variant adds the `content` that was picked up, and empties it in `Clear`.
class SelectionRecord : public Component,
                        public IGameObject,
                        public IEnum<SelectedType>,
                        public IClear {
 public:
  Ref<Object> selectedObject;
  SelectedType currentType = SelectedType::None;

  void SetGameObject(Ref<Object> object) override { selectedObject = object; }
  Ref<Object> GetGameObject() const override { return selectedObject; }
  void SetEnum(SelectedType type) override { currentType = type; }
  SelectedType GetEnum() const override { return currentType; }

  void Clear() override {
    selectedObject = nullptr;
    currentType = SelectedType::None;
  }
};

namespace AssociationGames {

/// The record of the templates that move words and numbers.
class AssociationSelectionManager : public SelectionRecord, public IString {
 public:
  std::string content;

  void SetString(const std::string& text) override { content = text; }
  std::string GetString() const override { return content; }

  void Clear() override {
    content.clear();
    SelectionRecord::Clear();
  }
};

}  // namespace AssociationGames
}  // namespace tarovin
