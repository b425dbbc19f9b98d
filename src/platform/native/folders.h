#pragma once

#include <filesystem>
#include <string>

namespace tarovin::platform {

/// The user's own folder for the app's data, by the XDG rules. Throws for a user without a home.
std::filesystem::path DefaultDataFolder();

/// Where the configuration is looked for when none is named, by the same rules.
std::filesystem::path DefaultConfigFile();

/// The folder of the running executable.
std::filesystem::path ProgramFolder();

/// Where the asset build puts its work: "assets", two levels above the executable's folder.
const std::filesystem::path& AssetsFolder();

/// The file `name` somewhere below `folder`, or an empty path if the name would lead out of it.
std::filesystem::path FileBelow(const std::filesystem::path& folder, const std::string& name);

}  // namespace tarovin::platform
