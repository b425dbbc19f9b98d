/*
 * Turns the page's waiting input into events, and tells the page where text entry begins and when
 * it ends.
 */
#include "platform/web/web_input.h"

#include "platform/web/bridge.h"

namespace tarovin::platform {
namespace {

// The values of successive events follow each other without separators, so a branch must take
// exactly what its kind carries, or the next event is read from the wrong place: after the kind, a
// wheel event has two floats and a pointer event five values.
InputEvent ReadEvent(js::Results& values) {
  const std::string kind = values.String();
  if (kind == "pointer") {
    return PointerEvent{.phase = static_cast<PointerEvent::Phase>(values.Int()),
                        .position = {values.Float(), values.Float()},
                        .id = values.Int(),
                        .touch = values.Bool()};
  }
  if (kind == "wheel") return WheelEvent{.notches = {values.Float(), values.Float()}};
  if (kind == "key") return KeyEvent{.name = values.String(), .shift = values.Bool()};
  return TextEvent{.text = values.String()};
}

}  // namespace

std::vector<InputEvent> WebInput::TakeEvents() {
  std::vector<InputEvent> events;
  for (js::Results values = js::Call("input.takeEvents"); values.HasMore();) {
    events.push_back(ReadEvent(values));
  }
  return events;
}

void WebInput::BeginTextEntry(Rect field, bool password) {
  js::Call("textEntry.begin", field.x, field.y, field.width, field.height, password);
}

void WebInput::EndTextEntry() { js::Call("textEntry.end"); }

}  // namespace tarovin::platform
