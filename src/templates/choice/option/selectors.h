#pragma once

#include <string>

#include "framework/audio/speech.h"
#include "templates/choice/option/collector.h"

namespace tarovin::Game::ChooseOptions {

/// An option tile that, when pressed, says its option, makes it the choice of "Collector" and has
/// "CheckContent" judge it. A variant says what is spoken and what is chosen.
class SpeakingSelector : public Component, public IEventMouseDown {
 public:
  /// The tile's marker, hidden until it is chosen.
  Ref<Object> m_Selection;

  void EventMouseDown() override;

 protected:
  virtual std::string Spoken() const = 0;
  virtual void Choose(Interface::ICollector& collector) = 0;

 private:
  DelayedTTS tts_;
};

/// Chooses the name of its picture's object, and says what that object's `NameContainer` holds.
class SelectStringWithSprite : public SpeakingSelector {
 public:
  Ref<Object> m_Render;

 protected:
  std::string Spoken() const override;
  void Choose(Interface::ICollector& collector) override { collector.SetString(m_Render->name); }
};

}  // namespace tarovin::Game::ChooseOptions
