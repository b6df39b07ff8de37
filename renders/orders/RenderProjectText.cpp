#include "renders/orders/RenderProjectText.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "core/base/container/OnlineUtils.h"

namespace DuduverudIzeriv::OctaneNetwork {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// Every piece between the separators must be exactly two hexadecimal digits.
bool ReadPairs(std::string_view text, std::vector<std::uint8_t>& bytes, std::string* error) {
  if (text.empty()) return Fail(error, "the project text is empty");
  if ((text.size() + 1) % 3 != 0) return Fail(error, "the project text is not a list of hexadecimal bytes");
  bytes.resize((text.size() + 1) / 3);
  for (std::size_t i = 0, at = 0; i < bytes.size(); ++i, at += 3) {
    const int high = HexDigit(text[at]);
    const int low = HexDigit(text[at + 1]);
    if (high < 0 || low < 0)
      return Fail(error, "piece " + std::to_string(i + 1) + " of the project text is not a hexadecimal byte");
    if (at + 2 < text.size() && text[at + 2] != '-')
      return Fail(error, "piece " + std::to_string(i + 1) + " of the project text is not followed by \"-\"");
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return true;
}

}  // namespace

std::string RenderProjectText::FromProjectJson(std::string_view projectJson) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const std::optional<std::vector<std::uint8_t>> bytes = Network::OnlineUtils::StrToGzipArray(projectJson);
  if (!bytes || bytes->empty()) return {};
  std::string text(bytes->size() * 3 - 1, '-');
  char* out = text.data();
  for (const std::uint8_t b : *bytes) {
    out[0] = kDigits[b >> 4];
    out[1] = kDigits[b & 15];
    out += 3;
  }
  return text;
}

std::optional<std::string> RenderProjectText::ToProjectJson(std::string_view text, std::string* error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadPairs(text, bytes, error)) return std::nullopt;
  try {
    std::optional<std::string> json = Network::OnlineUtils::StrFromGzipArray(std::span<const std::uint8_t>(bytes));
    if (!json) {
      Fail(error, "the project text holds no container");
      return std::nullopt;
    }
    return json;
  } catch (const std::exception& e) {
    Fail(error, std::string("the project text is not a project container: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace DuduverudIzeriv::OctaneNetwork
