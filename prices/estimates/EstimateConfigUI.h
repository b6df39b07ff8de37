#pragma once
// EstimateConfigUI: the export options of the estimate window (colour screenshots, plan, walls,
// icons) and the switch that puts every placed object into the estimate.
// Lifecycle: OnStart (binds the switch), OnEnable (shows the registry's switch).

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

namespace Plan {
class EstimateForm;
}

class EstimateConfigUI : public engine::Component {
 public:
  engine::Handle<engine::ui::Toggle> colorScreenshots, plan, walls, icons, includeAllObjects, pdf, excel;
  engine::Handle<Plan::EstimateForm> estimateForm;
  // Colour screenshots, plan, walls, icons.
  engine::Event<bool, bool, bool, bool> onUpdateConfig;

  // Bound to the option toggles (their new value is not looked at): raises onUpdateConfig with
  // the four options' states; nothing without subscribers.
  void OnUpdate(bool toggled);
  void UpdateConfig(bool isColorScreenshots, bool isPlan, bool isWalls, bool isIcons, bool estimateAllObjects);
  void OnEstimateAll(bool value);

 protected:
  using engine::Component::OnUpdate;
  void OnStart() override;
  void OnEnable() override;

 private:
  bool On(const engine::Handle<engine::ui::Toggle>& toggle) const { return toggle.Exists() && toggle->GetIsOn(); }
};

}  // namespace DuduverudIzeriv
