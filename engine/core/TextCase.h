#pragma once
// Text case and blanks of UTF-8 names: Unicode lower-casing (ASCII and Cyrillic on a fast path,
// everything else through ICU) and trimming of surrounding white space, for the comparisons of
// names that ignore letter case and blanks.

#include <string>
#include <string_view>

namespace engine::TextCase {

std::string ToLower(std::string_view text);
// The same into `out` (its storage reused). Tells whether IsLower answers true for the result, as
// it does for every text of ASCII and Cyrillic letters.
bool ToLower(std::string_view text, std::string& out);
// Whether ToLower would give the text back unchanged, told without writing anything: true for
// texts of ASCII and Cyrillic letters already in lower case; false for every other text (a text
// of other scripts may be lower case and still answer false).
bool IsLower(std::string_view text);
// Drops Unicode white space at both ends.
std::string_view Trim(std::string_view text);
// Drops ASCII white space (space, tab, line breaks, vertical tab, form feed) at the end.
std::string TrimEnd(std::string text);
// ToLower(Trim(text)).
std::string LowerTrim(std::string_view text);

}  // namespace engine::TextCase
