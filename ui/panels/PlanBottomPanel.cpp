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
  // Shown and typed in the length units in force now, within the wall panel's thickness range and
  // the plan's room height range.
  if (SizeValueInput* width = wallsWidth.Get()) {
    width->SetUnits(MetricsUnits::currentActiveUnits);
    width->SetInput(PlanArea::Wall::defaultWallWidth, kWallWidthRange);
  }
  PlanManager* plan = Plan();
  PlanArea* area = plan ? plan->planArea.Get() : nullptr;
  PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  if (SizeValueInput* height = wallsHeight.Get(); height && floor) {
    height->SetUnits(MetricsUnits::currentActiveUnits);
    height->SetInput(floor->Height(), plan->roomHeightRestriction);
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
  // A field that reads no number gives 0: no wall is made flat, the field shows the width again.
  if (!(value > 0)) {
    FillInputs();
    return;
  }
  PlanArea::Wall::defaultWallWidth = value;
  PlanManager* plan = Plan();
  PlanArea* area = plan ? plan->planArea.Get() : nullptr;
  if (!area) return;
  for (const auto& floor : area->floorsList)
    if (floor) floor->SetWallsWidth(value);
}

void PlanBottomPanel::SetWallsHeight(float value) {
  if (!(value > 0)) {
    FillInputs();
    return;
  }
  PlanManager* plan = Plan();
  if (!plan) return;
  // The plan keeps the height within its room height range and gives it to the selected floor.
  plan->ChangeHeight(value);
  PlanArea* area = plan->planArea.Get();
  if (!area) return;
  for (const auto& floor : area->floorsList)
    if (floor) floor->SetHeight(plan->height);
}

}  // namespace DuduverudIzeriv
