#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics.h"

namespace tarovin {

/// A collider and whether it was enabled before the pause.
struct EstruturaPause {
  Ref<Collider> objeto;
  bool boxAtivo = false;
};

/// An object and the layers that it is to be seen on.
struct EstruturaLayer {
  Ref<Object> obj;
  std::vector<std::string> layerMask;
};

/// Pauses a whole scene's colliders and puts them back as they were.
class Metodos {
 public:
  /// A flag for templates that pause themselves. Without a value it is inverted.
  static void setUpdate(std::optional<bool> var = std::nullopt);
  static bool getUpdating();

  /// Sets every collider of the active objects to `habilitado`, except the boxes of the top bar.
  /// A second call before the restore does nothing.
  static void colisaoDeObjetos(bool habilitado);
  /// The restore.
  static void colisaoDeObjetos();

  /// Moves `Para` to where `De` is, and gives the scale at which its picture's longer side matches
  /// the size of `De` on each axis.
  static Vec2 padronizarScale(const Object& De, Object& Para);

 private:
  struct State {
    bool isUpdating = true;
    std::optional<std::vector<EstruturaPause>> held;
  };
};

}  // namespace tarovin
