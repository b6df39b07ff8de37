#pragma once
// The smart-home equipment in the start scene: the equipment compilation ("SensorsCompilation")
// with its panel on the smart-home canvas, the plan tables' and price request's controller
// ("PlanSensorsController", its pricing address `pricesUrl` of "Configs/SmartHome.json" in the
// read-only data folder, else of the content server's copy) and the estimate window's equipment
// tab (EstimateSensorsTableController, handed as IEstimateSensorsTable).

#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class PlanSensorsController;
class SensorsCompilationPanelController;

struct EquipmentParts {
  PlanSensorsController* plan = nullptr;
  SensorsCompilationPanelController* compilation = nullptr;  // null without a canvas
};

// `canvas`: where the compilation panel goes (may be null). `onConfig` takes the text of
// "Configs/SmartHome.json" once it is read (from the read-only data folder, else from the content
// server), so that the other readers of the file need not ask for it again.
EquipmentParts InstallEquipment(engine::SceneObject* canvas, std::function<void(const std::string&)> onConfig = {});

// The pricing address of a "Configs/SmartHome.json" text; empty when it has none or is no JSON.
std::string PricesUrlOf(const std::string& configText);

}  // namespace DuduverudIzeriv
