/*
 * Builds two activities about colors: choosing the splash that matches a painted drawing, and
 * pairing the pages of a coloring book with jars of paint. Both lay a tintable picture under its
 * line drawing, so that a change of color leaves the lines alone. The builders create the
 * questions and answers without their content, then add the components that select, fill and
 * check, and the verifier gets the frame's feedback. Pages and jars are made by the same helper,
 * so they have the same structure of children.
 */
#include "scenes/activities/families.h"
#include "scenes/kit/movable_tiles.h"
#include "templates/choice/btn_down.h"
#include "templates/choice/option/selectors.h"
#include "templates/other/color/association_board.h"
#include "templates/other/color/association_play.h"
#include "templates/other/color/choice.h"
#include "widgets/answer_displays.h"
#include "widgets/name_label.h"

namespace tarovin {
namespace {

// A drawing that takes a color is two pictures of one size: a white one that is tinted, and what
// is drawn over it.
std::string PaintOf(const std::string& drawing) { return "Props/Coloring/" + drawing + "-paint"; }
std::string LinesOf(const std::string& drawing) { return "Props/Coloring/" + drawing; }

/// A drawing that has a color, and splashes of which one has it too.
void BuildColorChoice(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);

  constexpr Vec2 kDrawingSize{720, 400};
  const std::string drawing = activity.options.String("drawing", "chameleon");
  Object& question = kit::Panel(frame.board, "Question", {0, 156}, {820, 424}, frame.palette);
  // Only the paint is handed over for coloring. The lines are added after it, at the same place
  // and size, so they lie on top and keep their own color.
  question.Add<QuestionColorSetter>().m_Renderers = {
      kit::Picture(question, PaintOf(drawing), {}, kDrawingSize)};
  kit::Picture(question, LinesOf(drawing), {}, kDrawingSize);

  Object& answers = frame.board.Add("Answers", {0, -228});
  auto& table = answers.Add<AnswerColorSetter>();
  const int count = activity.options.Int("options", 5);
  // As many columns as options makes a single row: five tiles take 5 * 252 + 4 * 32 = 1388 units.
  for (const auto& tile : kit::TileGrid(answers, "Option", count, count, {252, 272}, frame.palette,
                                        kit::Tile::Look::Light, {32, 0})) {
    Image& splash = tile.AddPicture(true);
    splash.sprite = LoadSprite("Shapes/splash");
    // The caption's `NameLabel` refers to this object, so the name it was created with is cleared.
    splash.Owner().name.clear();
    table.rendererList.emplace_back(splash);
    Text& caption = tile.AddCaption();
    caption.Owner().Add<NameLabel>().named = splash.Owner();

    auto& selector = OnPress<AnswerColorSelector>(tile.object);
    selector.m_Renderer = splash;
    selector.m_Selected = tile.AddMarker();
  }

