#pragma once

#include "core/roles/value_roles.h"
#include "engine/object.h"

// The pupil marks a card by hand. Marks are counted, but never compared with the calls.
namespace tarovin {

struct IIncreaseDecreaseMission : virtual Role {
  virtual void IncreaseMission() = 0;
  virtual void DecreaseMission() = 0;
};

/// On "IndexMission": counts the marks. The mark that brings them to the activity's necessary hits
/// shows the way out and locks the menu, until the next mark is taken back.
class IncreaseDecreaseMission : public Component,
                                public IIncreaseDecreaseMission,
                                public IGetInteger {
 public:
  Ref<Object> btnVoltar;

  void IncreaseMission() override;
  void DecreaseMission() override;
  int GetInteger() const override { return marks_; }

 protected:
  void OnCreate() override;

 private:
  int marks_ = 0;
  int marksNeeded_ = 0;
};

/// A cell that each click marks or unmarks, in any state of the game. While it is unmarked, its
/// parent grows under the pointer. Its object needs a collider.
class CardMark : public Component {
 protected:
  virtual void ShowMarked(bool marked) = 0;
  virtual float HoverGrowth() const { return 1.1f; }

  void OnCreate() override;
  void OnClick() override;
  void OnPointerEnter() override;
  void OnPointerExit() override { ScaleTarget().scale = restingScale_; }

 private:
  Object& ScaleTarget() const { return Owner().Parent() ? *Owner().Parent() : Owner(); }

  Vec2 restingScale_;
  bool marked_ = false;
};

/// Shows `m_Image`, or else its child 1, as the mark.
class BtnCartouche : public CardMark {
 public:
  Ref<Object> m_Image;
  bool notIncrese = false;

 protected:
  void ShowMarked(bool marked) override;
  float HoverGrowth() const override { return notIncrese ? 1 : 1.05f; }
};

/// Shows `m_Image`, or else its child 0, and turns the picture of its own object gray.
class BtnCartoucheInsects : public CardMark {
 public:
  Ref<Object> m_Image;

 protected:
  void ShowMarked(bool marked) override;
};

}  // namespace tarovin
