#include "engine/core/Guid.h"

#include <random>
#include <stdexcept>

namespace engine {

namespace {

// Text position order of the bytes: the three leading fields are little-endian in memory.
constexpr std::array<int, 16> kTextOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr char kHex[] = "0123456789abcdef";

// Value of each byte as a hex digit, -1 for the others: a Guid is parsed for every object an open
// reads, so without a branch per digit.
constexpr std::array<std::int8_t, 256> kHexValue = [] {
  std::array<std::int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int c = '0'; c <= '9'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
  return t;
}();

int HexValue(char c) { return kHexValue[static_cast<unsigned char>(c)]; }

// 32 hex digits, in text order, into the byte layout.
bool ParseDigits(std::string_view digits, Guid& out) {
  if (digits.size() != 32) return false;
  Guid g;
  int bad = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    const int hi = HexValue(digits[2 * i]);
    const int lo = HexValue(digits[2 * i + 1]);
    bad |= hi | lo;
    g.bytes[static_cast<std::size_t>(kTextOrder[i])] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  if (bad < 0) return false;
  out = g;
  return true;
}

std::string Format(const Guid& g, bool hyphens) {
  std::string text;
  text.reserve(hyphens ? 36 : 32);
  for (std::size_t i = 0; i < 16; ++i) {
    if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) text += '-';
    const std::uint8_t b = g.bytes[static_cast<std::size_t>(kTextOrder[i])];
    text += kHex[b >> 4];
    text += kHex[b & 0x0F];
  }
  return text;
}

std::mt19937_64& Generator() {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  return generator;
}

}  // namespace

Guid Guid::NewGuid() {
  Guid g;
  const std::uint64_t a = Generator()();
  const std::uint64_t b = Generator()();
  for (std::size_t i = 0; i < 8; ++i) {
    g.bytes[i] = static_cast<std::uint8_t>(a >> (8 * i));
    g.bytes[i + 8] = static_cast<std::uint8_t>(b >> (8 * i));
  }
  g.bytes[7] = static_cast<std::uint8_t>((g.bytes[7] & 0x0F) | 0x40);  // version 4 (high field of Data3)
  g.bytes[8] = static_cast<std::uint8_t>((g.bytes[8] & 0x3F) | 0x80);  // variant 1
  return g;
}

bool Guid::TryParse(std::string_view text, Guid& out) {
  out = Guid{};
  if (text.size() == 32) return ParseDigits(text, out);
  if (text.size() == 38) {
    const bool braces = text.front() == '{' && text.back() == '}';
    const bool parens = text.front() == '(' && text.back() == ')';
    if (!braces && !parens) return false;
    text = text.substr(1, 36);
  }
  if (text.size() != 36) return false;
  std::array<char, 32> digits{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphenPlace != (text[i] == '-')) return false;
    if (!hyphenPlace) digits[n++] = text[i];
  }
  return ParseDigits(std::string_view(digits.data(), digits.size()), out);
}

Guid Guid::Parse(std::string_view text) {
  Guid g;
  if (!TryParse(text, g)) throw std::invalid_argument("Unrecognized Guid format: \"" + std::string(text) + "\"");
  return g;
}

std::string Guid::ToStringN() const { return Format(*this, false); }
std::string Guid::ToStringD() const { return Format(*this, true); }

}  // namespace engine
