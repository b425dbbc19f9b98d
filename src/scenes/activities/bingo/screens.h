#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/activities/families.h"
#include "templates/choice/bingo/cards.h"

// The two screens of every bingo. Their builders add the pool first: what follows reads it.
namespace tarovin::bingo {

/// What the two have in common.
class Screen {
 public:
  SceneBuilder& scene;
  const kit::Frame frame;
  const kit::Palette& palette;
  const Options& options;
  /// How many items there are to call.
  const int count;
  Object& pool;

 protected:
  Screen(SceneBuilder& builder, const ActivityEntry& activity);
};

/// What the class looks at: the activity's "setting" with the buttons to call and to finish.
class CallerScreen : public Screen {
 public:
  /// Covers `kit::kBoard`, over the setting.
  Object& stage;
  /// Hidden until everything has been called.
  Object& end;

  CallerScreen(SceneBuilder& builder, const ActivityEntry& activity);

  /// The caller that the call button runs, tied to the pool.
  template <class Caller>
  Caller& AddCaller() {
    Caller& caller = caller_.Add<Caller>();
    caller.m_IElement = pool;
    return caller;
  }

  /// The same for a caller with one board, tied to that and to the end object too.
  template <class Caller>
  Caller& AddCaller(Object& board) {
    Caller& caller = AddCaller<Caller>();
    caller.m_board = board;
    caller.m_sprite = end;
    return caller;
  }

  /// A popup with a slot for each item, which `fill` furnishes, and the button that opens it.
  template <class Caller, class Table>
  void AddTable(const std::function<void(Table&, const kit::Tile&)>& fill) {
    const TablePopup popup = AddTablePopup();
    Caller& caller = popup.caller.Add<Caller>();
    caller.m_IElement = pool;
    caller.m_table = popup.root;
    Table& table = popup.root.Add<Table>();
    for (const kit::Tile& slot : popup.slots) fill(table, slot);
  }

 private:
  struct TablePopup {
    Object& root;
    Object& caller;
    std::vector<kit::Tile> slots;
  };

  TablePopup AddTablePopup();
  /// Puts the finish at the top of the column, and the column's panel behind all its buttons.
  void StandFinishAt(Vec2 place);

  Object& caller_;
  Object& actions_;
  Ref<Object> finish_;
};

/// What a pupil holds: a card, the counter of its marks and the button that hands it in.
class CardScreen : public Screen {
 public:
  /// The room below the card's heading.
  Object& card;

  CardScreen(SceneBuilder& builder, const ActivityEntry& activity);

  /// One tile an item, in two rows. An odd number of items leaves one for the joker.
  std::vector<kit::Tile> Tiles() const;
  /// The same tiles, each with a button that marks it. What a cell shows goes into its tile.
  std::vector<kit::Tile> MarkableTiles() const;

  /// Markable cells: of one picture, of one text, or of a picture over a caption. The pictures
  /// start out as `shape`.
  void AddPictureCells(const std::string& shape = "") const;
  void AddTextCells(float fontSize) const;
  void AddCaptionedCells(const std::string& shape = "") const;

  template <class Filler>
  void AddFiller() const {
    Filler& filler = scene.Add("FillContent").Add<Filler>();
    filler.m_Elementos = pool;
    filler.m_Cartouche = card;
    filler.m_Joker = joker_;
  }

 private:
  Object& joker_;
};

/// One word across the stage, in white with the option "chalk". It starts as a question mark.
Object& AddWordBoard(CallerScreen& screen);

/// A hidden ring with a tick, around a cell of that size.
Object& AddMark(Object& parent, Vec2 size);

/// The ball with a question mark that stands for what has not been called yet.
Image& AddUnknown(Object& parent, Vec2 at, float size);
/// Sets `text` at the size of the other texts of `group`, such as the cells of a card.
void SameSizeAs(Object& group, Text& text);
/// The same ball in a slot of the table, while `empty` holds: every table shows its empty slots
/// alike.
void AddUnknownWhile(const kit::Tile& slot, std::function<bool()> empty);

/// Hides `object`, and makes it spring up when it is shown. A `spotlight` then moves to `place`, to
/// tell the latest call from the earlier ones.
void HideUntilCalled(Object& object, Ref<Object> spotlight = {}, Vec2 place = {});
/// A hidden, golden glow to put behind such objects.
Object& AddSpotlight(Object& parent, Vec2 size, float radius);

/// Registers "bingo/`variant`". The name of the scene says which of the two screens it is.
void Register(const std::string& variant, void (*caller)(CallerScreen&), void (*card)(CardScreen&));

void RegisterColorVariants();
void RegisterPictureVariants();
void RegisterSongVariants();
void RegisterTextVariants();

}  // namespace tarovin::bingo
