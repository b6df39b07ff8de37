#pragma once
// ContentAddress: the check on model and texture addresses read from a project file. A project
// file is outside input, so its addresses are taken only as paths relative to the content server
// and the company catalogs.

#include <string_view>

namespace DuduverudIzeriv {

struct ContentAddress {
  // True for a non-empty relative path: no scheme ("https:", "file:", a drive letter), no host
  // ("//host"), no leading slash or backslash, and no parent-directory segment (also when
  // percent-encoded).
  static bool IsRelativeContentPath(std::string_view address);
  // IsRelativeContentPath, logging the refusal of a non-empty address with `what` as context.
  static bool CheckProjectAddress(std::string_view address, std::string_view what);
};

}  // namespace DuduverudIzeriv
