/*
 * Builds the hub's login: a box to search for a school, a box to log in to it, and a help dialog.
 * Both boxes start hidden, and the HubLoginScreenManager gets references to them and to their
 * fields. The search box joins three parts, with the dropdown holding the list, the search
 * controller reacting to typed text and loaded schools, and the arrows driving the scrollbar. Much
 * of the code is wiring between these objects, and several steps read references that an earlier
 * one has stored, so their order matters.
 */
#include "scenes/screens/login_form.h"
#include "session/hub/hub_screens.h"
#include "session/hub/hub_scrollbar_controller.h"
#include "session/hub/school_search.h"

namespace tarovin {
namespace {

using theme::kBrand;

constexpr float kListWidth = 1040;
// Also the source of the dropdown's optionHeight, so the rows and the spacing the dropdown is told
// of stay equal.
constexpr Vec2 kOptionSize{kListWidth - 20, theme::kSmallestControl};
constexpr float kViewHeight = 650;
constexpr float kSearchY = 296;
// The search button reaches down to 296 - 64 = 232, which leaves a gap of 20 above the list.
constexpr float kListTop = 212;

void BuildSchoolOption(Object& option) {
  option.size = kOptionSize;
  // 1020 - 160 = 860 wide around x 46, so the text starts at -384, to the right of the icon that
  // ends at -421.
  kit::Label(option, "Text", {46, 0}, option.size - Vec2{160, 16}, {.align = Align::Left});
  kit::Icon(option, "school", {-kOptionSize.x / 2 + 60, 0}, 58, kBrand.main);
  option.Add("Rule", {0, -kOptionSize.y / 2}, {kOptionSize.x - 60, 3}).Add<Box>(kBrand.soft);
  Button& button = option.Add<Button>();
  button.disabledOpacity = 0.7f;
  button.onClick.Add(option.Add<HubSlugSelector>(), &HubSlugSelector::CallSchool);
}

/// An object of the list that hangs from `at`, so that it grows downwards.
Object& AddHanging(Object& parent, const std::string& name, Vec2 at, Vec2 size) {
  Object& object = parent.Add(name, at, size);
  // The pivot is the middle of the top edge, so a change of height moves only the lower edge.
  object.pivot = {0.5f, 1};
  return object;
}

HubScrollbarController& AddArrow(Object& parent, bool up, Scrollbar& bar) {
  using Arrow = HubScrollbarController;
  Object& object =
      parent.Add(up ? "TopArrow" : "BottomArrow", {0, up ? 270.f : -270.f},
                 {theme::kSmallestControl, theme::kSmallestControl});
  Box& face = object.Add<Box>(kWhite, theme::kSmallestControl / 2);
  face.lipHeight = 6;
  face.lip = theme::kShadow;
  kit::Icon(object, up ? "up" : "down", {}, 64, theme::kFaintInk);
  // Has no click handler, as the work is done by the pointer events below. The button is there for
  // its enabled state, which the opposite arrow reaches through otherButton.
  object.Add<Button>().disabledOpacity = 1;

  auto& arrow = object.Add<Arrow>();
  arrow.target = bar;
  auto& pointer = object.Add<PointerEvents>();
  // Press and release are reported separately, so the controller can tell how long an arrow is
  // held, which a single click would not show.
  pointer.onPress.Add(arrow, up ? &Arrow::ClickIncrement : &Arrow::ClickDecrement);
  pointer.onRelease.Add(arrow, up ? &Arrow::ReleaseIncrement : &Arrow::ReleaseDecrement);
  pointer.onEnter.Add(arrow, &Arrow::MouseEnter);
  pointer.onExit.Add(arrow, &Arrow::MouseExit);
  return arrow;
}

void AddScrollbar(Object& list, HubSlugDropdownController& search) {
  // At x 520 + 80 = 600 the column stands outside the list. Its y of -330 is about the middle of
  // the view, which spans -5 to -651.
  Object& column = list.Add("ScrollControls", {kListWidth / 2 + 80, -330});
  Object& track = column.Add("Scrollbar", {}, {theme::kSmallestControl, 390});
  track.Add("Groove", {}, {36, track.size.y}).Add<Box>(kWhite.WithAlpha(0.8f), 18);
  Scrollbar& bar = track.Add<Scrollbar>();
  bar.vertical = true;
  bar.handle = track.Add("Handle", {}, {64, 110});
  kit::KeyFace(*bar.handle, kBrand, 32);

  auto& top = AddArrow(column, /*up=*/true, bar);
  auto& bottom = AddArrow(column, /*up=*/false, bar);
  // Each arrow needs the other's button, so both must exist before they are linked.
  top.otherButton = bottom.Owner().Get<Button>();
  bottom.otherButton = top.Owner().Get<Button>();
  // Only the top arrow listens to the bar; it has its own button and, through otherButton, the
  // bottom one at hand.
  bar.onValueChanged.Add(top, &HubScrollbarController::CheckButtons);
  search.scrollBar = bar;
  search.topArrow = top;
  search.bottomArrow = bottom;
}

void AddSchoolList(Object& parent, Velko_Dropdown& dropdown, HubSlugDropdownController& search) {
  Object& list = parent.Add("SchoolList", {0, kListTop});
  list.SetActive(false);
  // Created with no height and hung from its top edge, so it can grow downwards with the options.
  dropdown.contentBackground = kit::Panel(list, "Background", {}, {kListWidth, 0}, kBrand);
  dropdown.contentBackground->pivot = {0.5f, 1};

  // 10 narrower than the background on each side and 5 below its top, which keeps the options off
  // the panel's border.
  Object& view = AddHanging(list, "View", {0, -5}, {kOptionSize.x, kViewHeight - 4});
  view.clips = true;
  auto& scroll = view.Add<ScrollView>();
  scroll.vertical = true;
  // The scroller and the dropdown share one content object: options added by the dropdown are what
  // the scroller moves. It starts with no height.
  scroll.content = dropdown.content = AddHanging(view, "Content", {}, {kOptionSize.x, 0});
  // Must come before the next line, which passes on the scrollbar that this call stores in
  // `search`.
  AddScrollbar(list, search);
  scroll.scrollbar = dropdown.scrollBar = search.scrollBar;

  dropdown.scrollRect = search.scrollRect = list;
  dropdown.defaultOption = {"School", BuildSchoolOption};
  dropdown.optionHeight = kOptionSize.y;
}

/// The closed list: a wide button, all but whose arrow the search field covers while it is open.
Text& AddSearchButton(Object& parent, Velko_Dropdown& dropdown) {
  Button& button =
      kit::TextButton(parent, "SearchButton", "", {0, kSearchY}, {kListWidth, 128}, kBrand);
  button.Owner().Get<Box>()->radius = 32;
  button.onClick.Add(dropdown, &Velko_Dropdown::DisplaySearchArea);
  // The arrow covers x 422 to 482. The search field, 912 wide around -64, ends at 392 and so
  // leaves it in view.
  dropdown.openArrow = kit::Icon(button.Owner(), "down", {kListWidth / 2 - 68, 0}, 60).Owner();
  Object& label = button.Owner().Child(0);
  // Narrowed to 760, which ends at 380, so that a long school name stays clear of the arrow.
  label.size.x = kListWidth - 280;
  return *label.Get<Text>();
}

void AddSearch(Object& hub, HubLoginScreenManager& manager, ServerRequester& requester) {
  Object& box = hub.Add("SlugBox");
  box.SetActive(false);
  kit::Title(box, "SchoolSearchTitle", kBrand);
  kit::Picture(box, "Menu/school", {0, -90}, {540, 540});
  kit::Mascot(box, 6, kit::Pose::Encouraging, {-740, -270}, 420);
  auto& tenants = box.Add<HubTenantsDataHolder>();
  tenants.requester = requester;
  tenants.errorLabel = AddErrorLabel(box);

  auto& dropdown = box.Add<Velko_Dropdown>();
  // This one label shows the chosen school on the closed list. The resetter, the manager and later
  // the form's field filler all refer to it.
  manager.searchSlugPlaceholder = AddSearchButton(box, dropdown);
  box.Add<HubSlugResetter>().searchSlugPlaceholder = manager.searchSlugPlaceholder;

  Object& area = box.Add("SearchArea", {-64, kSearchY});
  area.SetActive(false);
  InputField& field =
      kit::Field(area, "SearchField", "search", "SchoolSearchHint", {}, {kListWidth - 128, 128});
  auto& search = field.Owner().Add<HubSlugDropdownController>();
  search.tenants = tenants;
  search.dropdown = dropdown;
  // The search runs again both when the text changes and when the schools arrive, so words typed
  // before the loading is done still get their results.
  field.onValueChanged.Add(search, &HubSlugDropdownController::RefreshSearch);
  tenants.onLoaded.Add(search, &HubSlugDropdownController::RefreshSearch);
  dropdown.searchInputField = field;
  AddSchoolList(box, dropdown, search);

  manager.slugBox = box;
  manager.dropdown = dropdown;
  manager.searchInputField = area;
  // AddSchoolList has set scrollRect by now; read any earlier, it would not yet refer to the list.
  manager.scrollRect = dropdown.scrollRect;
}

// Has to follow AddSearch, because the field filler takes over the placeholder label that was
// stored in the manager there.
void AddForm(Object& hub, HubLoginScreenManager& manager, const LoginServices& services) {
  Object& box = hub.Add("LoginBox");
  box.SetActive(false);
  Object& title = kit::Ribbon(box, "Title", {0, theme::kBarY}, {1200, theme::kTitleSize.y}, kBrand);
  Text& school = kit::Label(title, "SchoolLabel", {}, {1100, 104}, {.size = 64, .color = kWhite});
  kit::Picture(box, "Menu/school", {-705, 90}, {400, 400});
  kit::TextButton(box, "ChangeSchoolButton", "ChangeSchool", {-705, -190}, {420, 124}, kBrand)
      .onClick.Add(manager, &HubLoginScreenManager::CallSlugScreen);

  const LoginForm form = AddLoginForm(box);
  // The saver reads the school from the label in the title, the same one the filler and the
  // manager hold, so there is no second copy to keep in step.
  form.remember.Owner().Add<HubLoginSaver>().schoolName = school;
  form.Bind(form.button.Owner().Add<HubLoginValidator>(), services);
  auto& filler = form.panel.Add<HubLoginFieldFiller>();
  filler.loginTextField = manager.usernameField = form.username;
  filler.passwordTextField = manager.passwordField = form.password;
  filler.saveToggle = manager.saveToggle = form.remember;
  filler.schoolName = manager.schoolLabel = school;
  filler.searchSlugPlaceholder = manager.searchSlugPlaceholder;

  manager.loginBox = box;
  manager.errorLabel = form.error;
  // A child of the hub and not of the login box, so hiding the box does not hide the owls; the
  // manager gets its own reference to them.
  manager.owls = kit::Picture(hub, "Brand/owls", {710, -130}, {480, 300}).Owner();
}

void AddHelpDialog(Object& hub) {
  const kit::PopupParts dialog = kit::Popup(hub, "HubHelpDialog", {1240, 860}, kBrand);
  kit::Picture(dialog.panel, "Brand/owls", {0, 250}, {448, 280});
  kit::Localized(dialog.panel, "HubHelp", {0, -50}, {1080, 300}, {.size = 48});
  // A braced list cannot hold references, so std::ref wraps each button, and the loop variable
  // turns it back into a Button&.
  for (Button& button :
       {std::ref(kit::IconButton(hub, "HubHelpButton", "info", {872, -456}, kBrand)),
        std::ref(kit::TextButton(dialog.panel, "HubHelpCloseButton", "HubHelpClose", {0, -310},
                                 {420, 128}, theme::kGo))}) {
    // The button that opens the dialog and the one that closes it carry the same component and
    // point to the same root.
    button.Owner().Add<HubHelpDialogOpener>().helpDialog = dialog.root;
  }
}

}  // namespace

Text& BuildHubLogin(Object& hub, const LoginServices& services) {
  auto& manager = hub.Add<HubLoginScreenManager>();
  AddSearch(hub, manager, services.requester);
  AddForm(hub, manager, services);
  AddHelpDialog(hub);
  // AddForm sets errorLabel, so it can be dereferenced only after that call.
  return *manager.errorLabel;
}

}  // namespace tarovin
