/*
 * Keeps rasters by key and size and bounds their memory from frame to frame. `Find`, `FindNear`
 * and `Add` hand out entries through `Use`, which stamps them with the present frame. `Trim`
 * starts the next frame and picks what to drop by that stamp, so it has to run after the frame's
 * last raster has been drawn.
 */
#include "platform/native/raster_cache.h"

#include <malloc.h>

#include <vector>

namespace tarovin::platform {
namespace {

constexpr float kMostEnlargement = 1.3f;
constexpr float kLeastReduction = 0.3f;
// Charged for each entry, so that rasters without an image count towards the budget too.
constexpr std::size_t kBytesOfBookkeeping = 1024;
constexpr int kKeptBlockBytes = 32 << 20;

}  // namespace

RasterCache::RasterCache() {
  // Memory that is fresh from the system takes longer to touch than a picture takes to draw, so the
  // allocator keeps what rasters and librsvg's layers give back, for the next ones.
  mallopt(M_MMAP_THRESHOLD, kKeptBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptBlockBytes);
}

const Raster* RasterCache::Find(const std::string& key, Vec2 size) {
  for (auto [at, end] = entries_.equal_range(key); at != end; ++at) {
    if (at->second.raster.size == size) return &Use(at->second);
  }
  return nullptr;
}

const Raster* RasterCache::FindNear(const std::string& key, Vec2 size) {
  Entry* best = nullptr;
  float bestDistance = 0;
  for (auto [at, end] = entries_.equal_range(key); at != end; ++at) {
    const Vec2 held = at->second.raster.size;
    // A raster of 100 by 100 serves for 120 by 120 (1.2), but not for 140 by 140 (1.4) or 25 by 25
    // (0.25). With unequal ratios the larger one decides.
    const float stretch = std::max(size.x / held.x, size.y / held.y);
    if (stretch > kMostEnlargement || stretch < kLeastReduction) continue;
    const float distance = (held - size).Length();
    if (best && distance >= bestDistance) continue;
    best = &at->second;
    bestDistance = distance;
  }
  return best ? &Use(*best) : nullptr;
}

// A raster of the same key and size is not replaced but held beside the new one, so callers look
// with `Find` first.
const Raster& RasterCache::Add(const std::string& key, Raster raster) {
  const std::size_t bytes =
      kBytesOfBookkeeping + (raster.image ? PixelsOf(raster.image.get()).size_bytes() : 0);
  bytes_ += bytes;
  return Use(entries_.emplace(key, Entry{std::move(raster), bytes})->second);
}

void RasterCache::Trim(std::size_t budget) {
  const std::uint64_t ended = frame_++;
  if (bytes_ <= budget) return;

  std::vector<decltype(entries_)::iterator> unused;
  for (auto at = entries_.begin(); at != entries_.end(); ++at) {
    if (at->second.lastFrame != ended) unused.push_back(at);
  }
  std::sort(unused.begin(), unused.end(),
            [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
  // Erasing from a multimap leaves the other iterators valid. If the rasters of the ended frame
  // alone exceed the budget, the total stays above it.
  for (const auto oldest : unused) {
    if (bytes_ <= budget) break;
    bytes_ -= oldest->second.bytes;
    entries_.erase(oldest);
  }
}

void RasterCache::Clear() {
  entries_.clear();
  bytes_ = 0;
}

const Raster& RasterCache::Use(Entry& entry) const {
  entry.lastFrame = frame_;
  return entry.raster;
}

}  // namespace tarovin::platform
