/*
 * Trades credentials for signed tokens and tokens for accounts. Both logins go through `Check`,
 * which compares the password with the stored hash, and then sign the account's claims; `Identify`
 * goes the other way, from a verified token to the seeded account. The seed, the store and its
 * mutex are borrowed and must outlive this object.
 */
#include "server/authenticator.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "server/crypto.h"
#include "server/refusal.h"

namespace tarovin::server {
namespace {

constexpr std::chrono::hours kTokenLifetime{24};
constexpr std::string_view kBearer = "Bearer ";
constexpr std::size_t kStrangerBytes = 16;

}  // namespace

Authenticator::Authenticator(const Seed& seed, const Store& store, std::mutex& storeLock,
                             TokenSigner signer, int rounds)
    : seed_(seed),
      store_(store),
      storeLock_(storeLock),
      signer_(std::move(signer)),
      stranger_(PasswordHash::Of(EncodeBase64Url(RandomBytes(kStrangerBytes)), rounds)) {}

std::string Authenticator::LogIn(const Credentials& credentials) {
  const Account* account = Check(credentials, /*hub=*/false);
  if (!account) throw kWrongLogin;
  return TokenFor(*account);
}

std::string Authenticator::LogInThroughHub(const Credentials& credentials) {
  const Account* account = Check(credentials, /*hub=*/true);
  if (!account) throw kWrongHubLogin;
  return TokenFor(*account);
}

// A missing prefix, a token that fails verification and an unknown subject all throw the same
// refusal. The account returned belongs to the seed.
const Account& Authenticator::Identify(std::string_view authorization) const {
  if (!authorization.starts_with(kBearer)) throw kInvalidToken;
  const auto claims = signer_.Verify(authorization.substr(kBearer.size()));
  const Account* account = claims ? seed_.FindAccount(claims->value("sub", "")) : nullptr;
  if (!account) throw kInvalidToken;
  return *account;
}

std::string Authenticator::TokenFor(const Account& account) const {
  return signer_.Sign(ClaimsOf(account), kTokenLifetime);
}

// One signed token inside another: the inner one logs the teacher in, and the outer one carries it
// with the activity, shown with no stars.
std::string Authenticator::HandOver(const Account& teacher, const Activity& activity) const {
  return signer_.Sign(
      {{"ActivityContent", ExploreRecord(activity, 0)}, {"Token", TokenFor(teacher)}},
      kTokenLifetime);
}

const Account* Authenticator::Check(const Credentials& credentials, bool hub) {
  if (!throttle_.Admit(credentials.username)) throw kTooManyLogins;
  // Copied out under the lock, so that hashing can go on after the lock is released.
  std::optional<PasswordHash> stored;
  {
    const std::scoped_lock lock(storeLock_);
    stored = store_.PasswordOf(credentials.username);
  }
  // The slow part, which nobody else waits for.
  const bool matches = stored.value_or(stranger_).Matches(credentials.password);
  // `stored` is tested as well, so a match against `stranger_` can never count as a login.
  const Account* account = stored && matches ? seed_.FindAccount(credentials.username) : nullptr;
  // Returns before `Forgive`, so a right password with the wrong school does not clear the
  // throttle.
  if (!account || (hub && account->school != credentials.school)) return nullptr;
  throttle_.Forgive(credentials.username);
  return account;
}

}  // namespace tarovin::server
