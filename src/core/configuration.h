#pragma once

#include <string>

#include "engine/services.h"

namespace tarovin {

/// What a deployment supplies. None of it is built into the app.
struct Configuration {
  std::string api;         ///< The backend's base address, ending in "/v1/".
  std::string blob;        ///< The base address of the content bundles, ending in "/".
  std::string hubTenants;  ///< The address of the sign-on hub's list of schools.

  /// What stored credentials are enciphered with.
  std::string passPhrase;
  std::string salt;

  /// The app's store pages. Either may be empty.
  std::string androidStore;
  std::string iOSStore;

  static Configuration& Current() { return ClassState<Configuration>(); }
};

}  // namespace tarovin
