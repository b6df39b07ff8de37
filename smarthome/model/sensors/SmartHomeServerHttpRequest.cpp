/*
 * Rewrites the query of an address by copying it pair by pair into a new string and putting the
 * percent-encoded value where the name matches. The address is replaced only at the end, because
 * the pieces being copied are views into it.
 */
#include "smarthome/model/sensors/SmartHomeServerHttpRequest.h"

#include <string_view>

namespace DuduverudIzeriv {

namespace {

// Every byte but the unreserved ones as %XX, so a value cannot add pairs of its own.
void AppendPercentEncoded(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    // Without the unsigned cast a byte of 0x80 or more could be negative, and so could the index
    // byte >> 4.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
        byte == '.' || byte == '_' || byte == '~') {
      out += c;
    } else {
      out += '%';
      // High half first: a space, 0x20, becomes %20.
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
}

}  // namespace

void SmartHomeServerHttpRequest::SetRequestParam(const std::string& name, const std::string& valueText) {
  const std::size_t question = url.find('?');
  if (question == std::string::npos) return;
  const std::size_t queryEnd = url.find('?', question + 1);
  const std::string_view whole(url);
  const std::string_view query =
      whole.substr(question + 1, queryEnd == std::string::npos ? std::string_view::npos : queryEnd - question - 1);
  std::string result(whole.substr(0, question + 1));
  result.reserve(url.size() + valueText.size() * 3);
  std::size_t start = 0;
  while (true) {
    const std::size_t amp = query.find('&', start);
    const std::string_view pair = query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    const std::size_t eq = pair.find('=');
    // A pair without "=" is copied unchanged even when its text equals the name. With name "b" and
    // value "x y", "a=1&b=2&b" becomes "a=1&b=x%20y&b".
    if (eq != std::string_view::npos && pair.substr(0, eq) == name) {
      result.append(pair.substr(0, eq + 1));
      AppendPercentEncoded(valueText, result);
    } else {
      result.append(pair);
    }
    if (amp == std::string_view::npos) break;
    result += '&';
    start = amp + 1;
  }
  if (queryEnd != std::string::npos) result.append(whole.substr(queryEnd));
  url = std::move(result);
}

}  // namespace DuduverudIzeriv
