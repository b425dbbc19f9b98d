/*
 * Highlights the chosen number button and clears the rest through a shared event, which every
 * enabled `SelectNumber` listens to.
 */
#include "toolkit/helpers/number_picker.h"

#include "core/event_list.h"
#include "engine/text.h"

namespace tarovin {
namespace {

void Highlight(Object& button, bool on) {
  button.Child(0).SetActive(on);
  button.Child(1).Get<Text>()->color = on ? kBlack : kWhite;
}

}  // namespace

void DisableNumber::DisableLast() {
  if (LastBtn) Highlight(*LastBtn, false);
}

void SelectNumber::EnableNumber() {
  // Has to come before the highlight: this button listens too, and would otherwise switch itself
  // off again.
  Events()._eventoTouchNumber.Raise();
  btnLast->LastBtn = Owner();
  Highlight(Owner(), true);
}

void SelectNumber::DisableNumber() { Highlight(Owner(), false); }

void SelectNumber::OnEnable() {
  Events()._eventoTouchNumber.Add(*this, &SelectNumber::DisableNumber);
}

void SelectNumber::OnDisable() { Events()._eventoTouchNumber.Remove(*this); }

}  // namespace tarovin
