#include <cmath>

#include "scenes/activities/families.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/movable_tiles.h"
#include "templates/choice/bingo/ends.h"
#include "templates/other/story/card_row.h"
#include "templates/other/story/telling.h"
#include "widgets/shown_while.h"

namespace tarovin {
namespace {

using namespace StoryTellingGame;
using Side = AnswerScrollManager::Side;

constexpr float kCardPitch = kCardSpacing * kPixelsPerUnit;
/// The row is shown a little smaller than it is built, to leave room for its two buttons.
constexpr float kRowScale = 0.85f;
constexpr float kRowY = -254;

/// An open book with two slots a page, each under the words that begin its part of the story.
void AddBook(const kit::Frame& frame, const ActivityEntry& activity) {
  Object& book = kit::Picture(frame.board, "Props/storybook", {0, 130}, {1400, 484}).Owner();
  Object& reference = kit::Reference(book, {216, 216});
  int step = 0;
  for (const float x : {-490.0f, -186.0f, 186.0f, 490.0f}) {
    // A longer beginning takes two lines.
    Text& words = kit::Label(book, "Step", {x, 158}, {300, 100},
                             {.size = 48, .color = frame.palette.deep, .font = Font::Reading});
    words.text = activity.Text(fmt::format("step{}", ++step));
    words.lineSpacing = 0.85f;
    Object& slot =
        kit::MakeTile(book, "Slot", {x, -30}, {268, 268}, frame.palette, kit::Tile::Look::Slot)
            .object;
    slot.Add("Picture").Add<Image>();
    slot.Add<Collider>();
    slot.Add<QuestionSelectionManager>().resizerReference = reference;
  }
}

/// A card that is in the book is dark: a pale veil over it and a tick say that it is used, and
/// not a black shape to guess at.
void AddUsedLook(Object& card) {
  const Ref<Image> picture = card.Get<Image>();
  const auto used = [picture] { return picture->color == kBlack; };
  Object& veil = card.Add("Used", {}, {242, 242});
  veil.depth = 1;
  veil.Add<Box>(kWhite.WithAlpha(0.72f), 24);
  veil.Add<ShownWhile>(used);
  kit::MedalWhile(card, {78, -78}, 96, used);
}

Object& AddCardRow(const kit::Frame& frame, int cards) {
  constexpr Vec2 kPictureSize{200, 200};
  Object& window = frame.board.Add("Answers", {0, kRowY}, {kCardsInView * kCardPitch, 280});
  window.scale = {kRowScale, kRowScale};
  window.clips = true;

  Object& row = window.Add("Row");
  row.Add<AnswerContentManager>().resizerReference = kit::Reference(window, kPictureSize);
  for (int i = 0; i < cards; ++i) {
    const int fromMiddle = i - kCardsInView / 2;
    Object& card = row.Add("Card", {static_cast<float>(fromMiddle) * kCardPitch, 0}, kPictureSize);
    card.Add<Image>();
    card.Add<AnswerSelectionManager>();
    // The card itself is its picture, so its face is a child that is drawn beneath it.
    card.depth = 1;
    kit::MakeTile(card, "Face", {}, {242, 242}, frame.palette).object.depth = -1;
    AddUsedLook(card);
  }
  return row;
}

void AddScrollButton(const kit::Frame& frame, Object& row, Side side) {
  constexpr float kButtonX = 630;
  constexpr float kSize = 132;
  const bool left = side == Side::Left;
  Object& button = left ? kit::RoundKey(frame.board, "LeftButton", "back", {-kButtonX, kRowY},
                                        kSize, frame.palette)
                        : kit::RoundKey(frame.board, "RightButton", "forward", {kButtonX, kRowY},
                                        kSize, frame.palette);
  button.Add<Collider>();

  auto& scroll = button.Add<AnswerScrollManager>();
  scroll.buttonSide = side;
  scroll.answers = row;
  const int stepsToEnd = left ? 0 : std::max(row.ChildCount() - kCardsInView, 0);
  scroll.xLimiter = std::nearbyint(static_cast<float>(-stepsToEnd) * kCardSpacing);
}

/// A picture book to fill from a row of cards.
void BuildStory(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  scene.Add("SelectionManager").Add<StoryTellingSelectionManager>();
  AddBook(frame, activity);
  Object& row = AddCardRow(frame, activity.options.Int("cards", 10));
  AddScrollButton(frame, row, Side::Left);
  AddScrollButton(frame, row, Side::Right);
  scene.Add("Filler").Add<StoryTellingContentFiller>();

  Object& button = kit::ConfirmFace(scene);
  button.Add<Game::Bingo::CallFinalization>();
  auto& confirm = button.Add<StoryTellingConfirmBehaviour>();
  confirm.feedback = frame.feedback;
  button.Add<Button>().onClick.Add(confirm, [&confirm] { confirm.GetOption(confirm.Owner()); });
}

}  // namespace

void RegisterStoryTemplates() { RegisterTemplate("story/book", BuildStory); }

}  // namespace tarovin
