#pragma once
// The floor plan's part of the start scene: the plan manager on its own object ("PlanManager"),
// which makes the default room when the plan mode first shows and hands the plan's seams (the
// entity fabric, the plinth profile), and beside it the plan's switches that projects record and
// the user's snapping switches (the binding manager, handed as the handles' IObjectsBinding).

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class PlanManager;

PlanManager& InstallPlan(StartScene& scene);

}  // namespace DuduverudIzeriv
