/*
 * Reads the command line into `Options`, starts the server, prints the accounts and links that a
 * user needs, and then sleeps until SIGINT or SIGTERM. The server works from the options alone;
 * the seed is loaded here a second time only for what is printed. Whatever goes wrong at startup
 * is thrown and ends in `main` as one line on stderr and a failing exit status.
 */
#include <fmt/core.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "server/demo_server.h"
#include "server/seed.h"

namespace tarovin::server {
namespace {

constexpr const char* kPasswordVariable = "TAROVIN_DEMO_PASSWORD";

void PrintAccounts(const Seed& seed, const std::string& password) {
  // The widths are minimums, so a longer value pushes the rest of its row to the right. The note
  // comes last and needs none.
  constexpr const char* kRow = "  {:<8}{:<10}{:<10}{}\n";
  fmt::print("\nDemo accounts\n");
  fmt::print(kRow, "USER", "ROLE", "SCHOOL", "SHOWS");
  for (const Account& account : seed.accounts) {
    fmt::print(kRow, account.username, account.role == Role::Student ? "pupil" : "teacher",
               account.school, account.note);
  }
  fmt::print("\nPassword: {}\n", password);
}

// Called only when a site folder is given, since these links open its pages. Without a pupil in
// the seed, `FirstAccount` throws and the server does not stay up.
void PrintPages(const Seed& seed, const DemoServer& server) {
  const std::string& pupil = seed.FirstAccount(Role::Student).username;
  fmt::print("\nPupil page, at the login screen:\n  {}/\n", server.Origin());
  fmt::print("\nPupil page, logged in as {}:\n  {}/?accessToken={}\n", pupil, server.Origin(),
             server.TokenFor(pupil));
  if (seed.activities.empty()) return;
  const int number = seed.activities.front().number;
  fmt::print("\nTeacher page, showing activity {}:\n  {}/teacher.html?activity={}\n", number,
             server.Origin(), server.HandOverFor(number));
}

void ServeUntilSignalled(const Options& options) {
  // Blocked before the server's threads start, so that none of them takes the signal.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const DemoServer server(options);
  const Seed seed = Seed::Load(options.seed, options.catalogue);
  fmt::print("listening on {}\n", server.Origin());
  // A password of the user's own is not echoed.
  PrintAccounts(seed, options.password.empty() ? server.Password()
                                               : fmt::format("the one in {}", kPasswordVariable));
  if (!options.site.empty()) PrintPages(seed, server);
  // Into a pipe or a file stdout is buffered in full, so without this a program waiting to read
  // the chosen port would see nothing while the server runs.
  std::fflush(stdout);

  int received = 0;
  // Takes the blocked signal as a plain return value, with no handler. The function then returns
  // normally and the server's destructor runs.
  sigwait(&signals, &received);
}

}  // namespace
}  // namespace tarovin::server

int main(int argc, char** argv) {
  using namespace tarovin::server;

  Options options;
  CLI::App app("Stands in for Tarovin's backend, sign-on hub and blob store, on loopback.");
  app.add_option("--port", options.port, "0, the default, picks a free one")
      ->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", options.dataDir, "Where progress is kept; without it, in memory");
  app.add_option("--seed", options.seed, "Accounts, schools and guides")->required();
  app.add_option("--catalogue", options.catalogue, "The content catalogue")->required();
  app.add_option("--bundle", options.bundle, "The content bundle")->required();
  app.add_option("--site", options.site, "Folder of the web player, served at /");
  app.add_option("--player-config", options.playerConfig, "Served as /config.json");
  app.footer(fmt::format("Set {} to choose the accounts' password.", kPasswordVariable));
  // The macro returns from `main` on a bad argument and after `--help`, so nothing below runs in
  // either case.
  CLI11_PARSE(app, argc, argv);
  // A variable that is set but empty leaves the password empty, and `ServeUntilSignalled` then
  // prints the server's own.
  if (const char* password = std::getenv(kPasswordVariable)) options.password = password;

  try {
    ServeUntilSignalled(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "tarovin-demo-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
