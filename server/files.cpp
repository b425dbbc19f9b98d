#include "server/files.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace tarovin::server {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file || std::filesystem::is_directory(path)) {
    throw std::runtime_error("cannot read " + path.string());
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
  try {
    return nlohmann::json::parse(ReadFile(path));
  } catch (const nlohmann::json::parse_error& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

void WritePrivateFile(const std::filesystem::path& path, const std::string& bytes) {
  using std::filesystem::perms;
  std::ofstream file(path, std::ios::binary);
  if (file) std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
  if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tarovin::server
