#include "scene/records/ContentAddress.h"

#include <string>

#include "engine/core/Log.h"

namespace DuduverudIzeriv {

namespace {

// "..", or a dot written as "%2e" (either case) in it; nothing is copied.
bool IsParentSegment(std::string_view segment) {
  auto dot = [&segment](std::size_t& at) {
    if (at < segment.size() && segment[at] == '.') {
      ++at;
      return true;
    }
    if (at + 3 <= segment.size() && segment[at] == '%' && segment[at + 1] == '2' &&
        (segment[at + 2] == 'e' || segment[at + 2] == 'E')) {
      at += 3;
      return true;
    }
    return false;
  };
  if (segment.size() < 2 || segment.size() > 6) return false;
  std::size_t at = 0;
  return dot(at) && dot(at) && at == segment.size();
}

}  // namespace

bool ContentAddress::IsRelativeContentPath(std::string_view address) {
  if (address.empty()) return false;
  if (address.front() == '/' || address.front() == '\\') return false;
  // One walk (each model of a project is checked as it is read): no control character; a scheme
  // or drive letter (letters, digits, '+', '-', '.' up to a ':' before any of "/\\?#") refused;
  // no parent segment between the separators.
  bool pastSchemePart = false;
  std::size_t segmentStart = 0;
  for (std::size_t i = 0; i < address.size(); ++i) {
    const char c = address[i];
    if (static_cast<unsigned char>(c) < 0x20) return false;
    switch (c) {
      case ':':
        if (!pastSchemePart) return false;
        break;
      case '?':
      case '#':
        pastSchemePart = true;
        break;
      case '/':
      case '\\':
        pastSchemePart = true;
        if (IsParentSegment(address.substr(segmentStart, i - segmentStart))) return false;
        segmentStart = i + 1;
        break;
      default:
        break;
    }
  }
  return !IsParentSegment(address.substr(segmentStart));
}

bool ContentAddress::CheckProjectAddress(std::string_view address, std::string_view what) {
  if (IsRelativeContentPath(address)) return true;
  if (!address.empty())
    engine::Log::Error(std::string(what) + ": refused address from project \"" + std::string(address) + "\"");
  return false;
}

}  // namespace DuduverudIzeriv
