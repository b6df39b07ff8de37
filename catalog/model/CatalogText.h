#pragma once
// Text helpers of catalog names: Unicode lower-casing (Cyrillic included) and trimming of
// surrounding white space, for the few comparisons that ignore case and blanks.

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/TextCase.h"

namespace DuduverudIzeriv::CatalogText {

inline std::string ToLower(std::string_view text) { return engine::TextCase::ToLower(text); }
inline std::string_view Trim(std::string_view text) { return engine::TextCase::Trim(text); }
inline std::string TrimEnd(std::string text) { return engine::TextCase::TrimEnd(std::move(text)); }
inline std::string LowerTrim(std::string_view text) { return engine::TextCase::LowerTrim(text); }

}  // namespace DuduverudIzeriv::CatalogText
