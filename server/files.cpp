#include "server/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
  throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

/// Takes the group's and others' rights away from what this user owns, and closes it. The mode is
/// set through the open descriptor, so that nothing put in its place meanwhile is changed instead.
void Restrict(int descriptor, const std::filesystem::path& path, mode_t mode) {
  if (descriptor < 0) Fail("cannot open", path);
  struct stat status {};
  const bool looked = fstat(descriptor, &status) == 0;
  const bool ours = looked && status.st_uid == geteuid();
  const bool restricted = ours && ((status.st_mode & 077) == 0 || fchmod(descriptor, mode) == 0);
  const int problem = ours ? errno : EPERM;
  close(descriptor);
  errno = problem;
  if (!restricted) Fail(ours ? "cannot restrict" : "this user does not own", path);
}

/// The folder and the missing ones above it, for their owner only.
void CreateFolders(const std::filesystem::path& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return;
  if (folder.parent_path() != folder) CreateFolders(folder.parent_path());
  if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) Fail("cannot create", folder);
}

}  // namespace

void MakePrivateFolder(const std::filesystem::path& folder) {
  CreateFolders(folder);
  Restrict(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder, S_IRWXU);
}

void MakePrivateFile(const std::filesystem::path& path) {
  Restrict(open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR), path,
           S_IRUSR | S_IWUSR);
}

void WritePrivateFile(const std::filesystem::path& path, const std::string& bytes) {
  std::string draft = (path.parent_path() / ".draft-XXXXXX").string();
  const int descriptor = mkstemp(draft.data());  // For its owner only, whatever the umask.
  if (descriptor < 0) Fail("cannot write beside", path);
  std::FILE* file = fdopen(descriptor, "wb");
  if (!file) {
    close(descriptor);
    unlink(draft.c_str());
    Fail("cannot write", path);
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fflush(file) == 0 && fsync(descriptor) == 0;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed || std::rename(draft.c_str(), path.c_str()) != 0) {
    unlink(draft.c_str());
    Fail("cannot write", path);
  }
}

}  // namespace tarovin::server
