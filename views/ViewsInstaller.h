#pragma once
// The views in the start scene: the room camera rig with the main camera, the dimension lines and
// the measuring tools, the metrics display on the plan, the floor grid under the plan, the
// pictures (estimate, plan and user screenshots), the saved views with their panel, the walking
// figures' registry, and the start view that frames each new plan's first floor.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class PlanManager;

void InstallViews(StartScene& scene, PlanManager& plan);

// The start views of a new plan. In 3D the camera looks down at the first floor's walls from the
// front, steeply enough that the floor shows over the front wall and far enough to see the whole
// outline. The 2D view, when first opened, is centred on the outline at a scale that shows it
// whole (within the camera's zoom limits), and the floor grid lies under it.
void FrameStartView(PlanManager& plan);
// The same framing in the form in force (an opened project is seen whole and centred): the 2D
// view straight down over the outline's centre at a scale that shows it, the 3D orbit around it.
void FramePlanView(PlanManager& plan);

}  // namespace DuduverudIzeriv
