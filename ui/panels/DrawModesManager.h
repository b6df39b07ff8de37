#pragma once
// DrawModesManager: forwards the draw-modes panel's switches to their owners: the walls', nodes'
// and rooms' marks to the plan UI manager, the walls' and objects' sizes to the metrics
// controller, the white backdrop to the white plane manager and the grid to the grid manager.
// Each absent owner is skipped. Lifecycle: OnStart (subscribes), OnDestroy.

#include <array>
#include <cstddef>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class DrawModesPanel;
class GridManager;
class MetricsController;
class PlanUIManager;
class WhitePlaneManager;

class DrawModesManager : public engine::Component {
 public:
  engine::Handle<PlanUIManager> planUIManager;
  engine::Handle<MetricsController> metricsController;
  engine::Handle<DrawModesPanel> modesPanel;
  engine::Handle<WhitePlaneManager> whitePlane;
  engine::Handle<GridManager> gridManager;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  // One per switch of the panel.
  std::array<engine::Subscription, 7> subscriptions_;
  std::size_t subscribed_ = 0;
};

}  // namespace DuduverudIzeriv
