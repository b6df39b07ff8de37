#include "prices/orders/OrdersInstaller.h"

#include "catalog/model/registry/FurnitureData.h"
#include "engine/scene/World.h"
#include "prices/estimates/EstimateConfigUI.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/export/EstimateSellerUi.h"

namespace DuduverudIzeriv {
namespace {

void JoinExportOptions(engine::World& world) {
  EstimateExportConfigManager* manager = world.FindObjectOfType<EstimateExportConfigManager>(true);
  EstimateConfigUI* options = world.FindObjectOfType<EstimateConfigUI>(true);
  if (!manager || !options) return;
  const engine::Handle<EstimateConfigUI> panel(options);
  manager->updateConfigPanel = [panel](bool colorScreenshots, bool plan, bool walls, bool icons) {
    if (EstimateConfigUI* p = panel.Get()) p->UpdateConfig(colorScreenshots, plan, walls, icons, FurnitureData::estimateAll);
  };
  const engine::Handle<EstimateExportConfigManager> self(manager);
  options->onUpdateConfig.Add([self](bool colorScreenshots, bool plan, bool walls, bool icons) {
    if (EstimateExportConfigManager* m = self.Get()) m->OnUpdateCommonConfig(colorScreenshots, plan, walls, icons);
  });
  if (Plan::EstimateForm* form = world.FindObjectOfType<Plan::EstimateForm>(true)) {
    const engine::Handle<Plan::EstimateForm> window(form);
    manager->initIncludeIconsToggle = [window](bool isOn, std::function<void(bool)> callback) {
      if (Plan::EstimateForm* w = window.Get()) w->InitIncludeIconsToggle(isOn, std::move(callback));
    };
  }
}

}  // namespace

void InstallOrders(StartScene& scene) { JoinExportOptions(scene.World()); }

}  // namespace DuduverudIzeriv
