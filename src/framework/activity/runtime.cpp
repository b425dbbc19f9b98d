/*
 * Carries an answer through the event hub. A verdict raised on `_evento_verificaAcerto` reaches
 * `verificarAcerto`, which raises the right or the wrong event, and that runs `updateCorrect` or
 * `updateError`. These raise the hook events between their own steps, and the enabled manager's
 * routines answer them. The mission can vanish during a wait, so the sequences test for that
 * before they touch it again.
 */
#include "framework/activity/runtime.h"

#include "core/director.h"
#include "core/event_list.h"
#include "framework/activity/mission.h"
#include "framework/audio/music.h"

namespace tarovin {
namespace {

using Manager = INeltoExtensionActivityConfiguration;

// Ties one event of the hub to the manager's routine for it. Enabling and disabling walk the same
// table, so a hook added there is also removed.
struct Hook {
  eventConfiguraAtv<Routine> Velko_EventList::*event;
  Routine (Manager::*routine)();
};

constexpr Hook kHooks[] = {
    {&Velko_EventList::_startUpInitial, &Manager::startUpInitial},
    {&Velko_EventList::_startUpEnd, &Manager::startUpEnd},
    {&Velko_EventList::_updateCorrectInitial, &Manager::updateCorrectInitial},
    {&Velko_EventList::_updateCorrectEnd, &Manager::updateCorrectEnd},
    {&Velko_EventList::_updateErrorInitial, &Manager::updateWrongInitial},
    {&Velko_EventList::_updateErrorEnd, &Manager::updateWrongEnd},
};

}  // namespace

void NeltoActivityConfiguration::OnEnable() {
  Events()._evento_updateCorrect.Assign(*this, &NeltoActivityConfiguration::updateCorrect);
  Events()._evento_updateWrong.Assign(*this, &NeltoActivityConfiguration::updateError);
}

void NeltoActivityConfiguration::OnDisable() {
  Events()._evento_updateCorrect.Remove(*this);
  Events()._evento_updateWrong.Remove(*this);
}

void NeltoActivityConfiguration::OnStart() {
  managerFinalization_ = Find<IFinalization>("NextMission");
}

Routine NeltoActivityConfiguration::StartUpSequence() {
  co_await Events()._startUpInitial.Raise();
  if (ActivityIsBeingLeft()) co_return;
  co_await Events()._startUpEnd.Raise();
  if (ActivityIsBeingLeft()) co_return;
  // This comes after both hooks, so a hook can hand over its own banners first; `initFeedback`
  // then leaves them alone.
  Velko_Mission::instance()->initFeedback();
}

Routine NeltoActivityConfiguration::updateCorrect() {
  Director().PauseGame();
  MusicPlayer()->TocarFX(SonsFX::Acerto);
  co_await Events()._updateCorrectInitial.Raise();
  // No test for leaving is needed before this, as `ShowBanner` asks `haveFeedback`, which is false
  // once the mission is gone.
  co_await ShowBanner(true);
  if (ActivityIsBeingLeft()) co_return;

  // The hit is counted only after the first hook and the banner, so both still run with the
  // answered mission as the current one. From here on `getCurrentMission` means the next mission.
  Velko_Mission::instance()->HitsIncrementer();
  if (Velko_Mission::instance()->_endOfRound()) {
    // The finalization is launched and not awaited, so this sequence ends without waiting for the
    // result to be sent.
    Launch(managerFinalization_->Finalization());
  } else {
    co_await Events()._updateCorrectEnd.Raise();
  }
  co_await NextFrame();
}

Routine NeltoActivityConfiguration::updateError() {
  Director().PauseGame();
  MusicPlayer()->TocarFX(SonsFX::Erro);
  co_await Events()._updateErrorInitial.Raise();
  if (ActivityIsBeingLeft()) co_return;

  Velko_Mission::instance()->MissesIncrementer();
  co_await ShowBanner(false);
  if (ActivityIsBeingLeft()) co_return;

  if (!Velko_Mission::instance()->_endOfRound()) co_await Events()._updateErrorEnd.Raise();
  co_await Seconds(0.1);
}

float NeltoActivityConfiguration::_fbD(bool _isCorrect) {
  return Velko_Mission::instance()->_feedbackDistance(_isCorrect);
}

Routine NeltoActivityConfiguration::ShowBanner(bool right) {
  // This must be asked first, because `_fbD` uses the mission without testing for it. Without both
  // banners the sequence simply goes on.
  if (!Velko_Mission::haveFeedback()) return {};
  return Velko_Mission::instance()->feedback(right, _fbD(right), 'y');
}

void NeltoChecksConfiguration::OnEnable() {
  Events()._evento_verificaAcerto.Assign(*this, &NeltoChecksConfiguration::verificarAcerto);
}

void NeltoChecksConfiguration::OnDisable() { Events()._evento_verificaAcerto.Remove(*this); }

Routine NeltoChecksConfiguration::verificarAcerto(bool _acertou) {
  LogInfo("Acertou");
  Director().PauseGame();
  // The sequence's own effect replaces this one within the frame.
  if (const auto player = MusicPlayer()) player->TocarFX(_acertou ? 2 : 3);
  co_await (_acertou ? Events()._evento_updateCorrect : Events()._evento_updateWrong).Raise();
  co_await NextFrame();
}

void NeltoExtensionActivityConfiguration::OnEnable() {
  for (const Hook& hook : kHooks) (Events().*hook.event).Add(*this, hook.routine);
}

void NeltoExtensionActivityConfiguration::OnDisable() {
  for (const Hook& hook : kHooks) (Events().*hook.event).Remove(*this);
}

}  // namespace tarovin
