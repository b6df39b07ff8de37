/*
 * Swaps the plan's backdrop through the plan manager, carrying two remembered flags from the on
 * call to the off call.
 */
#include "plan/WhitePlaneManager.h"

#include "core/base/Provider.h"
#include "plan/IPlanViewHost.h"
#include "plan/PlanManager.h"

namespace DuduverudIzeriv {

void WhitePlaneManager::SetActiveWhitePlane(bool active) {
  PlanManager* plan = planManager.Get();
  if (!plan) return;
  if (active) {
    const IPlanViewHost* host = Provider<IPlanViewHost>::Get();
    // Read before both are switched off below; without a host the grid counts as inactive.
    _gridActive = host && host->IsGridActive();
    _groundActive = plan->GroundIsActive();
    plan->SetActiveGrid(false);
    plan->SetActiveGround(false);
  } else {
    plan->SetActiveGrid(_gridActive);
    plan->SetActiveGround(_groundActive);
  }
  plan->SetActiveWhitePlane(active);
}

}  // namespace DuduverudIzeriv
