/*
 * Turns a quality level into probe resolution, refresh interval and on/off state, and passes these
 * to the selected floor of the plan. A level comes from the slider or the settings, runs its
 * handler, and UpdateProbes then sends the result to the floor. While the component is enabled,
 * one task repeats that update. The plan area is looked up again when needed, since it may appear
 * later than this manager.
 */
#include "materials/occlusion/ProbesManager.h"

#include "engine/core/Settings.h"
#include "engine/scene/World.h"
#include "materials/settings/GraphicMenu.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"

namespace DuduverudIzeriv {

ProbesManager* ProbesManager::Find() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<ProbesManager>(true) : nullptr;
}

void ProbesManager::OnCreate() {
  // Filled before the stored level is applied below, because SetQuality finds its work in this
  // map.
  qualityHandlers = {{0, [this] { SetLowestQuality(); }},
                     {1, [this] { SetLowQuality(); }},
                     {2, [this] { SetMediumQuality(); }},
                     {3, [this] { SetHightQuality(); }}};
  const int stored = engine::Settings::GetInt(kSettingsKey, -1);
  if (GraphicMenu* menu = graphicMenu.Get()) probesSlider = menu->probesSlider;
  engine::Handle<ProbesManager> self(this);
  if (engine::ui::Slider* slider = probesSlider.Get())
    slider->onValueChanged.AddListener([self](float value) {
      // The slider may outlive this manager, hence the check on the handle.
      if (self.Exists()) self->SetQuality(value);
    });
  // -1 stands for nothing stored; the field defaults then stay in force.
  if (stored == -1) return;
  // The slider shows the stored level and the level applies, also when the slider already
  // stood there.
  if (engine::ui::Slider* slider = probesSlider.Get()) slider->SetValueWithoutNotify(static_cast<float>(stored));
  SetQuality(static_cast<float>(stored));
}

void ProbesManager::OnEnable() {
  TryToInitPlanArea();
  UpdateProbes();
  // Stopping the previous task first keeps at most one refresh loop running.
  StopTask(refreshTask_);
  refreshTask_ = StartTask(AutoUpdateProbes());
}

void ProbesManager::OnDisable() { StopTask(refreshTask_); }

engine::Task ProbesManager::AutoUpdateProbes() {
  for (;;) {
    // With an interval of 0 the loop only looks again each frame, so a later change is noticed. A
    // wait already begun ends with its old length.
    if (autoUpdate > 0) {
      co_await engine::WaitForSeconds(autoUpdate);
      UpdateProbes();
    }
    co_await engine::NextFrame();
  }
}

void ProbesManager::TryToInitPlanArea() {
  if (planArea.Exists()) return;
  engine::World* world = engine::World::CurrentOrNull();
  if (PlanManager* plan = world ? world->FindObjectOfType<PlanManager>(true) : nullptr) planArea = plan->planArea;
}

void ProbesManager::UpdateProbes() {
  PlanArea::PlanFloor* floor = planArea.Exists() ? planArea->SelectedFloor() : nullptr;
  // Switching off must reach the floor too, so its room probes are disabled before returning.
  if (!enableReflectionProbe) {
    if (floor) floor->DisableRoomProbes();
    return;
  }
  if (!floor) {
    TryToInitPlanArea();
    floor = planArea.Exists() ? planArea->SelectedFloor() : nullptr;
    if (!floor) return;
  }
  floor->UpdateRoomProbes(true, reflectionResolution, true, intensity);
}

void ProbesManager::SetQuality(float level) {
  // The level is noted before the range check: 2.9 becomes 2 and is applied, while 7 is kept in
  // currentLevel but neither stored nor applied.
  currentLevel = static_cast<int>(level);
  const auto handler = qualityHandlers.find(currentLevel);
  if (currentLevel < 0 || currentLevel > 3 || handler == qualityHandlers.end()) return;
  engine::Settings::SetInt(kSettingsKey, currentLevel);
  // The handler goes first, since UpdateProbes reads the flag and resolution it sets.
  handler->second();
  UpdateProbes();
}

void ProbesManager::SetEnabledState(bool enable) {
  // Set before the component is switched, because OnEnable calls UpdateProbes, which reads this
  // flag.
  enableReflectionProbe = enable;
  SetEnabled(enable);
}

void ProbesManager::SetEnable(bool enable) {
  SetEnabledState(enable);
  if (enable)
    SetQuality(static_cast<float>(currentLevel));
  else
    UpdateProbes();
}

// Stores level 1 or 0 without running its handler, so resolution and interval keep their present
// values.
void ProbesManager::SetEnableRefalectionProbe(bool enable) {
  SetEnabledState(enable);
  currentLevel = enable ? 1 : 0;
  engine::Settings::SetInt(kSettingsKey, currentLevel);
  if (enable) UpdateProbes();
}

void ProbesManager::RebakeProbes() {
  TryToInitPlanArea();
  if (PlanArea::PlanFloor* floor = planArea.Exists() ? planArea->SelectedFloor() : nullptr) floor->RebakeRoomProbes();
}

void ProbesManager::SetLowestQuality() { SetEnabledState(false); }

void ProbesManager::SetLowQuality() {
  SetEnabledState(true);
  reflectionResolution = 128;
  autoUpdate = 5;
}

void ProbesManager::SetMediumQuality() {
  SetEnabledState(true);
  reflectionResolution = 256;
  autoUpdate = 2.5f;
}

void ProbesManager::SetHightQuality() {
  SetEnabledState(true);
  reflectionResolution = 512;
  autoUpdate = 2.5f;
}

}  // namespace DuduverudIzeriv
