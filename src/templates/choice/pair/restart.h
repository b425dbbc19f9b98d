#pragma once

#include "core/roles/list_roles.h"
#include "core/roles/template_roles.h"
#include "engine/object.h"
#include "templates/choice/pair/pairs_manager.h"

namespace tarovin::Game::ChoosePair {

/// On "Reset": empties the pairs and takes the marks off the tiles. A variant finds the tiles.
class Restarter : public Component, public IReset {
 public:
  void Reset() override;
  void ResetObjects();
  void SetListReset(std::vector<Ref<IReset>> tiles) { tiles_ = std::move(tiles); }

 protected:
  void OnCreate() override;

 private:
  Ref<IPair> pairs_;
  std::vector<Ref<IReset>> tiles_;
};

/// Its tiles are the parents of the slots of the table on "Answers".
class RestartBehaviour : public Restarter {
 public:
  void FillResetList(const IGetGameObjectList& table);

 protected:
  void OnCreate() override;
};

/// The button with which the pupil starts pairing again. It counts no miss.
class BtnResetBehaviour : public Component, public IEventMouseDown {
 public:
  void EventMouseDown() override;
};

}  // namespace tarovin::Game::ChoosePair
