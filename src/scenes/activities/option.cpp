/*
 * Puts together the variants of a scene in which one option is chosen to answer a question. A
 * variant is a function that takes an OptionLayout and adds a board for the question, a table of
 * option tiles and, last, the rules: a holder, a filler and a checker. Board, table and selectors
 * refer to the same pictures and texts, which are mostly left empty here. Register wraps each
 * function in a template builder, which makes a new layout for each scene.
 */
#include "engine/services.h"
#include "scenes/activities/families.h"
#include "scenes/activities/option_layout.h"
#include "templates/choice/option/boards.h"
#include "templates/choice/option/checkers.h"
#include "templates/choice/option/fillers.h"
#include "templates/choice/option/mixed_tables.h"
#include "templates/choice/option/picture_pool.h"
#include "templates/choice/option/tables.h"
#include "widgets/answer_displays.h"
#include "widgets/name_label.h"
#include "widgets/unit_color.h"

namespace tarovin {
namespace {

using namespace Game::ChooseOptions;
using Look = kit::Tile::Look;

/// A board that shows `picture` and keeps the expected answer out of sight.
void AskWithPicture(const OptionLayout& layout, Image& picture) {
  auto& board = layout.question.Add<BoardSpriteWithStringRender>();
  board.m_Image = picture;
  board.QuestionName = layout.question.Add("Expected");
}

/// A board that shows `picture`, with the pool that its options are dealt from.
void AskFromPool(const OptionLayout& layout, Image& picture) {
  layout.question.Add<BoardSpriteRender>().m_Image = picture;
  layout.scene.Add("ElementsSprite").Add<ElementsSprite>();
}

/// A board that shows `shown` and expects `expected`, with the pool of its texts.
void AskFromPool(const OptionLayout& layout, Text& shown, Text& expected) {
  // Both may be the same text, as in SameText, where the code on show is also the expected answer.
  layout.question.Add<BoardStringRender>().m_render = shown;
  layout.question.Add<BoardTextRenderer>().m_render = expected;
  layout.scene.Add("Elements").Add<ElementLetterString>();
}

// Words.

void WordToPicture(const OptionLayout& layout) {
  layout.question.Add<BoardStringWithSpriteRender>().m_Text = layout.WordSign(200);
  layout.NamedPictureTable(kRowOfOptions, OptionCaption::None);
  layout.Rules<FillStringWithSprite, CheckContentSpriteWithString>();
}

void PictureToText(const OptionLayout& layout) {
  AskWithPicture(layout, layout.PictureOnStand("frame"));
  layout.TextTable(kSquareOfOptions, 200);
  layout.Rules<FillSpriteWithString, CheckContentSpriteWithString>();
}

void WordToWord(const OptionLayout& layout) {
  // An inactive object holds the expected word: the text is there for the board to refer to, but
  // is not drawn.
  Text& expected = layout.question.Add("Expected").Add<Text>();
  expected.Owner().SetActive(false);
  AskFromPool(layout, layout.WordSign(216), expected);
  layout.TextTable({{0, -160}, {640, 180}, 4, 2}, 100);
  layout.Rules<FillLetterString, CheckContentText>();
}

void SameText(const OptionLayout& layout) {
  Object& safe = layout.Prop("safe", {0, 212}, {1200, 320});
  Text& code = kit::Label(safe, "Code", {}, {600, 190},
                          {.size = 150, .color = theme::kAccent, .font = Font::Reading});
  AskFromPool(layout, code, code);
  // Two rows of three take 3 * 436 + 2 * 36 = 1380 across and end 26 above the center, just under
  // the safe's lower edge at 52.
  layout.TextTable({{0, -168}, {436, 176}, 6, 3, {36, 36}, Look::Dark}, 104);
  layout.Rules<FillString, CheckContentText>();
}

// Pictures.

void Outline(const OptionLayout& layout) {
  Image& shape = layout.PictureOnStand("magnifier");
  shape.Owner().Add<UnitColor>();
  shape.Owner().Add<UnitColorInsects>();
  AskFromPool(layout, shape);
  layout.PictureTable(kSquareOfOptions, OptionCaption::Below, /*graying=*/true);
  // Takes CollectorInsects in place of the usual Collector, along with the graying selectors of
  // the table above. No other variant uses either.
  layout.Rules<FillSprite, CheckContentSprite, CollectorInsects>();
}

void GoesWith(const OptionLayout& layout) {
  AskFromPool(layout, layout.PictureOnStand("meadow"));
  layout.PictureTable(kSquareOfOptions, OptionCaption::Below);
  layout.Rules<FillSprite, CheckContentSpriteByName>();
}

void Sum(const OptionLayout& layout) {
  const kit::Palette& palette = layout.frame.palette;
  Object& sheet = kit::Panel(layout.question, "Sum", {0, 188}, {1372, 360}, palette);
  // Terms and signs have their centers 245 apart: a term ends 150 from its center, and the sign,
  // 120 wide, begins 35 further on.
  const auto term = [&](float x, Look look) {
    return kit::MakeTile(sheet, "Term", {x, 4}, {300, 300}, palette, look);
  };
  const auto given = term(-490, Look::Light);
  Image& group = given.AddPicture();
  layout.CornerNumber(given).Owner().Add<PictureNameLabel>().image = group;
  kit::Icon(sheet, "plus", {-245, 0}, 120, palette.deep);
  kit::Icon(term(0, Look::Slot).object, "question", {}, 170, palette.deep);
  kit::Icon(sheet, "equals", {245, 0}, 120, palette.deep);
  Text& total = term(490, Look::Sign).AddText(190);
  total.Owner().name = "QuestionText";

  // The options carry no number: counting them is the task.
  AskFromPool(layout, group);
  layout.PictureTable({{0, -208}, {308, 308}, 4, 4, {48, 0}}, OptionCaption::None);
  // Rules returns the checker, so the text at the end of the sum can be handed to it.
  layout.Rules<FillSpriteTextIndividual, CheckContentSpriteText>().questionText = total;
}

void PictureOrNone(const OptionLayout& layout) {
  AskWithPicture(layout, layout.PictureOnStand("spotlight"));
  auto& table = layout.answers.Add<FixedSpriteStringTableSetter>();
  for (const auto& tile : layout.Tiles(kSquareOfOptions)) {
    // The list grows by one with each picture, so with four tiles the counts 0, 1 and 2 pass and
    // the fourth tile gets the cross.
    if (Count(table.m_gameObject) < kSquareOfOptions.count - 1) {
      Image& picture = tile.AddPicture(true);
      table.m_gameObject.emplace_back(picture.Owner());
      table.m_TextContentImg.emplace_back(tile.AddCaption());
      // Replaced by each tile in turn; the last one stays, and can stand for the others since the
      // tiles are equal in size.
      table.m_RefSpriteRender = tile.AddReference(true);
      OfferPicture(tile, picture);
    } else {
      kit::Icon(tile.object, "close", {0, 32}, 170, layout.frame.palette.deep);
      OfferText(tile, *table.m_TextContent.emplace_back(tile.AddCaption()));
    }
  }
  layout.Rules<FillSpriteMission, CheckContentSpriteWithString>();
}

void Delivery(const OptionLayout& layout) {
  constexpr Vec2 kStop{0, -226};
  // An offset from the stop, added to leave on the right and subtracted to start on the left.
  constexpr Vec2 kOffScreen{1400, 0};
  Object& van = layout.Prop("van", kStop, {760, 372});
  AskWithPicture(layout, kit::Picture(van, "", {-130, 42}, {224, 224}));
  // A handheld sets no caption below its readable size: there the longest names of jobs need wider
  // tiles, which reach a little past the board's sides.
  const OptionGrid row = Platform().host.IsHandheld()
                             ? OptionGrid{{0, 176}, {344, 356}, 4, 4, {24, 40}}
                             : OptionGrid{{0, 176}, {320, 356}};
  // On a handheld the row is 4 * 344 + 3 * 24 = 1448 wide, elsewhere 4 * 320 + 3 * 36 = 1388.
  layout.NamedPictureTable(row, OptionCaption::Below);

  Animator& driver = van.Add<Animator>();
  driver.On("correctMission", Animation().Then(1).Move(van, kStop + kOffScreen, 1.6f));
  // The first move takes no time: it sets the van at x = -1400, from where it drives in.
  driver.On("callUp", Animation().Move(van, kStop - kOffScreen, 0).Then().Move(van, kStop, 1.4f));
  layout.Rules<FillSpriteMission, CheckContentSpriteWithStringAnimator>().ObjAnimator = driver;
}

void Feelings(const OptionLayout& layout) {
  Object& book = layout.Prop("storybook", {0, 162}, {1200, 420});
  Object& page = book.Add("Page", {296, 20}, {560, 370});
  Text& story =
      kit::Label(page, "Story", {-16, -4}, {470, 300}, {.size = 64, .font = Font::Reading});
  // The story follows the name of the question's object, so it is not written here.
  story.Owner().Add<NameLabel>().named = layout.question;
  kit::ReadAloud(page, story, layout.frame.palette);

  AskFromPool(layout, kit::Picture(book, "", {-280, 16}, {290, 290}));
  layout.PictureTable({{0, -218}, {260, 284}, 5, 5, {24, 0}}, OptionCaption::Below);

  // The verdict says the name of the box's first child: here the feeling that was chosen.
  Object& box = *layout.question.Parent();
  Object& chosen = box.Add("Chosen");
  // Setting the same parent again moves the question behind "Chosen", which was added after it and
  // has to be the first child.
  layout.question.SetParent(box);
  layout.scene.Add("Collector").Add<NamingCollector>().named = chosen;
  // Judging rather than Rules, which would add a second "Collector".
  layout.Judging<FillSprite, CheckContentSmile>();
}

// Colors.

void NameToColor(const OptionLayout& layout) {
  // A sign with a color of its own would contradict its word.
  layout.question.Add<BoardStringRender>().m_render = layout.WordSign(236, Look::Light);
  auto& table = layout.answers.Add<TableStringWithColor>();
  for (const auto& tile : layout.Tiles({{0, -144}, {260, 420}, 5, 5, {24, 0}})) {
    Image& painted = kit::Picture(tile.object, "Shapes/balloon", {}, {320, 320});
    table.m_SpriteRenderer.emplace_back(painted);
    OfferPicture(tile, painted);
  }
  layout.Rules<FillStringWithColor, CheckContentSpriteWithString>();
}

void ColorToName(const OptionLayout& layout) {
  auto& board = layout.question.Add<BoardColorWithString>();
  // Goes straight on the stand's window, so the option "caption" has no effect here.
  board.m_Image = kit::Picture(layout.Stand("easel"), "Shapes/splash", {}, {420, 420});
  board.QuestionName = layout.question.Add("Expected");
  layout.TextTable({{370, 6}, {640, 170}, 4, 1, {0, 20}}, 96);
  layout.Rules<FillColorWithString, CheckContentSpriteWithString>();
}

void ColorToPicture(const OptionLayout& layout) {
  Object& label = layout.Stand("paint-can");
  // The stand returns its window, so the can itself is one level up.
  Object& can = *label.Parent();
  auto& board = layout.question.Add<BoardColor>();
  board.m_Images = {kit::Picture(can, "Props/Questions/paint", {}, can.size),
                    kit::Picture(label, "Shapes/splash", {0, -150}, {250, 250})};
  board.QuestionName = layout.question.Add("Expected");

  auto& table = layout.answers.Add<AnswerTableColor>();
  for (const auto& tile : layout.Tiles(kSquareOfOptions)) {
    // Added before the picture, so that it lies beneath, and moved 5 right and 8 down to show at
    // the edge.
    Image& shadow = tile.AddPicture();
    shadow.flatColor = theme::kShadow;
    shadow.Owner().position += Vec2{5, -8};
    Image& picture = tile.AddPicture();
    table.m_BoardRender.emplace_back(shadow);
    table.m_gameObject.emplace_back(picture.Owner());
    table.m_TextContent.emplace_back(tile.AddText(72));
    table.m_RefSpriteRender = tile.AddReference();
    OfferPicture(tile, picture);
  }
  layout.Rules<FillColorMission, CheckContentSpriteWithString>();
}

void Register(const std::string& variant, void (*assemble)(const OptionLayout&)) {
  RegisterTemplate("option/" + variant,
                   [assemble](SceneBuilder& scene, const ActivityEntry& entry) {
                     // The braces make an OptionLayout, frame included, that lasts until
                     // `assemble` returns, so a variant must not keep a reference to it in a
                     // callback.
                     assemble({scene, entry});
                   });
}

}  // namespace

// The functions above are local, so this list is the only way to them; "sum" is registered as
// "option/sum".
void RegisterOptionTemplates() {
  Register("word-to-picture", WordToPicture);
  Register("picture-to-text", PictureToText);
  Register("word-to-word", WordToWord);
  Register("same-text", SameText);
  Register("outline", Outline);
  Register("goes-with", GoesWith);
  Register("sum", Sum);
  Register("picture-or-none", PictureOrNone);
  Register("delivery", Delivery);
  Register("feelings", Feelings);
  Register("name-to-color", NameToColor);
  Register("color-to-name", ColorToName);
  Register("color-to-picture", ColorToPicture);
}

}  // namespace tarovin
