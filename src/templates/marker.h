#pragma once

#include "core/roles/value_roles.h"
#include "engine/object.h"

// A board marks one tile at a time as chosen. Whatever holds the choice also holds that marker.
namespace tarovin {

/// The holder goes on holding it.
inline void HideMarker(const IGetGameObject& holder) {
  if (const Ref<Object> marker = holder.GetGameObject()) marker->SetActive(false);
}

/// Shows `marker` in place of the former choice's.
inline void MoveMarker(IGameObject& holder, Ref<Object> marker) {
  HideMarker(holder);
  holder.SetGameObject(marker);
  marker->SetActive(true);
}

}  // namespace tarovin
