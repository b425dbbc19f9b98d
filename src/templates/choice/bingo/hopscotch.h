#pragma once

#include "templates/choice/bingo/boards.h"
#include "templates/choice/bingo/card_fillers.h"
#include "templates/choice/bingo/marks.h"
#include "templates/choice/pools.h"

// The hopscotch bingo, whose squares keep their authored order on both screens.
namespace tarovin {

/// As many answers as the mission's question says.
class ElementsStringHopscotch : public Pool<IElementsString> {
 protected:
  std::vector<std::string> Build(Missao& mission) override { return CountedAnswers(mission); }
};

/// Also writes them on the caller's board. Build it before that board, which shuffles its squares.
class ElementsStringHopscotchTeacher : public ElementsStringHopscotch {
 public:
  Ref<Game::Bingo::BoardGameObject::BoardStringObjects> objects;

 protected:
  std::vector<std::string> Build(Missao& mission) override;
};

/// Writes element i in cell i.
struct FillStringHopscotch : CardFiller {
  void FillContent() override;
};

/// Turns `m_Text`, or else the text of its child 0, from white to yellow.
class BtnCartoucheHopscotch : public CardMark {
 public:
  Ref<Text> m_Text;
  /// Shown on a marked square, if there is one, so that the mark is more than a color.
  Ref<Object> marker;

 protected:
  void ShowMarked(bool marked) override;
};

}  // namespace tarovin
