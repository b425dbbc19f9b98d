#pragma once

#include <string>

#include "core/built_in_text.h"
#include "scenes/kit/controls.h"
#include "session/update_screen.h"

// What tells the user that the app cannot go on. None of it needs the text tables.
namespace tarovin::kit {

/// The failed-request popup and the connection watcher, which are kept through scene loads.
void AddAlerts(SceneBuilder& scene);

/// The hidden maintenance or update screen. It covers the whole of `parent`'s scene.
UpdateVersionHandler& UpdateScreen(Object& parent);

/// A `TextButton` whose words are built into the app.
Button& BuiltInButton(Object& parent, const std::string& name, Bilingual words, Vec2 at, Vec2 size,
                      const Palette& palette, const std::string& icon);

/// An area's mascot on a round patch, with an icon that says what the matter is.
void Messenger(Object& parent, int areaId, const std::string& icon, Vec2 at);

inline constexpr Bilingual kTryAgain{"Tentar de novo", "Try again"};

}  // namespace tarovin::kit
