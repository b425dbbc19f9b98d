#pragma once

#include "core/director.h"
#include "engine/event.h"
#include "engine/physics.h"
#include "engine/services.h"

namespace tarovin {

/// What a press met, and where in the world.
struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
};

// The kinds of handler. A kind that also comes without a result is the one of result `void`.
using eventTouch = Event<>;
using eventIndicadorEstrela = Event<>;
using eventBugSapo = Event<>;
using eventBotoesMenu = Event<>;
using eventLanguage = Event<>;
using eventPauseUnpause = Event<>;
template <class T, class B>
using eventVerificaAcerto = Event<T(B)>;
template <class T>
using eventConfiguraAtv = Event<T()>;
template <class T>
using eventClickActionVelko = Event<void(T)>;
template <class T>
using eventTouchParameter = Event<void(T)>;

/// The events through which parts of the app meet that never find each other by object.
///
/// The events that hand back a routine give the last one that a handler gave, and an empty one,
/// which does nothing, when none gave one.
struct Velko_EventList {
  /// A number button is about to highlight itself: all others clear their highlight.
  eventTouch _eventoTouchNumber;

  /// Switch the menu bar's buttons on and off. They carry no count.
  eventBotoesMenu EnableMenu;
  eventBotoesMenu DisableMenu;

  /// A verdict, and the right and wrong sequences that follow from it.
  eventVerificaAcerto<Routine, bool> _evento_verificaAcerto;
  eventConfiguraAtv<Routine> _evento_updateCorrect;
  eventConfiguraAtv<Routine> _evento_updateWrong;

  /// The hooks through which a template's manager takes part in those sequences and the start-up.
  eventConfiguraAtv<Routine> _startUpInitial;
  eventConfiguraAtv<Routine> _startUpEnd;
  eventConfiguraAtv<Routine> _updateCorrectInitial;
  eventConfiguraAtv<Routine> _updateCorrectEnd;
  eventConfiguraAtv<Routine> _updateErrorInitial;
  eventConfiguraAtv<Routine> _updateErrorEnd;

  /// The text tables hold another language now.
  eventLanguage changeLanguageScreen;

  // Nothing in the app raises or handles these.
  eventIndicadorEstrela indicadorCompletude;
  eventBugSapo _evento_bugSapo;
  eventVerificaAcerto<void, bool> _evento_verificaAcertoVoid;
  eventVerificaAcerto<bool, bool> _evento_verificaAcerto_autocontrol;
  eventVerificaAcerto<bool, bool> _evento_verificaAcerto_runner;
  eventConfiguraAtv<void> _evento_updateCorretcVoid;
  eventConfiguraAtv<void> _evento_updateWrongVoid;
  eventConfiguraAtv<bool> _eventos_updateCorrect;
  eventConfiguraAtv<bool> _eventos_updateWrong;
  eventClickActionVelko<bool> _evento_resetButtons;
  eventClickActionVelko<GameState> _event_stateDirector;
  eventTouch _event_touch;
  eventTouchParameter<RayHit> _event_touch_paramater;
  eventTouchParameter<Vec2> _event_touch_paramater_vector3;
  eventPauseUnpause paused;
  eventPauseUnpause unpaused;
  eventTouchParameter<RayHit> ClickAndDragBegin;
  eventTouchParameter<RayHit> ClickAndDragMoved;
  eventTouchParameter<RayHit> ClickAndDragCanceled;
};

inline Velko_EventList& Events() { return ClassState<Velko_EventList>(); }

}  // namespace tarovin
