#include "platform/native/folders.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tarovin::platform {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return fs::path(data) / "tarovin";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return fs::path(home) / ".local/share/tarovin";
  throw std::runtime_error("There is no home folder to keep Tarovin's data in: use --data-dir.");
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

const fs::path& AssetsFolder() {
  static const fs::path folder = (ProgramFolder() / "../../assets").lexically_normal();
  return folder;
}

fs::path FileBelow(const fs::path& folder, const std::string& name) {
  const fs::path relative = name;
  const bool leaves = relative.is_absolute() || name.find('\0') != std::string::npos ||
                      std::find(relative.begin(), relative.end(), "..") != relative.end();
  return name.empty() || leaves ? fs::path() : folder / relative;
}

}  // namespace tarovin::platform
