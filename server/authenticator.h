#pragma once

#include <string>
#include <string_view>

#include "server/seed.h"
#include "server/store.h"
#include "server/token_signer.h"
#include "server/wire.h"

namespace tarovin::server {

/// Decides who is calling: trades credentials for a token, and a token for its account. What it
/// turns down, it throws as a `Refusal`.
class Authenticator {
 public:
  Authenticator(const Seed& seed, const Store& store, TokenSigner signer);

  /// The two logins. Each gives a token.
  std::string LogIn(const Credentials& credentials) const;
  std::string LogInThroughHub(const Credentials& credentials) const;

  /// The owner of the token in the value of an "Authorization" header.
  const Account& Identify(std::string_view authorization) const;

  std::string TokenFor(const Account& account) const;
  /// The text by which the teacher's page tells the player which activity to open.
  std::string HandOver(const Account& teacher, const Activity& activity) const;

 private:
  /// Null unless the account exists and the password is its own.
  const Account* Check(const Credentials& credentials) const;

  const Seed& seed_;
  const Store& store_;
  TokenSigner signer_;
};

}  // namespace tarovin::server
