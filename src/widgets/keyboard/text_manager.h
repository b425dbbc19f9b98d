#pragma once

#include <vector>

#include "core/roles/value_roles.h"
#include "engine/text.h"

namespace tarovin {

/// The answer fields on the screen, and the one of them that the cursor keyboard writes in.
class TextManager : public Component, public ITextUI {
 public:
  std::vector<Ref<Text>> m_AllTexts;

  void SetText(Ref<Text> text) override { current_ = text; }
  Ref<Text> GetText() const override { return current_; }
  /// The first becomes the current one, but is not given the cursor.
  void SetTexts(std::vector<Ref<Text>> texts);
  /// Forgets the fields.
  void Clear();

  /// Whether no answer is missing. The cursor alone is not an answer.
  bool isNull() const;
  /// Empties the fields and puts the cursor into the current one.
  void ClearAllText();

 private:
  Ref<Text> current_;
};

/// On the text of one of two answer fields. Bind a `Button` of the field to `Ativar`.
class SelectTextInput : public Component {
 public:
  Ref<TextManager> m_TextManager;
  /// The other field.
  Ref<Text> m_secondaryText;

  /// Brings the cursor here, also while the game is paused.
  void Ativar();
};

}  // namespace tarovin
