#include "ui/panels/PlanBottomPanel.h"

#include "core/base/MetricsUnits.h"
#include "engine/scene/SceneObject.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanWall.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/toolkit/SizeValueInput.h"

namespace DuduverudIzeriv {

PlanManager* PlanBottomPanel::Plan() const { return planManager.Exists() ? planManager.Get() : PlanManager::Inst.Get(); }

void PlanBottomPanel::FillInputs() {
  // Shown and typed in the length units in force now.
  if (SizeValueInput* width = wallsWidth.Get()) {
    width->SetUnits(MetricsUnits::currentActiveUnits);
    width->SetInput(PlanArea::Wall::defaultWallWidth);
  }
  PlanManager* plan = Plan();
  PlanArea* area = plan ? plan->planArea.Get() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  if (SizeValueInput* height = wallsHeight.Get(); height && floor) {
    height->SetUnits(MetricsUnits::currentActiveUnits);
    height->SetInput(floor->Height());
  }
}

void PlanBottomPanel::ShowPanel(bool forceShow) {
  BottomPanelManager* slot = BottomPanelManager::inst();
  if (!slot) return;
  if (forceShow || !slot->AnyActivePanel()) slot->ShowCurrentPanel(this);
}

void PlanBottomPanel::HidePanel() {
  if (BottomPanelManager* slot = BottomPanelManager::inst()) slot->HidePanel(this);
}

void PlanBottomPanel::SetDefaultWallWidth(float value) {
  PlanArea::Wall::defaultWallWidth = value;
  PlanManager* plan = Plan();
  PlanArea* area = plan ? plan->planArea.Get() : nullptr;
  if (!area) return;
  for (const auto& floor : area->floorsList)
    if (floor) floor->SetWallsWidth(value);
}

void PlanBottomPanel::SetWallsHeight(float value) {
  PlanManager* plan = Plan();
  PlanArea* area = plan ? plan->planArea.Get() : nullptr;
  if (!area) return;
  for (const auto& floor : area->floorsList)
    if (floor) floor->SetHeight(value);
}

}  // namespace DuduverudIzeriv
