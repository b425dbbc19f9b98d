#pragma once

#include <vector>

#include "core/roles/service_roles.h"
#include "engine/animator.h"
#include "engine/resources.h"

namespace tarovin {

/// The spoken praise and encouragement, on "FeedBackVoice" beside an audio source.
struct VoicesFeedBackHolder : Component {
  std::vector<AudioClip> correctVoices;
  std::vector<AudioClip> wrongVoices;
};

/// Shows a verdict. A right one also grows the bar on "HitsCounter" and leaves the game paused; a
/// wrong one starts play again when it ends.
class FeedbackManager : public Component, public IFeedBack {
 public:
  /// With the triggers "TriggerCorrect" and "TriggerWrong".
  Ref<Animator> feedBackCorrect;
  Ref<Animator> feedBackWrong;

  Routine feebBackCorrect(float time, Ref<IReset> reset) override;
  Routine feebBackWrong(float time, Ref<IReset> reset) override;
  /// The voice and the animation of a wrong verdict, without what follows them.
  void ShowWrong();
  static void Reset(Ref<IReset> reset);
};

/// On "HitsCounter": the bar of hits, with a marker between each two that the activity needs.
class HitsCounterManager : public Component, public IHitsIncrementer {
 public:
  /// Its x scale is the share of the hits that has been made.
  Ref<Object> bar;
  /// The markers' parent, whose origin is the bar's left end.
  Ref<Object> hitsAmount;
  Prefab hitsMarker;
  /// The bar's left (x) and right (y) ends.
  Vec2 barLimiters;

  Routine IncrementHits() override;

 protected:
  void OnCreate() override;

 private:
  float percentage_ = 0;
  int currentAmount_ = 0;
};

/// Puts a copy of `marker` under `parent` between each two of the `steps` that share `limiters`.
void PlaceBarMarkers(const Prefab& marker, Ref<Object> parent, Vec2 limiters, int steps);

}  // namespace tarovin
