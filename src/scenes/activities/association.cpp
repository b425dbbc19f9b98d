#include "scenes/activities/families.h"
#include "scenes/kit/movable_tiles.h"
#include "templates/other/association/board.h"
#include "templates/other/association/play.h"

namespace tarovin {
namespace {

using namespace AssociationGames;

constexpr Vec2 kSheetPlace{0, 96};
constexpr Vec2 kSheetSize{1400, 560};
/// The ruled part of the sheet, and where a sentence starts and how far it may run on a line.
constexpr float kLinesHeight = 496;
constexpr float kSentenceStart = -456;
constexpr float kSentenceWidth = 990;
constexpr Vec2 kBlankSize{230, 92};

/// The words before or after a blank, which grow to the right.
Text& AddWords(Object& row, const std::string& words) {
  Text& text = kit::Label(row, "Words", {}, {}, {.font = Font::Reading, .align = Align::Left});
  text.text = words;
  return text;
}

/// A hidden line of the sheet: a picture, and `sentence` with a blank in place of its "_".
void AddSentence(Object& rows, const std::string& sentence, const Sprite& picture,
                 const theme::Palette& palette) {
  const auto [opening, ending] = kit::AroundBlank(sentence);

  Object& row = rows.Add("Row");
  row.SetActive(false);
  Text& before = AddWords(row, opening);
  Object& blank = kit::WordTile(row, "Blank", {}, kBlankSize, palette, 48);
  Text& after = AddWords(row, ending);
  blank.Add<QuestionSelectionManager>();
  kit::MedalWhenLocked(blank, kBlankSize / 2 - Vec2{8, 8}, 52);

  constexpr float kGap = 6;
  const float fit = (kSentenceWidth - kBlankSize.x) / before.WidthOf(opening + ending);
  before.fontSize = after.fontSize = std::min(before.fontSize * fit, 58.0f);
  before.Owner().position.x = kSentenceStart;
  blank.position.x = kSentenceStart + before.WidthOf(opening) + kGap + kBlankSize.x / 2;
  after.Owner().position.x = blank.position.x + kBlankSize.x / 2 + kGap;

  kit::Picture(row, picture.path, {-536, 0}, {104, 104});
  kit::ListenButton(row, opening + "..." + ending, {610, 0}, palette);
}

/// Sentences that appear on a sheet one by one, and a bank with the word that each one lacks.
void BuildFillTheBlank(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  kit::Picture(frame.board, "Props/Sheets/" + activity.options.String("sheet", "notebook"),
               kSheetPlace, kSheetSize);

  Object& rows = frame.board.Add("Questions", kSheetPlace);
  auto& questions = rows.Add<QuestionContentManager>();
  const int lines = activity.necessaryHits;
  questions.places = kit::Grid(lines, 1, {0, kLinesHeight / static_cast<float>(lines)}, {});
  for (const Sprite& picture : activity.options.Pictures()) {
    AddSentence(rows, activity.Text(fmt::format("row{}", rows.ChildCount())), picture,
                frame.palette);
  }

  Object& bank = frame.board.Add("Answers", {0, -282});
  bank.Add<AnswerContentManager>();
  const int words = activity.options.Int("words", rows.ChildCount());
  for (const auto& word : kit::WordBank(bank, words, kSheetSize.x, /*gap=*/16, frame.palette, 48)) {
    word->Add<AnswerSelectionManager>().perguntas = questions.Get();
  }

  scene.Add("SelectionManager").Add<AssociationSelectionManager>();
  scene.Add("Filler").Add<AssociationContentFiller>();
  scene.Add("CheckContent").Add<AssociationContentVerifier>().feedback = frame.feedback;
}

}  // namespace

void RegisterAssociationTemplates() {
  RegisterTemplate("association/fill-the-blank", BuildFillTheBlank);
}

}  // namespace tarovin
