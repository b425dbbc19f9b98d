/*
 * Shows a verdict as a voice, an animation and a timed wait, then calls the reset it was given. A
 * right verdict also grows the bar of hits, in a routine launched beside that wait. The number of
 * hits the activity needs sets both the bar's step and the places of its markers.
 */
#include "framework/activity/feedback.h"

#include "core/data_holder.h"
#include "core/director.h"
#include "core/shuffle.h"
#include "core/switches.h"
#include "engine/audio_source.h"
#include "engine/scene.h"

namespace tarovin {
namespace {

// The pointer to member picks the list, so one function serves both verdicts. Without a holder, or
// with praise switched off, no voice is heard.
void PlayVoice(std::vector<AudioClip> VoicesFeedBackHolder::*voices) {
  const auto holder = Find<VoicesFeedBackHolder>("FeedBackVoice");
  if (!holder || !PraiseIsOn()) return;
  const auto& clips = (*holder).*voices;
  holder->Owner().Get<AudioSource>()->Play(PickRandom(clips));
}

}  // namespace

Routine FeedbackManager::feebBackCorrect(float time, Ref<IReset> reset) {
  PlayVoice(&VoicesFeedBackHolder::correctVoices);
  Launch(Require<IHitsIncrementer>("HitsCounter")->IncrementHits());
  feedBackCorrect->SetTrigger("TriggerCorrect");
  co_await Seconds(time);
  Reset(reset);
}

void FeedbackManager::ShowWrong() {
  PlayVoice(&VoicesFeedBackHolder::wrongVoices);
  feedBackWrong->SetTrigger("TriggerWrong");
}

Routine FeedbackManager::feebBackWrong(float time, Ref<IReset> reset) {
  ShowWrong();
  co_await Seconds(time);
  // Play starts before the reset is called, so `reset` must not count on a paused game.
  Director().StartGame();
  Reset(reset);
}

void FeedbackManager::Reset(Ref<IReset> reset) {
  if (reset) reset->Reset();
}

void HitsCounterManager::OnCreate() {
  const int needed = MapDataHolder::Instance()->NecessaryHits();
  percentage_ = 1 / static_cast<float>(std::max(needed, 1));
  PlaceBarMarkers(hitsMarker, hitsAmount, barLimiters, needed);
}

Routine HitsCounterManager::IncrementHits() {
  const float start = bar->scale.x;
  // The target comes from the count and not from the bar's present scale. With 4 hits needed the
  // third aims at 0.75, and hits beyond the fourth stay at 1.
  const float target = std::min(percentage_ * static_cast<float>(++currentAmount_), 1.0f);
  for (float elapsed = 0; elapsed < 1;) {
    elapsed += Clock().delta;
    bar->scale.x = Lerp(start, target, std::min(elapsed, 1.0f));
    co_await NextFrame();
  }
}

void PlaceBarMarkers(const Prefab& marker, Ref<Object> parent, Vec2 limiters, int steps) {
  // With 4 steps between -2 and 2 the markers stand at 1, 2 and 3 from the parent's origin. A
  // single step needs none.
  for (int i = 1; i < steps; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(steps);
    Instantiate(marker, parent).position = {(limiters.y - limiters.x) * share, 0};
  }
}

}  // namespace tarovin
