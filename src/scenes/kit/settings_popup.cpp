/*
 * Assembles the settings popup from a row of four switch cards, a row of two languages beneath it
 * and a close button. The builders only create objects and connect them: a card's press goes to
 * the behavior on its button, and a language's press to the one `LanguageButtonBehaviour` that
 * both buttons share. The voice card gets more than the others, namely a notice, a second caption
 * and a padlock for when voice cannot be used. `SettingsPopup` returns the manager on the popup's
 * root, which the close button is given too.
 */
#include "core/language.h"
#include "scenes/kit/menu_popups.h"
#include "shell/language/language_buttons.h"
#include "shell/settings/voice_switch.h"

namespace tarovin::kit {
namespace {

constexpr Vec2 kCardSize{330, 450};
constexpr float kCardRadius = 44;
constexpr Vec2 kLanguageSize{560, 170};

Object& StateCaption(Object& state, const std::string& key) {
  return Localized(state, key, {0, -86}, {300, 60}, {.size = 48, .color = kWhite}).Owner();
}

/// One state of a switch. The knob's side, its sign and a word tell it as well as the color does.
Object& SwitchState(Object& parent, bool on) {
  // Both states take the same place on the card, so only one of them may be active at a time.
  Object& state = parent.Add(on ? "On" : "Off", {0, -92}, {200, 100});
  state.Add<Box>(kWhite, 50).color = on ? theme::kGo.main : theme::kFaintInk;
  Ring(state.Add("Rim", {}, state.size), 50, 5, kWhite);

  // The knob keeps the same distance all around: at 50 with a half width of 39 it ends at 89,
  // which is 11 short of the edge at 100, and above and below it 50 - 39 leaves 11 as well.
  Object& knob = state.Add("Image", {on ? 50.f : -50.f, 0}, {78, 78});
  knob.Add<Box>(kWhite, 39);
  Icon(knob, on ? "check" : "close", {}, 48, on ? theme::kGo.deep : theme::kStop.deep);
  StateCaption(state, on ? "TurnedOnLabel" : "TurnedOffLabel");
  return state;
}

/// A card that is one big button, with the interface text `topic` + "Label".
template <class Switch>
Switch& SwitchCard(Object& parent, const std::string& topic, const std::string& icon, Vec2 at,
                   const Palette& palette) {
  Object& card = parent.Add(topic, at, kCardSize);
  // The face gives up its border because the ring on the button draws the card's edge.
  KeyFace(card, palette, kCardRadius).borderWidth = 0;
  Icon(card, icon, {0, 142}, 124).Owner().name = "Image";
  Localized(card, topic + "Label", {0, 24}, {300, 112}, {.size = 48, .color = kWhite}).lineSpacing =
      0.9f;

  // As large as the card, so that a press anywhere on it counts. Both states are its children.
  Object& button = card.Add(topic + "Button", {}, kCardSize);
  Ring(button, kCardRadius, 6, palette.main);
  auto& behavior = button.Add<Switch>();
  behavior.on = SwitchState(button, true);
  behavior.off = SwitchState(button, false);
  // The handler is named through the base class, so `Switch` has to derive from `SettingSwitch`
  // and have the `on` and `off` that are filled in above.
  button.Add<Button>().onClick.Add(behavior, &SettingSwitch::ButtonClick);
  return behavior;
}

Object& VoiceNotice(Object& parent, const std::string& messageKey, const Palette& palette) {
  const PopupParts popup =
      TitledPopup(parent, "VoiceNotice", "voice", "VoiceLabel", {1240, 680}, palette);
  // The notice is built on the root of the settings popup, next to the panel, and has to lie over
  // it.
  popup.root.depth = 1;
  Host(popup.panel, palette, Pose::Encouraging, {-350, -20}, 420);
  Picture(popup.panel, "Ui/padlock", {-200, -170}, {150, 150});
  Localized(popup.panel, messageKey, {230, 80}, {640, 330}, {.size = 56});

  Button& yes = TextButton(popup.panel, "YesButton", "VoiceNoticeYes", {230, -200}, {460, 150},
                           theme::kGo, "check");
  auto& manager = popup.root.Add<InativePopupManager>();
  manager.yesButton = yes.Owner();
  yes.onClick.Add(manager, &InativePopupManager::ConfirmButton);
  return popup.root;
}

void Switches(const PopupParts& popup, const Palette& palette) {
  Object& row = popup.panel.Add("Switches", {0, 105});
  // Four cards of 330 and three gaps of 32 take 1416 of the panel's 1560.
  const auto at = Grid(4, 4, kCardSize, {32, 0});
  SwitchCard<MusicButtonBehaviour>(row, "Music", "music", at[0], palette);
  SwitchCard<SoundButtonBehaviour>(row, "Sound", "speaker", at[1], palette);
  SwitchCard<EffectsButtonBehaviour>(row, "Effects", "effects", at[2], palette);

  auto& voice = SwitchCard<VoiceButtonBehaviour>(row, "Voice", "voice", at[3], palette);
  // The screen's own "VoiceButton" is the one that speaks.
  voice.Owner().name = "SpeechButton";
  // A page to talk to means that the app runs in a browser. This also picks the message of the
  // notice below.
  voice.isWebGL = Platform().page != nullptr;
  voice.popup = VoiceNotice(popup.root, voice.isWebGL ? "VoiceOnWeb" : "VoiceNotAllowed", palette);
  // Looked up by the text key that `SwitchState` gave to its caption, so the two have to change
  // together.
  voice.offLabel = voice.off->FindChild("TurnedOffLabel");
  // Stands exactly where the "off" caption does, so the behavior gets hold of both and only one
  // may show.
  voice.inativeLabel = StateCaption(*voice.off, "InativeLabel");
  voice.msgInative = Picture(voice.Owner(), "Ui/padlock", {100, 160}, {96, 96}).Owner();
}

/// A language is named in its own words, whatever the interface's is.
void LanguageButton(LanguageButtonBehaviour& choice, const std::string& name,
                    const std::string& code, const std::string& ownName, float x,
                    const Palette& palette) {
  Object& object = choice.Owner().Add(name, {x, 0}, kLanguageSize);
  object.Add<Box>(palette.soft, kCardRadius);
  Picture(object, "Ui/flag-" + code, {-165, 0}, {160, 112});
  Label(object, "Name", {90, 0}, {320, 100}, {.size = 58}).text = ownName;

  auto& data = object.Add<LanguageButtonDataHolder>();
  data.language = code;
  Button& button = object.Add<Button>();
  // Starts out unpressable, and nothing in this builder changes that; `choice` receives the button
  // in its list below.
  button.SetInteractable(false);
  // The captured references hold because `data` sits on the button's own object and `choice` on
  // the row that is its parent.
  button.onClick.Add(choice, [&choice, &data] { choice.ButtonClick(data); });
  choice.languageButtons.push_back(button);
}

void Languages(Object& panel, const Palette& palette) {
  Object& row = panel.Add("Languages", {0, -280});
  Icon(row, "globe", {-620, 28}, 100, palette.deep);
  Localized(row, "LanguageLabel", {-620, -60}, {250, 60}, {.size = 48, .color = palette.deep});

  auto& choice = row.Add<LanguageButtonBehaviour>();
  LanguageButton(choice, "PortugueseButton", LanguageCode::kPortuguese, "Português", -174, palette);
  LanguageButton(choice, "EnglishButton", LanguageCode::kEnglish, "English", 428, palette);

  // One frame serves both languages: it has the size of a button and so fits whichever it is
  // placed on. It is added after the buttons, to lie over them.
  choice.selection = row.Add("Selection", {}, kLanguageSize);
  Ring(*choice.selection, kCardRadius, 10, theme::kGo.deep);
  Object& badge = choice.selection->Add("Badge", kLanguageSize / 2 - Vec2{20, 14}, {84, 84});
  KeyFace(badge, theme::kGo, 42).lipHeight = 0;
  Icon(badge, "check", {}, 48);
}

}  // namespace

MenuPopupManager& SettingsPopup(Object& parent, const Palette& palette) {
  const PopupParts popup =
      TitledPopup(parent, "SettingsPopup", "settings", "SettingsTitle", {1560, 860}, palette);
  auto& manager = popup.root.Add<MenuPopupManager>();
  Switches(popup, palette);
  Languages(popup.panel, palette);

  CloseButton<SettingsPopupDisabler>(popup.panel).settingsPopup = manager;
  return manager;
}

}  // namespace tarovin::kit
