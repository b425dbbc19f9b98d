/*
 * Turns a request's path into a file of the web player's folder and answers with its bytes, plain
 * or gzipped. Find cleans the path, compares the file's time and size with the entry in memory,
 * and reads the file again only when there is no match. A file worth packing is stored twice,
 * first plain and then packed, so that other requests can be answered while the packing runs.
 * SendFile picks one of the two forms for each request.
 */
#include "server/site.h"

#include <httplib.h>
#include <zlib.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "server/files.h"

namespace tarovin::server {
namespace {

constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
    {".html", "text/html"},    {".js", "text/javascript"},    {".mjs", "text/javascript"},
    {".css", "text/css"},      {".json", "application/json"}, {".wasm", "application/wasm"},
    {".svg", "image/svg+xml"}, {".png", "image/png"},         {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},   {".gif", "image/gif"},         {".webp", "image/webp"},
    {".ico", "image/x-icon"},  {".mp3", "audio/mpeg"},        {".ogg", "audio/ogg"},
    {".wav", "audio/wav"},     {".mp4", "video/mp4"},         {".ttf", "font/ttf"},
    {".otf", "font/otf"},      {".woff", "font/woff"},        {".woff2", "font/woff2"},
    {".txt", "text/plain"},    {".xml", "application/xml"},
};

std::string TypeOf(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  for (const auto& [known, type] : kTypes) {
    if (extension == known) return std::string(type);
  }
  return "application/octet-stream";
}

/// Texts, and the player's code and fonts, which are by far the largest files of the site.
bool Packs(std::string_view type) {
  // Outside "text/" the whole type must match, so a parameter such as a charset added in the table
  // would stop JSON from being packed.
  return type.starts_with("text/") || type == "application/json" || type == "application/xml" ||
         type == "application/wasm" || type == "image/svg+xml" || type == "font/ttf" ||
         type == "font/otf";
}

/// Null when zlib fails, or when the packed bytes would be no smaller.
SharedBytes Gzip(const std::string& bytes) {
  z_stream stream{};
  // 15 asks for zlib's largest window, and the added 16 for a gzip header and trailer instead of
  // zlib's own.
  constexpr int kGzipWindow = 15 + 16;
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 9,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    return nullptr;
  }
  // deflateBound gives the worst-case size, so a single call with Z_FINISH has room to reach the
  // end of the stream.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (!done || packed.size() >= bytes.size()) return nullptr;
  return std::make_shared<const std::string>(std::move(packed));
}

/// The path below the folder, unless one of its steps goes up.
std::optional<std::filesystem::path> Inside(const std::string& path) {
  if (!path.starts_with('/') || path.find('\0') != std::string::npos) return std::nullopt;
  // Rebuilt step by step, so that "/a//b/./c" and "/a/b/c" lead to the same key in the map. A ".."
  // is refused even where it would stay inside, as in "/a/../b".
  std::filesystem::path relative;
  for (std::size_t start = 1; start <= path.size();) {
    // For the last step find gives npos, which min turns into the path's end; start then passes
    // the size and the loop stops.
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view step(path.data() + start, end - start);
    if (step == "..") return std::nullopt;
    if (!step.empty() && step != ".") relative /= std::string(step);
    start = end + 1;
  }
  if (relative.empty() || path.ends_with('/')) relative /= "index.html";
  return relative;
}

}  // namespace

ServedFile Pack(std::string bytes, std::string type) {
  // Must come before the return, which moves the bytes away.
  SharedBytes packed = Packs(type) ? Gzip(bytes) : nullptr;
  return {std::move(type), std::make_shared<const std::string>(std::move(bytes)),
          std::move(packed)};
}

void SendFile(const httplib::Request& request, httplib::Response& response,
              const ServedFile& file) {
  // A range counts the plain bytes, so a request for one gets the plain form.
  const bool packed = file.packed && request.ranges.empty() &&
                      request.get_header_value("Accept-Encoding") == "gzip";
  if (packed) response.set_header("Content-Encoding", "gzip");
  // Set on a plain answer too, so that a cache keeps the two forms apart.
  if (file.packed) response.set_header("Vary", "Accept-Encoding");
  SetSharedContent(response, packed ? file.packed : file.bytes, file.type);
}

Site::Site(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (!std::filesystem::is_directory(folder_)) {
    throw std::runtime_error("no such folder: " + folder_.string());
  }
}

std::shared_ptr<const ServedFile> Site::Find(const std::string& path) {
  const auto relative = Inside(path);
  if (!relative) return nullptr;
  const std::filesystem::path file = folder_ / *relative;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  // Taken before the read: if the file changes in between, the entry keeps the older time and
  // size, and the next request sees the difference and reads again.
  const auto changed = std::filesystem::last_write_time(file, error);
  const auto size = std::filesystem::file_size(file, error);
  if (error) return nullptr;
  // Reads the map, so the mutex must be held during the call.
  const auto known = [&]() -> std::shared_ptr<const ServedFile> {
    const auto found = kept_.find(*relative);
    if (found == kept_.end() || found->second.changed != changed || found->second.size != size) {
      return nullptr;
    }
    return found->second.file;
  };
  {
    const std::scoped_lock lock(mutex_);
    if (auto served = known()) return served;
  }
  std::string bytes;
  try {
    bytes = ReadFile(file);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
  // Until it is packed, which takes a while, the file is sent as it is.
  auto served = std::make_shared<const ServedFile>(
      ServedFile{TypeOf(file), std::make_shared<const std::string>(std::move(bytes)), nullptr});
  {
    const std::scoped_lock lock(mutex_);
    // Another thread may have stored the same version during the read; that one does the packing.
    if (auto other = known()) return other;
    kept_[*relative] = {changed, size, served};
  }
  if (!Packs(served->type)) return served;
  // A new object, because other threads may already hold the plain one; the two share their plain
  // bytes.
  served = std::make_shared<const ServedFile>(
      ServedFile{served->type, served->bytes, Gzip(*served->bytes)});
  const std::scoped_lock lock(mutex_);
  kept_[*relative] = {changed, size, served};
  return served;
}

}  // namespace tarovin::server
