#pragma once
// IPlanViewHost: what the plan manager asks of the layers above the plan: the room camera, the
// plan editor's UI, the panels, lights, grid, metrics and quality managers. The application's
// host implements it and hands it through Provider<IPlanViewHost>; every call does nothing by
// default, so a missing collaborator is simply skipped. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "plan/PlanViewMode.h"

namespace DuduverudIzeriv {

// The new-room settings of the room-template settings controller.
struct RoomTeplateSettings {
  float width = 0;
  float length = 0;
  float wallsHeight = 0;
  float wallsWidth = 0;
  bool plinths = false;
  bool asDefault = false;
};

class IPlanViewHost {
 public:
  virtual ~IPlanViewHost() = default;

  /* ROOM CAMERA */
  // The room camera's world position; none when there is no room camera.
  virtual std::optional<engine::Vector3> RoomCameraPosition() const { return std::nullopt; }
  virtual void SetRoomCameraEnabled(bool enabled) { (void)enabled; }
  virtual void Set2dCamera() {}
  virtual void Set3dCamera() {}
  virtual void ResetCamera() {}
  virtual void OnUpdate2dCameraNextFrame() {}
  virtual void DisableFPSMode() {}

  /* PLAN EDITOR UI */
  virtual bool HasPlanUI() const { return false; }
  // The plan UI's mode switch (0 edit nodes, 1 draw walls, 2 edit substrate); null without one.
  virtual engine::Event<int>* PlanUIModeSwitch() { return nullptr; }
  virtual void SwitchPlanUIMode(int id) { (void)id; }
  virtual void SetActivePlanUIModeButtons(bool active) { (void)active; }
  virtual void SetActivePlanUI(bool active) { (void)active; }
  virtual void UpdatePlanUIPosition() {}
  virtual bool IsCurrentModeWallCreating() const { return false; }
  // The plan UI's switch for binding walls and nodes while the plan is drawn.
  virtual bool PlanUIBindingsEnabled() const { return false; }
  virtual void SetPlanUIBindings(bool enable) { (void)enable; }
  virtual bool IsCurrentModeSubstrate() const { return false; }
  virtual void SetActiveWallsMetricsTemp(bool active) { (void)active; }

  /* PANELS */
  // Shows exactly these top-panel buttons, in this order.
  virtual void ShowTopPanelButtons(const std::vector<std::string>& names) { (void)names; }
  virtual void SetActiveTopCameraPanel(bool active) { (void)active; }
  virtual void SetVisualyActive3dTab() {}
  // Activates the 2D tab of the view switch.
  virtual void Activate2dTab() {}
  virtual void ActivatePlanSettings() {}
  virtual void SetSubstrateButtonEnabled(bool enabled) { (void)enabled; }
  virtual void HideContextMenu() {}
  virtual void HideWallPanel() {}
  virtual void ShowPlanBottomPanel(bool show) { (void)show; }
  virtual void ShowCameraBottomPanel(bool show) { (void)show; }
  virtual void ShowCameraBottomPanel2d() {}
  virtual void ResetMainCatalog() {}
  virtual void ReportOpenProject() {}
  virtual void CloseProjectsWindow() {}
  virtual void CloseNavDrawer() {}
  virtual void HideRightPanel() {}
  // The right panel's title; empty without one.
  virtual std::string CurrentProjectName() const { return {}; }
  virtual std::optional<RoomTeplateSettings> RoomTemplateSettings() const { return std::nullopt; }

  /* VIEWS, LIGHTS AND QUALITY */
  virtual void UpdateMetricsMode(PlanViewMode mode) { (void)mode; }
  virtual void SetLightForMode(PlanViewMode mode) { (void)mode; }
  virtual void SetActiveSceneGizmo(bool active) { (void)active; }
  virtual void SetGridActiveIn3d() {}
  virtual void SetGridForceActiveIn2d() {}
  virtual bool HasGrid() const { return false; }
  virtual bool IsGridActive() const { return false; }
  virtual void SetActiveGrid() {}
  virtual void SetActiveGrid(bool active) { (void)active; }
  virtual void InitGLGrid(const engine::Vector2& size, const engine::Vector3& position) { (void)size, (void)position; }
  virtual void SetGIActive(bool active) { (void)active; }
  virtual void EnableAllPostEffects(bool enable) { (void)enable; }
  virtual void AutoQuality(PlanViewMode mode) { (void)mode; }
  virtual void SetActiveCachedLights() {}
  virtual void SetActiveAndCacheAllLights(bool active) { (void)active; }
  virtual void SetOutlinesMode(PlanViewMode mode) { (void)mode; }
  virtual bool Is3dModeDefault() const { return false; }
  virtual void SetProjectLoaded() {}
  virtual void SetAllLightsHightQualityShadows(bool enable) { (void)enable; }
  virtual void DisableAutoSave() {}
};

}  // namespace DuduverudIzeriv
