/*
 * Works out where the app's data, configuration and assets lie, from the environment and from the
 * executable's own place. The user's folders are looked up on each call, the assets folder only
 * once. `FileBelow` joins a name to a folder after checking its parts.
 */
#include "platform/native/folders.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tarovin::platform {

namespace fs = std::filesystem;

namespace {

/// The app's folder in the XDG base folder that `variable` names, or else in its usual place.
fs::path UserFolder(const char* variable, const char* belowHome) {
  const char* base = std::getenv(variable);
  // The XDG rules ignore a relative path, so only one that starts with "/" counts.
  if (base && base[0] == '/') return fs::path(base) / "tarovin";
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    throw std::runtime_error("There is no home folder: name --config and --data-dir.");
  }
  return fs::path(home) / belowHome / "tarovin";
}

}  // namespace

fs::path DefaultDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

fs::path DefaultConfigFile() { return UserFolder("XDG_CONFIG_HOME", ".config") / "config.json"; }

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

const fs::path& AssetsFolder() {
  static const fs::path folder = (ProgramFolder() / "../../assets").lexically_normal();
  return folder;
}

fs::path FileBelow(const fs::path& folder, const std::string& name) {
  const fs::path relative = name;
  // Joining an absolute name would replace `folder`, and C calls would cut the name at a zero
  // byte. "a/../b" is refused although it stays inside, while "a..b" passes.
  const bool leaves = relative.is_absolute() || name.find('\0') != std::string::npos ||
                      std::find(relative.begin(), relative.end(), "..") != relative.end();
  return name.empty() || leaves ? fs::path() : folder / relative;
}

}  // namespace tarovin::platform
