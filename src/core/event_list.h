#pragma once

#include "engine/event.h"
#include "engine/services.h"

namespace tarovin {

using eventTouch = Event<>;
using eventBotoesMenu = Event<>;
using eventLanguage = Event<>;
template <class T, class B>
using eventVerificaAcerto = Event<T(B)>;
template <class T>
using eventConfiguraAtv = Event<T()>;

/// The events through which parts of the app meet that never find each other by object.
///
/// The events that hand back a routine give the one of the handler added last, and an empty one,
/// which does nothing, without handlers.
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
};

inline Velko_EventList& Events() { return ClassState<Velko_EventList>(); }

}  // namespace tarovin
