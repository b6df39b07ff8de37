#pragma once
// Text helpers of catalog names: Unicode lower-casing (Cyrillic included) and trimming of
// surrounding white space, for the few comparisons that ignore case and blanks.

#include <string>
#include <string_view>

namespace DuduverudIzeriv::CatalogText {

// ASCII and Cyrillic letters on a fast path, everything else through ICU.
std::string ToLower(std::string_view text);
// Drops Unicode white space at both ends.
std::string_view Trim(std::string_view text);
// Drops ASCII white space (space, tab, line breaks, vertical tab, form feed) at the end.
std::string TrimEnd(std::string text);
// ToLower(Trim(text)).
std::string LowerTrim(std::string_view text);

}  // namespace DuduverudIzeriv::CatalogText
