#pragma once

#include "engine/renderer.h"

namespace tarovin {

/// The base of the keys of the on-screen keyboards. A key needs a collider. Its face, the child
/// "fundoEspaco" if it has one, is darker from a press to its release; beyond that a key acts only
/// while the game plays.
class KeyboardKey : public Component {
 protected:
  virtual void Act() = 0;

  void OnCreate() override;
  void OnPress() override;
  void OnRelease() override;

 private:
  Ref<Renderer> face_;
  bool darkened_ = false;
};

}  // namespace tarovin
