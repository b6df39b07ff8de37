#include "core/app/GlobalUnitsManager.h"

#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "ui/toolkit/SizeValueInput.h"
#include "views/metrics/MetricsUnitsSettings.h"

namespace DuduverudIzeriv {

void GlobalUnitsManager::SetGlobalUnits(int index) {
  if (index < 0 || index > static_cast<int>(Units::Millimeter)) return;
  SetGlobalUnits(static_cast<Units>(index));
}

void GlobalUnitsManager::SetGlobalUnits(Units units) {
  if (inited && units == GlobalUnits) return;
  GlobalUnits = units;
  UpdateUnits();
  MetricsUnitsSettings::SetCurrentUnits(units);
  MetricsUnits::currentActiveUnits = units;
}

void GlobalUnitsManager::UpdateUnits() {
  engine::ui::Canvas* root = canvas.Get();
  if (!root) return;
  for (SizeValueInput* input : root->GetSceneObject().GetComponentsInChildren<SizeValueInput>(true))
    input->SetUnits(GlobalUnits);
}

void GlobalUnitsManager::OnStart() {
  const int stored = engine::Settings::GetInt(kSettingsKey, -1);
  if (stored != -1) SetGlobalUnits(stored);
  inited = true;
}

}  // namespace DuduverudIzeriv
