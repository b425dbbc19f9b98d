#include "templates/choice/option/checkers.h"

#include "engine/scene.h"
#include "framework/activity/next_mission.h"
#include "templates/choice/option/picture_pool.h"

namespace tarovin::Game::ChooseOptions {

using Interface::ICollector;

namespace {

ICollector& Choice() { return *Require<ICollector>("Collector"); }
Ref<IReset> ChoiceReset() { return Require<IReset>("Collector"); }
Ref<IFillContent> BoardFiller() { return Require<IFillContent>("FillContent"); }

bool IsBeingLeft() { return !Velko_Mission::instance(); }
bool RoundIsOver() { return Velko_Mission::instance()->_endOfRound(); }

void HideMarker() {
  if (const Ref<Object> marker = Choice().GetGameObject()) marker->SetActive(false);
}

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

void CheckContentSpriteWithString::AfterMiss() { HideMarker(); }

void CheckContentSpriteWithStringAnimator::AfterHit() { Launch(CheckWait()); }

Routine CheckContentSpriteWithStringAnimator::CheckWait() {
  ObjAnimator->SetTrigger("correctMission");
  if (RoundIsOver()) co_return Finalize();

  co_await Seconds(0.5);
  co_await AwaitNextMission();
  if (IsBeingLeft()) co_return;
  Director().PauseGame();
  co_await Seconds(0.5);
  ObjAnimator->SetTrigger("callUp");
  co_await Seconds(1.5);
  if (!IsBeingLeft()) Director().StartGame();
}

bool CheckContentText::IsRight(const ICollector& choice) const {
  return choice.GetString() == question_->Get<IText>()->GetString();
}

void CheckContentText::AfterHit() { Advance(Require<IFillContent>("Elements"), BoardFiller()); }

bool CheckContentSpriteByName::Accepts(const Sprite& picture) const {
  return picture && Contains(Asked().name, picture.name);
}

void CheckContentSpriteByName::AfterHit() {
  PictureChecker::AfterHit();
  MovePoolOn();
}

bool CheckContentSpriteText::Accepts(const Sprite& picture) const {
  const long long added = picture ? ParseInt(picture.name) : 0;
  return ParseInt(Asked().name) + added == ParseInt(questionText->text);
}

void CheckContentSpriteText::AfterHit() {
  PictureChecker::AfterHit();
  MovePoolOn();
}

Routine CheckContentSmile::CheckYield() {
  if (!tts_ || !TakeLock()) co_return;
  const bool chosen = static_cast<bool>(Choice().GetGameObject());
  if (!chosen) Velko_Mission::instance()->MissesIncrementer();
  MusicPlayer()->TocarFX(chosen ? SonsFX::Acerto : SonsFX::Erro);
  co_await tts_->PlaySound(Find("QuestionBox")->Child(0).name, 0.75f, 0);
  if (IsBeingLeft()) co_return;

  const auto verdict = feedback->Get<IFeedBack>();
  if (!chosen) {
    Launch(verdict->feebBackWrong(kFeedbackSeconds, ChoiceReset()));
    co_return;
  }
  Velko_Mission::instance()->HitsIncrementer();
  Launch(verdict->feebBackCorrect(kFeedbackSeconds, ChoiceReset()));
  if (RoundIsOver()) co_return Finalize();

  MovePoolOn();
  co_await AwaitNextMission();
  // The feedback's reset may come later in this frame, and would find no marker to hide.
  HideMarker();
  Choice().SetGameObject(nullptr);
}

void PracticeChecker::Check() {
  const bool right = IsRight(Choice());
  HideMarker();
  if (right) BoardFiller()->FillContent();
}

bool CheckContentColor::IsRight(const ICollector& choice) const {
  return choice.GetColor() == Require<IColor>("Question")->GetColor();
}

bool CheckContentString::IsRight(const ICollector& choice) const {
  return choice.GetString() == Require<IString>("Question")->GetString();
}

}  // namespace tarovin::Game::ChooseOptions
