/*
 * Assembles a card-pairing game whose cards lie in the world, apart from the countdown dial.
 * BuildMemory puts the game's components on one manager object and hands the same `FatherCard` to
 * the builder, the filler and the starter. Cards and peek buttons are passed on as recipes,
 * functions that dress an empty object, so they hold copies of the palette and sizes they need.
 * The two templates differ in the pairing option alone.
 */
#include <algorithm>

#include "engine/camera.h"
#include "engine/effects.h"
#include "framework/activity/mission.h"
#include "scenes/activities/families.h"
#include "scenes/kit/controls.h"
#include "templates/other/memory/board.h"
#include "templates/other/memory/card.h"
#include "templates/other/memory/game.h"
#include "templates/other/memory/peeks.h"
#include "widgets/shown_while.h"

namespace tarovin {
namespace {

/// The scale at which an object of the world is laid out in reference pixels.
constexpr Vec2 kInPixels = Vec2{1, 1} / kReferencePixelsPerUnit;
constexpr float kCardGap = 28;
/// The paper that shows around a card's picture.
constexpr float kCardRim = 18;

// Follows the card's first child, so the face has to be added before any ring.
Object& AddRing(Object& card, const std::string& name, const kit::Tile& paper, Color color) {
  Object& ring = card.Add(name, card.Child(0).position, paper.object.size + Vec2{12, 12});
  kit::Ring(ring, paper.face.radius + 6, 14, color);
  return ring;
}

void AddSparkle(Object& card, const kit::Tile& paper) {
  Object& sparkle = AddRing(card, "Particles", paper, theme::kAccent);
  sparkle.depth = 2;
  sparkle.SetActive(false);
  kit::Picture(sparkle, "Ui/star", paper.object.size / 2 - Vec2{18, 18}, {84, 84});
  Particles& stars = sparkle.Add<Particles>();
  stars.colors = {theme::kAccent, kWhite};
  stars.count = 12;
  stars.size = 56;
  stars.speed = 620;
  stars.lifetime = 0.4f;
  // The object starts inactive, so switching it on is what sets off the stars.
  stars.playOnEnable = true;
}

void BuildCard(Object& card, float side, const theme::Palette& palette) {
  const float picture = side - 2 * kCardRim;
  card.scale = kInPixels;
  // The card's origin is the upper left corner of its picture: with a side of 300, the picture is
  // 264 and its center is at (132, -132).
  Object& face = kit::Picture(card, "", {picture / 2, -picture / 2}, {picture, picture}).Owner();
  face.name = "CardRender";
  face.depth = 1;
  const auto paper = kit::MakeTile(face, "Paper", {}, {side, side}, palette);
  paper.object.depth = -1;
  AddSparkle(card, paper);
  Object& glow = AddRing(card, "Glow", paper, palette.deep);
  glow.opacity = 0;

  // Centered on the face, as the card's own origin is at a corner, and as large as the paper, so
  // the rim counts too.
  card.Add<Collider>().rect = Rect::Around(face.position, paper.object.size);
  Animator& animator = card.Add<Animator>();
  const Ref<MGCardsBehaviour> behavior = card.Add<MGCardsBehaviour>();
  // The face narrows to nothing in 0.16 seconds, TurnCard runs while there is no width to see, and
  // the face widens again. The paper turns along as a child of the face.
  animator.On("turn", Animation()
                          .Scale(face, {0, 1.06f}, 0.16f)
                          .Then()
                          .Call([behavior] { behavior->TurnCard(); })
                          .Scale(face, 1, 0.16f));
  animator.OnFlag("overcard", Animation().Fade(glow, 1, 0.1f), Animation().Fade(glow, 0, 0), 1);
}

/// The largest square cards that fit the board.
void AddCards(MGBuilder& builder, int count, const theme::Palette& palette) {
  builder.row = count > 10 ? 3 : 2;
  // Rounds up so that every card has a cell: 12 cards make 3 rows of 4, while 14 make 3 rows of 5
  // with one cell left over.
  builder.column = (count + builder.row - 1) / builder.row;
  builder.AddSettings(count);
  const float side = std::min(kit::kBoard.width / static_cast<float>(builder.column),
                              kit::kBoard.height / static_cast<float>(builder.row)) -
                     kCardGap;
  builder.refCard = {"Card", [=](Object& card) { BuildCard(card, side, palette); }};
  // The space between two pictures rather than two papers, 28 + 2 * 18 = 64 pixels, in units of
  // the world.
  builder.offSetRow = builder.offSetColumn = (kCardGap + 2 * kCardRim) / kReferencePixelsPerUnit;
}

void AddCountdown(SceneBuilder& scene, const theme::Palette& palette) {
  Object& dial = scene.Add("Dial", {-828, 150}, {210, 210});
  kit::KeyFace(dial, palette, 105).borderWidth = 10;
  const Ref<Text> count =
      kit::Label(dial, "NumericCanvas", {}, dial.size, {.size = 150, .color = kWhite});
  // The whole dial goes out of sight while its count is empty.
  dial.Add<ShownWhile>([count] { return !count->text.empty(); });
}

/// The peeks stand in a tray of their own, clear of the backdrop, in which each one spent leaves
/// its place empty. It reaches down towards the foot of the screen, and holds what fits there.
void AddHelpButtons(SceneBuilder& scene, const theme::Palette& palette) {
  constexpr float kTop = 230;
  constexpr float kPitch = 150;
  constexpr float kMargin = 22;
  constexpr float kTrayTop = kTop + kPitch / 2 + kMargin;
  // The most places whose tray, margins included, does not pass the foot. With a height of 1080 it
  // is (327 + 540 - 44) / 150, cut to 5.
  constexpr int kMostPeeks =
      static_cast<int>((kTrayTop + kReferenceSize.y / 2 - 2 * kMargin) / kPitch);

  const int peeks = std::clamp(CurrentMission().GetFlag(), 0, kMostPeeks);
  if (peeks > 0) {
    const float height = static_cast<float>(peeks) * kPitch + 2 * kMargin;
    Object& tray =
        kit::Tray(scene.Stage(), "PeekTray", {kit::kConfirmPlace.x, kTrayTop - height / 2},
                  {kPitch + 2 * kMargin, height});
    for (int i = 0; i < peeks; ++i) {
      // The first place comes out at `kTop` on the stage, where "Helps" stands, and each next one
      // 150 lower.
      const float y = height / 2 - kMargin - kPitch * (static_cast<float>(i) + 0.5f);
      kit::Ring(tray.Add("Place", {0, y}, {132, 132}), 66, 6,
                Lerp(palette.soft, palette.main, 0.3f));
    }
  }

  Object& first = scene.Add("Helps", {kit::kConfirmPlace.x, kTop});
  const Ref<MGShowCardsManager> helps = first.Add<MGShowCardsManager>();
  helps->refObjectCreate = first;
  helps->mostButtons = kMostPeeks;
  helps->objectShowCard = {"PeekButton", [palette](Object& button) {
                             button.scale = kInPixels;
                             button.size = {150, 150};
                             button.Add<Box>(kClear);  // the room that it takes in the stack
                             kit::RoundKey(button, "Key", "eye", {}, 132, palette);
                             button.Add<Collider>();
                             button.Add<MGShowCardsBehaviour>();
                           }};
  first.Add<Animator>().OnShow(Animation().Call([helps] { helps->ShowCards(); }));
}

template <MGEnumOption kPairing>
void BuildMemory(SceneBuilder& scene, const ActivityEntry& activity) {
  // The frame leaves out its finalization, since the manager below gets a component of its own for
  // it.
  const auto frame = kit::ActivityFrame(scene, activity, /*finalization=*/false);
  Object& cards = scene.AddToWorld("FatherCard");

  Object& manager = scene.Add(kMemoryGameManager);
  auto& builder = manager.Add<MGBuilder>();
  builder.fatherCard = cards;
  // Two cards for each pair to be found: 6 hits make 12 cards.
  AddCards(builder, 2 * activity.necessaryHits, frame.palette);
  manager.Add<MGContentFiller>().fatherCard = cards;
  manager.Add<MGStarter>().fatherCard = cards;
  manager.Add<MGCardsManager>();
  manager.Add<MGCheckContent>();
  manager.Add<ManagerFinalizationQuadrel>();
  scene.Add("ActivityManager").Add<MGActivityManager>().memoryOption = kPairing;

  AddCountdown(scene, frame.palette);
  AddHelpButtons(scene, frame.palette);
}

}  // namespace

void RegisterMemoryTemplates() {
  RegisterTemplate("memory/twins", BuildMemory<MGEnumOption::simple>);
  RegisterTemplate("memory/partners", BuildMemory<MGEnumOption::compound>);
}

}  // namespace tarovin
