#include "server/authenticator.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "server/refusal.h"

namespace tarovin::server {
namespace {

constexpr std::chrono::hours kTokenLifetime{24};
constexpr std::string_view kBearer = "Bearer ";

}  // namespace

Authenticator::Authenticator(const Seed& seed, const Store& store, TokenSigner signer)
    : seed_(seed), store_(store), signer_(std::move(signer)) {}

std::string Authenticator::LogIn(const Credentials& credentials) const {
  const Account* account = Check(credentials);
  if (!account) throw kWrongLogin;
  return TokenFor(*account);
}

std::string Authenticator::LogInThroughHub(const Credentials& credentials) const {
  const Account* account = Check(credentials);
  if (!account || account->school != credentials.school) throw kWrongHubLogin;
  return TokenFor(*account);
}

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

std::string Authenticator::HandOver(const Account& teacher, const Activity& activity) const {
  return signer_.Sign(
      {{"ActivityContent", ExploreRecord(activity, 0)}, {"Token", TokenFor(teacher)}},
      kTokenLifetime);
}

const Account* Authenticator::Check(const Credentials& credentials) const {
  const auto stored = store_.PasswordOf(credentials.username);
  if (!stored || !stored->Matches(credentials.password)) return nullptr;
  return seed_.FindAccount(credentials.username);
}

}  // namespace tarovin::server
