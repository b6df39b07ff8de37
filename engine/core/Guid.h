#pragma once
// Guid: a 128-bit identifier in the layout of the common GUID type (a 4-byte and two 2-byte
// little-endian fields, then 8 bytes as they stand), with its "N" and "D" text forms.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct Guid {
  std::array<std::uint8_t, 16> bytes{};

  // All zero: "no id".
  static constexpr Guid Empty() { return Guid{}; }
  // A random (version 4) id.
  static Guid NewGuid();

  // Accepts 32 digits ("N"), 8-4-4-4-12 ("D"), and "D" in braces ("B") or parentheses ("P"),
  // either letter case, no surrounding blanks. False (and `out` empty) for anything else.
  static bool TryParse(std::string_view text, Guid& out);
  // As TryParse; throws std::invalid_argument naming the text when it does not parse.
  static Guid Parse(std::string_view text);

  bool IsEmpty() const { return *this == Guid{}; }
  // 32 lower-case hex digits in field order.
  std::string ToStringN() const;
  // 8-4-4-4-12 lower-case hex digits.
  std::string ToStringD() const;

  bool operator==(const Guid&) const = default;
  auto operator<=>(const Guid&) const = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
  std::size_t operator()(const engine::Guid& g) const noexcept {
    std::uint64_t a = 0, b = 0;
    for (int i = 0; i < 8; ++i) a = (a << 8) | g.bytes[static_cast<std::size_t>(i)];
    for (int i = 8; i < 16; ++i) b = (b << 8) | g.bytes[static_cast<std::size_t>(i)];
    return static_cast<std::size_t>(a ^ (b * 0x9E3779B97F4A7C15ull));
  }
};
