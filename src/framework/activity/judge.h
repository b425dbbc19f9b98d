#pragma once

#include "core/roles/service_roles.h"
#include "engine/object.h"

namespace tarovin {

/// How long the sound of a verdict is given before an answer is read aloud.
inline constexpr float kVerdictSoundSeconds = 0.75f;

/// The base of whatever scores answers. A checker says only what counts as right:
///
///     void Check() override {
///       if (TakeLock()) Score(IsRight(), Require<IFillContent>("Filler"));
///     }
///
/// One with steps of its own in between calls the parts of `Score` itself.
class Judge : public Component {
 public:
  /// The object that plays `IFeedBack`.
  Ref<Object> feedback;

 protected:
  /// Pauses the game, so that one answer is judged once. False, and nothing is to be judged, when
  /// it was not playing.
  static bool TakeLock();
  /// The same for a confirm button, which also answers the press.
  bool TakeLockOnPress();

  /// `CountHit` and `Advance`, or `CountMiss`. The feedback calls `reset` when it ends.
  void Score(bool right, Ref<IFillContent> filler, Ref<IReset> reset = {});

  /// `Tally`, with the `Verdict` launched beside it.
  void CountHit(Ref<IReset> reset = {});
  void CountMiss(Ref<IReset> reset = {});
  /// The sound and the count.
  static void Tally(bool right);
  /// The feedback. A wrong one starts play again when it ends.
  Routine Verdict(bool right, Ref<IReset> reset = {}) const;

  /// Ends the activity when the round is over, and otherwise has one or two fillers deal the next
  /// mission, which starts play again.
  void Advance(Ref<IFillContent> filler, Ref<IFillContent> secondFiller = {});
  /// Ends the activity, whatever the count.
  void Finalize();
};

}  // namespace tarovin
