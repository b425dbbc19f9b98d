#pragma once

#include <string>

#include "bench/process.h"

namespace tarovin::bench {

constexpr const char* kBundleFile = "build/content/content.vendle";

/// The demo server with the shipped content, in a process of its own so that its memory is not
/// taken for the app's. Each one starts with no progress.
class Demo {
 public:
  Demo();

  /// A player's configuration for it, as JSON.
  std::string configuration;
  std::string password;

 private:
  Child server_;
};

}  // namespace tarovin::bench
