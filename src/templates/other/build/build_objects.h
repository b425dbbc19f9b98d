#pragma once

#include <string>
#include <vector>

#include "core/roles/value_roles.h"
#include "engine/image.h"
#include "framework/activity/judge.h"
#include "widgets/speaks_on_press.h"

// The pupil picks a piece from a tray and presses the outlines where it belongs.
namespace tarovin {

struct IIntIncrementer : virtual Role {
  virtual void IncrementInt() = 0;
};
struct IIntIndexer : virtual IIntGetter, virtual IIntIncrementer {};

/// On "SelectionManager": the piece that is picked, its key, and how many have been placed.
class BuildObjectsSelectionManager : public Component,
                                     public IString,
                                     public ISpriteRenderer,
                                     public IIntIndexer {
 public:
  std::string GetString() const override { return currentString_; }
  void SetString(const std::string& key) override { currentString_ = key; }
  Ref<Image> GetSpriteRenderer() const override { return currentRenderer_; }
  void SetSpriteRenderer(Ref<Image> renderer) override { currentRenderer_ = renderer; }
  int GetInt() const override { return currentIndex_; }
  void IncrementInt() override { ++currentIndex_; }

 private:
  std::string currentString_;
  Ref<Image> currentRenderer_;
  int currentIndex_ = 0;
};

/// A piece on the tray, with a picture and a collider. Pressed, it says its object's name and stays
/// picked until another is.
class BuildObjectsAnswerSelector : public Component, public SpeaksOnPress {
 public:
  std::string nameObj;

 protected:
  void OnPress() override;
};

/// An outline, with a faint picture and a collider. It takes, once, any piece whose key is a part
/// of its own.
class BuildObjectsQuestionSelector : public Component {
 public:
  std::string nameObj;

 protected:
  void OnPress() override;
};

/// The confirm button. When as many pieces are placed as the question says, the finished object
/// takes over from the outlines, and the activity ends.
class BuildObjectsContentVerifier : public Judge, public IEventMouseDown {
 public:
  Ref<Object> builtObject;
  /// With the trigger "correctMission".
  Ref<Animator> finalObject;

  void EventMouseDown() override { VerifyContent(); }
  void VerifyContent();

 protected:
  /// Throws a `Fault` unless the question is the number of outlines.
  void OnStart() override;

 private:
  int needed_ = 0;
};

/// Names the pieces after the mission's answers, in order.
class BuildNameObjects : public Component {
 public:
  std::vector<Ref<Object>> obj;

 protected:
  void OnStart() override;
};

}  // namespace tarovin
