#pragma once
// SecretFilter: the shell's name for the engine's secret mask. The log masks every entry itself
// (stderr, the log file and the console alike); this stays for registering secrets and for
// masking text that does not pass through the log.

#include <string>
#include <string_view>

#include "engine/core/SecretMask.h"

namespace DuduverudIzeriv {

class SecretFilter {
 public:
  static constexpr std::string_view kMask = engine::SecretMask::kMask;

  // See engine::SecretMask for what is masked.
  static std::string Redact(std::string_view text) { return engine::SecretMask::Apply(text); }
  // Values shorter than 8 bytes are ignored (they would mask ordinary words).
  static void Register(std::string_view secret) { engine::SecretMask::Register(secret); }
  static void Forget(std::string_view secret) { engine::SecretMask::Forget(secret); }
  static void ForgetAll() { engine::SecretMask::ForgetAll(); }
};

}  // namespace DuduverudIzeriv
