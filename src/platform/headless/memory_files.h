/*
 * Keeps data files in a map from name to bytes, where a second write replaces the first; built-in
 * files still come from ReadBuiltInFile.
 */
#pragma once

#include <map>

#include "platform/native/disk_files.h"

namespace tarovin::platform {

/// A data folder that lasts as long as this object.
class MemoryFiles : public Files {
 public:
  std::optional<std::string> Read(const std::string& name) const override {
    return files_.contains(name) ? std::optional(files_.at(name)) : std::nullopt;
  }

  bool Write(const std::string& name, const std::string& bytes) override {
    // Refused names never enter the map, so Read needs no check of its own.
    if (!IsPlainFileName(name)) return false;
    files_[name] = bytes;
    return true;
  }

  void Remove(const std::string& name) override { files_.erase(name); }
  std::string ReadBuiltIn(const std::string& name) const override { return ReadBuiltInFile(name); }

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace tarovin::platform
