#pragma once
// SecretMask: replaces secrets in text by "***" before the log writes or delivers it, so they
// reach neither stderr, the log file nor any log listener. Any thread.
//
// Masked: registered values (also percent-encoded); web tokens ("eyJ…" in three dot-joined
// parts); the credentials after "Bearer " and after "Basic " (when they decode to "user:pass",
// or follow "Authorization"); and the value after the keys token, jwt, password, passwd,
// api_key, apikey and secret (so access_token too) in the forms key=value, key: value,
// "key": "value" with any spaces, and their percent-encoded forms (key%3Dvalue,
// %22key%22%3A%22value%22), and after "token" and spaces a value that looks like a key ("Token
// abcdef123456": 8 or more token characters, letters and digits). Matching is case-insensitive.

#include <string>
#include <string_view>

namespace engine {

class SecretMask {
 public:
  static constexpr std::string_view kMask = "***";

  static std::string Apply(std::string_view text);
  // The same into `out` (its storage is reused; `text` must not point into it).
  static void ApplyTo(std::string_view text, std::string& out);
  // Values shorter than 8 bytes are ignored (they would mask ordinary words).
  static void Register(std::string_view secret);
  static void Forget(std::string_view secret);
  static void ForgetAll();
};

}  // namespace engine
