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
  for (char c : address)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  // A scheme or drive letter: letters, digits, '+', '-', '.' up to the first ':' before any '/'.
  const std::size_t colon = address.find(':');
  const std::size_t slash = address.find_first_of("/\\?#");
  if (colon != std::string_view::npos && (slash == std::string_view::npos || colon < slash)) return false;
  std::size_t start = 0;
  while (start <= address.size()) {
    const std::size_t end = address.find_first_of("/\\", start);
    const std::string_view segment = address.substr(start, end == std::string_view::npos ? end : end - start);
    if (IsParentSegment(segment)) return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

bool ContentAddress::CheckProjectAddress(std::string_view address, std::string_view what) {
  if (IsRelativeContentPath(address)) return true;
  if (!address.empty())
    engine::Log::Error(std::string(what) + ": refused address from project \"" + std::string(address) + "\"");
  return false;
}

}  // namespace DuduverudIzeriv
