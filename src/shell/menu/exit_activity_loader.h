#pragma once

#include "engine/component.h"

namespace tarovin {

/// The heart of "BackLoader", through which every way out of an activity leads: it opens the list
/// that the user came from. An activity that came from no list, as on the teacher's web page, is
/// opened afresh.
class ExitActivityLoader : public Component {
 protected:
  void OnStart() override { Launch(LoadMenuScene()); }

 private:
  static Routine LoadMenuScene();
};

}  // namespace tarovin
