/*
 * Connects the option toggles to their listeners: the four export options are sent out together as
 * one event, while the include-all switch goes straight to the estimate form.
 */
#include "prices/estimates/EstimateConfigUI.h"

#include "catalog/model/registry/FurnitureData.h"
#include "prices/estimates/EstimateForm.h"

namespace DuduverudIzeriv {

void EstimateConfigUI::OnStart() {
  engine::ui::Toggle* all = includeAllObjects.Get();
  if (!all) return;
  const engine::Handle<EstimateConfigUI> self(this);
  // Earlier listeners go first, so one click leads to one call of OnEstimateAll.
  all->onValueChanged.RemoveAllListeners();
  all->onValueChanged.AddListener([self](bool value) {
    if (self.Exists()) self->OnEstimateAll(value);
  });
}

void EstimateConfigUI::OnEnable() {
  // Set silently: a notifying change would call OnEstimateAll as if the user had switched it.
  if (engine::ui::Toggle* all = includeAllObjects.Get()) all->SetIsOnWithoutNotify(FurnitureData::estimateAll);
}

void EstimateConfigUI::OnUpdate(bool toggled) {
  (void)toggled;
  if (onUpdateConfig.Count() == 0) return;
  // A missing toggle is reported as off.
  onUpdateConfig.Invoke(On(colorScreenshots), On(plan), On(walls), On(icons));
}

// Also silent, so loading the options does not run the include-all listener.
void EstimateConfigUI::UpdateConfig(bool isColorScreenshots, bool isPlan, bool isWalls, bool isIcons,
                                    bool estimateAllObjects) {
  for (auto [toggle, value] : {std::pair{&colorScreenshots, isColorScreenshots}, std::pair{&plan, isPlan},
                               std::pair{&walls, isWalls}, std::pair{&icons, isIcons},
                               std::pair{&includeAllObjects, estimateAllObjects}})
    if (engine::ui::Toggle* t = toggle->Get()) t->SetIsOnWithoutNotify(value);
}

void EstimateConfigUI::OnEstimateAll(bool value) {
  if (Plan::EstimateForm* form = estimateForm.Get()) form->EstimateAll(value);
}

}  // namespace DuduverudIzeriv
