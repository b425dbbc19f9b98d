/*
 * Reads and writes whole files by name. `DiskFiles` checks a name with `IsPlainFileName` before
 * joining it to its folder, and a refused name counts as a file that is absent or cannot be
 * written. A write goes to a draft that then takes the file's name, while built-in documents come
 * from the assets folder through `FileBelow`.
 */
#include "platform/native/disk_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "platform/native/folders.h"

namespace tarovin::platform {
namespace {

namespace fs = std::filesystem;

// Climbs to the nearest folder that exists, then makes the ones below it on the way back. EEXIST
// counts as success, as another process may have made the folder in the meantime.
bool CreatePrivateFolder(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || fs::is_directory(folder, error)) return true;
  return folder != folder.parent_path() && CreatePrivateFolder(folder.parent_path()) &&
         (mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST);
}

bool WriteThrough(int descriptor, std::string_view bytes) {
  // `write` may take only part of the bytes or be interrupted by a signal, so the loop goes on
  // with what is left.
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(descriptor) == 0;
}

}  // namespace

bool IsPlainFileName(const std::string& name) {
  // The length is given because the view would otherwise end before the zero byte.
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kForbidden) == std::string::npos;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::string ReadBuiltInFile(const std::string& name) {
  if (auto bytes = ReadWholeFile(FileBelow(AssetsFolder(), name))) return std::move(*bytes);
  throw std::runtime_error((AssetsFolder() / name).string() + " is missing: use ./run build.");
}

std::optional<std::string> DiskFiles::Read(const std::string& name) const {
  return IsPlainFileName(name) ? ReadWholeFile(folder_ / name) : std::nullopt;
}

bool DiskFiles::Write(const std::string& name, const std::string& bytes) {
  if (!IsPlainFileName(name) || !CreatePrivateFolder(folder_)) return false;

  // The draft lies in the same folder because `rename` replaces a file in one step only within one
  // file system. Until then the old file stays untouched.
  std::string draft = folder_ / ".draft-XXXXXX";
  const int descriptor = mkstemp(draft.data());  // For its owner only, whatever the umask.
  if (descriptor < 0) return false;
  const bool written = WriteThrough(descriptor, bytes);
  const bool closed = close(descriptor) == 0;
  if (written && closed && std::rename(draft.c_str(), (folder_ / name).c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

void DiskFiles::Remove(const std::string& name) {
  if (IsPlainFileName(name)) unlink((folder_ / name).c_str());
}

}  // namespace tarovin::platform
