#include "session/content_bundle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/configuration.h"
#include "session/backend_call.h"

namespace tarovin {
namespace {

constexpr const char* assetBundleUrn = "assetbundletarovin-v";

std::string BundleAddress() {
  return fmt::format("{}{}{}{}", Configuration::Current().blob, assetBundleUrn,
                     Settings().GetInt(ContentBundle::kVersionKey, -1), SystemPlatform::Name());
}

/// The cache file's first line. It names the version, and gives away damage that still parses.
std::string Stamp(const std::string& address, const std::string& bytes) {
  return fmt::format("{} {:x}\n", address, std::hash<std::string>()(bytes));
}

/// Empty unless the cache holds the bundle of `address`, intact.
std::string ReadCache(const std::string& address) {
  const std::string file = Platform().files.Read(ContentBundle::kCacheFile).value_or("");
  std::string bytes = file.substr(file.find('\n') + 1);
  return file.starts_with(Stamp(address, bytes)) ? bytes : "";
}

void WriteCache(const std::string& address, const std::string& bytes) {
  if (!Platform().files.Write(ContentBundle::kCacheFile, Stamp(address, bytes) + bytes)) {
    LogWarning("The content bundle cannot be cached.");
  }
}

bool HasLanguage(const std::string& asset) {
  const std::string code = Split(asset, '_').front();
  return code == LanguageCode::kPortuguese || code == LanguageCode::kEnglish;
}

}  // namespace

std::string SystemPlatform::Name() {
  if (Platform().page) return "/WebGL.vendle";
  if (Platform().host.IsAppleHandheld()) return "/iOS.vendle";
  return Platform().host.IsHandheld() ? "/Android.vendle" : "/Windows.vendle";
}

RoutineOf<std::optional<ContentBundle>> ContentBundle::Open(std::string logName) {
  const std::string address = BundleAddress();
  BackendCall call(std::move(logName), address);

  auto bundle = Parse(ReadCache(address));
  if (bundle) {
    // Callers may rely on an answer never coming in the frame in which they asked.
    co_await NextFrame();
  } else {
    co_await call.Send();
    if (call.Arrived()) bundle = Parse(call.Reply().body);
    if (bundle) WriteCache(address, call.Reply().body);
  }
  bundle ? call.LogSuccess() : call.LogFailed();
  co_return bundle;
}

TextAsset ContentBundle::Localized(const std::string& suffix) const {
  const auto found = assets_.find(LanguageCode::Get() + suffix);
  return found == assets_.end() ? TextAsset() : found->second;
}

std::optional<ContentBundle> ContentBundle::Parse(const std::string& bytes) {
  const auto document = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return std::nullopt;

  ContentBundle bundle;
  for (const auto& asset : document.items()) {
    if (!asset.value().is_string()) return std::nullopt;
    bundle.assets_.emplace(asset.key(), asset.value().get<std::string>());
  }
  // Anything else, such as a gateway's complaint, would stay in the cache until the next version.
  const bool hasContent = std::any_of(bundle.assets_.begin(), bundle.assets_.end(),
                                      [](const auto& asset) { return HasLanguage(asset.first); });
  return hasContent ? std::optional(std::move(bundle)) : std::nullopt;
}

}  // namespace tarovin
