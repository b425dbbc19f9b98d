#pragma once

#include <vector>

#include "core/roles/list_roles.h"
#include "engine/event.h"
#include "engine/resources.h"

// The row of picture cards from which a story is told, of which five are in view at a time.
namespace tarovin::StoryTellingGame {

inline constexpr int kCardsInView = 5;
/// How far apart the cards must lie, in units: one step of the row.
inline constexpr float kCardSpacing = 2.6f;

/// On the row, which is the first child of "Answers". Its children are the cards, each an `Image`.
class AnswerContentManager : public Component, public ISetSpriteList {
 public:
  Ref<Object> resizerReference;

  /// Gives each card its picture, its name and its collider. Throws a `Fault` unless there is one
  /// entry for each card.
  void SetSpriteList(const std::vector<SpriteWithString>& list) override;
};

/// Deals the current mission's answer pictures to the row, shuffled, once.
class StoryTellingContentFiller : public Component {
 protected:
  void OnStart() override;
};

/// A button, with a collider, that brings the next card on one side into view.
class AnswerScrollManager : public Component {
 public:
  enum class Side { Left, Right };
  using ChangeAnswersAction = Event<>;

  /// Raised after every step.
  static ChangeAnswersAction& OnAnswersChanged();
  /// How many cards the row has moved towards its end.
  static int& scrollCount();

  Side buttonSide = Side::Left;
  Ref<Object> answers;
  /// The row's x, in whole units, at which this button stops.
  float xLimiter = 0;

 protected:
  void OnStart() override { scrollCount() = 0; }
  void OnPress() override;

 private:
  Routine ScrollAction();
};

}  // namespace tarovin::StoryTellingGame
