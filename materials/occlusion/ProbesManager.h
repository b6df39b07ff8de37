#pragma once
// ProbesManager: keeps the reflection probes of the plan's rooms up to date at the chosen probe
// quality (0 off; 1: 128 px every 5 s; 2: 256 px and 3: 512 px every 2.5 s). The level comes
// from the graphics menu's probes slider and is kept under "StaticReflectionProbe". Probes are
// drawn on demand only: at a level change, when the manager is enabled, and every `autoUpdate`
// seconds by one refresh task that runs only while the manager is enabled.
// Lifecycle: OnCreate (levels, stored level, slider), OnEnable (probes now, refresh task),
// OnDisable (refresh task stopped).

#include <functional>
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Slider.h"

namespace DuduverudIzeriv {

class GraphicMenu;
class PlanArea;

class ProbesManager : public engine::Component {
 public:
  static constexpr const char* kSettingsKey = "StaticReflectionProbe";

  engine::Handle<PlanArea> planArea;
  float autoUpdate = 0;  // seconds between refreshes; 0: none
  bool enableReflectionProbe = true;
  int reflectionResolution = 128;
  float intensity = 0.75f;
  engine::Handle<GraphicMenu> graphicMenu;
  engine::Handle<engine::ui::Slider> probesSlider;
  std::map<int, std::function<void()>> qualityHandlers;
  int currentLevel = 0;

  // The first manager of the current world, or null.
  static ProbesManager* Find();

  // The level truncated to an integer; 0..3 are stored and applied, others only noted.
  void SetQuality(float level);
  void SetEnable(bool enable);
  void SetEnableRefalectionProbe(bool enable);
  void ResetToCurrentLevel() { SetQuality(static_cast<float>(currentLevel)); }
  void RebakeProbes();
  void UpdateProbes();
  void TryToInitPlanArea();

  void SetLowestQuality();
  void SetLowQuality();
  void SetMediumQuality();
  void SetHightQuality();

  // How many refresh tasks run now (0 or 1).
  int RefreshTasks() const { return refreshTask_.IsRunning() ? 1 : 0; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task AutoUpdateProbes();
  void SetEnabledState(bool enable);
  engine::TaskHandle refreshTask_;
};

}  // namespace DuduverudIzeriv
