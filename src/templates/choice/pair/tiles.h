#pragma once

#include "core/roles/template_roles.h"
#include "engine/image.h"
#include "engine/text.h"
#include "framework/audio/speech.h"
#include "templates/choice/pair/pairs_manager.h"
#include "widgets/speaks_on_press.h"

namespace tarovin::Game::ChoosePair {

/// The number of a tile's pair: the text on its own object.
class SelectText : public Component, public IString {
 public:
  std::string GetString() const override { return Owner().Get<Text>()->text; }
  void SetString(const std::string& text) override { Owner().Get<Text>()->text = text; }
};

/// A tile that gives its key to "Pair" when it is tapped, once until it is reset, and shows which
/// pair it went into. A variant says what its key is and how it sounds.
class PairTile : public Component, public IEventMouseDown, public IReset {
 public:
  /// The marker, and the pair's number, which plays `IString`. Both are hidden until the tap.
  Ref<Object> selectionSprite;
  Ref<Object> selectionText;

  void EventMouseDown() override;
  void Reset() override;

 protected:
  void OnCreate() override;

  virtual bool IsReady() const { return true; }
  /// Sounds the tap that puts the tile into that pair, counted from 0.
  virtual void Announce(int pair) = 0;
  virtual std::string Key() const = 0;

 private:
  Ref<IPair> pairs_;
  Ref<IGetInteger> completedPairs_;
  bool isClicked_ = false;
};

/// Clicks, and is compared by its color.
class SelectColor : public PairTile {
 public:
  Ref<Image> m_SpriteRender;

 protected:
  void Announce(int pair) override;
  std::string Key() const override;
};

/// A tile that speaks, and whose marker takes its pair's color.
class SpeakingTile : public PairTile, public SpeaksOnPress {
 public:
  /// One for each pair.
  std::vector<Color> colors;

 protected:
  bool IsReady() const override { return CanSpeak(); }
  void Announce(int pair) override;
  /// Nothing keeps the tile silent; an empty text makes it click.
  virtual std::optional<std::string> Spoken() const = 0;
};

/// Says the name of its slot, and is compared by its picture.
class SelectSprite : public SpeakingTile {
 public:
  Ref<Image> m_SpriteRender;
  bool playSound = true;

 protected:
  std::optional<std::string> Spoken() const override;
  std::string Key() const override { return m_SpriteRender->sprite.name; }
};

/// Says its text, and is compared by it.
class SelectString : public SpeakingTile {
 public:
  Ref<Text> m_TextRef;

 protected:
  std::optional<std::string> Spoken() const override { return m_TextRef->text; }
  std::string Key() const override { return m_TextRef->text; }
};

/// Says its text, and is compared by the name of its slot.
class SelectSpriteWithString : public SelectString {
 public:
  Ref<Object> m_object;

 protected:
  std::string Key() const override { return m_object->name; }
};

}  // namespace tarovin::Game::ChoosePair
