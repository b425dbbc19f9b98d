#include "widgets/keyboard/cursor_keyboard.h"

#include "core/director.h"
#include "widgets/keyboard/typed_text.h"

namespace tarovin {
namespace {

using namespace TypedText;

constexpr int kLongestAnswer = 105;

/// False when the text has no cursor to write before, or no room.
bool Insert(std::string& text, const std::string& character) {
  if (text.empty() || Length(text) > kLongestAnswer) return false;
  text = WithoutLast(text) + character + kCursor;
  return true;
}

}  // namespace

void InputTecladoLetrasRef::Type() {
  std::string& text = palavra->GetText()->text;
  const auto accented = VerificaAcento();
  if (!accented) {
    if (Insert(text, Character())) SayName();
  } else if (text.empty()) {
    text = *accented;
  } else {
    Insert(text, *accented);
  }
}

void InputTecladoEspacoRef::Act() { Insert(palavra->GetText()->text, " "); }

void InputTecladoLimparRef::Act() {
  std::string& text = palavra->GetText()->text;
  if (Length(text) >= 2) text = WithoutLast(WithoutLast(text)) + kCursor;
}

void InputTecladoEnterRef::OnPress() {
  // The one key that does not even darken while the game is paused.
  if (Director().IsPlaying()) EnterKey::OnPress();
}

}  // namespace tarovin
