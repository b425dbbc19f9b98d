#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tarovin::server {

/// The whole file. Throws, naming the file, when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// The same, parsed.
nlohmann::json ReadJsonFile(const std::filesystem::path& path);
/// Writes a file that only its owner can read.
void WritePrivateFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace tarovin::server
