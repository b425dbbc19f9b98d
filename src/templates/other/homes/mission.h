#pragma once

#include "framework/activity/judge.h"
#include "templates/other/homes/cards.h"

namespace tarovin::OndeMoramos {

/// On "FillContent": shows the mission's picture as the silhouette and deals its answer pictures,
/// shuffled, to the cards of "Answers". It fills when it is created.
class FillContentActivity : public Component, public IFillContent {
 public:
  Ref<QuestionContent> m_QuestionContent;

  /// Throws a `Fault` when the mission has fewer pictures than there are cards.
  void FillContent() override;

 protected:
  void OnCreate() override { FillContent(); }
};

/// On "CheckContent": the board is right when the slots hold the first four answer pictures in the
/// mission's order. It says the name of the first card before it shows the verdict.
class CheckContent : public Judge, public ICheckContent {
 public:
  Ref<Collector> m_ICollector;
  Ref<OndeMoramos::QuestionContent> QuestionContent;

  void Check() override;

 private:
  Routine ControlFeedbackVoice(bool right);
  Routine NextMission();

  DelayedTTS tts_;
};

}  // namespace tarovin::OndeMoramos
