/*
 * Judges requests by their text alone, without looking up a name. HostOf is the one parser: it
 * gives an empty string for whatever it does not accept, IsWebAddress tests for that, and
 * IsLoopback compares the host it gives. RefusalOf combines them and returns the first reason it
 * finds.
 */
#include "platform/http_policy.h"

#include <algorithm>
#include <string_view>

namespace tarovin::platform {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789.-_";
constexpr std::string_view kIpv6Characters = "0123456789abcdef:.";

std::string Lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

// Empty text fails, which is how an empty host, port or octet is turned down.
bool IsMadeOf(std::string_view text, std::string_view characters) {
  return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

bool HasControlCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < ' ' || c == 127; });
}

bool IsLoopbackIpv4(std::string_view host) {
  if (!host.starts_with("127.") || std::count(host.begin(), host.end(), '.') != 3) return false;
  // Running up to and including the size lets a trailing dot, as in "127.0.0.", yield an empty
  // last octet, which fails.
  for (std::size_t start = 0; start <= host.size();) {
    const std::size_t end = std::min(host.find('.', start), host.size());
    const std::string_view octet = host.substr(start, end - start);
    if (!IsMadeOf(octet, kDigits) || octet.size() > 3) return false;
    // A leading zero is refused because some parsers read such an octet as octal. Comparing as
    // text works since both sides have three digits: "256" is above "255".
    if ((octet.size() > 1 && octet[0] == '0') || (octet.size() == 3 && octet > "255")) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

bool IsConfidential(const HttpRequest& request) {
  return request.confidential ||
         std::any_of(request.headers.begin(), request.headers.end(),
                     [](const auto& header) { return Lowered(header.first) == "authorization"; });
}

bool IsWebAddress(const std::string& url) { return !HostOf(url).empty(); }

// Only a plain host and port pass. User names, backslashes and escapes are where parsers disagree
// about the host, as in "http://localhost:80@example.com".
std::string HostOf(const std::string& url) {
  const std::string lower = Lowered(url);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) return {};
  if (HasControlCharacter(url)) return {};

  const std::size_t start = lower.find("//") + 2;
  std::string host = lower.substr(start, lower.find_first_of("/?#", start) - start);
  const std::size_t colon = host.rfind(':');
  // Only digits after the last colon are a port: "[::1]:80" becomes "[::1]", while "[::1]" alone
  // leaves "1]" and is kept whole.
  if (colon != std::string::npos && IsMadeOf(host.substr(colon + 1), kDigits)) host.resize(colon);

  const bool ipv6 = host.starts_with('[') && host.ends_with(']') &&
                    IsMadeOf(host.substr(1, host.size() - 2), kIpv6Characters);
  return ipv6 || IsMadeOf(host, kNameCharacters) ? host : std::string();
}

bool IsLoopback(const std::string& url) {
  const std::string host = HostOf(url);
  return host == "localhost" || host == "[::1]" || IsLoopbackIpv4(host);
}

std::optional<std::string> RefusalOf(const HttpRequest& request) {
  if (!IsWebAddress(request.url)) return "Only http and https addresses can be requested";
  if (IsConfidential(request) && !Lowered(request.url).starts_with("https:") &&
      !IsLoopback(request.url)) {
    return "A password or token is not sent over plain http";
  }
  for (const auto& header : request.headers) {
    // A line break in a value would end the header and start another one.
    if (HasControlCharacter(header.first) || HasControlCharacter(header.second)) {
      return "A header holds a control character";
    }
  }
  return std::nullopt;
}

}  // namespace tarovin::platform
