/*
 * Builds the popups for a failed request and a lost connection, and the screen that asks for an
 * update. Each popup has a lasting canvas of its own that also carries its handler, while the
 * update screen is a child of the caller's object and carries its handler itself. The panels share
 * one layout: `Messenger` fills the left side, and `Explain` writes the heading and message on the
 * right, above the buttons. Fixed words are passed as Portuguese and English pairs, and `Bind`
 * leads a button's click to a method of the handler.
 */
#include "scenes/kit/alerts.h"

#include "core/carry_sounds.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "scenes/kit/persistent.h"
#include "session/connection_watcher.h"
#include "session/failed_request.h"

namespace tarovin::kit {
namespace {

// Area numbers that `Messenger` takes, which decide both the mascot and the color of its patch.
constexpr int kTubiz = 2;
constexpr int kOradio = 3;
constexpr int kIvra = 6;

// An alert has its mascot on the left, and a column of heading, message and buttons on the right.
constexpr Vec2 kAlertSize{1560, 680};
constexpr Vec2 kMessengerPlace{-490, 0};
// The panel reaches from -780 to 780. The patch, 460 wide, covers -720 to -260 and the column -220
// to 720, which leaves 60 at either side and 40 between them.
constexpr float kColumnX = 250;
constexpr float kColumnWidth = 940;
constexpr Vec2 kButtonsPlace{kColumnX, -200};
constexpr float kButtonHeight = 132;

// From top to bottom, the heading takes 265 to 145, the message 140 to -100, and the buttons start
// at -134. A taller message would run into them.
void Explain(Object& panel, Bilingual heading, Bilingual message) {
  Label(panel, "Heading", {kColumnX, 205}, {kColumnWidth, 120},
        {.size = 84, .color = theme::kBrand.deep})
      .Owner()
      .Add<BuiltInText>(heading);
  Label(panel, "Message", {kColumnX, 20}, {kColumnWidth, 240}).Owner().Add<BuiltInText>(message);
}

/// Has `button` call `action` with itself.
template <class Handler>
void Bind(Button& button, Handler& handler, void (Handler::*action)(Ref<Object>)) {
  // The listener keeps references to the button and the handler, so both must live as long as it
  // can be called. Here the button always lies under the canvas that carries the handler.
  button.onClick.Add(handler, [&button, &handler, action] { (handler.*action)(button.Owner()); });
}

void AddFailedRequestPopup(SceneBuilder& scene) {
  Object& canvas = LastingCanvas(scene, "FailedRequestCanvas", theme::kAlertDepth);
  const auto [popup, panel] = Popup(canvas, "FailedRequestPopup", kAlertSize, theme::kBrand);
  Messenger(panel, kOradio, "warning", kMessengerPlace);
  Explain(panel, {"Opa! Algo deu errado", "Oops! That didn't work"},
          {"Não conseguimos falar com o servidor. Entre de novo para continuar.",
           "We could not reach the server. Log in again to keep playing."});

  // Sits on the canvas and not in the popup, so switching the popup off does not switch off its
  // handler.
  auto& handler = canvas.Add<FailedRequestHandler>();
  handler.popup = popup;
  Bind(BuiltInButton(panel, "ReturnToLoginButton", {"Entrar de novo", "Log in again"},
                     kButtonsPlace, {600, kButtonHeight}, theme::kGo, "enter"),
       handler, &FailedRequestHandler::ReturnToLogin);
}

Object& TryingNotice(Object& panel) {
  // Takes the same place as the two buttons of the connection popup, so the two must not be shown
  // together. It starts hidden for that reason.
  Object& notice = panel.Add("TryingToConnectWindow", kButtonsPlace);
  notice.SetActive(false);
  Label(notice, "Notice", {50, 0}, {560, kButtonHeight}, {.color = theme::kBrand.deep})
      .Owner()
      .Add<BuiltInText>(Bilingual{"Tentando conectar...", "Trying to connect..."});

  // The kit's spinner turns in game time, which stands still here.
  Object& spinner = Icon(notice, "spinner", {-280, 0}, 90, theme::kBrand.main).Owner();
  Animator& turning = spinner.Add<Animator>();
  turning.realTime = true;
  // Each round sets the angle back to 0 before it turns to -360, as otherwise the second round
  // would already be at its goal. The even speed hides the seam between rounds.
  turning.OnShow(Animation().Turn(spinner, 0, 0).Turn(spinner, -360, 0.75f, Ease::Linear).Loop());
  return notice;
}

void AddConnectionWatcher(SceneBuilder& scene) {
  // Over the failed-request popup, which a lost connection often brings too.
  Object& canvas = LastingCanvas(scene, "ConnectionCanvas", theme::kAlertDepth + 1);
  Object& panel = Popup(canvas, "ConnectionLostPanel", kAlertSize, theme::kBrand).panel;
  Messenger(panel, kTubiz, "wifi-off", kMessengerPlace);
  Explain(panel, {"Cadê a internet?", "No internet!"},
          {"A conexão caiu. Quando ela voltar, você continua de onde parou.",
           "The connection was lost. When it's back, you can pick up where you left off."});

  auto& watcher = canvas.Add<InternetConnectionVerifier>();
  Object& buttons = panel.Add("RetryOrQuitWindow", kButtonsPlace);
  watcher.retryOrQuitWindow = buttons;
  watcher.tryingToConnectWindow = TryingNotice(panel);
  // The two buttons cover -460 to 110 and 140 to 460: a gap of 30, centered in the column and
  // within its width of 940.
  Bind(BuiltInButton(buttons, "TryAgainButton", kTryAgain, {-175, 0}, {570, kButtonHeight},
                     theme::kGo, "retry"),
       watcher, &InternetConnectionVerifier::TryAgain);
  Bind(BuiltInButton(buttons, "QuitAppButton", {"Sair", "Quit"}, {300, 0}, {320, kButtonHeight},
                     theme::kStop, "power"),
       watcher, &InternetConnectionVerifier::QuitApplication);
}

}  // namespace

void AddAlerts(SceneBuilder& scene) {
  AddFailedRequestPopup(scene);
  AddConnectionWatcher(scene);
}

UpdateVersionHandler& UpdateScreen(Object& parent) {
  Object& screen = parent.Add("UpdateScreen", {}, kReferenceSize);
  // The screen is inactive from the start, and its handler with it, until something else shows it.
  screen.SetActive(false);
  screen.depth = theme::kEndScreenDepth;
  screen.Add<Blocker>();
  Picture(screen, "Backdrops/Sky", {}, kReferenceSize);
  Picture(screen, "Brand/logo", {0, 385}, {750, 240});

  Object& panel = Panel(screen, "Panel", {0, -110}, kAlertSize, theme::kBrand);
  Messenger(panel, kIvra, "settings", kMessengerPlace);

  auto& handler = screen.Add<UpdateVersionHandler>();
  // The text and the button are left without words here and given to the handler. The text takes
  // about the room that heading and message share in the popups.
  handler.platformText =
      Label(panel, "PlatformText", {kColumnX, 95}, {kColumnWidth, 390}, {.size = 62});
  handler.storeButton =
      TextButton(panel, "StoreButton", "", kButtonsPlace, {600, kButtonHeight}, theme::kBrand)
          .Owner();
  return handler;
}

Button& BuiltInButton(Object& parent, const std::string& name, Bilingual words, Vec2 at, Vec2 size,
                      const Palette& palette, const std::string& icon) {
  Button& button = TextButton(parent, name, "", at, size, palette, icon);
  // Counts on the label being the first child that `TextButton` adds, also when there is an icon.
  button.Owner().Child(0).Add<BuiltInText>(words);
  // Added before the button is returned, so the sound is registered ahead of any action that a
  // caller binds.
  button.onClick.Add(button, [&button] { PlayClick(button.Owner()); });
  return button;
}

void Messenger(Object& parent, int areaId, const std::string& icon, Vec2 at) {
  constexpr float kPatch = 460;
  constexpr float kBadge = 150;
  Object& patch = parent.Add("Messenger", at, {kPatch, kPatch});
  patch.Add<Box>(theme::AreaPalette(areaId).soft, kPatch / 2);
  Mascot(patch, areaId, Pose::Encouraging, {}, kPatch);

  // The badge sits across the rim at the upper left: its center is about 255 from the middle of a
  // patch with a radius of 230.
  Object& badge = patch.Add("Badge", {-165, 195}, {kBadge, kBadge});
  badge.Add<Box>(theme::kAccent, kBadge / 2);
  Icon(badge, icon, {}, kBadge * 0.62f, theme::kInk);
}

}  // namespace tarovin::kit