  scene.Add("Collector").Add<Game::ChooseOptions::Collector>();
  scene.Add("FillContent").Add<ColorContentFiller>();
  scene.Add("CheckContent").Add<ColorContentVerifier>().feedback = frame.feedback;
}

/// An unpainted, nameless `drawing` in the upper part of `tile`, for a `ColorPlace`.
Object& AddColorPlace(Object& parent, Vec2 at, const std::string& drawing, float size, Rect tile,
                      const theme::Palette& palette) {
  Image& paint = kit::Picture(parent, PaintOf(drawing), at, {size, size});
  // With clear paint only the lines can be seen, so the drawing looks uncolored at first.
  paint.color = kClear;
  Object& place = paint.Owner();
  place.name.clear();
  // `tile` is measured from the drawing, not from the parent. It makes the whole tile take
  // presses, the part beside or below the picture included.
  place.Add<Collider>().rect = tile;

  // Made before the tile and the lines, so it is the first child of the place. It holds the
  // marker: that one is switched on for good, and showing or hiding "Pick" decides whether it is
  // seen.
  Object& first = place.Add("Pick", tile.Center());
  first.SetActive(false);
  const kit::Tile card = kit::TileUnder(place, tile.Center(), tile.Size(), palette);
  card.face.fillBottom.reset();
  Object& marker = card.AddMarker();
  marker.SetParent(first);
  marker.SetActive(true);
  marker.depth = 1;
  kit::Picture(place, LinesOf(drawing), {}, {size, size});
  return place;
}

constexpr Vec2 kPageSize{320, 460};

/// A hidden page of the coloring book: `drawing`, and a caption that says how to color it.
void AddPage(Object& rows, const std::string& drawing, const std::string& caption,
             const theme::Palette& palette) {
  Object& row = rows.Add("Row");
  row.SetActive(false);
  Text& words = kit::Label(row, "Caption", {0, -142}, {kPageSize.x - 40, 104},
                           {.size = 48, .font = Font::Reading});
  words.text = caption;
  words.lineSpacing = 0.85f;
  words.Owner().depth = 1;

  constexpr Vec2 kDrawingPlace{0, 50};
  // The drawing lies 50 above the middle of the page, so seen from the drawing the page's center
  // is at -50. Negating the place makes the tile cover exactly the page.
  Object& slot = AddColorPlace(row, kDrawingPlace, drawing, 290,
                               Rect::Around(-kDrawingPlace, kPageSize), palette);
  slot.Add<ColorQuestionSelectionManager>();
  kit::MedalWhenLocked(slot, {-132, 156}, 88);

  Object& corner = row.Add("Corner", kPageSize / 2 - Vec2{24, 24});
  corner.depth = 4;
  // A line break in the caption is only for the page. The text for listening has a space there, so
  // that the words on either side do not run together.
  kit::ListenButton(corner, Replace(caption, "\n", " "), {}, palette);
}

/// Drawings that are hung up one by one, and jars with the paint for each.
void BuildColorAssociation(SceneBuilder& scene, const ActivityEntry& activity) {
  const auto frame = kit::ActivityFrame(scene, activity);

  Object& pages = frame.board.Add("Pages", {0, 130});
  // One place for each necessary hit, in a single row: three take 3 * 320 + 2 * 36 = 1032 units.
  // The drawings may outnumber the places, since every page is made hidden and at the same spot.
  const auto places = kit::Grid(activity.necessaryHits, activity.necessaryHits, kPageSize, {36, 0});
  for (const Vec2 at : places) {
    kit::Icon(kit::Tray(pages, "Empty", at, kPageSize), "pencil", {}, 130,
              frame.palette.main.WithAlpha(0.45f));
  }
  Object& rows = pages.Add("Questions");
  rows.Add<ColorQuestionContentManager>().places = places;
  for (const std::string& drawing : activity.options.Strings("drawings")) {
    AddPage(rows, drawing, activity.Text(drawing), frame.palette);
  }

  Object& bank = frame.board.Add("Answers", {0, -222});
  bank.Add<ColorAnswerContentManager>();
  constexpr Vec2 kJarTile{216, 226};
  // Without the option there is a jar for each drawing. The pages must already be there, because
  // they are what is counted.
  const int jars = activity.options.Int("colors", rows.ChildCount());
  for (const Vec2 at : kit::Grid(jars, jars, kJarTile, {18, 0})) {
    // The tile's center is 26 below the jar's, which makes room for the name: the tile reaches
    // down to -26 - 113 = -139, and the name to -100 - 30 = -130.
    Object& jar =
        AddColorPlace(bank, at, "jar", 150, Rect::Around({0, -26}, kJarTile), frame.palette);
    jar.Add<ColorAnswerSelectionManager>();
    Text& name = kit::Label(jar, "Name", {0, -100}, {kJarTile.x - 16, 60},
                            {.size = 48, .font = Font::Reading});
    name.Owner().Add<NameLabel>().named = jar;
  }

  scene.Add("SelectionManager").Add<ColorAssociationSelectionManager>();
  scene.Add("Filler").Add<ColorAssociationContentFiller>();
  scene.Add("CheckContent").Add<ColorAssociationContentVerifier>().feedback = frame.feedback;
}

}  // namespace

void RegisterColorTemplates() {
  RegisterTemplate("color/choice", BuildColorChoice);
  RegisterTemplate("color/association", BuildColorAssociation);
}

}  // namespace tarovin
