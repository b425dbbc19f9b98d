/*
 * Adds up what a browser would fetch, compressed, before the login screen can be used. The files
 * come from three places: the built site without its media, the media that a native run of the app
 * meets on its way to the login screen, and the content bundle. Each is compressed by itself and
 * the sizes are summed.
 */
#include <zlib.h>

#include <filesystem>
#include <set>

#include "bench/measurements.h"
#include "bench/timed_app.h"
#include "engine/audio_source.h"
#include "engine/image.h"
#include "platform/native/disk_files.h"

namespace tarovin::bench {
namespace {

namespace fs = std::filesystem;

std::size_t GzippedSize(const fs::path& file) {
  // The gzip format adds a 10-byte header and an 8-byte trailer, 18 in all, where zlib adds 2 and
  // 4, so the difference is 12.
  constexpr std::size_t kLongerHeader = 12;  // gzip's, beside zlib's
  const std::string bytes = platform::ReadWholeFile(file).value();
  // Goes in as the room available, which compressBound makes large enough for any input of this
  // length, and comes out as the length written.
  uLongf size = compressBound(bytes.size());
  std::vector<Bytef> packed(size);
  compress(packed.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  return size + kLongerHeader;
}

/// All but the pictures, the sounds and the intro, which come only when they are asked for.
std::set<fs::path> PlayerFiles(const fs::path& site) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(site)) {
    const fs::path type = entry.path().extension();
    if (entry.is_regular_file() && type != ".svg" && type != ".mp3" && type != ".mp4") {
      files.insert(entry.path());
    }
  }
  return files;
}

/// The pictures and sounds that the scenes up to the login screen hold, shown or not.
std::set<fs::path> FirstAssets(const fs::path& assets) {
  std::set<fs::path> files;
  TimedApp app;
  // The condition also does the collecting: it runs at each check, so assets of scenes that are
  // gone before the login screen are still caught. The set absorbs the repeats.
  app.WaitFor("the login screen", [&] {
    for (const auto& root : app.engine.world.Roots()) {
      for (const auto& image : root->GetAll<Image>(/*includeHidden=*/true)) {
        files.insert(assets / "pictures" / (image->sprite.path + ".svg"));
      }
      for (const auto& source : root->GetAll<AudioSource>(/*includeHidden=*/true)) {
        files.insert(assets / "sounds" / (source->clip.path + ".mp3"));
      }
    }
    return app.CanTap("DirectLoginButton");
  });
  // A path built from a name may have no file behind it, and GzippedSize has to read every one
  // that stays.
  std::erase_if(files, [](const fs::path& file) { return !fs::exists(file); });
  return files;
}

}  // namespace

Figures MeasureDownload() {
  const fs::path site = "build/web/site";
  Figure figure{"Web player, gzipped, up to the login screen", std::nullopt, 1.5, "MB",
                "not built: use ./run build"};
  if (!fs::exists(site / "app.wasm")) return {figure};

  std::set<fs::path> files = PlayerFiles(site);
  files.merge(FirstAssets(site / "assets"));
  files.insert(kBundleFile);
  std::size_t bytes = 0;
  for (const fs::path& file : files) bytes += GzippedSize(file);
  // Megabytes of a million bytes, unlike the MiB of the memory figures: 1,200,000 bytes give 1.2.
  figure.value = static_cast<double>(bytes) / 1e6;
  figure.note = fmt::format("{} files, the intro aside", files.size());
  return {figure};
}

}  // namespace tarovin::bench
