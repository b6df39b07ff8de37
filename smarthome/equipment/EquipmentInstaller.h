#pragma once
// The smart-home equipment in the start scene: the equipment compilation ("SensorsCompilation")
// with its panel on the smart-home canvas, the plan tables' and price request's controller
// ("PlanSensorsController", its pricing address `pricesUrl` of "Configs/SmartHome.json" in the
// read-only data folder, else of the content server's copy) and the estimate window's equipment
// tab (EstimateSensorsTableController, handed as IEstimateSensorsTable).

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

// `canvas`: where the compilation panel goes (may be null).
EquipmentParts InstallEquipment(engine::SceneObject* canvas);

// The pricing address of a "Configs/SmartHome.json" text; empty when it has none or is no JSON.
std::string PricesUrlOf(const std::string& configText);

}  // namespace DuduverudIzeriv
