#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "server/listener.h"

namespace tarovin::server {

/// A file as the server sends it: its bytes and, where that is worth it, the same packed with gzip
/// once for every request.
struct ServedFile {
  std::string type;
  SharedBytes bytes;
  SharedBytes packed;  ///< Null when packing would not make it smaller.
};

/// Packs `bytes` if `type` is one that packs well.
ServedFile Pack(std::string bytes, std::string type);

/// Answers with the file, packed for a client that takes gzip and asks for no part of it.
void SendFile(const httplib::Request& request, httplib::Response& response, const ServedFile& file);

/// The web player's folder. A file is read and packed on its first request, and then kept for as
/// long as it stays as it is on disk. For several threads at once.
class Site {
 public:
  /// Throws when there is no such folder.
  explicit Site(std::filesystem::path folder);

  /// The file at a request's decoded path, "index.html" for one that ends in "/". Null for a path
  /// that leaves the folder or names no file.
  std::shared_ptr<const ServedFile> Find(const std::string& path);

 private:
  struct Kept {
    std::filesystem::file_time_type changed;
    std::uintmax_t size = 0;
    std::shared_ptr<const ServedFile> file;
  };

  std::filesystem::path folder_;
  std::mutex mutex_;  ///< Guards `kept_`.
  std::map<std::filesystem::path, Kept> kept_;
};

}  // namespace tarovin::server
