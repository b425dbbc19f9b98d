#pragma once

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>
#include <string>

#include "app/application.h"
#include "engine/fault.h"
#include "platform/native/folders.h"

namespace tarovin {

/// The command-line options that the desktop player and the driver share.
struct LaunchOptions {
  std::string config = platform::DefaultConfigFile();
  std::string dataDir = platform::DefaultDataFolder();

  void AddTo(CLI::App& commandLine) {
    commandLine.add_option("--config", config, "The JSON configuration")->capture_default_str();
    commandLine.add_option("--data-dir", dataDir, "Where settings and downloads are kept")
        ->capture_default_str();
  }

  Configuration ReadConfiguration() const {
    const std::ifstream file(config);
    if (!file) throw Fault("The configuration {} cannot be read; name one with --config.", config);
    std::ostringstream text;
    text << file.rdbuf();
    return ParseConfiguration(text.str());
  }
};

}  // namespace tarovin
