#pragma once
// SecretFilter: removes secrets (bearer and web tokens, registered values) from log text before
// the console keeps it, so they reach neither its rows, the log file nor a bug report.

#include <string>
#include <string_view>

namespace DuduverudIzeriv {

class SecretFilter {
 public:
  static constexpr std::string_view kMask = "***";

  // Every registered value, token-shaped text (three dot-joined base64url parts starting with
  // "eyJ") and the value after "Bearer ", "token=", "jwt=" is replaced by kMask.
  static std::string Redact(std::string_view text);
  // Values shorter than 8 bytes are ignored (they would mask ordinary words).
  static void Register(std::string_view secret);
  static void Forget(std::string_view secret);
  static void ForgetAll();
};

}  // namespace DuduverudIzeriv
