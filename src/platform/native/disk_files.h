#pragma once

#include <filesystem>

#include "platform/files.h"

namespace tarovin::platform {

/// Whether `name` can only mean a file that lies directly in a folder.
bool IsPlainFileName(const std::string& name);

/// All the bytes of a regular file, or nothing if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// A document of the assets folder. Throws when it is missing.
std::string ReadBuiltInFile(const std::string& name);

/// Files in a folder on disk, which the first write creates for its owner alone.
class DiskFiles : public Files {
 public:
  explicit DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> Read(const std::string& name) const override;
  bool Write(const std::string& name, const std::string& bytes) override;
  void Remove(const std::string& name) override;
  std::string ReadBuiltIn(const std::string& name) const override { return ReadBuiltInFile(name); }

 private:
  std::filesystem::path folder_;
};

}  // namespace tarovin::platform
