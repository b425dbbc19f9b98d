#pragma once

#include <string>
#include <vector>

#include "core/roles/template_roles.h"
#include "engine/image.h"
#include "templates/other/rows.h"

// The board of color association: rows with a slot to be colored each, and a bank of swatches.
namespace tarovin {

/// On "Answers": paints the `Image` of each child and names the child after its color.
class ColorAnswerContentManager : public AnswerBank, public IColorList {
 public:
  /// Throws a `Fault` unless there is one color and one name for each swatch.
  void SetColorList(const std::vector<Color>& list, const std::vector<std::string>& names) override;
  std::vector<Color> GetColorList() const override;
};

/// On "Questions": the rows, and the color that the latest of them wants. It does not show it.
class ColorQuestionContentManager : public QuestionRows,
                                    public IColor,
                                    public IInt,
                                    public ISpriteRendererGetter {
 public:
  /// The index of the row that the next `SetColor` opens.
  void SetInt(int value) override { currentIndex_ = value; }
  int GetInt() const override { return currentIndex_; }
  void SetColor(Color color) override;
  Color GetColor() const override { return target_; }
  /// The current slot.
  Ref<Image> GetSpriteRenderer() const override { return Gap().Get<Image>(); }

 private:
  int currentIndex_ = 0;
  Color target_;
};

/// The swatches are the first mission's answers, in their order. A question is a `RowQuestion` such
/// as "255,128,0;2".
class ColorAssociationContentFiller : public RowFiller {
 public:
  void PrepareAnswers() override;
  void FillContent() override;
};

}  // namespace tarovin
