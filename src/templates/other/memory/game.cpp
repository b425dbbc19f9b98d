/*
 * Runs the course of a memory game: build, deal, countdown, then one attempt after another. The
 * check compares the keys of the two cards and launches the routine for a right or a wrong pair,
 * which pauses the game, waits and has `NextAttempt` open the board again. The selection must hold
 * both cards until then, since the routines look them up there.
 */
#include "templates/other/memory/game.h"

#include "core/director.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "framework/audio/music.h"

namespace tarovin {
namespace {

constexpr double kSecondsBeforeCountdown = 1.25;
/// How long two cards lie open before the verdict on them.
constexpr double kLookSeconds = 1.5;
/// A pair that is found blinks, and play goes on just after that.
constexpr int kBlinks = 4;
constexpr double kBlinkSeconds = 0.4;
// The blinking ends after 1.5 + 4 * 0.4 = 3.1 seconds, just before this.
constexpr double kFoundPairSeconds = 3.2;

}  // namespace

void MGActivityManager::OnStart() {
  selection_ = Require<IMGCardSelection>(kMemoryGameManager);
  Launch(StartActivity());
}

Routine MGActivityManager::StartActivity() {
  Require<IBuildMemoryGame>(kMemoryGameManager)->BuildMemoryGame(memoryOption);
  Require<IFillMGContent>(kMemoryGameManager)->FillMGContent(memoryOption);
  co_await Seconds(kSecondsBeforeCountdown);
  Launch(Require<IStartCountdown>(kMemoryGameManager)->StartCountdown());
}

Routine MGActivityManager::CorrectUpdate() {
  Director().PauseGame();
  Launch(CorrectAnimation());
  co_await Seconds(kFoundPairSeconds);
  if (ActivityIsBeingLeft()) co_return;
  NextAttempt();
  Launch(Require<IHitsIncrementer>("HitsCounter")->IncrementHits());
}

Routine MGActivityManager::CorrectAnimation() {
  // Looked up before the first wait and kept, so the blinking does not depend on when the
  // selection is cleared.
  const auto cards = TurnedCards();
  const auto sparkle = [&](bool shown) {
    for (const auto& card : cards) card->Child(1).SetActive(shown);
  };

  co_await Seconds(kLookSeconds);
  sparkle(true);
  MusicPlayer()->TocarFX(SonsFX::Acerto);
  for (int blink = 1; blink <= kBlinks; ++blink) {
    co_await Seconds(kBlinkSeconds);
    // Odd blinks hide the mark and even ones show it, so after the fourth it stays lit.
    sparkle(blink % 2 == 0);
  }
}

Routine MGActivityManager::WrongUpdate() {
  Director().PauseGame();
  co_await Seconds(kLookSeconds);
  if (ActivityIsBeingLeft()) co_return;
  // Needs the selection, so it comes before `NextAttempt` clears it.
  for (const auto& card : TurnedCards()) card->Get<ITurnAnimations>()->TurnAnimation();
  MusicPlayer()->TocarFX(SonsFX::Erro);
  NextAttempt();
}

std::array<Ref<Object>, 2> MGActivityManager::TurnedCards() const {
  return {selection_->firstRef().value().cardTransform,
          selection_->secondRef().value().cardTransform};
}

void MGActivityManager::NextAttempt() {
  selection_->ClearCardSelection();
  selection_->isClickedCards() = true;
  Director().StartGame();
}

void MGCheckContent::Check() {
  const auto selection = Require<IMGCardSelection>(kMemoryGameManager);
  const auto manager = Require<ICollectiveActivityManager>("ActivityManager");
  const auto flow = Velko_Mission::instance();

  if (selection->firstRef().value().value != selection->secondRef().value().value) {
    flow->MissesIncrementer();
    Launch(manager->WrongUpdate());
    return;
  }
  flow->HitsIncrementer();
  Launch(manager->CorrectUpdate());
  // Runs beside `CorrectUpdate`. With the 4.5 seconds of `ManagerFinalizationQuadrel`, the end
  // screen comes after the 3.1 that the last pair takes to blink.
  if (flow->_endOfRound()) Launch(Owner().Get<IFinalization>()->Finalization());
}

}  // namespace tarovin
