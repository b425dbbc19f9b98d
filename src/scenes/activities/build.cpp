#include "scenes/activities/families.h"
#include "scenes/kit/movable_tiles.h"
#include "templates/choice/btn_down.h"
#include "templates/other/build/build_objects.h"

namespace tarovin {
namespace {

constexpr Vec2 kSiteSize{900, 744};
constexpr float kOutlineAlpha = 0.3f;

/// A part's picture, at its own size and at its place on the site.
Image& AddPart(Object& parent, const Options& part) {
  const Sprite sprite = part.Picture();
  Object& object =
      parent.Add(part.String("key"), {part.Float("x", 0), part.Float("y", 0)}, sprite.pixels);
  if (part.Bool("mirrored")) object.scale.x = -1;
  return object.Add<Image>(sprite);
}

void AddTray(Object& board, const Options& options, const kit::Palette& palette) {
  const auto pieces = options.List("pieces");
  Object& tray = kit::Tray(board, "Pieces", {-464, 0}, {472, kSiteSize.y});
  auto& names = tray.Add<BuildNameObjects>();
  const auto tiles = kit::TileGrid(tray, "Tile", Count(pieces), 2, {204, 204}, palette,
                                   kit::Tile::Look::Sign, {24, 34});
  for (int i = 0; i < Count(pieces); ++i) {
    const Ref<Image> picture = tiles[i].AddPicture();
    picture->sprite = pieces[i].Picture();
    Object& piece = picture->Owner();
    piece.Add<Collider>().rect = tiles[i].object.LocalRect();
    piece.Add<BuildObjectsAnswerSelector>().nameObj = pieces[i].String("key");
    names.obj.emplace_back(piece);

    kit::MarkWhile(tiles[i], [picture] { return picture->color != kWhite; });
  }
}

Object& AddOutlines(Object& site, const Options& options) {
  Object& outlines = site.Add("Outlines");
  for (const Options& part : options.List("outlines")) {
    Image& outline = AddPart(outlines, part);
    outline.color.a = kOutlineAlpha;
    outline.Owner().Add<Collider>();
    outline.Owner().Add<BuildObjectsQuestionSelector>().nameObj = part.String("key");
  }
  return outlines;
}

/// The finished object gets its extras, rumbles, and travels off faster and faster.
Animator& AddFinished(Object& site, const Options& options) {
  Object& holder = site.Add("Finished");
  Object& whole = holder.Add("Whole");
  whole.SetActive(false);
  Object& extras = whole.Add("Extras");
  extras.opacity = 0;
  for (const Options& part : options.List("extras")) AddPart(extras, part);
  for (const Options& part : options.List("outlines")) AddPart(whole, part);

  Animation finish;
  finish.Show(whole).Fade(extras, 1, 0.3f);
  for (const float x : {5.0f, -5.0f, 7.0f, -7.0f, 7.0f, -7.0f, 5.0f, 0.0f}) {
    finish.Move(whole, {x, 0}, 0.08f).Then();
  }
  // Twice as far as it can be seen, so that it leaves before it slows down.
  finish.Move(whole, Direction(options.Float("heading", 90)) * 2 * kSiteSize.x, 3.6f);
  return holder.Add<Animator>().On("correctMission", finish);
}

/// A tray of pieces beside a site on which an object stands in outline.
void BuildAssembly(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);
  scene.Add("SelectionManager").Add<BuildObjectsSelectionManager>();
  AddTray(frame.board, activity.options, frame.palette);

  Object& picture = frame.board.Add("Site", {250, 0}, kSiteSize);
  picture.Add<Image>(activity.options.Picture());
  // What leaves the site vanishes inside the rim of its picture, not over it.
  constexpr float kRim = 10;
  Object& site = picture.Add("Window", {}, kSiteSize - Vec2{2 * kRim, 2 * kRim});
  site.clips = true;

  auto& verifier = OnPress<BuildObjectsContentVerifier>(kit::ConfirmFace(scene));
  verifier.feedback = frame.feedback;
  verifier.builtObject = AddOutlines(site, activity.options);
  verifier.finalObject = AddFinished(site, activity.options);
}

}  // namespace

void RegisterBuildTemplates() { RegisterTemplate("build/assembly", BuildAssembly); }

}  // namespace tarovin
