#pragma once
// GuidesManager: shows the first-run guides one after another, from the first switch of the plan
// to the 3D view on. Lifecycle: OnCreate (price guide off), OnStart (plan view-mode event and the
// guides' hide events), OnDestroy (leaves them).

#include <vector>

#include "core/shell/IGuide.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "plan/PlanManager.h"
#include "views/metrics/MetricsManger.h"

namespace DuduverudIzeriv {

class GuidesManager : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> guides;  // in showing order, each with an IGuide
  engine::Handle<engine::SceneObject> priceGuide;
  engine::Handle<PlanManager> planManager;

  void SetActivePriceGuide(bool active);
  void HidePriceGuide();
  void ShowGuides();
  void OnSwitchViewMode(MetricsManger::ViewMode mode);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  IGuide* PriceGuide() const;
  engine::Delegate<void(MetricsManger::ViewMode)> viewModeHandler_;
  engine::Delegate<void()> hideHandler_;
  std::vector<engine::Handle<engine::SceneObject>> subscribedGuides_;
};

}  // namespace DuduverudIzeriv
