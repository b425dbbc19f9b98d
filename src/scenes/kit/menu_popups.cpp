/*
 * Builds the popups that the menu bar opens. TitledPopup puts a heading on the plain modal popup;
 * Question adds a host, a text and two answers, and the pause, log off and quit popups are that
 * template with their own manager, topic and icons. The help popup starts from TitledPopup as well
 * but has a text to read and a close button.
 */
#include "scenes/kit/menu_popups.h"

#include "core/scene_names.h"
#include "scenes/kit/voice_button.h"
#include "shell/popups/question_popups.h"

namespace tarovin::kit {
namespace {

/// A question's texts are the interface texts `topic` + "Title", "Question", "Yes" and "No".
template <class Manager>
Object& Question(Object& parent, const std::string& topic, const std::string& titleIcon,
                 const std::string& yesIcon, const Palette& palette) {
  // The topic names everything: "Pause" gives the object "PausePopup" and the keys "PauseTitle",
  // "PauseQuestion", "PauseYes" and "PauseNo". All four texts must exist for a new topic.
  const PopupParts popup =
      TitledPopup(parent, topic + "Popup", titleIcon, topic + "Title", {1240, 760}, palette);
  Host(popup.panel, palette, Pose::Encouraging, {-330, 70}, 420);
  Localized(popup.panel, topic + "Question", {230, 70}, {640, 360}, {.size = 80});

  // At x = -285 and 285 the two buttons end at -25 and 25, which leaves 50 between them.
  constexpr Vec2 kSize{520, 150};
  Button& yes = TextButton(popup.panel, "YesButton", topic + "Yes", {-285, -250}, kSize,
                           theme::kStop, yesIcon);
  Button& no =
      TextButton(popup.panel, "NoButton", topic + "No", {285, -250}, kSize, theme::kGo, "play");

  // The manager sits on the root, so it is hidden and shown along with the popup. It must derive
  // from QuestionPopup, whose methods the two answers call.
  auto& manager = popup.root.Add<Manager>();
  manager.yesButton = yes.Owner();
  manager.noButton = no.Owner();
  yes.onClick.Add(manager, &QuestionPopup::ConfirmButton);
  no.onClick.Add(manager, &QuestionPopup::CancelButton);
  return popup.root;
}

}  // namespace

PopupParts TitledPopup(Object& parent, const std::string& name, const std::string& icon,
                       const std::string& titleKey, Vec2 size, const Palette& palette) {
  const PopupParts popup = Popup(parent, name, size, palette);
  // The ribbon is centered on the panel's upper edge and stands out by 62, half its height.
  // Lowering the panel makes up for part of that.
  popup.panel.position.y = -24;
  Object& ribbon = Ribbon(popup.panel, "Heading", {0, size.y / 2}, {640, 124}, palette);
  Icon(ribbon, icon, {-240, 0}, 72);
  Localized(ribbon, titleKey, {30, 0}, {440, 100}, {.size = 64, .color = kWhite});
  return popup;
}

void Host(Object& parent, const Palette& palette, Pose pose, Vec2 at, float size) {
  Object& disc = parent.Add("Host", at, {size, size});
  disc.Add<Box>(palette.soft, size / 2);
  // An area is recognized by its main color alone, and the first match wins. A palette that
  // matches none, such as one with an altered main color, gets the owls.
  for (int area = 1; area <= kAreaCount; ++area) {
    if (theme::AreaPalette(area).main != palette.main) continue;
    Mascot(disc, area, pose, {}, size);
    return;
  }
  Picture(disc, "Brand/owls", {}, disc.size);
}

Object& PausePopup(Object& parent, const Palette& palette) {
  Object& popup = Question<PausePopupManager>(parent, "Pause", "pause", "quit", palette);
  // Goes on the popup's root: the narration is clip 0 and the click clip 1.
  AddClick(popup, "Narration/Pause");
  return popup;
}

Object& LogOffPopup(Object& parent, const Palette& palette) {
  return Question<LogoffPopupManager>(parent, "LogOff", "user", "quit", palette);
}

Object& QuitPopup(Object& parent, const Palette& palette) {
  return Question<QuitPopupManager>(parent, "QuitApp", "power", "power", palette);
}

HelpPopupManager& HelpPopup(Object& parent, const Palette& palette) {
  const PopupParts popup =
      TitledPopup(parent, "HelpPopup", "help", "HelpTitle", {1500, 680}, palette);
  auto& manager = popup.root.Add<HelpPopupManager>();
  Host(popup.panel, palette, Pose::Idle, {-480, -20}, 440);
  VoiceButton(popup.panel, "ReadAloudButton", {-310, -200}, palette);
  // The text starts at 245 - 445 = -200, to the right of the host's disc, which ends at -480 + 220
  // = -260.
  Label(popup.panel, "HelpText", {245, -24}, {890, 520},
        {.size = 60, .font = Font::Reading, .align = Align::Left})
      .Owner()
      .Add<HelpValueSetter>();

  // The close button needs the manager, which is why that is added to the root first.
  CloseButton<HelpPopupDisabler>(popup.panel).helpPopup = manager;
  return manager;
}

}  // namespace tarovin::kit
