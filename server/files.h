#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tarovin::server {

/// The whole file. Throws, naming the file, when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// The same, parsed.
nlohmann::json ReadJsonFile(const std::filesystem::path& path);
/// Creates the folder, and those above it that are missing, for its owner only; an existing one is
/// made private. Throws when it cannot, or when the folder is someone else's.
void MakePrivateFolder(const std::filesystem::path& folder);
/// Creates an empty file for its owner only, or makes an existing one private. Throws if it cannot.
void MakePrivateFile(const std::filesystem::path& path);
/// Writes a file that only its owner can read: whole under another name, then moved into place.
void WritePrivateFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace tarovin::server
