#pragma once
// ModuleOrientaion: which hand a furniture module is made for, as its saved parts name it.

#include <cstdint>

namespace DuduverudIzeriv::Serialization {

enum class ModuleOrientaion : std::int32_t { Left = -1, None = 0, Right = 1 };

}  // namespace DuduverudIzeriv::Serialization
