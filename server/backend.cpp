/*
 * Builds the backend's parts in the order their dependencies need, then stores a password hash for
 * each seeded account.
 */
#include "server/backend.h"

namespace tarovin::server {
namespace {

constexpr int kPasswordRounds = 100'000;
/// Stretching protects a stolen file, which a database in memory never is.
constexpr int kPasswordRoundsInMemory = 10;

int RoundsFor(const Options& options) {
  return options.dataDir.empty() ? kPasswordRoundsInMemory : kPasswordRounds;
}

}  // namespace

// Members are initialized in the order of their declaration: `secret` comes before the password
// derived from it, and `seed`, `mutex` and `store` before the objects that keep references to
// them.
Backend::Backend(const Options& options)
    : seed(Seed::Load(options.seed, options.catalogue)),
      secret(LoadSigningSecret(options.dataDir)),
      password(options.password.empty() ? DeriveDemoPassword(secret) : options.password),
      store(options.dataDir),
      authenticator(seed, store, mutex, TokenSigner(secret), RoundsFor(options)),
      classroom(seed, store) {
  const int rounds = RoundsFor(options);
  for (const Account& account : seed.accounts) {
    store.SetPassword(account.username, PasswordHash::Of(password, rounds));
  }
}

}  // namespace tarovin::server
