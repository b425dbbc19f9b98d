#pragma once

#include <string>

#include "engine/image.h"
#include "engine/text.h"
#include "templates/choice/option/collector.h"
#include "widgets/speaks_on_press.h"

// The option tiles. Each hears of a press through the click adapter on its object.
namespace tarovin::Game::ChooseOptions {

/// A tile that says its option, makes it the choice of "Collector" and has "CheckContent" judge it.
/// A variant says what is spoken and what is chosen.
class SpeakingOption : public Component, public IEventMouseDown, public SpeaksOnPress {
 public:
  void EventMouseDown() override;
  /// The text that it stands for, which need not be what it says.
  virtual std::string Answer() const { return Spoken(); }

 protected:
  virtual std::string Spoken() const = 0;
  virtual void Choose(Interface::ICollector& collector) = 0;
  virtual Ref<Object> Marker() const = 0;
};

class SpeakingSelector : public SpeakingOption {
 public:
  /// The tile's marker, hidden until it is chosen.
  Ref<Object> m_Selection;

 protected:
  Ref<Object> Marker() const override { return m_Selection; }
};

/// Chooses its picture, and says and chooses the name of the picture's object.
class SelectSprite : public SpeakingSelector {
 public:
  Ref<Image> m_SpriteRender;

  std::string Answer() const override { return m_SpriteRender->Owner().name; }

 protected:
  std::string Spoken() const override { return Answer(); }
  void Choose(Interface::ICollector& collector) override;
};

/// Says the name of its first child instead, and grays its picture. It needs a `CollectorInsects`.
class SelectSpriteInsects : public SelectSprite {
 protected:
  std::string Spoken() const override { return Owner().Child(0).name; }
  void Choose(Interface::ICollector& collector) override;
};

/// Says and chooses its text.
class SelectString : public SpeakingSelector {
 public:
  Ref<Text> m_Render;

 protected:
  std::string Spoken() const override { return m_Render->text; }
  void Choose(Interface::ICollector& collector) override { collector.SetString(Answer()); }
};

/// Chooses the name of its picture's object, and says what that object's `NameContainer` holds.
class SelectStringWithSprite : public SpeakingSelector {
 public:
  Ref<Object> m_Render;

  std::string Answer() const override { return m_Render->name; }

 protected:
  std::string Spoken() const override;
  void Choose(Interface::ICollector& collector) override { collector.SetString(Answer()); }
};

/// Chooses its color with a click, and leaves the check to a confirm button.
class SelectColor : public Component, public IEventMouseDown {
 public:
  Ref<Object> m_Selection;
  Ref<Renderer> m_SpriteRender;

  void EventMouseDown() override;
};

}  // namespace tarovin::Game::ChooseOptions

namespace tarovin {

/// Chooses its color, and says the name of its first child: the shape that `AnswerColorSetter`
/// names after that color.
class AnswerColorSelector : public Game::ChooseOptions::SpeakingOption {
 public:
  Ref<Object> m_Selected;
  Ref<Renderer> m_Renderer;

 protected:
  std::string Spoken() const override { return Owner().Child(0).name; }
  void Choose(Game::ChooseOptions::Interface::ICollector& collector) override {
    collector.SetColor(m_Renderer->color);
  }
  Ref<Object> Marker() const override { return m_Selected; }
};

}  // namespace tarovin
