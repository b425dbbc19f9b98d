#include "scenes/activities/bingo/screens.h"

#include "engine/animator.h"
#include "engine/physics.h"
#include "framework/activity/mission.h"
#include "framework/audio/music.h"
#include "scenes/kit/celebration.h"
#include "scenes/kit/controls.h"
#include "templates/choice/bingo/call_button.h"
#include "templates/choice/bingo/ends.h"
#include "templates/choice/bingo/marks.h"
#include "widgets/same_font_size.h"
#include "widgets/shown_while.h"

namespace tarovin {
namespace bingo {

namespace {

// The caller's column, from the bottom up: the call, the table when there is one, and the finish.
constexpr Vec2 kCallPlace{828, -360};
constexpr Vec2 kTablePlace{828, -90};
constexpr Vec2 kFinishPlace{828, 230};
constexpr float kActionsBelow = 170;
constexpr float kActionsAbove = 110;
constexpr Vec2 kGap{22, 30};

/// Where a pupil's card stands, and how its cells fill it.
struct CardLayout {
  Rect place;
  float heading;  ///< The height of the balls above the cells.
  float inset;    ///< Between the sides of the sheet and the cells.
  Vec2 gap;
};
constexpr CardLayout kCard{kit::kBoard, 124, 32, kGap};
/// On a handheld the card is wider, for captions with capitals of 12 points on a phone. It takes
/// the band of the hits bar, which the card screen does not show, to stand clear of the mascot and
/// of the button that hands it in.
constexpr CardLayout kHandheldCard{Rect::Around({0, 10}, {1500, 700}), 104, 20, {16, 30}};

const CardLayout& CardLayoutHere() {
  return Platform().host.IsHandheld() ? kHandheldCard : kCard;
}

/// The area of words, whose mascot is Dorina.
constexpr int kJokerArea = 1;

Animation Spring(Object& object) {
  return Animation().Scale(object, 0.5f, 0).Scale(object, 1, 0.3f, Ease::Overshoot);
}

/// Tiles of one size that fill `room` in two rows.
std::vector<kit::Tile> TwoRows(Object& parent, const std::string& name, int count, Vec2 room,
                               const kit::Palette& palette, Vec2 gap = kGap) {
  const int columns = (count + 1) / 2;
  const Vec2 size = kit::CellSize(room, columns, 2, gap);
  return kit::TileGrid(parent, name, count, columns, size, palette, kit::Tile::Look::Light, gap);
}

/// A round button over its name, which is the interface text "Bingo`name`".
Button& AddAction(SceneBuilder& scene, const std::string& name, const std::string& icon, Vec2 at,
                  const kit::Palette& palette) {
  Object& face = kit::ActionFace(scene, name + "Button", icon, at, palette);
  Object& ribbon = kit::Ribbon(face, "Name", {0, -110}, {248, 68}, palette);
  kit::Localized(ribbon, "Bingo" + name, {}, {228, 60}, {.size = 48, .color = kWhite});
  return face.Add<Button>();
}

void RunOnClick(Button& button, Object& caller) {
  auto& press = button.Owner().Add<Game::Bingo::BtnDown>();
  button.onClick.Add(press, [&press, target = Ref<Object>(caller)] { press.GetOption(target); });
}

/// B, I, N, G and O on five balls.
void AddBalls(Object& parent, Vec2 at, float size) {
  constexpr std::array kAreaOfBall{1, 2, 3, 4, 8};
  const auto places = kit::Grid(5, 5, {size, size}, {size / 8, 0});
  for (int i = 0; i < Count(places); ++i) {
    Object& ball = parent.Add("Ball", at + places[i], {size, size});
    kit::KeyFace(ball, theme::AreaPalette(kAreaOfBall[i]), size / 2);
    kit::Label(ball, "Letter", {}, ball.size, {.size = size * 0.66f, .color = kWhite}).text =
        "BINGO"[i];
  }
}

Object& AddStage(const kit::Frame& frame, const Options& options) {
  kit::Setting(frame, "Settings", options);
  return frame.board.Add("Stage", {}, frame.board.size);
}

Object& AddEnd(const kit::Frame& frame) {
  Object& end = kit::Panel(frame.board, "End", {}, {1040, 600}, frame.palette);
  kit::Picture(end, "Items/trophy", {0, 165}, {210, 210});
  AddBalls(end, {0, -40}, 160);
  kit::Localized(end, "BingoAllCalled", {0, -205}, {940, 100}, {.size = 68});
  const Ref<Particles> burst = kit::Burst(end, {});
  end.SetActive(false);
  end.Add<Animator>().OnShow(Spring(end).Call([burst] { burst->Play(); }));
  return end;
}

Object& AddCard(const kit::Frame& frame) {
  const CardLayout& layout = CardLayoutHere();
  Object& sheet = kit::Panel(frame.board, "Sheet", layout.place.Center() - kit::kBoard.Center(),
                             layout.place.Size(), frame.palette);
  sheet.Get<Box>()->fill = frame.palette.soft;
  AddBalls(sheet, {0, (sheet.size.y - layout.heading) / 2 + 10}, layout.heading);
  return sheet.Add("Cartouche", {0, 12 - layout.heading / 2},
                   sheet.size - Vec2{2 * layout.inset, layout.heading + 56});
}

}  // namespace

Screen::Screen(SceneBuilder& builder, const ActivityEntry& activity)
    : scene(builder),
      frame(kit::ActivityFrame(scene, activity, /*finalization=*/false)),
      palette(frame.palette),
      options(activity.options),
      count(Count(CurrentMission().GetRespostas())),
      pool(scene.Add("Elements")) {}

CallerScreen::CallerScreen(SceneBuilder& builder, const ActivityEntry& activity)
    : Screen(builder, activity),
      stage(AddStage(frame, options)),
      end(AddEnd(frame)),
      caller_(scene.Add("Caller")),
      // The caller's buttons stand on a column of their own, clear of the setting's decorations.
      actions_(kit::Panel(scene.Stage(), "Actions", {}, {264, 0}, palette)) {
  RunOnClick(AddAction(scene, "Call", "play", kCallPlace, theme::kGo), caller_);

  frame.nextMission.Add<BingoManagerFinalization>();
  Object& finisher = scene.Add("Finisher");
  finisher.Add<Game::Bingo::CallFinalization>();
  Button& finish = AddAction(scene, "Finish", "flag", {}, theme::kStop);
  RunOnClick(finish, finisher);
  finish_ = finish.Owner();
  // Without a table, the finish takes its place.
  StandFinishAt(kTablePlace);
}

void CallerScreen::StandFinishAt(Vec2 place) {
  finish_->position = place;
  const float top = place.y + kActionsAbove;
  const float bottom = kCallPlace.y - kActionsBelow;
  actions_.position = {kCallPlace.x, (top + bottom) / 2};
  actions_.size.y = top - bottom;
}

CallerScreen::TablePopup CallerScreen::AddTablePopup() {
  Object& caller = scene.Add("TableCaller");
  RunOnClick(AddAction(scene, "Table", "grid", kTablePlace, palette), caller);
  StandFinishAt(kFinishPlace);

  const auto popup = kit::Popup(scene.Stage(), "Table", {1700, 860}, palette);
  Object& title = kit::Ribbon(popup.panel, "Title", {0, 430}, {820, 124}, palette);
  kit::Localized(title, "BingoTableTitle", {}, {740, 104}, {.size = 64, .color = kWhite});
  Button& close =
      kit::IconButton(popup.panel, "CloseTableButton", "close", {820, 420}, theme::kStop, 140);
  close.onClick.Add(close, [root = Ref<Object>(popup.root)] {
    MusicPlayer()->TocarFX(SonsFX::Clique);
    root->SetActive(false);
  });
  Object& slots = popup.panel.Add("Slots", {0, -24});
  return {popup.root, caller, TwoRows(slots, "Slot", count, {1600, 700}, palette)};
}

CardScreen::CardScreen(SceneBuilder& builder, const ActivityEntry& activity)
    : Screen(builder, activity), card(AddCard(frame)), joker_(scene.Add("Joker")) {
  frame.prompt.text = activity.Text("cardPrompt");
  scene.Stage().FindChild("HitsCounter")->SetActive(false);
  // Whatever the area, the cells left over show Dorina, whose name the fillers write under her.
  joker_.Add<Game::Bingo::Joker>().m_joker = kit::MascotSprite(kJokerArea, kit::Pose::Happy);

  // The behavior sits above the button: taking a mark back hides that, and hiding the behavior
  // would end its change of scene halfway.
  Object& wayOut = scene.Add("WayOut", kCallPlace);
  auto& finish = wayOut.Add<StudentsBingoFinishBehaviour>();
  Button& button = AddAction(scene, "HandIn", "check", {}, theme::kGo);
  button.Owner().SetParent(wayOut);
  button.onClick.Add(finish, &StudentsBingoFinishBehaviour::CallFinalization);
  button.Owner().SetActive(false);
  scene.Add("IndexMission").Add<IncreaseDecreaseMission>().btnVoltar = button.Owner();
}

std::vector<kit::Tile> CardScreen::Tiles() const {
  return TwoRows(card, "Tile", count + count % 2, card.size, palette, CardLayoutHere().gap);
}

std::vector<kit::Tile> CardScreen::MarkableTiles() const {
  auto tiles = Tiles();
  for (const kit::Tile& tile : tiles) {
    Object& cell = tile.object.Add("Cell", {}, tile.object.size);
    cell.depth = 1;
    cell.Add<Collider>();
    cell.Add<BtnCartouche>().m_Image = AddMark(cell, cell.size);
  }
  return tiles;
}

void CardScreen::AddPictureCells(const std::string& shape) const {
  auto& cells = card.Add<Game::Bingo::CartoucheImage>().m_Image;
  for (const kit::Tile& tile : MarkableTiles()) {
    cells.emplace_back(tile.AddPicture())->sprite = LoadSprite(shape);
  }
}

void CardScreen::AddTextCells(float fontSize) const {
  auto& cells = card.Add<CartoucheImageText>().m_Image;
  for (const kit::Tile& tile : MarkableTiles()) {
    SameSizeAs(card, *(cells.emplace_back().m_text = tile.AddText(fontSize)));
  }
}

void CardScreen::AddCaptionedCells(const std::string& shape) const {
  auto& cells = card.Add<CartoucheImageText>().m_Image;
  for (const kit::Tile& tile : MarkableTiles()) {
    ImageWithText& cell = cells.emplace_back();
    cell.m_image = tile.AddPicture(/*captioned=*/true);
    cell.m_text = tile.AddCaption();
    SameSizeAs(card, *cell.m_text);
    cell.SetSprite(LoadSprite(shape));
  }
}

Object& AddMark(Object& parent, Vec2 size) {
  Object& mark = parent.Add("Mark", {}, size + Vec2{8, 8});
  kit::Ring(mark, 48, 16, theme::kGo.deep);
  Object& badge = kit::RoundKey(mark, "Badge", "check", size / 2 - Vec2{30, 30}, 88, theme::kGo);
  badge.Add<Animator>().OnShow(Spring(badge));
  mark.SetActive(false);
  return mark;
}

Image& AddUnknown(Object& parent, Vec2 at, float size) {
  return kit::Picture(parent, "Props/bingo-ball", at, {size, size});
}

void SameSizeAs(Object& group, Text& text) {
  const Ref<SameFontSize> sizes = group.Get<SameFontSize>();
  (sizes ? *sizes : group.Add<SameFontSize>()).texts.emplace_back(text);
}

void AddUnknownWhile(const kit::Tile& slot, std::function<bool()> empty) {
  AddUnknown(slot.object, {}, 150).Owner().Add<ShownWhile>(std::move(empty));
}

void HideUntilCalled(Object& object, Ref<Object> spotlight, Vec2 place) {
  Animation entrance = Spring(object);
  if (spotlight) entrance.Move(spotlight, place, 0).Show(spotlight);
  object.SetActive(false);
  object.Add<Animator>().OnShow(std::move(entrance));
}

Object& AddSpotlight(Object& parent, Vec2 size, float radius) {
  Object& spotlight = parent.Add("Spotlight", {}, size);
  Box& glow = spotlight.Add<Box>(Lerp(theme::kAccent, kWhite, 0.35f), radius);
  glow.borderWidth = 8;
  glow.border = kWhite;
  spotlight.SetActive(false);
  return spotlight;
}

void Register(const std::string& variant, void (*caller)(CallerScreen&),
              void (*card)(CardScreen&)) {
  RegisterTemplate("bingo/" + variant, [=](SceneBuilder& scene, const ActivityEntry& activity) {
    if (Contains(scene.Name(), "_T")) {
      CallerScreen screen(scene, activity);
      caller(screen);
    } else {
      CardScreen screen(scene, activity);
      card(screen);
    }
  });
}

}  // namespace bingo

void RegisterBingoTemplates() {
  bingo::RegisterColorVariants();
  bingo::RegisterPictureVariants();
  bingo::RegisterSongVariants();
  bingo::RegisterTextVariants();
}

}  // namespace tarovin
