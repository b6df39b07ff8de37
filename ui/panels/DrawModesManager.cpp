/*
 * Connects the switch events of the draw-modes panel to the managers that draw the aids. Starting
 * drops earlier subscriptions and adds one per event through a shared helper; destruction drops
 * them all. Owners are looked up when an event arrives, so one assigned after the start still
 * receives it.
 */
#include "ui/panels/DrawModesManager.h"

#include "editor/plan/PlanUIManager.h"
#include "plan/WhitePlaneManager.h"
#include "ui/panels/DrawModesPanel.h"
#include "views/GridManager.h"
#include "views/MetricsController.h"

namespace DuduverudIzeriv {

void DrawModesManager::OnDestroy() {
  for (engine::Subscription& subscription : subscriptions_) subscription.Reset();
  subscribed_ = 0;
}

void DrawModesManager::OnStart() {
  DrawModesPanel* panel = modesPanel.Get();
  if (!panel) return;
  // This also rewinds the slot counter, so a repeated start fills the array from index 0 again and
  // no event is handled twice.
  OnDestroy();
  auto forward = [this](engine::Event<bool>& event, auto call) {
    // Each call takes the next slot, and the seven calls below use up all seven; another switch
    // needs a larger array.
    subscriptions_[subscribed_++] = event.Subscribe([this, call](bool on) { call(*this, on); });
  };
  forward(panel->onToggleWallsUI, [](DrawModesManager& m, bool on) {
    if (PlanUIManager* ui = m.planUIManager.Get()) ui->SetActiveWallsUI(on);
  });
  forward(panel->onToggleNodesUI, [](DrawModesManager& m, bool on) {
    if (PlanUIManager* ui = m.planUIManager.Get()) ui->SetActiveNodesUI(on);
  });
  forward(panel->onToggleRoomsUI, [](DrawModesManager& m, bool on) {
    if (PlanUIManager* ui = m.planUIManager.Get()) ui->SetActiveRoomsUI(on);
  });
  forward(panel->onToggleWallsSize, [](DrawModesManager& m, bool on) {
    if (MetricsController* metrics = m.metricsController.Get()) metrics->SetActiveWallsMetrics(on);
  });
  forward(panel->onToggleObjectsSize, [](DrawModesManager& m, bool on) {
    if (MetricsController* metrics = m.metricsController.Get()) metrics->SetActiveObjectsMetrics(on);
  });
  forward(panel->onToggleWhitePanel, [](DrawModesManager& m, bool on) {
    if (WhitePlaneManager* white = m.whitePlane.Get()) white->SetActiveWhitePlane(on);
  });
  forward(panel->onToggleGrid, [](DrawModesManager& m, bool on) {
    if (GridManager* grid = m.gridManager.Get()) grid->SetActiveGrid(on);
  });
}

}  // namespace DuduverudIzeriv
