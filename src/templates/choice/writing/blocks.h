#pragma once

#include <string>
#include <vector>

#include "core/roles/template_roles.h"
#include "engine/image.h"
#include "widgets/keyboard/text_manager.h"

// Writing in blocks: each mission names one of the scene's blocks, a group of answer fields, and
// brings the pictures of the characters beside it.
namespace tarovin {

/// On a block: its answer fields, in order.
struct BlocoManager : Component {
  std::vector<Ref<Text>> m_Texts;

  const std::vector<Ref<Text>>& Get() const { return m_Texts; }
};

/// Shows one block at a time and hands its fields to the cursor keyboard.
class QuestionEscrita : public Component, public ISetString {
 public:
  /// All hidden to begin with.
  std::vector<Ref<Object>> m_blocos;
  Ref<TextManager> m_Manager;
  /// Each shows the current mission's answer picture of the same index.
  std::vector<Ref<Image>> m_Personagens;

  /// Takes a block's index. A text that is no number leaves the block on the screen as it is, and
  /// is a `Fault` while there is none.
  void SetString(const std::string& text) override;

 private:
  Ref<Object> shown_;
};

/// Has the current mission's block shown, before its first wait: the Enter key relies on that.
class CallObjectEscritaRef : public Component, public ICallObject {
 public:
  /// The object that plays `ISetString`.
  Ref<Object> m_IQuestion;

  Routine GetOptions(std::string option) override;
};

}  // namespace tarovin
