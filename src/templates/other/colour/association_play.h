#pragma once

#include "framework/activity/judge.h"
#include "templates/other/swap_places.h"

namespace tarovin {

/// The record of the template that moves colours.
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

/// A place that holds the colour of its object's `Image`, and has that colour's name as its
/// object's. It is empty while it is transparent. Its first child is the marker of a pick.
class ColorPlace : public SwapPlace {
 public:
  bool IsEmpty() const override;

 protected:
  void Offer(Object& record) const override;
  void Trade(Object& record, Object& picked) override;
  void ShowPicked(bool picked) override { Owner().Child(0).SetActive(picked); }
};

/// A swatch of the bank. After each move it says the name of the colour that it has then.
class ColorAnswerSelectionManager : public ColorPlace {
 protected:
  void OnPress() override;

 private:
  DelayedTTS tts_;
};

/// The slot of a row. Taking a picked swatch's colour has it checked.
class ColorQuestionSelectionManager : public ColorPlace {
 protected:
  void OnPress() override;
};

/// On "CheckContent": compares the current slot with the target. A right colour is locked in; a
/// wrong one stays until the pupil exchanges it.
class ColorAssociationContentVerifier : public Judge, public ICheckContent {
 public:
  void Check() override;
};

}  // namespace tarovin
