#pragma once
// Lower-casing of names for the helpers' "contains" tests (Cyrillic included).

#include <string>
#include <string_view>

namespace DuduverudIzeriv::detail {

std::string ToLowerText(std::string_view text);

}  // namespace DuduverudIzeriv::detail
