/*
 * Builds the scenes in which word cards stand below a song sheet with one blank in each line.
 * Lyrics makes a builder that lays out the frame, the sheet, the cards, the filler and the confirm
 * key in that order; the two templates differ just in the tile look and in how a card shows that
 * it is chosen. AddSheet gathers the blanks in QuestionOutMusic and Lyrics gathers the card texts
 * in AnswersOutMusic, both in the order in which they are laid out.
 */
#include "engine/controls.h"
#include "framework/activity/mission.h"
#include "scenes/activities/families.h"
#include "scenes/kit/movable_tiles.h"
#include "templates/choice/btn_down.h"
#include "templates/other/lyrics/song.h"
#include "templates/other/lyrics/word_cards.h"

namespace tarovin {
namespace {

// Counts the lines, the cards and the card columns alike. Four lines of 124 take 496 of the
// sheet's 540, so a fifth would not fit.
constexpr int kLines = 4;
constexpr Vec2 kLineSize{1280, 124};
constexpr Vec2 kBlankSize{340, kLineSize.y};
constexpr Vec2 kCardSize{326, 170};
constexpr float kLyricsSize = 60;

/// Cards and blanks keep their word on their own object.
Text& AddWord(Object& object, Color color) {
  return kit::WriteOn(object, {.size = kLyricsSize, .color = color, .font = Font::Reading});
}

/// Writes one line of the song from left to right, and centers it.
class LineWriter {
 public:
  LineWriter(Object& line, const kit::Palette& palette) : line_(line), palette_(palette) {}

  void Words(const std::string& words) {
    // A blank at either end of the line leaves one side empty; an empty piece would still cost a
    // gap and push the line off center.
    if (words.empty()) return;
    const float width = Platform().painter.TextWidth(Font::Reading, words) * kLyricsSize;
    AddWord(Next("Words", {width + 4, kLineSize.y}), theme::kInk).text = words;
  }

  Object& Blank() {
    Object& place = Next("Place", kBlankSize);
    kit::MakeTile(place, "Hollow", {}, kBlankSize - Vec2{0, 18}, palette_, kit::Tile::Look::Slot);
    Object& blank = place.Add("Blank", {}, kBlankSize);
    AddWord(blank, palette_.deep);
    blank.Add<Button>().onClick.Add(blank.Add<QuestionContentOutMusic>(),
                                    &QuestionContentOutMusic::ApplyContent);
    return blank;
  }

  void Hint(const Sprite& picture) { Next("Hint", {112, 112}).Add<Image>(picture); }

 private:
  // Pieces are placed by their centers. After words 200 wide and a blank of 340, the centers are
  // at 100 and 384, `width_` is 568 and the line moves to x = -277.
  Object& Next(const std::string& name, Vec2 size) {
    constexpr float kSpace = 14;
    Object& piece = line_.Add(name, {width_ + size.x / 2, 0}, size);
    width_ += size.x + kSpace;
    // Leaves out the gap after the last piece. It is set anew for each piece, so the line is
    // centered wherever the writing stops.
    line_.position.x = -(width_ - kSpace) / 2;
    return piece;
  }

