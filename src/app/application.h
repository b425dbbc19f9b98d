#pragma once

#include <string>

#include "core/configuration.h"
#include "scenes/screens.h"

namespace tarovin {

/// Reads a configuration's JSON text. Throws one clear sentence when it will not do.
Configuration ParseConfiguration(const std::string& json);

/// Makes the running engine the app: its first frame will open the start screen.
void StartApp(Configuration configuration, Entry entry = Entry::Login);

}  // namespace tarovin
