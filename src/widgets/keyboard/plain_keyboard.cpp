/*
 * Edits the word directly, with one length check shared by letters and spaces.
 */
#include "widgets/keyboard/plain_keyboard.h"

#include "widgets/keyboard/typed_text.h"

namespace tarovin {
namespace {

constexpr int kLongestWord = 25;

void Append(Text& word, const std::string& character) {
  // At 24 characters one more fits; at 25 nothing is added.
  if (TypedText::Length(word.text) < kLongestWord) word.text += character;
}

}  // namespace

void InputTecladoLetras::Type() {
  SayName();
  // A full word still uses up the waiting accent.
  Append(*palavra, VerificaAcento().value_or(Character()));
}

void InputTecladoEspaco::Act() {
  MusicPlayer()->TocarFX(SonsFX::Clique);
  Append(*palavra, " ");
}

void InputTecladoLimpar::Act() {
  MusicPlayer()->TocarFX(SonsFX::Clique);
  palavra->text = TypedText::WithoutLast(palavra->text);
}

}  // namespace tarovin
