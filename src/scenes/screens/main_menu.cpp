/*
 * Builds two scenes: a menu of four branch cards that open other scenes, and a scrolled row of
 * class cards. Both kinds of card get their face from AddCardFace, which returns the window that
 * the picture goes into. The menu hands its cards to one PostLoginConfigurator on the grid; the
 * class scene gives a TeacherClassesGridPopulator the card's builder, the view and the notice.
 * Child names such as "Window" are looked up again by later steps, so they have to match.
 */
#include "engine/grid_layout.h"
#include "scenes/kit/card_row.h"
#include "scenes/kit/menu_bar.h"
#include "scenes/screens.h"
#include "session/server_requester.h"
#include "shell/language/ondrel_language.h"
#include "shell/main_menu/post_login_configurator.h"
#include "shell/main_menu/teacher_classes.h"
#include "shell/scene_opener.h"
#include "widgets/ellipsis.h"

namespace tarovin {
namespace {

using kit::MenuButton;
using theme::kBrand;

// Four of these take 4 x 400 = 1600 of the view's 1810, which leaves 210 for margins; a new width
// has to be carried over to the view below.
constexpr Vec2 kBranchSize{400, 620};
/// Exactly as wide as four branches with their margins.
constexpr Vec2 kBranchViewSize{1810, 700};
constexpr Vec2 kClassSize{380, 520};
constexpr float kCardRadius = 56;
/// The areas whose colors the classes take in turn.
constexpr std::array kClassColors{2, 4, 3, 8, 1, 6};

/// Paints `card` as a key with a lit window in its upper part, which is the result.
Object& AddCardFace(Object& card, const kit::Palette& palette, float windowHeight) {
  constexpr float kRim = 22;
  kit::KeyFace(card, palette, kCardRadius).lipHeight = 14;
  // Leaves the rim of 22 at the top and the sides, so the card's size must be set beforehand. On a
  // branch card the center is at (620 - 410) / 2 - 22 = 83 and the top edge at 83 + 205 = 288,
  // which is 310 - 22.
  Object& window = card.Add("Window", {0, (card.size.y - windowHeight) / 2 - kRim},
                            {card.size.x - 2 * kRim, windowHeight});
  window.Add<Box>(kWhite, kCardRadius - kRim + 4).fillBottom = palette.soft;
  return window;
}

/// `branch` names the button, its text and its narration.
Object& AddBranch(Object& grid, const std::string& branch, const std::string& picture,
                  const std::string& sceneName, const kit::Palette& palette) {
  Object& card = grid.Add(branch + "Button", {}, kBranchSize);
  Object& window = AddCardFace(card, palette, 410);
  // AddLogoPlate finds the picture by this name.
  kit::Picture(window, "Menu/" + picture, {0, -10}, {350, 350}).Owner().name = "ImageContent";
  kit::Localized(card, branch + "Branch", {0, -214}, {350, 160}, {.size = 58, .color = kWhite});

  Object& cover = card.Add("Disable", {}, kBranchSize);
  cover.SetActive(false);
  cover.Add<Box>(theme::kInk.WithAlpha(0.4f), kCardRadius);
  // The cover is centered on the card and just as large, so the window's position holds in it too,
  // and the padlock lands in the middle of the window.
  kit::Picture(cover, "Ui/padlock", window.position, {190, 190});

  kit::AddClick(card, "Narration/" + branch);
  auto& opener = card.Add<SceneOpener>();
  opener.sceneName = sceneName;
  auto& button = card.Add<Button>();
  // A disabled card keeps its full opacity; the cover is what can mark it as locked.
  button.disabledOpacity = 1;
  button.onClick.Add(opener, &SceneOpener::CallScene);
  return card;
}

Object& AddGuideBranch(Object& grid, const std::string& branch, const std::string& picture,
                       const kit::Palette& palette) {
  // The branch also names the scene: TeacherGuides opens TeacherGuidesSelection.
  Object& card = AddBranch(grid, branch, picture, branch + "Selection", palette);
  Object& counter = kit::Ribbon(card, "Counter", {156, 286}, {116, 116}, palette);
  counter.Get<Box>()->fill = theme::kAccent;
  kit::Label(counter, "Text", {}, {84, 90}, {.size = 64}).text = "0";
  return card;
}

/// The plate on which the book guides wear the school system's logo, at the top of the card's
/// window, so that it covers neither the card's edge nor its count.
Image& AddLogoPlate(Object& card) {
  Object& window = *card.FindChild("Window");
  Object& picture = *window.FindChild("ImageContent");
  // Shrunk from 350 to 270 and moved down, the picture ends at -66 + 135 = 69, just under the
  // plate, whose lower edge is at 132 - 59 = 73.
  picture.position.y = -66;
  picture.size = {270, 270};
  Object& plate = window.Add("Logo", {0, 132}, {300, 118});
  Box& face = plate.Add<Box>(kWhite, 32);
  face.borderWidth = 3;
  face.border = theme::kShadow;
  return kit::Picture(plate, "Menu/school", {}, {272, 100});
}

void BuildMainMenu(SceneBuilder& scene) {
  kit::Screen(scene, "Menu");
  kit::Title(scene, "MainMenuTitle", kBrand);
  scene.Add("DataHolderResetter").Add<DataHolderResetter>();

  auto& view = scene.Add("ScrollView", {0, -50}, kBranchViewSize).Add<ScrollView>();
  Object& grid = view.Owner().Add("Viewport").Add("Grid");
  view.content = grid;
  // The layout places the cards, which is why AddBranch adds them without a position.
  grid.Add<GridLayout>().cellSize = kBranchSize;
  grid.Add<ServerRequester>();
  auto& menu = grid.Add<PostLoginConfigurator>();
  menu.scrollView = view;
  menu.mapButton = AddBranch(grid, "Explore", "explore", "AreaSelection", theme::AreaPalette(3));
  menu.teacherGuidesButton =
      AddGuideBranch(grid, "TeacherGuides", "teacher-guides", theme::AreaPalette(1));
  menu.bookGuidesButton = AddGuideBranch(grid, "BookGuides", "book-guides", theme::AreaPalette(8));
  menu.ondrelGuidesButton =
      AddGuideBranch(grid, "OndrelGuides", "ondrel-guides", theme::AreaPalette(2));
  menu.ondrelGuidesButton->Get<SceneOpener>()->onOpen.Add(
      menu.ondrelGuidesButton->Add<OndrelLanguageController>(), &OndrelLanguageController::OnClick);
  menu.bookGuidesImage = AddLogoPlate(*menu.bookGuidesButton);

  kit::MenuBar(scene, kBrand,
               {MenuButton::Back, MenuButton::LogOff, MenuButton::Settings, MenuButton::Help});
}

void BuildClassCard(Object& card) {
  card.name = "ClassCard";
  // Set before AddCardFace, which measures the card.
  card.size = kClassSize;
  kit::Label(card, "Text", {0, -172}, {330, 148}, {.size = 62, .color = kWhite})
      .Owner()
      .Add<Ellipsis>();
  // The colors repeat after six cards: index 1 takes area 4, and index 7 gives 7 % 6 = 1, so area
  // 4 again. The card must already stand among its siblings.
  const int area = At(kClassColors, card.SiblingIndex() % Count(kClassColors));
  kit::Picture(AddCardFace(card, theme::AreaPalette(area), 330), "Menu/class", {}, {310, 310});
  kit::AddClick(card);
  card.Add<Button>().onClick.Add(card.Add<TeacherClassSelector>(),
                                 &TeacherClassSelector::OnButtonClick);
}

void BuildClassSelection(SceneBuilder& scene) {
  kit::Screen(scene, "Guides");
  kit::Title(scene, "ClassSelectionTitle", kBrand);

  Object& notice = kit::Panel(scene.Stage(), "Notice", {0, -40}, {1000, 600}, kBrand);
  kit::Picture(notice, "Brand/owls", {0, 110}, {480, 300});
  kit::Localized(notice, "NoClasses", {0, -160}, {860, 180});

  ScrollView& view = kit::SideScroller(scene);
  kit::CardRow(view, kClassSize);
  // The distance is three cards with their gaps, so it follows the card's width.
  kit::Pager(scene, view, 3 * (kClassSize.x + kit::kCardGap), kBrand);
  auto& list = view.content->Add<TeacherClassesGridPopulator>();
  list.buttonTemplate = {"ClassCard", BuildClassCard};
  list.scrollView = view;
  list.emptyNotice = notice;

  kit::MenuBar(scene, kBrand, {MenuButton::LogOff, MenuButton::Settings, MenuButton::Help});
}

}  // namespace

void RegisterMainMenuScreens() {
  Scenes().Register("TeacherClassSelection", BuildClassSelection);
  Scenes().Register("PostLoginSelection", BuildMainMenu);
}

}  // namespace tarovin
