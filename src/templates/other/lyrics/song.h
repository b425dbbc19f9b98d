#pragma once

#include <string>
#include <vector>

#include "core/roles/list_roles.h"
#include "framework/activity/judge.h"
#include "framework/audio/speech.h"

// The blanks of a song, and how its one mission is dealt and judged.
namespace tarovin {

/// A blank, with a `Text` on its object. Bind a press on it to `ApplyContent`.
class QuestionContentOutMusic : public Component, public IString, public IReset {
 public:
  /// The card whose word it holds, and that word.
  Ref<Object> m_ObjectCollection;
  std::string m_Content;

  /// Gives back the word that it holds, and takes that of the picked card.
  void ApplyContent();
  /// Gives back its word and drops the pick.
  void Reset() override;

  std::string GetString() const override { return m_Content; }
  void SetString(const std::string& text) override;

 private:
  void GiveBack();
};

/// On "Questions": the blanks in the order of the song, and the word that each one expects.
class QuestionOutMusic : public Component,
                         public IStringList,
                         public IReset,
                         public IGetGameObjectList {
 public:
  std::vector<Ref<Object>> m_ObjectQuestion;
  std::vector<std::string> m_textString;

  void SetStringList(const std::vector<std::string>& list) override;
  std::vector<std::string> GetStringList() const override { return m_textString; }
  std::vector<Ref<Object>> Get() const override { return m_ObjectQuestion; }
  void Reset() override;
};

/// Deals the mission's answers, in order to "Questions" and shuffled to "Answers", once.
class FillContentOutMusic : public Component, public IFillContent {
 public:
  void FillContent() override;

 protected:
  void OnStart() override { FillContent(); }
};

/// The confirm button. When every blank is right it recites the song, which is the mission's
/// question, and ends the activity. A wrong try empties the blanks and is not counted as a miss.
class CheckContentOutMusic : public Judge, public IEventMouseDown {
 public:
  /// How long the song takes to recite, in seconds.
  float musicTime = 0;

  void EventMouseDown() override;

 protected:
  void OnCreate() override;

 private:
  Routine Check();
  Routine CallMusic();

  std::string music_;
  DelayedTTS tts_;
};

}  // namespace tarovin
