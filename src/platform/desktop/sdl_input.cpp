/*
 * Queues SDL's events in `events_`, translated and in order of arrival, until `TakeEvents` empties
 * it. `Handle` picks the translation by type, and the helpers drop what the app does not use:
 * other mouse buttons, fingers that are not on the screen, keys without a name and control
 * characters. SDL reports a typed letter twice, as a key and as text, so it can leave both a
 * `KeyEvent` and a `TextEvent`.
 */
#include "platform/desktop/sdl_input.h"

#include "platform/desktop/window.h"

namespace tarovin::platform {
namespace {

using Phase = PointerEvent::Phase;

/// Empty for a key that the app has no use for.
std::string NameOf(SDL_Keycode key) {
  constexpr SDL_Keycode kNamedAsInSdl[] = {SDLK_TAB,  SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_DELETE,
                                           SDLK_LEFT, SDLK_RIGHT,  SDLK_UP,        SDLK_DOWN,
                                           SDLK_HOME, SDLK_END,    SDLK_SPACE};
  // SDL has two names for these, "Return" and "Keypad Enter"; the app sees one.
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return "Enter";
  const bool named = (key >= SDLK_a && key <= SDLK_z) ||
                     std::count(std::begin(kNamedAsInSdl), std::end(kNamedAsInSdl), key) > 0;
  return named ? SDL_GetKeyName(key) : "";
}

}  // namespace

// Text input is always on in a desktop window; this only places an input method's candidate list.
void SdlInput::BeginTextEntry(Rect field, bool /*password*/) {
  const SDL_Rect area = ToSdl(field);
  SDL_SetTextInputRect(&area);
}

void SdlInput::Handle(const SDL_Event& event, Vec2 screenSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return AddMouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x,
                      event.button.y);
    case SDL_MOUSEMOTION: return AddMouse(Phase::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      return events_.push_back(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN: return AddFinger(Phase::Down, event.tfinger, screenSize);
    case SDL_FINGERMOTION: return AddFinger(Phase::Move, event.tfinger, screenSize);
    case SDL_FINGERUP: return AddFinger(Phase::Up, event.tfinger, screenSize);
    case SDL_KEYDOWN: return AddKey(event.key.keysym);
    case SDL_TEXTINPUT: return AddText(event.text.text);
    default: return;
  }
}

void SdlInput::AddMouse(Phase phase, int x, int y) {
  events_.push_back(PointerEvent{phase, {static_cast<float>(x), static_cast<float>(y)}});
}

void SdlInput::AddFinger(Phase phase, const SDL_TouchFingerEvent& finger, Vec2 screenSize) {
  // A touch pad reports fingers too, but they are not on the screen. The mouse has the id 0.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // The mask keeps the id in an `int`'s range and the 1 keeps it off the mouse's: finger 0 becomes
  // 1.
  const int id = 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
  // SDL gives finger positions as fractions of the window: (0.5, 0.25) on 1280 by 720 is (640,
  // 180).
  events_.push_back(PointerEvent{phase, Vec2{finger.x, finger.y} * screenSize, id, true});
}

void SdlInput::AddKey(const SDL_Keysym& key) {
  if ((key.mod & KMOD_CTRL) && key.sym == SDLK_v) {
    const Owned<char, SDL_free> pasted(SDL_GetClipboardText());
    if (pasted) AddText(pasted.get());
  } else if (std::string name = NameOf(key.sym); !name.empty()) {
    events_.push_back(KeyEvent{std::move(name), (key.mod & KMOD_SHIFT) != 0});
  }
}

void SdlInput::AddText(std::string text) {
  // As signed chars, the bytes of UTF-8 letters beyond ASCII would be negative and be erased too.
  // Line breaks in pasted text vanish: "a\nb" becomes "ab".
  std::erase_if(text, [](unsigned char c) { return c < ' '; });
  if (!text.empty()) events_.push_back(TextEvent{std::move(text)});
}

}  // namespace tarovin::platform
