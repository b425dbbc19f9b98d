#pragma once

#include "engine/text.h"
#include "widgets/keyboard/accents.h"
#include "widgets/keyboard/enter_key.h"

// The keys of the plain keyboard. They write one word, `palavra`, of at most 25 characters.
namespace tarovin {

/// Says its letter even when there is no room for it.
class InputTecladoLetras : public CharacterKey {
 public:
  Ref<Text> palavra;

 protected:
  void Type() override;
};

class InputTecladoEspaco : public KeyboardKey {
 public:
  Ref<Text> palavra;

 protected:
  void Act() override;
};

/// Backspace.
class InputTecladoLimpar : public KeyboardKey {
 public:
  Ref<Text> palavra;

 protected:
  void Act() override;
};

class InputTecladoEnter : public EnterKey {
 public:
  Ref<Text> palavra;

 protected:
  bool IsWritten() const override { return !palavra->text.empty(); }
  void ClearAnswer() override { palavra->text.clear(); }
};

}  // namespace tarovin
