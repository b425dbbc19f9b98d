#include "core/scene_names.h"
#include "engine/animator.h"
#include "scenes/kit/basics.h"
#include "scenes/kit/menu_bar.h"
#include "scenes/screens.h"
#include "session/server_requester.h"
#include "shell/jigsaw/jigsaw_builder.h"
#include "shell/jigsaw/jigsaw_piece.h"
#include "shell/jigsaw/jigsaw_sender.h"

namespace tarovin {
namespace {

using theme::Palette;

constexpr int kPieces = 6;
/// A piece's cell, and its picture with the room for its knobs.
constexpr Vec2 kCell{340, 340};
constexpr Vec2 kPiecePicture = kCell * (440.0f / 300);
constexpr Vec2 kBoard = kCell * Vec2{3, 2};
constexpr float kBoardX = -350;

void Piece(Object& piece) {
  piece.Add<Image>().sortingOrder = 1;
  // A little smaller than its slot, so that a piece at rest touches no slot beside its own.
  Collider& grip = piece.Add<Collider>();
  grip.rect = Rect::Around({}, kCell * 0.9f);
  grip.isTrigger = true;
  grip.SetEnabled(false);
  piece.Add<JigsawPieceDataHolder>();
  piece.Add<JigsawPieceDragger>();
}

/// The result holds the pieces, each over a hollow that shows where one is still to be won.
Object& PieceTray(SceneBuilder& scene, const Palette& palette) {
  constexpr float kScale = 0.56f;
  Object& tray = kit::Panel(scene.Stage(), "Tray", {580, -66}, {620, 840}, palette);
  Object& hollows = tray.Add("Hollows");
  Object& pieces = tray.Add("Pieces");
  pieces.scale = {kScale, kScale};
  for (const Vec2 home : kit::Grid(kPieces, 2, {270, 254}, {16, 10})) {
    Object& hollow = hollows.Add("Hollow", home, {270, 254});
    hollow.Add<Box>(Lerp(palette.deep, palette.main, 0.7f), 32);
    kit::Icon(hollow, "puzzle", {}, 84, Lerp(palette.main, palette.soft, 0.4f));
    Piece(pieces.Add(std::to_string(pieces.ChildCount() + 1), home / kScale, kPiecePicture));
  }
  return pieces;
}

JigsawBuilder& Board(SceneBuilder& scene, const Palette& palette) {
  Object& board =
      kit::Panel(scene.Stage(), "Board", {kBoardX, -14}, kBoard + Vec2{56, 56}, palette);
  Image& mold = kit::Picture(board, "", {}, kBoard);
  mold.gray = true;
  mold.color.a = 0.4f;

  const Ref<Object> whole = kit::Picture(board, "", {}, kBoard).Owner();
  whole->Add<Animator>().On("start", Animation().Fade(whole, 0, 0.8f));
  whole->Add<ServerRequester>();
  kit::Picture(board, "Puzzles/outline", {}, kBoard).color = palette.deep.WithAlpha(0.7f);

  Object& slots = board.Add(kJigsawSlots);
  for (const Vec2 at : kit::Grid(kPieces, 3, kCell, {})) {
    slots.Add(std::to_string(slots.ChildCount() + 1), at, kCell).Add<Collider>().takesPresses =
        false;
  }

  auto& builder = whole->Add<JigsawBuilder>();
  builder.picturePieces = slots;
  builder.mold = mold;
  return builder;
}

/// The way to the next piece, which lies at its end.
Box& PointsBar(SceneBuilder& scene, int areaId) {
  Object& points = scene.Add("Points", {kBoardX, -456});
  Box& bar = kit::ProgressBar(points, "Track", {}, {860, 64}, theme::kAccent);
  bar.fillAmount = 0;
  kit::Mascot(points, areaId, kit::Pose::Idle, {-476, 0}, 160);
  kit::Picture(points, "Ui/puzzle-piece", {466, 6}, {124, 124});
  return bar;
}

void BuildJigsaw(SceneBuilder& scene, int areaId) {
  const Palette& palette = theme::AreaPalette(areaId);
  kit::Screen(scene, MascotOf(areaId));
  // The pieces take note of their places in the tray before the builder moves any.
  Object& pieces = PieceTray(scene, palette);
  JigsawBuilder& builder = Board(scene, palette);
  builder.pieces = pieces;
  builder.puzzleBar = PointsBar(scene, areaId);

  using kit::MenuButton;
  kit::Title(scene, scene.Name() + "Title", palette);
  const auto bar = kit::MenuBar(
      scene, palette, {MenuButton::Back, MenuButton::Home, MenuButton::Help, MenuButton::Settings});
  auto& handler = scene.Add("JigsawData").Add<JigsawDataHandler>();
  for (const Ref<Button>& exit : {bar.back, bar.home}) {
    exit->onClick.Add(handler, &JigsawDataHandler::HandleData);
  }
}

}  // namespace

void RegisterJigsaws() {
  for (int areaId = 1; areaId <= kAreaCount; ++areaId) {
    Scenes().Register(JigsawScene(areaId),
                      [areaId](SceneBuilder& scene) { BuildJigsaw(scene, areaId); });
  }
}

}  // namespace tarovin
