/*
 * Builds two activities in which each of four pictures is given its match: a word card for the
 * label under it, or a picture card for the hollow under it. Both builders create the question
 * side first, then the answers, the filler and the confirm button with its verifier. In the
 * picture variant the questions, the cards and the filler are all handed the same selection
 * object, and the cards and the filler also share the record of the last click, so these two must
 * exist before the rest is connected.
 */
#include "scenes/activities/families.h"
#include "scenes/kit/movable_tiles.h"
#include "templates/choice/btn_down.h"
#include "templates/other/association/board.h"
#include "templates/other/pairing/pictures_play.h"
#include "templates/other/pairing/texts.h"

namespace tarovin {
namespace {

constexpr int kPairs = 4;

/// Pictures on a display with an empty label under each, and word cards for the labels.
void BuildWithTexts(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  kit::Picture(frame.board, "Props/Displays/" + activity.options.String("display", "shelf"),
               {0, 106}, {1400, 540});

  Object& display = frame.board.Add("Questions");
  auto& questions = display.Add<PairAssociationQuestionManager>();
  questions.colorArray = {kWhite};
  constexpr Vec2 kLabelSize{300, 124};
  // Only the column's x is taken from the grid; the heights are fixed, with the picture above its
  // label. Both lists grow once per column, so a picture and its label have the same index.
  for (const Vec2 at : kit::Grid(kPairs, kPairs, kLabelSize, {30, 0})) {
    questions.currentQuestion.emplace_back(kit::Picture(display, "", {at.x, 156}, {256, 256}));
    Object& label = kit::WordTile(display, "Label", {at.x, -72}, kLabelSize, frame.palette, 58);
    label.Add<PairAssociationQuestionSelectionManager>();
    questions.currentAnswer.push_back(label.Get<Text>());
  }

  Object& cards = frame.board.Add("Answers", {0, -278});
  cards.Add<AssociationGames::AnswerContentManager>();
  // Only the number of word cards can be set. The pictures and labels stay at four.
  const int count = activity.options.Int("words", kPairs);
  for (const auto& word : kit::WordBank(cards, count, 1316, /*gap=*/24, frame.palette, 58)) {
    word->Add<PairAssociationAnswerSelectionManager>();
  }

  scene.Add("SelectionManager").Add<AssociationGames::AssociationSelectionManager>();
  scene.Add("Filler").Add<PairAssociationContentFiller>();
  OnPress<PairAssociationContentVerifier>(kit::ConfirmFace(scene)).feedback = frame.feedback;
}

constexpr Vec2 kPictureSize{240, 240};
constexpr Vec2 kCardSize{290, 290};
/// One reference sizes all eight pictures, so the cards are made smaller by scaling their parent.
constexpr float kCardScale = 0.69f;

/// A column with a question picture over a hollow. An answer lands on the picture's origin, which
/// therefore lies in the hollow.
Image& AddQuestion(Object& slot, const theme::Palette& palette) {
  constexpr Vec2 kHollowPlace{0, -122};
  constexpr float kRise = 236;
  Image& picture = kit::Picture(slot, "", kHollowPlace, kPictureSize);
  Object& question = picture.Owner();
  // The pivot is a fraction of the picture's size. Lowering it by 236 / 240, about 0.98, lifts the
  // drawn picture by 236 and leaves the origin at -122. From a centered pivot, its middle comes to
  // 114 and it spans -6 to 234, inside a slot 490 high.
  question.pivot.y -= kRise / kPictureSize.y;
  // The collider is measured from the picture's origin, so the slot's area is moved back by the
  // hollow's offset. A press anywhere in the column then counts, on the picture or on the hollow.
  question.Add<Collider>().rect = slot.LocalRect().Moved(-kHollowPlace);

  // The hollow has the size at which a card is seen: 290 * 0.69 is about 200. Sharing the constant
  // keeps the two equal if the scale changes.
  const auto hollow = kit::MakeTile(slot, "Hollow", kHollowPlace, kCardSize * kCardScale, palette,
                                    kit::Tile::Look::Slot);
  kit::Icon(hollow.object, "question", {}, 100, palette.main);
  return picture;
}

/// An answer picture on a card, which is marked while it waits to be placed.
Image& AddAnswer(Object& answers, const theme::Palette& palette) {
  Image& picture = kit::Picture(answers, "", {}, kPictureSize);
  Object& answer = picture.Owner();
  const auto tile = kit::TileUnder(answer, {}, kCardSize, palette);
  // The whole card takes presses, 290 wide, and not just the 240 of the picture on it.
  answer.Add<Collider>().rect = tile.object.LocalRect();
  kit::MarkWhile(tile, [state = Ref<PairManagerPair>(answer.Add<PairManagerPair>())] {
    return state->IsSelect() && !state->IsUper();
  });
  return picture;
}

/// Four pictures, and four cards of which each belongs under one of them.
void BuildWithPictures(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  Object& holders = scene.Add("Selection");
  auto& selection = holders.Add<ManagerSelection>();
  auto& last = holders.Add<LastCliked>();

  Object& slots = frame.board.Add("Questions", {0, 124});
  auto& questions = slots.Add<SpriteQuestion>();
  for (const auto& slot : kit::TileGrid(slots, "Slot", kPairs, kPairs, {320, 490}, frame.palette)) {
    Image& picture = AddQuestion(slot.object, frame.palette);
    picture.Owner().Add<PairAssociationImageQuestionSelection>().selection = selection;
    questions.Sprites.emplace_back(picture);
  }

  Object& cards = kit::Tray(frame.board, "Tray", {0, -262}, {1100, 232}).Add("Answers", {0, 4});
  // Four cards of 290 with gaps of 90 are 1430 wide. Scaled they take about 987 by 200, which fits
  // the tray of 1100 by 232.
  cards.scale *= kCardScale;
  auto& answers = cards.Add<SpriteAnswes>();
  auto& filler = scene.Add("Filler").Add<PairAssociationContentFillerImage>();
  filler.colorArray = {kWhite};
  filler.resizerReference = kit::Reference(holders, kPictureSize);
  filler.selection = selection;
  filler.last = last;
  // The cards are all created at their parent's origin, and these are the places for them. They
  // are in the units of the unscaled cards, since the parent's scale shrinks the distances too.
  filler.position = kit::Grid(kPairs, kPairs, kCardSize, {90, 0});

  auto& verifier = OnPress<PairAssociationContentVerifierImage>(kit::ConfirmFace(scene));
  verifier.feedback = frame.feedback;
  verifier.restorePosition = filler;
  for (int i = 0; i < kPairs; ++i) {
    Image& picture = AddAnswer(cards, frame.palette);
    auto& press = picture.Owner().Add<PairAssociationImageAnswerSelection>();
    press.selection = selection;
    press.last = last;
    answers.Sprites.emplace_back(picture);
    // The verifier lists the card objects in the order in which the answers list their pictures,
    // so an index means the same card in both.
    verifier.answer.emplace_back(picture.Owner());
  }
}

}  // namespace

void RegisterPairingTemplates() {
  RegisterTemplate("pairing/texts", BuildWithTexts);
  RegisterTemplate("pairing/pictures", BuildWithPictures);
}

}  // namespace tarovin
