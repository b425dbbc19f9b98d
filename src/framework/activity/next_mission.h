#pragma once

#include "core/roles/service_roles.h"
#include "engine/object.h"

namespace tarovin {

/// How long a verdict is shown, and so how long the board waits before it changes.
inline constexpr float kFeedbackSeconds = 3;

/// On "NextMission": after a right answer it waits, has the board refilled and starts play.
class ManagerMission : public Component, public INextMission {
 public:
  Routine nextMission(Ref<IFillContent> first, Ref<IFillContent> second) override;
  Routine nextMission(Ref<IFillContent> fillContent) override;
};

/// The start button of an activity that opens behind a start panel, `table`.
class ManagerStartGame : public Component {
 public:
  Ref<Object> table;

  void StartGame() { Launch(ButtonAction()); }

 private:
  Routine ButtonAction();
};

}  // namespace tarovin
