#pragma once
// MetricsManger: the dimension display manager; so far only the view-mode kinds.

#include "engine/scene/Component.h"
#include "plan/PlanViewMode.h"

namespace DuduverudIzeriv {

class MetricsManger : public engine::Component {
 public:
  using ViewMode = PlanViewMode;
};

}  // namespace DuduverudIzeriv
