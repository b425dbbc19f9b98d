#pragma once

#include <optional>
#include <string>

namespace tarovin::platform {

/// The app's private data folder, and the documents that the asset build ships with the app.
/// Names are plain file names: one that could leave the folder is refused.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  /// Replaces the file all at once, readable by its owner only. False when it could not be written.
  virtual bool Write(const std::string& name, const std::string& bytes) = 0;
  virtual void Remove(const std::string& name) = 0;

  /// "manifest.json" or "catalogue.json". Throws when it is missing.
  virtual std::string ReadBuiltIn(const std::string& name) const = 0;
};

}  // namespace tarovin::platform
