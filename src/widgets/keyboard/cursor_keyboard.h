#pragma once

#include "widgets/keyboard/accents.h"
#include "widgets/keyboard/enter_key.h"
#include "widgets/keyboard/text_manager.h"

// The keys of the cursor keyboard. They write at most 105 characters before the cursor that ends
// the current text of `palavra`.
namespace tarovin {

/// Says its letter only when it writes it without an accent.
class InputTecladoLetrasRef : public CharacterKey {
 public:
  Ref<TextManager> palavra;

 protected:
  void Type() override;
};

class InputTecladoEspacoRef : public KeyboardKey {
 public:
  Ref<TextManager> palavra;

 protected:
  void Act() override;
};

/// Backspace.
class InputTecladoLimparRef : public KeyboardKey {
 public:
  Ref<TextManager> palavra;

 protected:
  void Act() override;
};

/// Wants an answer in every field. Without a `callObject` the answers stay as they are.
class InputTecladoEnterRef : public EnterKey {
 public:
  Ref<TextManager> palavra;

 protected:
  void OnPress() override;
  bool IsWritten() const override { return palavra->isNull(); }
  bool ClearsAnswer() const override { return static_cast<bool>(callObject); }
  void ClearAnswer() override { palavra->ClearAllText(); }
};

}  // namespace tarovin
