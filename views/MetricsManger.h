#pragma once
// MetricsManger: the dimension display manager; so far only the view-mode kinds.

#include <cstdint>

#include "engine/scene/Component.h"

namespace DuduverudIzeriv {

class MetricsManger : public engine::Component {
 public:
  enum class ViewMode : std::int32_t { _2D = 0, _3D = 1 };
};

}  // namespace DuduverudIzeriv
