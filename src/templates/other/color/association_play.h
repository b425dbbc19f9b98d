#pragma once

#include "templates/other/rows.h"
#include "templates/swap_places.h"
#include "widgets/speaks_on_press.h"

namespace tarovin {

/// The record of the template that moves colors.
class ColorAssociationSelectionManager : public SelectionRecord, public IColor {
 public:
  Color content = kClear;

  void SetColor(Color color) override { content = color; }
  Color GetColor() const override { return content; }

  void Clear() override {
    content = kClear;
    SelectionRecord::Clear();
  }
};

/// A place that holds the color of its object's `Image`, and has that color's name as its
/// object's. It is empty while it is transparent. Its first child is the marker of a pick.
class ColorPlace : public SwapPlace {
 public:
  bool IsEmpty() const override;

 protected:
  void Offer(Object& record) const override;
  void Trade(Object& record, Object& picked) override;
  void ShowPicked(bool picked) override { Owner().Child(0).SetActive(picked); }
};

/// A swatch of the bank. After each move it says the name of the color that it has then.
class ColorAnswerSelectionManager : public ColorPlace, public SpeaksOnPress {
 protected:
  void OnPress() override;
};

/// The slot of a row. Taking a picked swatch's color has it checked.
class ColorQuestionSelectionManager : public ColorPlace {
 protected:
  void OnPress() override;
};

/// The slot must have the target color. A wrong one stays until the pupil exchanges it.
class ColorAssociationContentVerifier : public RowVerifier {
 protected:
  bool GapIsRight() const override;
};

}  // namespace tarovin
