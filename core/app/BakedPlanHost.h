#pragma once
// BakedPlanHost: the application's answer to the baked plan scene (IBakedPlanHost): the top
// toolbar's baked-plan and catalog buttons, the catalog view, the quick buttons' sets and the
// global events, each looked up when asked. Lifecycle: OnCreate hands it through
// Provider<IBakedPlanHost>, OnDestroy takes it back.

#include "engine/scene/Component.h"
#include "projects/IBakedPlanHost.h"

namespace DuduverudIzeriv {

class BakedPlanHost : public engine::Component, public IBakedPlanHost {
 public:
  void ShowBakedPlanControls(std::function<void()> unload) override;
  void HideBakedPlanControls() override;
  void DispatchBakedPlanLoaded() override;
  engine::Event<>& ProjectLoadedEvent() override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
