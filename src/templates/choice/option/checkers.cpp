/*
 * Judges the choice held by "Collector" and moves the activity on. Checker::Check takes the lock,
 * asks IsRight, counts the result and then calls AfterHit or AfterMiss, which variants override.
 * CheckContentSmile runs its own sequence around a speech, and PracticeChecker uses neither lock
 * nor count.
 */
#include "templates/choice/option/checkers.h"

#include "engine/scene.h"
#include "templates/choice/option/picture_pool.h"
#include "templates/marker.h"

namespace tarovin::Game::ChooseOptions {

using Interface::ICollector;

namespace {

// The board that leaves after a hit.
constexpr double kSecondsBeforeRefill = 0.5;
constexpr double kSecondsBeforeReturn = 0.5;
constexpr double kReturnSeconds = 1.5;

ICollector& Choice() { return *Require<ICollector>("Collector"); }
Ref<IReset> ChoiceReset() { return Require<IReset>("Collector"); }
Ref<IFillContent> BoardFiller() { return Require<IFillContent>("FillContent"); }

bool RoundIsOver() { return Velko_Mission::instance()->_endOfRound(); }

/// Has the picture pool hold the next mission's pictures by the time the board is refilled.
void MovePoolOn() {
  if (!RoundIsOver()) Require<ElementsSprite>("ElementsSprite")->GetMission();
}

Routine AwaitNextMission() {
  return Require<INextMission>("NextMission")->nextMission(BoardFiller());
}

}  // namespace

void Checker::OnCreate() { question_ = Find("Question"); }

void Checker::Check() {
  if (!TakeLock()) return;
  if (IsRight(Choice())) {
    CountHit(ChoiceReset());
    AfterHit();
  } else {
    CountMiss(ChoiceReset());
    AfterMiss();
  }
}

void Checker::AfterHit() { Advance(BoardFiller()); }

bool CheckContentSpriteWithString::IsRight(const ICollector& choice) const {
  return choice.GetString() == question_->Get<IString>()->GetString();
}

void CheckContentSpriteWithString::AfterMiss() { HideMarker(Choice()); }

void CheckContentSpriteWithStringAnimator::AfterHit() { Launch(CheckWait()); }

Routine CheckContentSpriteWithStringAnimator::CheckWait() {
  ObjAnimator->SetTrigger("correctMission");
  // Check has already counted this hit. If the round is over, the board is not called back and the
  // waits below are skipped.
  if (RoundIsOver()) co_return Finalize();

  co_await Seconds(kSecondsBeforeRefill);
  co_await AwaitNextMission();
  if (ActivityIsBeingLeft()) co_return;
  // Play is held until the board is back, 0.5 + 1.5 = 2 seconds later.
  Director().PauseGame();
  co_await Seconds(kSecondsBeforeReturn);
  ObjAnimator->SetTrigger("callUp");
  co_await Seconds(kReturnSeconds);
  if (!ActivityIsBeingLeft()) Director().StartGame();
}

bool CheckContentText::IsRight(const ICollector& choice) const {
  return choice.GetString() == question_->Get<IText>()->GetString();
}

void CheckContentText::AfterHit() { Advance(Require<IFillContent>("Elements"), BoardFiller()); }

bool CheckContentSpriteByName::Accepts(const Sprite& picture) const {
  // The picture is tested first, since without one there is no name to read. For a question named
  // "catdog", both "cat" and "dog" are right.
  return picture && Contains(Asked().name, picture.name);
}

void CheckContentSpriteByName::AfterHit() {
  PictureChecker::AfterHit();
  MovePoolOn();
}

bool CheckContentSpriteText::Accepts(const Sprite& picture) const {
  // No picture adds 0. With 3 asked, 4 chosen and 7 in questionText, 3 + 4 = 7 is right. The long
  // long keeps the sum of two large numbers from overflowing.
  const long long added = picture ? ParseInt(picture.name) : 0;
  return ParseInt(Asked().name) + added == ParseInt(questionText->text);
}

void CheckContentSpriteText::AfterHit() {
  PictureChecker::AfterHit();
  MovePoolOn();
}

Routine CheckContentSmile::CheckYield() {
  // The speech is tested first, so that without it the lock is not taken.
  if (!tts_ || !TakeLock()) co_return;
  const bool chosen = static_cast<bool>(Choice().GetGameObject());
  // A hit is counted only after the speech.
  chosen ? MusicPlayer()->TocarFX(SonsFX::Acerto) : Tally(false);
  co_await tts_->PlaySound(Find("QuestionBox")->Child(0).name, kVerdictSoundSeconds, 0);
  // A hit is lost if the activity is left during the speech.
  if (ActivityIsBeingLeft()) co_return;

  if (chosen) Velko_Mission::instance()->HitsIncrementer();
  Launch(Verdict(chosen, ChoiceReset()));
  if (!chosen) co_return;
  if (RoundIsOver()) co_return Finalize();

  MovePoolOn();
  co_await AwaitNextMission();
  // The feedback's reset may come later in this frame, and would find no marker to hide.
  HideMarker(Choice());
  // The next check reads its choice from this object, so once cleared, a check without a new pick
  // is a miss.
  Choice().SetGameObject(nullptr);
}

void PracticeChecker::Check() {
  const bool right = IsRight(Choice());
  // The marker goes after right and wrong choices alike, and before any refill.
  HideMarker(Choice());
  if (right) BoardFiller()->FillContent();
}

bool CheckContentColor::IsRight(const ICollector& choice) const {
  return choice.GetColor() == Require<IColor>("Question")->GetColor();
}

bool CheckContentString::IsRight(const ICollector& choice) const {
  return choice.GetString() == Require<IString>("Question")->GetString();
}

}  // namespace tarovin::Game::ChooseOptions
