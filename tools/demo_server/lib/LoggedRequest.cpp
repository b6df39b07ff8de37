/*
 * Builds the log name of a request from its method and path, percent-escaping what could break the
 * line and cutting a share link's path off after its prefix.
 */
#include "tools/demo_server/lib/LoggedRequest.h"

#include <string_view>

namespace demo_server {

namespace {

constexpr std::string_view kShareLinkPrefix = "/api/v2/projects/by/reference/";

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // '%' is escaped as well, so a path holding the text "%0A" is logged as "%250A", distinct from
    // a real line feed.
    if (byte < 0x20 || byte == 0x7F || c == '%') {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
}

}  // namespace

std::string LoggedRequest(const std::string& method, const std::string& path) {
  std::string line;
  AppendEscaped(line, method);
  line += ' ';
  if (std::string_view(path).starts_with(kShareLinkPrefix)) {
    line.append(kShareLinkPrefix).append("…");
  } else {
    AppendEscaped(line, path);
  }
  return line;
}

}  // namespace demo_server
