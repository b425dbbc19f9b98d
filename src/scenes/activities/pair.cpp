/*
 * Builds boards on which tiles of two rows are matched in pairs, with one builder for each kind of
 * content. A builder first makes a PairBoard, which lays out two tiles per pair, each with an
 * empty picture and an empty text. It then gives each tile a selector, which brings the pair marks
 * with it, and connects the pictures and texts to the components that fill them. AddTable sets up
 * that filling for all builders but BuildTextPicture, which hands its cells straight to a filler
 * of its own. The check button comes last.
 */
#include "core/shuffle.h"
#include "scenes/activities/families.h"
#include "scenes/activities/pair_board.h"
#include "scenes/kit/answer_runtime.h"
#include "templates/choice/pair/content_fillers.h"
#include "templates/choice/pair/holders.h"
#include "templates/choice/pair/hooks.h"
#include "templates/choice/pair/silhouettes.h"
#include "templates/choice/pair/table_fillers.h"
#include "templates/choice/pair/text_sprite_pairs.h"

namespace tarovin {
namespace {

using namespace Game::ChoosePair;
using Look = PairBoard::Look;

/// The way of a mission to the tiles: content filler, holder, table filler and table.
template <class Content, class Element, class Filler, class Table>
Table& AddTable(const PairBoard& board, const char* holderName = "Element") {
  board.scene.Add(holderName).Add<Element>();
  board.scene.Add("ContentJson").Add<Content>();
  board.scene.Add("FillContent").Add<Filler>();
  board.scene.Add("Reset").Add<RestartBehaviour>();

  // The table sits on the object that holds the tiles and takes their picture objects in board
  // order. With 4 pairs, entries 0 to 3 are the upper row and 4 to 7 the lower one. Texts are
  // added in the same pass, so a picture and its text share an index.
  Table& table = board.answers.Add<Table>();
  for (const auto& cell : board.cells) {
    table.m_gameObject.emplace_back(cell.picture.Owner());
    // Decided at compile time, so a table type without m_TextContent can still be used here.
    if constexpr (std::is_base_of_v<AnswerTableWithTexts, Table>) {
      table.m_TextContent.emplace_back(cell.text);
    }
  }
  return table;
}

/// Pictures in the upper row that are shadows keep their names to themselves.
template <class Table>
Table& AddPictureTable(const PairBoard& board, bool upperRowSpeaks) {
  for (int i = 0; i < Count(board.cells); ++i) {
    auto& tile = board.AddSelector<SelectSprite>(board.cells[i]);
    tile.m_SpriteRender = board.cells[i].picture;
    // The cells hold the upper row first, so an index below the pair count is an upper tile. With
    // 4 pairs and a silent upper row, tiles 0 to 3 stay quiet and 4 to 7 play their sound.
    tile.playSound = upperRowSpeaks || i >= board.pairs;
  }
  return AddTable<FillAnswerSprites, ElementSprites, FillSprite, Table>(board, "ElementSprite");
}

void AddNamedTiles(const PairBoard& board) {
  for (const auto& cell : board.cells) {
    auto& tile = board.AddSelector<SelectSpriteWithString>(cell);
    tile.m_object = cell.picture.Owner();
    tile.m_TextRef = cell.text;
  }
}

void AddTextWithText(const PairBoard& board) {
  AddNamedTiles(board);
  AddTable<FillAnswerStringWithString, ElementsStringWithString, FillStringWithString,
           AnswerTableStringWithString>(board);
}

/// Puts a white picture, for the table to tint, on every tile.
void AddShapes(const PairBoard& board, const std::string& path) {
  for (const auto& cell : board.cells) {
    cell.picture.sprite = LoadSprite(path);
    // The picture is 28 smaller than its tile both ways, so a tile 250 high gets a picture 222
    // high and keeps a margin.
    cell.picture.Owner().size = cell.tile.object.size - Vec2{28, 28};
  }
}

void AddCheck(const PairBoard& board) {
  board.scene.Add("Manager").Add<ChoosePairManager>();
  board.AddCheckButton<CheckContentBehaviour>().feedback = board.frame.feedback;
}

void BuildColor(SceneBuilder& scene, const ActivityEntry& activity) {
  // The constructor throws unless there are 1 to 6 pairs, so the code after it can count on two
  // full rows.
  const PairBoard board(scene, activity);
  AddShapes(board, "Shapes/" + activity.options.String("shape", "balloon"));
  for (const auto& cell : board.cells) {
    board.AddSelector<SelectColor>(cell).m_SpriteRender = cell.picture;
  }
  AddTable<FillAnswerString, ElementString, FillColor, AnswerTableColor>(board);
  board.AddCheckButton<CheckContentColetivo>().feedback = board.frame.feedback;
}

void BuildText(SceneBuilder& scene, const ActivityEntry& activity) {
  const PairBoard board(scene, activity);
  for (const auto& cell : board.cells) board.AddSelector<SelectString>(cell).m_TextRef = cell.text;
  AddTable<FillAnswerString, ElementString, FillString, AnswerTableString>(board);
  AddCheck(board);
}

void BuildColorWithName(SceneBuilder& scene, const ActivityEntry& activity) {
  const PairBoard board(scene, activity);
  AddShapes(board, "Props/Pairs/brush-stroke");
  AddNamedTiles(board);
  // Colored markers would be taken for answers here.
  for (const auto& tile : board.answers.GetAll<SpeakingTile>()) {
    // AddSelector has already filled this list with the pair colors, so the loop must come after
    // AddNamedTiles. One ink entry for each pair keeps the list long enough for every pair.
    tile->colors.assign(board.pairs, theme::kInk);
  }
  AddTable<FillAnswerColorWithString, ElementColorWithString, FillColorWithString,
           AnswerTableColorWithString>(board);
  AddCheck(board);
}

void BuildPictureWithText(SceneBuilder& scene, const ActivityEntry& activity) {
  const PairBoard board(scene, activity);
  AddNamedTiles(board);
  AddTable<FillAnswerSpriteWithString, ElementSpriteWithString, FillSpriteWithString,
           AnswerTableSpriteWithString>(board)
      .m_RefSpriteRender = board.reference;
  AddCheck(board);
}

void BuildPicture(SceneBuilder& scene, const ActivityEntry& activity) {
  const PairBoard board(scene, activity);
  // The reference is a square-fit measure taken from the lower row: its width is the shorter side
  // of a lower tile less 34, so at most 216 for tiles of the default height of 250.
  AddPictureTable<AnswerTableSprite>(board, true).m_RefSpriteRender = board.reference;
  AddCheck(board);
}

void BuildShadow(SceneBuilder& scene, const ActivityEntry& activity) {
  const PairBoard board(scene, activity);
  AddPictureTable<AnswerTableSpriteShadow>(board, false).transformRef = board.reference;
  board.answers.Add<ChangeColorToShadow>();
  AddCheck(board);
}

void BuildSilhouette(SceneBuilder& scene, const ActivityEntry& activity) {
  // Only the upper row is dark; the lower one keeps the default light look.
  const PairBoard board(scene, activity, Look::Dark);
  AddPictureTable<SilhouetteAnswersSpriteTableFiller>(board, false).transformRef = board.reference;
  board.answers.Add<WhiteColorChanger>();
  AddCheck(board);
}

void BuildTextWithText(SceneBuilder& scene, const ActivityEntry& activity) {
  const PairBoard board(scene, activity);
  AddTextWithText(board);
  AddCheck(board);
}

void BuildWithBanners(SceneBuilder& scene, const ActivityEntry& activity) {
  const PairBoard board(scene, activity);
  AddTextWithText(board);
  // This board answers through the runtime and the activity manager, so it skips AddCheck and its
  // button is not handed the frame's feedback.
  kit::AnswerRuntime(scene, board.frame);
  scene.Add("Manager").Add<CPActivityManager>();
  board.AddCheckButton<VerdictButton>();
}

/// The filler writes each name under its own picture, so the name tiles trade places at each deal.
class NameMixingFiller : public TextSpritePairContentFiller {
 public:
  void FillContent() override {
    TextSpritePairContentFiller::FillContent();
    // A text is a child of its tile. Moving the tile rather than the text takes the press area and
    // the pair marks along.
    const auto tile = [this](int i) { return textComponents[i]->Owner().Parent(); };
    // All places are noted before any tile moves, so none is lost or used twice. With 4 pictures
    // and 8 texts these are the places of tiles 4 to 7. A later deal starts from the mixed
    // positions, which are still the same set.
    std::vector<Vec2> places;
    for (int i = Count(renderers); i < Count(textComponents); ++i) {
      places.push_back(tile(i)->position);
    }
    // The loop ends when the places run out, so it relies on TakeRandom removing the place it
    // returns.
    for (int i = Count(renderers); !places.empty(); ++i) tile(i)->position = TakeRandom(places);
  }
};

void BuildTextPicture(SceneBuilder& scene, const ActivityEntry& activity) {
  const PairBoard board(scene, activity, Look::Light, Look::Sign);
  auto& filler = scene.Add("FillContent").Add<NameMixingFiller>();
  filler.resizeTransform = board.reference;
  for (const auto& cell : board.cells) {
    // Only the upper row's pictures are listed, while the texts of both rows are. NameMixingFiller
    // depends on this: it takes the number of renderers as the index of the first name tile.
    if (Count(filler.renderers) < board.pairs) filler.renderers.emplace_back(cell.picture);
    filler.textComponents.emplace_back(cell.text);

    auto& tile = board.AddSelector<TextSpritePairSelector>(cell);
    tile.renderer = cell.picture;
    tile.textComponent = cell.text;
  }
  scene.Add("Reset").Add<TextSpritePairRestarter>();
  board.AddCheckButton<TextSpritePairContentVerifier>().feedback = board.frame.feedback;
}

}  // namespace

// The builders are local to this source file, so a new one can be reached from outside only once
// it is registered here.
void RegisterPairTemplates() {
  RegisterTemplate("pair/color", BuildColor);
  RegisterTemplate("pair/text", BuildText);
  RegisterTemplate("pair/color-with-name", BuildColorWithName);
  RegisterTemplate("pair/picture-with-text", BuildPictureWithText);
  RegisterTemplate("pair/picture", BuildPicture);
  RegisterTemplate("pair/shadow", BuildShadow);
  RegisterTemplate("pair/silhouette", BuildSilhouette);
  RegisterTemplate("pair/text-with-text", BuildTextWithText);
  RegisterTemplate("pair/banners", BuildWithBanners);
  RegisterTemplate("pair/text-picture", BuildTextPicture);
}

}  // namespace tarovin
