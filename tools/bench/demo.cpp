/*
 * Starts the demo server and learns from its output how to reach it. The constructor reads that
 * output in the order it is printed, then builds the JSON that a player is configured with.
 */
#include "bench/demo.h"

#include <nlohmann/json.hpp>

#include "platform/native/folders.h"

namespace tarovin::bench {
namespace {

/// What follows `label` in the next line that starts with it.
std::string ReadValue(Child& server, const std::string& label) {
  // Lines before the match are dropped for good, so labels must be asked for in the order they are
  // printed. If the server ends first, ReadLine throws.
  std::string line;
  while (!line.starts_with(label)) line = server.ReadLine();
  return line.substr(label.size());
}

}  // namespace

Demo::Demo()
    : server_({platform::ProgramFolder() / "tarovin-demo-server", "--seed", "server/seed.json",
               "--catalogue", "content/catalogue.json", "--bundle", kBundleFile}) {
  const std::string origin = ReadValue(server_, "listening on ");
  const char* chosen = std::getenv("TAROVIN_DEMO_PASSWORD");
  // A variable that is set but empty counts as unset. When it has a value, no password line is
  // waited for.
  password = chosen && *chosen ? chosen : ReadValue(server_, "Password: ");
  configuration = nlohmann::json{{"api", origin + "/v1/"},
                                 {"blob", origin + "/blob/"},
                                 {"hubTenants", origin + "/prod/sso/v1/tenants"},
                                 {"passPhrase", "a pass phrase for the benchmark"},
                                 {"salt", "a salt for the benchmark"}}
                      .dump();
}

}  // namespace tarovin::bench
