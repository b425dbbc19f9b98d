#pragma once

#include <string>

#include "engine/renderer.h"

namespace tarovin {

/// Sorts the text on its object among the pictures around it, when it is created. A later change of
/// its fields takes effect through `getRender`.
class TextMeshBehaviour : public Component {
 public:
  std::string NameLayer = "Default";
  int OrderLayer = 0;

  void getRender() {
    Renderer& renderer = *Owner().Get<Renderer>();
    renderer.sortingLayer = NameLayer;
    renderer.sortingOrder = OrderLayer;
  }

 protected:
  void OnCreate() override { getRender(); }
};

}  // namespace tarovin
