#pragma once
// PlanViewMode: the plan's two views; the dimension display follows it.

#include <cstdint>

namespace DuduverudIzeriv {

enum class PlanViewMode : std::int32_t { _2D = 0, _3D = 1 };

}  // namespace DuduverudIzeriv
