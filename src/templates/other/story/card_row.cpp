/*
 * Deals the shuffled cards into the row and scrolls it one card at a time. The scroll buttons
 * share one counter and one event: a step changes the counter, moves the row and then raises the
 * event, from which the cards work out whether they are in view.
 */
#include "templates/other/story/card_row.h"

#include <cmath>

#include "core/director.h"
#include "core/shuffle.h"
#include "core/transform_extender.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "framework/activity/mission.h"
#include "framework/audio/music.h"
#include "templates/slots.h"

namespace tarovin::StoryTellingGame {
namespace {

struct Scrolling {
  AnswerScrollManager::ChangeAnswersAction onChanged;
  int count = 0;
};

}  // namespace

void AnswerContentManager::SetSpriteList(const std::vector<SpriteWithString>& list) {
  RequireFitsTable(Count(list), Owner().ChildCount());
  for (int i = 0; i < Count(list); ++i) {
    Object& card = Owner().Child(i);
    ShowItem(card.Get<Image>(), list[i], resizerReference);
    // Cards 0 to 4 take presses at first, which fits a scroll count of 0.
    card.Add<Collider>().SetEnabled(i < kCardsInView);
  }
}

void StoryTellingContentFiller::OnStart() {
  Missao& mission = CurrentMission();
  std::vector<SpriteWithString> cards;
  for (const Sprite& picture : mission.GetRespostasSprs()) {
    // The count before the insertion is the index of this picture, so picture 2 gets the text of
    // answer 2.
    cards.emplace_back(picture, At(mission.GetRespostas(), Count(cards)).resposta);
  }
  Find("Answers")->Child(0).Get<ISetSpriteList>()->SetSpriteList(Velko_GM::shuffleList(cards));
}

AnswerScrollManager::ChangeAnswersAction& AnswerScrollManager::OnAnswersChanged() {
  return ClassState<Scrolling>().onChanged;
}

int& AnswerScrollManager::scrollCount() { return ClassState<Scrolling>().count; }

void AnswerScrollManager::OnPress() {
  if (Director().IsPlaying()) Launch(ScrollAction());
}

Routine AnswerScrollManager::ScrollAction() {
  // OnPress starts a scroll only while the game is playing, so this pause keeps a second one from
  // starting during the animation.
  Director().PauseGame();
  MusicPlayer()->TocarFX(SonsFX::Clique);
  co_await TransformExtender::PressAnimation(Owner());

  // The rounded position must hit the limit exactly, as a row beyond it would keep moving. From x
  // = 0, two steps to the right give -5.2 units, which a limit of -5 stops.
  if (std::nearbyint(answers->position.x / kPixelsPerUnit) != xLimiter) {
    const int step = buttonSide == Side::Right ? 1 : -1;
    // Changed before the event is raised, because the listeners read it. A step to the right
    // raises the count and moves the row left.
    scrollCount() += step;
    answers->position.x -= static_cast<float>(step) * kCardSpacing * kPixelsPerUnit;
    OnAnswersChanged().Raise();
  }
  Director().StartGame();
}

}  // namespace tarovin::StoryTellingGame
