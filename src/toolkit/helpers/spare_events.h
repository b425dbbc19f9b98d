#pragma once

#include "core/director.h"
#include "core/event_list.h"
#include "engine/physics.h"

namespace tarovin {

/// What a press met, and where in the world.
struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
};

using eventIndicadorEstrela = Event<>;
using eventBugSapo = Event<>;
using eventPauseUnpause = Event<>;
template <class T>
using eventClickActionVelko = Event<void(T)>;
template <class T>
using eventTouchParameter = Event<void(T)>;

/// The part of the event hub that no shipped screen raises or handles.
struct Velko_SpareEventList {
  eventIndicadorEstrela indicadorCompletude;
  eventBugSapo _evento_bugSapo;

  eventVerificaAcerto<void, bool> _evento_verificaAcertoVoid;
  eventVerificaAcerto<bool, bool> _evento_verificaAcerto_autocontrol, _evento_verificaAcerto_runner;
  eventConfiguraAtv<void> _evento_updateCorretcVoid, _evento_updateWrongVoid;
  eventConfiguraAtv<bool> _eventos_updateCorrect, _eventos_updateWrong;

  eventClickActionVelko<bool> _evento_resetButtons;
  eventClickActionVelko<GameState> _event_stateDirector;
  eventPauseUnpause paused, unpaused;

  eventTouch _event_touch;
  eventTouchParameter<RayHit> _event_touch_paramater;
  eventTouchParameter<Vec2> _event_touch_paramater_vector3;
  eventTouchParameter<RayHit> ClickAndDragBegin, ClickAndDragMoved, ClickAndDragCanceled;
};

inline Velko_SpareEventList& SpareEvents() { return ClassState<Velko_SpareEventList>(); }

}  // namespace tarovin
