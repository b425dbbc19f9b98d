/*
 * Pairs a waiting accent with the next letter through a table of capitals. The accent lives in a
 * component shared by the keys, where one key stores it and another takes it out.
 */
#include "widgets/keyboard/accents.h"

#include <string_view>

#include "engine/text.h"

namespace tarovin {
namespace {

struct Composition {
  std::string_view accent;
  std::string_view letter;
  const char* composed;
};

constexpr Composition kCompositions[] = {{"´", "A", "Á"}, {"´", "E", "É"}, {"´", "I", "Í"},
                                         {"´", "O", "Ó"}, {"´", "U", "Ú"}, {"~", "A", "Ã"},
                                         {"~", "O", "Õ"}, {"^", "A", "Â"}, {"^", "E", "Ê"},
                                         {"^", "I", "Î"}, {"^", "O", "Ô"}, {"^", "U", "Û"}};

}  // namespace

const std::string& CharacterKey::Character() const {
  return Owner().FindChild("Letra")->Get<Text>()->text;
}

std::optional<std::string> CharacterKey::VerificaAcento() const {
  // Emptied before the search, so an accent is spent even on a letter it cannot join.
  const std::string waiting = std::exchange(acento->Get<ControlaAcento>()->acento, "");
  for (const Composition& entry : kCompositions) {
    if (entry.accent == waiting && entry.letter == Character()) return entry.composed;
  }
  return std::nullopt;
}

void InputTecladoAcentos::Type() {
  SayName();
  // A second accent replaces the one still waiting.
  acento->Get<ControlaAcento>()->acento = Character();
}

}  // namespace tarovin
