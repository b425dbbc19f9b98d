#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "server/login_throttle.h"
#include "server/secrets.h"
#include "server/seed.h"
#include "server/store.h"
#include "server/token_signer.h"
#include "server/wire.h"

namespace tarovin::server {

/// Decides who is calling: trades credentials for a token, and a token for its account. What it
/// turns down, it throws as a `Refusal`. A login holds `storeLock` only to read the stored hash,
/// and is turned away for a while after too many failures of its user name.
class Authenticator {
 public:
  /// `rounds` are those of the stored hashes.
  Authenticator(const Seed& seed, const Store& store, std::mutex& storeLock, TokenSigner signer,
                int rounds);

  /// The two logins. Each gives a token.
  std::string LogIn(const Credentials& credentials);
  std::string LogInThroughHub(const Credentials& credentials);

  /// The owner of the token in the value of an "Authorization" header.
  const Account& Identify(std::string_view authorization) const;

  std::string TokenFor(const Account& account) const;
  /// The text by which the teacher's page tells the player which activity to open.
  std::string HandOver(const Account& teacher, const Activity& activity) const;

 private:
  /// Null unless the account exists, the password is its own and, through the hub, the school is
  /// its own.
  const Account* Check(const Credentials& credentials, bool hub);

  const Seed& seed_;
  const Store& store_;
  std::mutex& storeLock_;
  TokenSigner signer_;
  /// What a password is checked against for a name that has no account, which so takes as long.
  const PasswordHash stranger_;
  LoginThrottle throttle_;
};

}  // namespace tarovin::server
