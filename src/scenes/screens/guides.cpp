/*
 * Builds two scenes for each of three kinds of guide: a list of guides, and the grid of activities
 * in the guide that was chosen. A Branch carries what sets one kind apart in looks, and the
 * Populator type what sets its list apart in behavior; the grid scene is the same for all. Both
 * start from GuideScreen, which sets up the scroller, the row and the menu bar. They are linked
 * through the data holder: a card in the list sets the current guide as it opens, and the grid
 * reads it while it is being built.
 */
#include "core/data_holder.h"
#include "engine/camera.h"
#include "scenes/kit/card_row.h"
#include "scenes/kit/menu_bar.h"
#include "scenes/screens.h"
#include "shell/guides/guide_card.h"
#include "shell/guides/guide_grid.h"
#include "shell/guides/guide_list.h"
#include "shell/scene_opener.h"
#include "widgets/ellipsis.h"

namespace tarovin {
namespace {

using theme::Palette;

constexpr Vec2 kGuideCardSize{400, 620};
constexpr Vec2 kProgressSize{320, 48};

/// What the screens of one kind of guide have in common.
struct Branch {
  // Prefix of both scene names: "Teacher" gives "TeacherGuidesSelection" and
  // "TeacherGuideActivitySelection". The list's title key follows from its scene's name, so
  // renaming a branch also changes the text that is looked up.
  std::string name;
  std::string picture;
  Palette palette;
};

/// The screen around a row of cards.
ScrollView& GuideScreen(SceneBuilder& scene, const Branch& branch, Vec2 cardSize) {
  using kit::MenuButton;
  kit::Screen(scene, "Guides");
  ScrollView& view = kit::SideScroller(scene);
  // The row has to exist before the pager, whose step is three times the pitch measured on this
  // content.
  kit::CardRow(view, cardSize);
  kit::Pager(scene, view, 3 * CardPitch(*view.content), branch.palette);
  kit::MenuBar(scene, branch.palette,
               {MenuButton::Back, MenuButton::Home, MenuButton::Help, MenuButton::Settings});
  return view;
}

void GuideProgress(Object& card) {
  Object& object = card.Add("Progress", {0, -250});
  auto& progress = object.Add<GuideProgressManager>();
  progress.bar = kit::ProgressBar(object, "Track", {}, kProgressSize, theme::kGo.main).Owner();
  // Positions on the bar are counted from its middle, so its ends lie at minus and plus half its
  // width.
  const float end = progress.bar->size.x / 2;
  progress.barLimiters = {-end, end};
  // Placed at the bar's left end, so that a marker's x is its distance from the start and not from
  // the middle.
  progress.activitiesAmount = object.Add("Markers", {-end, 0});
  progress.activitiesMarker = {"Marker", [](Object& marker) {
                                 // 48 - 8 = 40 high, which leaves 4 of the bar free above and
                                 // below.
                                 marker.size = {5, kProgressSize.y - 8};
                                 marker.Add<Box>(kWhite);
                               }};
}

/// `audience` is the key of the text that says who plays it, and `icon` shows the same.
Prefab GuideCard(const Palette& palette, const std::string& audience, const std::string& icon) {
  // Everything is captured by value: the keys are passed in as temporary strings, which are gone
  // before the first card is built.
  return {"GuideCard", [=](Object& card) {
            Button& button = kit::CardSheet(card, kGuideCardSize, palette);
            Object& window = card.Add("Window", {0, 138}, {356, 300});
            window.Add<Box>(kWhite, 30);
            kit::Picture(window, "", {0, 18}, {210, 210});
            Text& name = kit::Label(card, "Name", {0, -134}, {356, 170}, {.size = 48});
            name.lineSpacing = 0.92f;
            name.Owner().Add<Ellipsis>();
            GuideProgress(card);

            Object& tag = kit::Ribbon(card, "Audience", {0, -6}, {344, 72}, palette);
            kit::Icon(tag, icon, {-128, 0}, 46);
            // The text runs from -102 to 154 and the icon from -151 to -105, so a larger icon or a
            // wider text would make them overlap.
            kit::Localized(tag, audience, {26, 0}, {256, 62}, {.size = 48, .color = kWhite});

            kit::AddClick(card, "Effects/click");
            auto& opener = card.Add<SceneOpener>();
            // The guide is stored when the opener fires, not directly on the click, so the data
            // and the change of scene go together.
            opener.onOpen.Add(card.Add<GuidesDataHolder>(), &GuidesDataHolder::SetCurrentGuide);
            button.onClick.Add(opener, &SceneOpener::CallScene);
          }};
}

Object& NoGuidesWarning(SceneBuilder& scene, const Branch& branch) {
  Object& panel = kit::Panel(scene.Stage(), "NoGuides", {0, -30}, {1000, 700}, branch.palette);
  // Starts hidden. The populator receives the panel as noGuidesWarning and so has the means to
  // show it.
  panel.SetActive(false);
  kit::Picture(panel, branch.picture, {0, 160}, {300, 300});
  kit::Localized(panel, "NoGuidesMessage", {0, -70}, {880, 140});
  Button& retry = kit::TextButton(panel, "RetryButton", "NoGuidesRetry", {0, -236}, {560, 124},
                                  branch.palette, "retry");
  retry.onClick.Add(retry.Owner().Add<NoGuidesWarningController>(),
                    &NoGuidesWarningController::UpdateGuides);
  return panel;
}

template <class Populator>
void BuildGuideList(SceneBuilder& scene, const Branch& branch) {
  ScrollView& view = GuideScreen(scene, branch, kGuideCardSize);
  kit::Title(scene, scene.Name() + "Title", branch.palette);

  view.content->Add<ServerRequester>();
  // Bound to the base class, so Populator must derive from GuidesGridPopulator. Everything set
  // below is common to all kinds.
  GuidesGridPopulator& list = view.content->Add<Populator>();
  list.prefabIndividual = GuideCard(branch.palette, "GuideIndividual", "user");
  list.prefabCollective = GuideCard(branch.palette, "GuideCollective", "users");
  list.noGuidesWarning = NoGuidesWarning(scene, branch);
  list.scrollView = view;
  // One color for each area, 40 percent of the way from its soft tone to its main one.
  for (const Palette& area : theme::kAreas) list.colors.push_back(Lerp(area.soft, area.main, 0.4f));
  for (const char* item : {"kite", "butterfly", "telescope", "artist-palette", "parrot",
                           "flying-saucer", "dolphin", "lady-beetle"}) {
    list.icons.push_back(LoadSprite(fmt::format("Items/{}", item)));
  }
}

/// A hidden picture over a card's own.
void Mark(Object& card, const std::string& picture, Vec2 at) {
  Image& image = kit::Picture(card, picture, at, {150, 150});
  // Raised above the card's own pictures, which would otherwise be able to cover the mark.
  image.sortingOrder = 2;
  image.Owner().SetActive(false);
}

void GuideActivityCard(Object& card, const Palette& palette) {
  Button& button = kit::ActivityCard(card, palette);
  button.onClick.Add(card.Add<GuideActivitySelector>(), &GuideActivitySelector::OnButtonClick);
  Mark(card, "Ui/medal-check", {130, 180});
  Mark(card, "Ui/padlock", {0, 68});
}

void BuildGuideGrid(SceneBuilder& scene, const Branch& branch) {
  ScrollView& view = GuideScreen(scene, branch, kit::kCardSize);
  // Four cards stand in the middle, and a fifth one peeks in below the clock, not under it.
  constexpr float kFourCards = 4 * kit::kCardSize.x + 3 * kit::kCardGap;
  // Replaces the padding of the row that GuideScreen made. On a width of 1920, four cards of 400
  // with gaps of 40 would take 1720 and leave 100 on each side.
  view.content->Get<GridLayout>()->padding.x = (kReferenceSize.x - kFourCards) / 2;
  // Without a current guide the screen simply has no title. The guide must be set before the scene
  // is built, as the name is not read again here.
  if (const auto guide = MapDataHolder::Instance()->CurrentGuide) {
    Object& title = kit::Ribbon(scene.Stage(), "Title", {0, theme::kBarY},
                                {900, theme::kTitleSize.y}, branch.palette);
    // Leaves 50 free at each side of the ribbon and 10 above and below; the Ellipsis deals with
    // names that need more.
    Text& name = kit::Label(title, "GuideName", {}, title.size - Vec2{100, 20},
                            {.size = 64, .color = kWhite});
    name.text = guide->Name;
    name.Owner().Add<Ellipsis>();
  }

  auto& grid = view.content->Add<GuideActivitiesGridPopulator>();
  grid.prefab = {"ActivityCard",
                 [palette = branch.palette](Object& card) { GuideActivityCard(card, palette); }};
  grid.scrollView = view;
}

template <class Populator>
void RegisterBranch(const Branch& branch) {
  // The branch is copied into both builders, since the caller passes a temporary.
  Scenes().Register(branch.name + "GuidesSelection",
                    [branch](SceneBuilder& scene) { BuildGuideList<Populator>(scene, branch); });
  Scenes().Register(branch.name + "GuideActivitySelection",
                    [branch](SceneBuilder& scene) { BuildGuideGrid(scene, branch); });
}

}  // namespace

void RegisterGuideScreens() {
  // kAreas counts from 0, so these are the palettes of areas 1, 8 and 2.
  RegisterBranch<TeacherGuidesGridPopulator>({"Teacher", "Menu/teacher-guides", theme::kAreas[0]});
  RegisterBranch<BookGuidesGridPopulator>({"Book", "Menu/book-guides", theme::kAreas[7]});
  RegisterBranch<OndrelGuidesGridPopulator>({"Ondrel", "Menu/ondrel-guides", theme::kAreas[1]});
}

}  // namespace tarovin
