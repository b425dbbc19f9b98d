/*
 * Registers the end screen prefabs, one for each area and one for the guides, all built by
 * BuildEndScreen. Showing the screen springs the panel open and throws confetti; the stars, the
 * puzzle bar, the won piece and the exits then wait for named triggers on the Animator. The Add
 * functions put their parts in a hidden state and give the GameFinalizer those it works with. An
 * animation and the starting state of its part belong together, so a change to one usually needs a
 * change to the other.
 */
#include "core/carry_sounds.h"
#include "core/data_holder.h"
#include "core/scene_names.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "framework/activity/end_screen.h"
#include "scenes/kit/celebration.h"
#include "scenes/kit/controls.h"
#include "scenes/screens.h"

namespace tarovin {
namespace {

// Each of the end screen's triggers has a layer of its own, because they overlap.
enum Layer { kOpening, kStars, kBar, kPiece, kMenu };

constexpr float kColumn = 250;  // the middle of what stands beside the host

/// Three stars, and the animation that pops in those that are lit. A run that earned none is
/// cheered with a party in their place.
Animation AddStars(Object& prize, GameFinalizer& finalizer) {
  // Held as Refs because the animation's callback copies them and runs long after this function
  // has returned.
  const Ref<Object> stars = prize.Add("Stars");
  const Ref<Object> party = prize.Add("Party");
  kit::Picture(*party, "Items/balloon-bunch", {-250, 10}, {250, 250}).Owner().rotation = 10;
  kit::Picture(*party, "Items/party-popper", {10, 10}, {290, 290});
  kit::Picture(*party, "Items/balloon-bunch", {260, 10}, {250, 250}).Owner().rotation = -10;
  finalizer.stars = stars;

  prize.opacity = 0;
  Animation pops;
  pops.Call([stars, party] {
    // This is the lit picture in the left slot, which alone decides between stars and party. It is
    // looked up when the animation plays, because at build time no star is lit yet. IsActiveSelf
    // asks about the star itself, whatever the state of its parents.
    const bool earned = stars->Child(0).Child(0).IsActiveSelf();
    stars->SetActive(earned);
    party->SetActive(!earned);
  });
  pops.Fade(prize, 1, 0.2f).Then();
  for (const float side : {-1.0f, 0.0f, 1.0f}) {
    // The middle star is 250 wide and the outer ones 250 * 0.84 = 210.
    const Vec2 size = Vec2{250, 250} * (side == 0 ? 1 : 0.84f);
    Object& slot =
        kit::Picture(*stars, "Ui/star-empty", {side * 240, side == 0 ? 24.0f : -10}, size).Owner();
    slot.rotation = -12 * side;
    Object& lit = kit::Picture(slot, "Ui/star", {}, size).Owner();
    // Every star gets its pop, lit or not. One that is left inactive stays unseen while its scale
    // runs.
    lit.SetActive(false);
    lit.scale = {};
    pops.Scale(lit, 1, 0.35f, Ease::Overshoot).Then(0.05f);
  }
  return pops;
}

/// The bar stays out of sight until there are points to show; then `prize` makes room for it.
void AddPuzzleBar(Object& panel, Object& prize, GameFinalizer& finalizer, Animator& animator,
                  const theme::Palette& palette) {
  Box& filling =
      kit::ProgressBar(panel, "PuzzleBar", {kColumn - 40, -140}, {600, 64}, palette.main);
  filling.fillAmount = 0;
  finalizer.puzzleBarFiller = filling;
  // ProgressBar returns the filling, so its parent is the whole bar. Fading that one takes the
  // track, the filling and the piece along.
  Object& bar = *filling.Owner().Parent();
  bar.opacity = 0;

  Object& piece = kit::Picture(bar, "Ui/puzzle-piece", {330, 6}, {140, 140}).Owner();
  // A child of the bar and not of the piece, so the burst does not grow and turn with it.
  const Ref<Particles> burst = kit::Burst(bar, piece.position);
  // The prize starts at y -16 with scale 1.1, as BuildEndScreen places it, so this lifts it by 100
  // and shrinks it to clear the space above the bar.
  animator.On(
      "initiatePuzzleBar",
      Animation().Move(prize, {kColumn, 84}, 0.3f).Scale(prize, 0.95f, 0.3f).Fade(bar, 1, 0.3f),
      kBar);
  animator.On("wonPiece",
              Animation()
                  .Call([burst] { burst->Play(); })
                  .Scale(piece, 2.2f, 0.45f, Ease::Overshoot)
                  .Turn(piece, 360, 0.6f)
                  .Then(0.8f)
                  .Scale(piece, 1, 0.3f),
              kPiece);
}

// The exits straddle the panel's lower edge, at y -340 for a height of 680. They start inactive
// and at scale zero, which the "initiateMenu" animation undoes.
Object& AddExits(Object& panel, GameFinalizer& finalizer) {
  Object& exits = panel.Add("Exits", {0, -panel.size.y / 2});
  exits.SetActive(false);
  exits.scale = {};
  const auto addExit = [&](const char* name, const char* key, const char* icon, float x,
                           const theme::Palette& palette,
                           void (GameFinalizer::*leave)(Ref<Object>)) {
    Button& button = kit::TextButton(exits, name, key, {x, 0}, {580, 144}, palette, icon);
    // `leave` is copied because it is a parameter of addExit and gone by the time of the click.
    button.onClick.Add(finalizer, [&finalizer, &button, leave] {
      PlayClick(button.Owner());
      (finalizer.*leave)(button.Owner());
    });
  };

  // Decided once, when the screen is built. Without a current area the list button stands alone at
  // x 0; with one, two buttons 580 wide at 310 and -310 leave a gap of 40 between them.
  const bool hasJigsaw = MapDataHolder::Instance()->CurrentArea != nullptr;
  addExit("ListButton", "MoreActivities", "play", hasJigsaw ? 310 : 0, theme::kGo,
          &GameFinalizer::CallFinalization);
  if (hasJigsaw) {
    addExit("JigsawButton", "OpenJigsaw", "puzzle", -310, theme::kBrand,
            &GameFinalizer::CallPuzzle);
  }
  return exits;
}

void BuildEndScreen(Object& root, const std::string& backdrop, const std::string& hostPicture,
                    const theme::Palette& palette) {
  MakeCanvas(root).depth = theme::kEndScreenDepth;
  kit::Picture(root, "Backdrops/" + backdrop, {}, kReferenceSize);
  root.Add<Blocker>();
  auto& animator = root.Add<Animator>();
  auto& finalizer = root.Add<GameFinalizer>();

  Object& panel = kit::Panel(root, "Panel", {0, 20}, {1440, 680}, palette);
  panel.Get<Box>()->fillBottom = palette.soft;
  kit::Picture(panel, "Ui/rays", {-420, -10}, {580, 580}).color = theme::kAccent;
  kit::Picture(panel, hostPicture, {-420, 0}, {520, 520});
  Object& title = kit::Ribbon(panel, "Title", {0, panel.size.y / 2}, {860, 150}, palette);
  kit::Localized(title, "WellDone", {}, {760, 120}, {.size = 88, .color = kWhite});

  Object& prize = panel.Add("Prize", {kColumn, -16});
  prize.scale = {1.1f, 1.1f};
  // The animation is only composed here and plays on its trigger. AddPuzzleBar animates the same
  // prize, but its position and scale, not its opacity.
  const Animation pops = AddStars(prize, finalizer);
  AddPuzzleBar(panel, prize, finalizer, animator, palette);
  Object& exits = AddExits(panel, finalizer);

  Particles& confetti = kit::Burst(root, {0, -200});
  confetti.shape = Particles::Shape::Confetti;
  confetti.count = 60;
  confetti.size = 44;
  confetti.speed = 1700;
  confetti.spread = 110;
  confetti.gravity = 1400;
  confetti.lifetime = 2;
  confetti.playOnEnable = true;

  // Near enough to its full size for the first frame's rasters to last through the spring.
  panel.scale = {0.8f, 0.8f};
  animator.OnShow(Animation().Scale(panel, 1, 0.35f, Ease::Overshoot), kOpening);
  animator.On("initiateFinalization", pops, kStars);
  // Show has to come along with the scaling, since the exits were set inactive.
  animator.On("initiateMenu", Animation().Show(exits).Scale(exits, 1, 0.3f, Ease::Overshoot),
              kMenu);
}

}  // namespace

void RegisterEndScreens() {
  for (int area = 1; area <= kAreaCount; ++area) {
    RegisterPrefab(EndScreenPath(MascotOf(area)), [area](Object& root) {
      BuildEndScreen(root, MascotOf(area), kit::MascotSprite(area, kit::Pose::Happy).path,
                     theme::AreaPalette(area));
    });
  }
  // The guides belong to no area, so their screen takes the owls and the brand's colors in place
  // of a mascot and an area's palette.
  RegisterPrefab(EndScreenPath(kGuidesHost),
                 [](Object& root) { BuildEndScreen(root, "Guides", "Brand/owls", theme::kBrand); });
}

}  // namespace tarovin
