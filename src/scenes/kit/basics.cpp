/*
 * Makes the simple pieces from which the other parts of the kit are put together. Most functions
 * add a child to the given parent, dress it with a box, an image or a text, and return it so that
 * the caller can adjust it further. Larger pieces use smaller ones: a title is a localized label
 * on a ribbon, and badges and spinners carry an icon, which is itself a picture. `Screen` is
 * different, as it prepares the main camera, the side bars and the backdrop of a whole scene.
 * `Grid` and `CellSize` only calculate, and measure gaps in the same way.
 */
#include "scenes/kit/basics.h"

#include "core/localized_text.h"
#include "core/scene_names.h"
#include "widgets/scene_utilities.h"
#include "widgets/screen_fitting.h"

namespace tarovin::kit {

namespace {

// Ties the painted frame to the bars' camera, which draws this layer and no other.
constexpr const char* kBarsLayer = "Bars";

/// The deep color of the area whose mascot names the backdrop, or of the brand.
Color BarColor(const std::string& backdrop) {
  // Areas count from 1 in the order of `kMascots`, so the third mascot, at offset 2, gives area 3.
  // A backdrop that is not a mascot's name gets the brand's color.
  const auto area = std::find(kMascots.begin(), kMascots.end(), backdrop);
  return area == kMascots.end()
             ? theme::kBrand.deep
             : theme::AreaPalette(static_cast<int>(area - kMascots.begin()) + 1).deep;
}

/// Screens of another shape than 16:9 show bars in a color of the scene, and 4:3 phones and tablets
/// a painted frame there.
void AddBars(SceneBuilder& scene, const std::string& backdrop) {
  Object& view = scene.AddToWorld("BarsCamera");
  Camera& camera = view.Add<Camera>();
  // Needs a main camera to exist already. One step lower, this camera is drawn first, so its color
  // remains only where the main camera does not paint.
  camera.depth = Camera::Main()->depth - 1;
  camera.background = BarColor(backdrop);
  camera.cullingMask = std::vector<std::string>{kBarsLayer};
  view.Add<ScreenBars>();

  // As wide as the reference screen and in the shape 4:3: a width of 1920 would give a height of
  // 1440.
  constexpr Vec2 kFrame{kReferenceSize.x, kReferenceSize.x * 3 / 4};
  Object& frame = scene.AddToWorld("Moldura");
  frame.layer = kBarsLayer;
  // World objects are measured in units, not in the reference pixels of the stage.
  frame.size = kFrame / kReferencePixelsPerUnit;
  frame.Add<Image>(LoadSprite("Ui/frame"));
  frame.Add<DestroyMoldura>();
}

}  // namespace

void Screen(SceneBuilder& scene, const std::string& backdrop) {
  Camera::Main()->Owner().Add<CameraAspectRatio>();
  AddBars(scene, backdrop);
  // Behind whatever is put on the stage at the usual depth.
  Picture(scene.Stage(), "Backdrops/" + backdrop, {}, kReferenceSize).Owner().depth = -1;
}

Image& Picture(Object& parent, const std::string& path, Vec2 at, Vec2 size) {
  Sprite sprite = LoadSprite(path);
  // An empty path is allowed and gives an image without a sprite, while a path that leads to
  // nothing stops the building of the scene.
  if (!sprite && !path.empty()) throw Fault("there is no picture \"{}\"", path);
  return parent.Add("Picture", at, size).Add<Image>(std::move(sprite));
}

Image& Icon(Object& parent, const std::string& icon, Vec2 at, float size, Color color) {
  Image& image = Picture(parent, "Icons/" + icon, at, {size, size});
  image.Owner().name = "Icon";
  image.color = color;
  return image;
}

Sprite MascotSprite(int areaId, Pose pose) {
  // Indexed by the value of `Pose`, so the order here must follow the order of that enumeration.
  constexpr std::array kPoses{"idle", "happy", "encouraging"};
  return LoadSprite(
      fmt::format("Mascots/{}/{}", MascotOf(areaId), At(kPoses, static_cast<int>(pose))));
}

Image& Mascot(Object& parent, int areaId, Pose pose, Vec2 at, float size) {
  return parent.Add("Mascot", at, {size, size}).Add<Image>(MascotSprite(areaId, pose));
}

Text& Label(Object& parent, const std::string& name, Vec2 at, Vec2 size, const TextStyle& style) {
  return WriteOn(parent.Add(name, at, size), style);
}

Text& WriteOn(Object& object, const TextStyle& style) {
  Text& text = object.Add<Text>();
  text.minFontSize = theme::kSmallestText;
  if (Platform().host.IsHandheld()) {
    text.readableFontSize = theme::kSmallestHandheldText;
    text.breaksAtHyphens = true;
    // A handheld raises small sizes to its own minimum and leaves larger ones alone: were that
    // minimum 40, a style of 30 would become 40 and one of 60 would stay.
    text.fontSize = std::max(style.size, text.readableFontSize);
  } else {
    text.fontSize = style.size;
  }
  text.color = style.color;
  text.font = style.font;
  text.align = style.align;
  return text;
}

Text& Localized(Object& parent, const std::string& key, Vec2 at, Vec2 size,
                const TextStyle& style) {
  // The key is handed on only as the name of the object, so renaming the object would lose it.
  Text& text = Label(parent, key, at, size, style);
  text.Owner().Add<LanguageValueSetter>();
  return text;
}

Object& Panel(Object& parent, const std::string& name, Vec2 at, Vec2 size, const Palette& palette) {
  Object& panel = parent.Add(name, at, size);
  Box& sheet = panel.Add<Box>(theme::kPaper, 48);
  sheet.borderWidth = 8;
  sheet.border = palette.main;
  sheet.lipHeight = 12;
  sheet.lip = theme::kShadow;
  return panel;
}

Object& Tray(Object& parent, const std::string& name, Vec2 at, Vec2 size) {
  Object& tray = parent.Add(name, at, size);
  Box& glass = tray.Add<Box>(kWhite.WithAlpha(0.55f), 56);
  glass.borderWidth = 5;
  glass.border = kWhite.WithAlpha(0.8f);
  return tray;
}

Object& Ribbon(Object& parent, const std::string& name, Vec2 at, Vec2 size,
               const Palette& palette) {
  Object& ribbon = parent.Add(name, at, size);
  // A radius of half the height makes both ends round, whatever the width.
  Box& pill = ribbon.Add<Box>(palette.deep, size.y / 2);
  pill.borderWidth = 6;
  pill.border = kWhite;
  pill.lipHeight = 8;
  pill.lip = theme::kShadow;
  return ribbon;
}

void Ring(Object& object, float radius, float width, Color color) {
  Box& line = object.Add<Box>(kClear, radius);
  line.borderWidth = width;
  line.border = color;
}

Object& Badge(Object& parent, const std::string& name, const std::string& icon, Vec2 at, float size,
              Color fill, Color ink) {
  Object& badge = parent.Add(name, at, {size, size});
  badge.Add<Box>(fill, size / 2);
  // The largest square inside a circle has about 0.71 of its diameter as its side, so at 0.68 even
  // the corners of the icon stay on the badge.
  Icon(badge, icon, {}, size * 0.68f, ink);
  return badge;
}

Object& Reference(Object& parent, Vec2 size) {
  Object& reference = parent.Add("Reference", {}, size);
  // Switched off, so it is not drawn, but its place and size can still be read.
  reference.SetActive(false);
  return reference;
}

Text& Title(SceneBuilder& scene, const std::string& key, const Palette& palette, float width) {
  return Title(scene.Stage(), key, palette, width);
}

Text& Title(Object& parent, const std::string& key, const Palette& palette, float width) {
  const Vec2 size{width, theme::kTitleSize.y};
  Object& ribbon = Ribbon(parent, "Title", {0, theme::kBarY}, size, palette);
  return Localized(ribbon, key, {}, size - Vec2{100, 20}, {.size = 64, .color = kWhite});
}

Box& ProgressBar(Object& parent, const std::string& name, Vec2 at, Vec2 size, Color color) {
  constexpr float kRim = 7;
  Object& track = parent.Add(name, at, size);
  Box& groove = track.Add<Box>(Lerp(theme::kInk, kWhite, 0.8f), size.y / 2);
  groove.borderWidth = kRim;
  groove.border = kWhite;
  groove.lipHeight = 5;
  groove.lip = theme::kShadow;

  // What the rim leaves free: a track of 620 by 48 holds a filling of 606 by 34.
  const Vec2 inside = size - Vec2{2 * kRim, 2 * kRim};
  Object& bar = track.Add("Bar", {-inside.x / 2, 0}, inside);
  // Together with its place at the left end, this pivot lets `scale.x` from 0 to 1 fill the track
  // from the left. The filling is returned, not the track.
  bar.pivot = {0, 0.5f};
  Box& filling = bar.Add<Box>(Lerp(color, kWhite, 0.3f), inside.y / 2);
  filling.fillBottom = color;
  return filling;
}

Object& Spinner(Object& parent, const std::string& name, Vec2 at, float size, Color color) {
  Object& spinner = parent.Add(name, at, {size, size});
  // The loader sits on the outer object and is given the icon inside it to work on.
  spinner.Add<GiraLoader>().loadGif = Icon(spinner, "spinner", {}, size, color).Owner();
  return spinner;
}

std::vector<Vec2> Grid(int count, int columns, Vec2 cell, Vec2 gap) {
  // Has to come before the divisions by `columns` below. A count of 0 is fine and gives an empty
  // list.
  if (columns < 1) throw Fault("a grid cannot have {} columns", columns);
  const int rows = (count + columns - 1) / columns;
  std::vector<Vec2> centers;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // The last row may be short, and is centered by its own number of cells.
    const int inRow = std::min(columns, count - row * columns);
    // Counted in half steps from the middle, with the first row on top. Five cells of 100 in three
    // columns with gaps of 20 stand at x -120, 0 and 120 with y 60, and then at x -60 and 60 with
    // y -60.
    const Vec2 steps{static_cast<float>(2 * (i % columns) - (inRow - 1)),
                     static_cast<float>(rows - 1 - 2 * row)};
    centers.push_back(steps * (cell + gap) / 2);
  }
  return centers;
}

Vec2 CellSize(Vec2 room, int columns, int rows, Vec2 gap) {
  // One gap is added because n cells have only n - 1 gaps between them. A room 1400 wide with
  // three columns and gaps of 40 gives 1440 / 3 - 40 = 440, and 3 * 440 + 2 * 40 is 1400 again.
  // Both counts must be above 0.
  const Vec2 padded = room + gap;
  return Vec2{padded.x / static_cast<float>(columns), padded.y / static_cast<float>(rows)} - gap;
}

}  // namespace tarovin::kit
