#pragma once

#include "scenes/kit/activity_frame.h"
#include "widgets/keyboard/text_manager.h"

// The on-screen keyboards: the alphabet in two rows, and under it Ç, the three accents, "SpaceKey",
// "BackspaceKey" and "EnterKey"; in English without Ç and the accents, which it never writes. A keyboard takes the bottom of the screen to the right of the
// mascot, and with it the place of the caption.
namespace tarovin::kit {

/// What a keyboard leaves of the screen for the question and the answer.
inline constexpr Rect kDesk = Rect::Around({112, 120}, {1592, 400});

/// `caller` plays `ICallObject`: it shows the next question after each answer.
void PlainKeyboard(SceneBuilder& scene, const Frame& frame, Text& word, Object& caller);
void CursorKeyboard(SceneBuilder& scene, const Frame& frame, TextManager& fields, Object& caller);

}  // namespace tarovin::kit
