/*
 * Moves the cursor, a mark at the end of a field's own text, between the answer fields, and strips
 * it before a field is judged empty.
 */
#include "widgets/keyboard/text_manager.h"

#include <algorithm>

#include "widgets/keyboard/typed_text.h"

namespace tarovin {

using TypedText::kCursor;
using TypedText::WithoutCursor;

void TextManager::SetTexts(std::vector<Ref<Text>> texts) {
  current_ = At(texts, 0);
  m_AllTexts = std::move(texts);
}

void TextManager::Clear() {
  current_ = nullptr;
  m_AllTexts.clear();
}

bool TextManager::isNull() const {
  // With no fields at all this is true.
  return std::none_of(m_AllTexts.begin(), m_AllTexts.end(),
                      [](const Ref<Text>& field) { return WithoutCursor(field->text).empty(); });
}

void TextManager::ClearAllText() {
  for (const auto& field : m_AllTexts) field->text.clear();
  if (current_) current_->text = kCursor;
}

void SelectTextInput::Ativar() {
  const Ref<Text> field = Owner().Get<Text>();
  m_TextManager->SetText(field);
  // Stripping first keeps a second press on the same field from doubling the cursor.
  field->text = WithoutCursor(field->text) + kCursor;
  m_secondaryText->text = WithoutCursor(m_secondaryText->text);
}

}  // namespace tarovin
