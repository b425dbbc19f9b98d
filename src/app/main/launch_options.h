/*
 * Turns the command line into a configuration and a data folder. AddTo binds the fields to their
 * options by reference, so this object must outlive the parse, and the other methods give the
 * user's choices only after it.
 */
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
  // Empty selects the platform's default file.
  std::string config;
  std::string dataDir;

  void AddTo(CLI::App& commandLine) {
    commandLine.add_option("--config", config,
                           "The JSON configuration [~/.config/tarovin/config.json]");
    commandLine.add_option("--data-dir", dataDir,
                           "For settings and downloads [~/.local/share/tarovin]");
  }

  std::string DataFolder() const {
    return dataDir.empty() ? platform::DefaultDataFolder().string() : dataDir;
  }

  Configuration ReadConfiguration() const {
    const std::string path = config.empty() ? platform::DefaultConfigFile().string() : config;
    const std::ifstream file(path);
    if (!file) throw Fault("The configuration {} cannot be read; name one with --config.", path);
    std::ostringstream text;
    // An empty file leaves the text empty, which ParseConfiguration refuses.
    text << file.rdbuf();
    return ParseConfiguration(text.str());
  }
};

}  // namespace tarovin
