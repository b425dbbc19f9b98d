#pragma once

#include <string>
#include <vector>

#include "core/roles/list_roles.h"
#include "engine/physics.h"
#include "framework/activity/judge.h"

// What the templates share in which each mission opens one more row, whose gap is filled from a
// bank that is dealt once.
namespace tarovin {

/// The question of such a mission: "honey;2" wants "honey" in the gap of row 2.
struct RowQuestion {
  std::string expected;
  int row = 0;

  /// Throws a `Fault` for a text of another form.
  static RowQuestion Parse(const std::string& question);
};

/// On "Answers": the places of the bank, which are its children to begin with.
class AnswerBank : public Component, public IGameObjectList {
 public:
  std::vector<Ref<Object>> Get() const override { return places_; }
  void Set(const std::vector<Ref<Object>>& list) override { places_ = list; }

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<Object>> places_;
};

/// On "Questions": its children are the rows, hidden to begin with. Child 1 of a row is its gap.
class QuestionRows : public Component, public IGetGameObjectList, public ICollider2DGetter {
 public:
  static Object& GapOf(const Object& row) { return row.Child(1); }

  /// Where the rows go in the order in which they open, since missions come in any order. Without
  /// these, each row stays where it was built.
  std::vector<Vec2> places;

  std::vector<Ref<Object>> Get() const override;
  /// That of the current gap. A right answer disables it, which locks the gap.
  Ref<Collider> GetCollider2D() const override { return Gap().Get<Collider>(); }

 protected:
  /// Shows a row and makes its gap the current one. Throws a `Fault` when that gap is locked.
  void Open(int index);
  Object& Gap() const { return *gap_; }

 private:
  Ref<Object> gap_;
  int opened_ = 0;
};

/// On "Filler": deals the bank from the first mission, and opens a row for each mission.
class RowFiller : public Component, public IFillContent {
 public:
  virtual void PrepareAnswers() = 0;

 protected:
  void OnStart() override;
};

/// On "CheckContent": judges the current gap, and locks it once it is right.
class RowVerifier : public Judge, public ICheckContent {
 public:
  void Check() override;

 protected:
  virtual bool GapIsRight() const = 0;
  virtual void AfterVerdict(bool /*right*/) {}
};

}  // namespace tarovin
