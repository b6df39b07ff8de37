#pragma once
// The views in the start scene: the room camera rig with the main camera, the dimension lines and
// the measuring tools, the metrics display on the plan, the floor grid under the plan, the
// pictures (estimate, plan and user screenshots), the saved views with their panel, the walking
// figures' registry, and the start view that frames each new plan's first floor.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class PlanManager;

void InstallViews(StartScene& scene, PlanManager& plan);

// The start view of a new plan: the 3D view, whose camera looks down at the first floor's walls
// from the front, high enough to see the whole outline.
void FrameStartView(PlanManager& plan);

}  // namespace DuduverudIzeriv
