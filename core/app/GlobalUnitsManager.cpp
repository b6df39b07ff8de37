#include "core/app/GlobalUnitsManager.h"

#include "engine/core/Settings.h"
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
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
  // Without a canvas of its own it serves every canvas of the scene: the panels' size inputs
  // stand on canvases of their own.
  const std::vector<SizeValueInput*> inputs =
      root ? root->GetSceneObject().GetComponentsInChildren<SizeValueInput>(true)
           : engine::World::Current().FindObjectsOfType<SizeValueInput>(true);
  for (SizeValueInput* input : inputs) input->SetUnits(GlobalUnits);
}

void GlobalUnitsManager::OnStart() {
  const int stored = engine::Settings::GetInt(kSettingsKey, -1);
  if (stored != -1) SetGlobalUnits(stored);
  inited = true;
}

}  // namespace DuduverudIzeriv
