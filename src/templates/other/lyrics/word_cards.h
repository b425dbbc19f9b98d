#pragma once

#include <string>
#include <vector>

#include "core/roles/list_roles.h"
#include "core/roles/template_roles.h"
#include "engine/text.h"
#include "widgets/speaks_on_press.h"

// The cards that offer the missing words of a song.
namespace tarovin {

/// On "Selections": the picked card.
class SelectionContentMusic : public Component,
                              public IPickUp<Ref<Object>>,
                              public IReset,
                              public IClear {
 public:
  Ref<Object> m_Selector;

  /// Resets the card that was picked before.
  void SetPickUp(Ref<Object> card) override;
  Ref<Object> GetPickUp() const override { return m_Selector; }
  /// Both forget the pick. `Reset` also resets its card.
  void Reset() override { SetPickUp(nullptr); }
  void Clear() override { m_Selector = nullptr; }
};

/// A card, with a `Text` and a collider on its object. It is free, picked, or covered while a blank
/// holds its word. A variant says when it takes presses and how a pick looks.
class WordCard : public Component, public IReset, public IClear, public SpeaksOnPress {
 public:
  Ref<Object> m_Over;

  /// Frees it.
  void Reset() override;
  /// Covers it.
  void Clear() override { m_Over->SetActive(true); }

 protected:
  void OnPress() final;
  virtual bool HearsPresses() const = 0;
  virtual void ShowPicked(bool picked) = 0;

  bool IsPicked() const { return picked_; }
  bool IsCovered() const { return m_Over->IsActiveSelf(); }
  Text& Word() const { return *Owner().Get<Text>(); }

 private:
  bool picked_ = false;
};

/// Shows a highlight while it is picked. It can be picked whatever the state of the game.
class AnswerContentOutMusic : public WordCard {
 public:
  Ref<Object> m_Select;

  bool isSelected() const { return IsPicked(); }

 protected:
  bool HearsPresses() const override { return !IsCovered(); }
  void ShowPicked(bool picked) override { m_Select->SetActive(picked); }
};

/// Changes the color of its word while it is picked. It says its word even from under the cover.
class AnswerContentOutMusicWithColor : public WordCard {
 public:
  Color m_initial;
  Color m_selected;

  bool IsSelected() const { return IsPicked(); }

 protected:
  bool HearsPresses() const override;
  void ShowPicked(bool picked) override { Word().color = picked ? m_selected : m_initial; }
};

/// On "Answers": writes the words onto the cards.
class AnswersOutMusic : public Component, public IStringList {
 public:
  std::vector<Ref<Text>> m_textMesh;
  std::vector<std::string> m_textString;

  /// Throws a `Fault` unless there is one word for each card.
  void SetStringList(const std::vector<std::string>& list) override;
  std::vector<std::string> GetStringList() const override { return m_textString; }
};

}  // namespace tarovin
