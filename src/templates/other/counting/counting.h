#pragma once

#include <vector>

#include "core/roles/list_roles.h"
#include "framework/activity/judge.h"
#include "widgets/speaks_on_press.h"

// The pupil counts the objects that are shown and presses their number.
namespace tarovin {

/// On "Questions", whose children are the objects to count: how many of them are shown.
class CountingQuestionContentManager : public Component, public IGetGameObjectList, public IInt {
 public:
  std::vector<Ref<Object>> Get() const override { return goList_; }
  int GetInt() const override { return currentQuestion_; }
  void SetInt(int value) override { currentQuestion_ = value; }

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<Object>> goList_;
  int currentQuestion_ = 0;
};

/// On "Answers": the number that was pressed, and its button's marker.
class CountingAnswerContentManager : public Component, public IInt, public IGameObject {
 public:
  int GetInt() const override { return currentAnswer_; }
  void SetInt(int value) override { currentAnswer_ = value; }
  Ref<Object> GetGameObject() const override { return currentSelection_; }
  void SetGameObject(Ref<Object> marker) override { currentSelection_ = marker; }

 private:
  int currentAnswer_ = 0;
  Ref<Object> currentSelection_;
};

/// A number button, two levels below "Answers". Its number is the text on its object.
class CountingAnswerSelector : public Component, public IEventMouseDown, public SpeaksOnPress {
 public:
  /// Its marker.
  Ref<Object> selection;

  int ThisAnswer() const { return thisAnswer_; }
  void EventMouseDown() override;

 protected:
  void OnCreate() override;

 private:
  int thisAnswer_ = 0;
};

/// On "Filler": shows as many of the objects as the question says, other ones each time. Throws a
/// `Fault` for a number that it cannot show or that has no button.
class CountingContentFiller : public Component, public IFillContent {
 public:
  void FillContent() override;

 protected:
  void OnStart() override { FillContent(); }
};

/// On "CheckContent". The marker goes when the feedback ends.
class CountingContentVerifier : public Judge, public ICheckContent, public IReset {
 public:
  void Check() override;
  void Reset() override;
};

}  // namespace tarovin
