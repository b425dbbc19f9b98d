#pragma once

#include "core/wire_records.h"
#include "engine/scene.h"

namespace tarovin {

/// On an area's button.
struct AreaDataHolder : Component {
  /// Empty when the user has no activities there.
  Shared<DTOAreaContent> Content;
  /// Hidden unless the area is closed.
  Ref<Object> padlock;
};

/// Gives the areas' buttons their content and closes those that have none. The buttons are the
/// children of its child 0, each named by its area's id.
class AreaDataSetter : public Component {
 public:
  /// Bound to each button's scene opener.
  void SetCurrentArea(const AreaDataHolder& dataHolder);

 protected:
  void OnCreate() override;
};

/// Plays the narration on its object's audio source a second after the screen has opened.
class NameAreas : public Component {
 protected:
  void OnStart() override { Launch(Narrate()); }

 private:
  Routine Narrate();
};

}  // namespace tarovin
