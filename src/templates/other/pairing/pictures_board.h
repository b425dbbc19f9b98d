#pragma once

#include <optional>
#include <vector>

#include "core/roles/template_roles.h"
#include "core/value_records.h"
#include "engine/image.h"

// The board of pair association with pictures: answers that the pupil puts on their questions.
namespace tarovin {

/// On "Answers": the pictures of its children.
struct SpriteAnswes : Component {
  std::vector<Ref<Image>> Sprites;
};

/// On "Questions": the question pictures, each the first child of one of its children.
struct SpriteQuestion : Component {
  std::vector<Ref<Image>> Sprites;
};

/// The answer that is picked and waits to be placed, if any.
struct ManagerSelection : Component {
  Ref<Object> Selection;
};

/// The answer that was picked last, if any.
struct LastCliked : Component {
  Ref<Object> Last;
};

/// The state of one answer: loose, picked or placed. It is dimmed unless it is loose.
class PairManagerPair : public Component {
 public:
  /// The question picture that it sits on.
  Ref<Object> Pair() const { return pair_; }
  /// Whether it is picked or placed, and whether it is placed.
  bool IsSelect() const { return isSelect_; }
  bool IsUper() const { return static_cast<bool>(pair_); }
  /// Where it stood before it was placed.
  std::optional<Vec2> Position() const { return position_; }

  void Pick();
  /// Moves it onto `question`, which takes no presses for as long as it sits there.
  void PlaceOn(Object& question);
  /// Makes it loose again, where it stood before.
  void Release();

 private:
  Ref<Object> pair_;
  bool isSelect_ = false;
  std::optional<Vec2> position_;
};

/// On "Filler": deals the first half of the mission's pictures as the questions and the second half
/// as the answers. Both pictures of pair i are named after the mission's answer i.
class PairAssociationContentFillerImage : public Component, public IFillContent {
 public:
  /// The tints, of which each answer draws one.
  std::vector<Color> colorArray;
  Ref<Object> resizerReference;
  Ref<ManagerSelection> selection;
  Ref<LastCliked> last;
  /// The start position of each child of "Answers".
  std::vector<Vec2> position;

  /// Throws a `Fault` when the mission does not give each question a partner and a name.
  void FillContent() override;
  /// After a miss: every answer is loose again, in its own color and at its start position.
  void RestoreDefaultColor() { InitializePosition(); }

 protected:
  void OnCreate() override { FillContent(); }

 private:
  void SplitList();
  void InitializePosition();
  void PrepareAnswers();
  void PrepareQuestions();
  void Show(const std::vector<SpriteWithString>& items, const std::vector<Ref<Image>>& images);

  std::vector<SpriteWithString> listQuestion_;
  std::vector<SpriteWithString> listAnswer_;
};

}  // namespace tarovin
