#pragma once

#include <string>
#include <vector>

#include "templates/choice/pools.h"

// Callers draw the next item of a pool and put it on a board.
namespace tarovin {

/// One call: play is paused, the next item is shown and counted as a hit, the bar of "HitsCounter"
/// grows, and play goes on. Once the pool is empty, an end object takes the board's place.
class DrawCaller : public Component, public ICallObject {
 public:
  /// The object that carries the pool.
  Ref<Object> m_IElement;

  Routine GetOptions(std::string option) final;

 protected:
  /// False when nothing is left to show.
  virtual bool ShowNext() = 0;
  virtual void ShowEnd() = 0;
  /// A caller that does not score takes no pause and counts no hit: it only moves the bar.
  virtual bool Scores() const { return true; }

  template <class PoolRole>
  auto Draw() const {
    return m_IElement->Get<PoolRole>()->GetElement();
  }
};

/// A caller with one board.
class BoardCaller : public DrawCaller {
 public:
  Ref<Object> m_board;
  /// The end object.
  Ref<Object> m_sprite;

 protected:
  void ShowEnd() override;
};

/// Draws "text/3", and shows child 3 of the board with that text.
class StringGameObjectCaller : public BoardCaller {
 protected:
  bool ShowNext() override;
};

namespace Game::Bingo {

/// Paints the board and its leaves. The board stays hidden until the first call.
class CallObjectColor : public BoardCaller {
 public:
  /// What is seen until then.
  Ref<Object> m_interrogation;
  std::vector<Ref<Object>> m_leaves;

 protected:
  void OnStart() override { m_board->SetActive(false); }
  bool ShowNext() override;
  virtual void ShowBoard();
};

/// The same, with a background that comes and goes with the board.
class CallObjectColorSplash : public CallObjectColor {
 public:
  Ref<Object> m_backBoard;

 protected:
  void ShowBoard() override;
  void ShowEnd() override;
};

/// Shows a color's name.
class CallObjectColorString : public BoardCaller {
 protected:
  bool ShowNext() override;
};

class CallObjectString : public BoardCaller {
 protected:
  bool ShowNext() override;
};

/// Draws a number, and has the board show that many things.
class CallObjectStringWithComponents : public BoardCaller {
 protected:
  bool ShowNext() override;
  void ShowEnd() override;
};

/// The base of the callers that hand a picture to their board.
class SpriteCaller : public BoardCaller {
 protected:
  bool ShowNext() final;
  virtual void ShowBoard() {}
};

class CallObjectSprite : public SpriteCaller {
 public:
  /// What is seen until the first call, if anything.
  Ref<Object> m_interrogation;

 protected:
  void ShowBoard() override;
};

/// A presenter, `m_Woman`, takes the place of a sign and shows the pictures.
class CallObjectSprite91 : public SpriteCaller {
 public:
  Ref<Object> m_Sinal;
  Ref<Object> m_Woman;

 protected:
  void ShowBoard() override;
  void ShowEnd() override;
};

class CallObjectSprite110 : public SpriteCaller {
 protected:
  bool Scores() const override { return false; }
};

/// Shows the hidden pictures of a scene in random order. It draws nothing from its pool, but lists
/// them there as drawn, for the table.
class CallObjectSpriteScene : public DrawCaller {
 public:
  std::vector<Ref<Object>> sprtObject;
  Ref<Object> baseImage;
  Ref<Object> m_sprite;

 protected:
  bool ShowNext() override;
  void ShowEnd() override;
};

/// Shows a picture on an `ISprite` and its name on an `IText`.
class CallObjectSpriteString : public DrawCaller {
 public:
  Ref<Object> m_Image;
  Ref<Object> m_Text;
  Ref<Object> m_FinalScreen;

 protected:
  bool ShowNext() override;
  void ShowEnd() override;
};

}  // namespace Game::Bingo
}  // namespace tarovin
