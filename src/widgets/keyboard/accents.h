#pragma once

#include <optional>
#include <string>

#include "framework/audio/speech.h"
#include "widgets/keyboard/key.h"
#include "widgets/speaks_on_press.h"

// An accented capital takes two presses: the accent, and then the letter.
namespace tarovin {

/// The accent that waits for its letter, if any. All the keys of a keyboard share one.
struct ControlaAcento : Component {
  std::string acento;
};

/// The base of the letter and accent keys. Such a key stands for the text of its child "Letra", is
/// spoken by the name of its object, and ignores presses until it can speak.
class CharacterKey : public KeyboardKey, public SpeaksOnPress {
 public:
  /// The object that carries the `ControlaAcento`.
  Ref<Object> acento;

 protected:
  virtual void Type() = 0;

  const std::string& Character() const;
  void SayName() { Say(Owner().name); }
  /// Uses the waiting accent up, and gives this key's letter with it if there is such a letter.
  std::optional<std::string> VerificaAcento() const;

 private:
  void Act() final {
    if (CanSpeak()) Type();
  }
};

/// Makes its mark, "´", "~" or "^", the waiting accent.
class InputTecladoAcentos : public CharacterKey {
 protected:
  void Type() override;
};

/// It writes nothing itself, so it serves the cursor keyboard as it is.
using InputTecladoAcentosRef = InputTecladoAcentos;

}  // namespace tarovin
