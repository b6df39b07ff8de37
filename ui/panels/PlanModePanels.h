#pragma once
// The start scene's plan-mode panels beside the plan panel: the plan's bottom panel in the bottom
// slot (the default wall thickness, the walls height and the switch of the draw modes), the
// draw-modes panel at the right edge with its seven switches, and the manager that forwards those
// switches to the plan editor's marks, the metrics, the white plane and the grid.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class BottomPanelManager;
class DrawModesManager;
class DrawModesPanel;
class PlanBottomPanel;

struct PlanModePanels {
  PlanBottomPanel* bottomPanel = nullptr;  // null without a bottom slot
  DrawModesPanel* drawModesPanel = nullptr;
  DrawModesManager* drawModesManager = nullptr;
};

// The panels hidden until the plan shows them; the manager (and the white plane manager it
// drives) on `managers`. Collaborators missing from the scene are left unset.
PlanModePanels BuildPlanModePanels(engine::SceneObject& managers, BottomPanelManager* bottomSlot);

}  // namespace DuduverudIzeriv
