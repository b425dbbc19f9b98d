#pragma once

#include "engine/text.h"
#include "templates/selection.h"
#include "widgets/speaks_on_press.h"

// The places between which the pupil moves words, numbers or colors: one press picks a place, and
// a second one exchanges its content with another's. They share the record on "SelectionManager".
namespace tarovin {

/// The rules of picking and exchanging. A variant says what it holds and how a pick looks.
class SwapPlace : public Component {
 public:
  /// Unmarks whatever is picked and empties the record.
  static void ClearPick();

  virtual bool IsEmpty() const = 0;

 protected:
  enum class Move { None, Picked, Exchanged };

  /// A press on an answer: it exchanges with a picked place of the board, or else is picked itself.
  Move PressAsAnswer();
  /// A press on a place of the board: it exchanges with a picked answer, or else is picked itself,
  /// or ends the pick of the board.
  Move PressAsQuestion();
  /// Exchanges contents with the picked place and ends the pick. The record still names that place.
  void ExchangeWithPick();
  static SelectedType PickedType();

  /// Writes what it holds into the record.
  virtual void Offer(Object& record) const = 0;
  /// Takes what the record holds, and gives `picked` what it held itself.
  virtual void Trade(Object& record, Object& picked) = 0;
  virtual void ShowPicked(bool picked) = 0;

 private:
  void Pick(SelectedType type);
  static void EndPick();
};

/// A place that holds the `Text` of its own object: white, and gray while it is picked.
class WordPlace : public SwapPlace, public SpeaksOnPress {
 public:
  bool IsEmpty() const override { return Word().text.empty(); }
  Text& Word() const { return *Owner().Get<Text>(); }

 protected:
  /// Says a word that was picked and clicks for an exchange. Gives `move` back.
  Move Announce(Move move);

  void Offer(Object& record) const override;
  void Trade(Object& record, Object& picked) override;
  void ShowPicked(bool picked) override { Word().color = picked ? kGray : kWhite; }
};

}  // namespace tarovin
