#pragma once
// The 2D plan editor in the start scene, on its own canvas: the plan UI, its mode buttons (edit
// nodes, draw walls, substrate; each enters the 2D view first), the 2D / 3D view switch at the top
// right of the screen and the frame of the selected object in the 2D view.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class PlanManager;

void InstallPlanEditor(StartScene& scene, PlanManager& plan);

}  // namespace DuduverudIzeriv