  Object& line_;
  const kit::Palette& palette_;
  float width_ = 0;
};

/// The song sheet. Each line has one blank, and ends in the picture of the missing word.
void AddSheet(const kit::Frame& frame, const ActivityEntry& activity) {
  Object& sheet = kit::Panel(frame.board, "Questions", {0, 102}, {1400, 540}, frame.palette);
  kit::Picture(sheet, "Props/song-sheet", {}, sheet.size);
  auto& blanks = sheet.Add<QuestionOutMusic>().m_ObjectQuestion;

  const auto& hints = CurrentMission().GetRespostasSprs();
  for (const Vec2 at : kit::Grid(kLines, 1, kLineSize, {})) {
    // The count of blanks so far is the line's index, so each pass has to add just one.
    const int index = Count(blanks);
    const auto [opening, ending] =
        kit::AroundBlank(activity.Text(fmt::format("line{}", index + 1)));

    LineWriter line(sheet.Add("Line", at), frame.palette);
    // Next leaves its own gap beside the blank, so spaces kept there would widen it.
    line.Words(Trim(opening));
    blanks.emplace_back(line.Blank());
    line.Words(Trim(ending));
    if (index < Count(hints)) line.Hint(hints[index]);
  }
}

Object& AddCover(Object& card, const kit::Palette& palette) {
  // It reaches over the highlight, which stays on while the word is in a blank.
  Object& cover =
      kit::MakeTile(card, "Cover", {}, card.size + Vec2{18, 18}, palette, kit::Tile::Look::Slot)
          .object;
  kit::Icon(cover, "note", {}, 90, palette.main);
  cover.SetActive(false);
  return cover;
}

WordCard& HighlightedCard(const kit::Tile& tile) {
  AddWord(tile.object, theme::kInk);
  Object& highlight = tile.object.Add("Highlight", {}, tile.object.size + Vec2{16, 16});
  kit::Ring(highlight, tile.face.radius + 8, 16, theme::kBrand.deep);
  highlight.SetActive(false);

  auto& card = tile.object.Add<AnswerContentOutMusic>();
  card.m_Select = highlight;
  return card;
}

WordCard& ColoredCard(const kit::Tile& tile) {
  auto& card = tile.object.Add<AnswerContentOutMusicWithColor>();
  // Set first, since the word takes its starting color from here.
  card.m_initial = kWhite;
  card.m_selected = theme::kAccent;
  AddWord(tile.object, card.m_initial);
  return card;
}

/// The caption of the recited song holds two lines, as the document breaks them, with room for
/// both.
void ReciteInTwoLines(SceneBuilder& scene) {
  // The caption must be on the stage by now, with its text as the first child.
  Object& caption = *scene.Stage().FindChild("FieldTextTTS");
  caption.position.y = -468;
  caption.size.y = 124;
  Object& words = caption.Child(0);
  words.size = {1380, 112};
  words.Get<Text>()->lineSpacing = 0.92f;
}

/// A song with a word missing from each line, and cards of the kind that `makeCard` makes.
TemplateBuilder Lyrics(kit::Tile::Look look, WordCard& (*makeCard)(const kit::Tile&)) {
  return [=](SceneBuilder& scene, const ActivityEntry& activity) {
    const auto frame = kit::ActivityFrame(scene, activity);
    scene.Add("Selections").Add<SelectionContentMusic>();
    AddSheet(frame, activity);

    Object& answers = frame.board.Add("Answers", {0, -266});
    ReciteInTwoLines(scene);
    auto& words = answers.Add<AnswersOutMusic>().m_textMesh;
    for (const auto& tile :
         kit::TileGrid(answers, "Card", kLines, kLines, kCardSize, frame.palette, look, {30, 0})) {
      tile.object.Add<Collider>();
      WordCard& card = makeCard(tile);
      card.m_Over = AddCover(tile.object, frame.palette);
      // Finds the text that `makeCard` wrote on the tile's own object, so it has to come after
      // that call.
      words.push_back(tile.object.Get<Text>());
    }
    scene.Add("Filler").Add<FillContentOutMusic>();

    auto& checker = OnPress<CheckContentOutMusic>(kit::ConfirmFace(scene));
    checker.feedback = frame.feedback;
    checker.musicTime = activity.options.Float("songSeconds", 8);
  };
}

}  // namespace

void RegisterLyricsTemplates() {
  // The look has to suit the words: ink on light tiles, white on dark ones.
  RegisterTemplate("lyrics/highlight", Lyrics(kit::Tile::Look::Light, HighlightedCard));
  RegisterTemplate("lyrics/color", Lyrics(kit::Tile::Look::Dark, ColoredCard));
}

}  // namespace tarovin
