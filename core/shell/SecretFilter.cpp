/*
 * Masks secrets in a text in two passes. Redact first replaces exact occurrences of registered
 * values, then MaskAfterMarkers walks the result once from left to right, masking values behind
 * known markers and bare web tokens. Register, Forget and Redact work on one shared set that lasts
 * as long as the program.
 */
#include "core/shell/SecretFilter.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace DuduverudIzeriv {

namespace {

std::set<std::string, std::less<>>& Secrets() {
  static std::set<std::string, std::less<>> secrets;
  return secrets;
}

// A quote, space or '&' ends a value, so "token=abc&x=1" keeps its "&x=1".
bool IsTokenChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '=' || c == '+' || c == '/' || c == '%';
}

bool IsBase64Url(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '-' || c == '_';
}

// Needs `at` <= text.size(), or the unsigned subtraction wraps.
bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

// Length of a web token "eyJ<part>.<part>.<part>" starting at `at`, or 0.
std::size_t WebTokenLength(std::string_view text, std::size_t at) {
  if (text.compare(at, 3, "eyJ") != 0) return 0;
  // An "eyJ" inside a longer word, as in "keyJ", starts no token.
  if (at > 0 && IsBase64Url(text[at - 1])) return 0;
  std::size_t i = at, dots = 0;
  while (i < text.size() && (IsBase64Url(text[i]) || text[i] == '.')) {
    if (text[i] == '.') ++dots;
    ++i;
  }
  // Two dots mean three parts: "eyJa.b.c" gives 8, "eyJa.b" gives 0.
  return dots >= 2 ? i - at : 0;
}

// Masks the value following a marker such as "Bearer " up to the end of the token characters.
std::string MaskAfterMarkers(std::string_view text) {
  static constexpr std::string_view kMarkers[] = {"bearer ", "token=", "jwt=", "token\":\"", "jwt\":\""};
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    // Only these letters begin a marker or "eyJ"; a marker with another first letter must add it
    // here.
    if (c != 'b' && c != 't' && c != 'j' && c != 'e') {
      out.push_back(text[i++]);
      continue;
    }
    bool masked = false;
    for (std::string_view marker : kMarkers) {
      if (!StartsWithNoCase(text, i, marker)) continue;
      std::size_t end = i + marker.size();
      while (end < text.size() && IsTokenChar(text[end])) ++end;
      // A marker with no value behind it is left unmasked.
      if (end == i + marker.size()) continue;
      out.append(text.substr(i, marker.size()));
      out.append(SecretFilter::kMask);
      i = end;
      masked = true;
      break;
    }
    if (masked) continue;
    if (const std::size_t len = WebTokenLength(text, i)) {
      out.append(SecretFilter::kMask);
      i += len;
      continue;
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace

std::string SecretFilter::Redact(std::string_view text) {
  std::string out(text);
  for (const std::string& secret : Secrets()) {
    // Resuming behind the inserted mask keeps this secret's search from matching inside it.
    for (std::size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + kMask.size()))
      out.replace(at, secret.size(), kMask);
  }
  // Exact values go first: in "token=ab cd efgh" the marker pass stops at the space, and the
  // registered "ab cd efgh" would no longer match.
  return MaskAfterMarkers(out);
}

void SecretFilter::Register(std::string_view secret) {
  if (secret.size() >= 8) Secrets().emplace(secret);
}

void SecretFilter::Forget(std::string_view secret) {
  auto it = Secrets().find(secret);
  if (it != Secrets().end()) Secrets().erase(it);
}

void SecretFilter::ForgetAll() { Secrets().clear(); }

}  // namespace DuduverudIzeriv
