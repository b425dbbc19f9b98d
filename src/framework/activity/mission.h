#pragma once

#include <vector>

#include "core/roles/service_roles.h"
#include "framework/content/level_model.h"

namespace tarovin {

/// The mission flow of the running activity, on the activity root. It draws the missions to play
/// and counts the answers. The current mission is the one whose index is the number of hits, so a
/// right answer moves on and a wrong one repeats it.
class Velko_Mission : public Component {
 public:
  /// All three are empty outside an activity.
  static Ref<Velko_Mission> instance();
  static Ref<Object> myGameObject();
  static Ref<Velko_EstruturaNiveis> getStructure();

  Shared<Round> round;
  std::vector<Shared<Missao>> missions;

  /// Loads the level, counted from 1, and draws its missions. Throws a `Fault` when that gives
  /// nothing to play.
  Routine Initiate(int level);

  /// Throws a `Fault` once the round is over.
  Missao& getCurrentMission() const;
  void HitsIncrementer() { attributes_->AddHits(); }
  void MissesIncrementer() { attributes_->AddMisses(); }
  bool _endOfRound() const;
  /// How many answers of the current mission are marked right.
  int _totalCorrects() const;

  // The two banners that slide into view after an answer, in the templates that use them.

  /// Templates of the banners. Without them, the scene's own "feedback_correct" and
  /// "feedback_wrong" serve, if it has both.
  Prefab objCorrectMissionAnswer;
  Prefab objWrongMissionAnswer;

  static bool haveFeedback();
  void initFeedback();
  void initFeedback(Ref<Object> correct, Ref<Object> wrong);
  /// The banner's height, or 0 without banners.
  float _feedbackDistance(bool isCorrect) const;
  Routine feedback(bool isCorrect, float distance, char axis, int waitForSeconds = 1);

 protected:
  void OnCreate() override;

 private:
  Ref<IActivityAttributes> attributes_;
  Ref<Object> correctBanner_;
  Ref<Object> wrongBanner_;
};

/// The activity root goes half a second before its scene. A routine that wakes in between must not
/// touch the mission or start play.
inline bool ActivityIsBeingLeft() { return !Velko_Mission::instance(); }

inline Missao& CurrentMission() { return Velko_Mission::instance()->getCurrentMission(); }

}  // namespace tarovin
