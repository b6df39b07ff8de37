#pragma once
// The 2D plan editor in the start scene, on its own canvas: the plan UI, its mode buttons (edit
// nodes, draw walls, substrate; each enters the 2D view first; the current one is highlighted),
// the 2D / 3D view switch, kept at the top right of the screen, the substrate mode's button that
// loads a picture named by its file path, and the frame of the selected object in the 2D view.

#include "core/base/StartScene.h"

namespace DuduverudIzeriv {

class PlanManager;

void InstallPlanEditor(StartScene& scene, PlanManager& plan);

}  // namespace DuduverudIzeriv
