#pragma once
// PlanViewHost: the plan manager's way to the room camera and the panels (IPlanViewHost): the
// room camera's position, enabling, reset and its 2D and 3D forms (switched only when the form
// changes), the plan editor (its object, modes, mode buttons and handle lay-out, which follows
// the room camera's 2D updates), the top panel's camera panel, the context menu, the
// navigation drawer, the scene gizmo, post effects and the right panel's title; the rest of the
// interface does nothing until its collaborator exists. Lifecycle: OnCreate hands itself to
// Provider<IPlanViewHost>, OnStart follows the room camera for the plan editor, OnDestroy takes
// it back.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "plan/IPlanViewHost.h"

namespace DuduverudIzeriv {

// Left at the interface's defaults: the quality manager's automatic choice for a view (empty on
// every platform) and the plan settings toggle, which this toolbar does not have (its «Меню
// проекта» is a plain button).
class PlanViewHost : public engine::Component, public IPlanViewHost {
 public:
  std::optional<engine::Vector3> RoomCameraPosition() const override;
  void SetRoomCameraEnabled(bool enabled) override;
  void ResetCamera() override;
  void SetActiveTopCameraPanel(bool active) override;
  void ActivatePlanSettings() override;
  void Activate2dTab() override;
  // The «Фон плана» button's picture is lit while the plan has a background picture.
  void SetSubstrateButtonEnabled(bool enabled) override;
  void ShowTopPanelButtons(const std::vector<std::string>& names) override;
  void SetVisualyActive3dTab() override;
  void ShowCameraBottomPanel(bool show) override;
  // The plan's bottom panel goes into the bottom slot, forced, or leaves it.
  void ShowPlanBottomPanel(bool show) override;
  void ShowCameraBottomPanel2d() override;
  std::string CurrentProjectName() const override;
  // The new room's settings of the template popup (RoomTeplateSettingsController), once the plan
  // has room templates.
  std::optional<RoomTeplateSettings> RoomTemplateSettings() const override;
  void HideContextMenu() override;
  void HideWallPanel() override;
  void HideRightPanel() override;
  void CloseProjectsWindow() override;
  void ResetMainCatalog() override;
  void UpdateMetricsMode(PlanViewMode mode) override;
  void SetGIActive(bool active) override;
  bool Is3dModeDefault() const override;
  void SetProjectLoaded() override;
  void DisableAutoSave() override;
  bool PlanUIBindingsEnabled() const override;
  void SetPlanUIBindings(bool enable) override;
  // Counts the first room of a run in the usage statistics.
  void ReportOpenProject() override;
  void CloseNavDrawer() override;
  void SetActiveSceneGizmo(bool active) override;
  void SetLightForMode(PlanViewMode mode) override;
  void EnableAllPostEffects(bool enable) override;
  void SetActiveCachedLights() override;
  void SetActiveAndCacheAllLights(bool active) override;
  void SetAllLightsHightQualityShadows(bool enable) override;
  void SetOutlinesMode(PlanViewMode mode) override;
  void SetActiveWallsMetricsTemp(bool active) override;
  void SetGridActiveIn3d() override;
  void SetGridForceActiveIn2d() override;
  bool HasGrid() const override;
  bool IsGridActive() const override;
  void SetActiveGrid() override;
  void SetActiveGrid(bool active) override;
  void InitGLGrid(const engine::Vector2& size, const engine::Vector3& position) override;
  void Set2dCamera() override;
  void Set3dCamera() override;
  void OnUpdate2dCameraNextFrame() override;
  // Leaves the first-person walk (nothing when it is off).
  void DisableFPSMode() override;

  bool HasPlanUI() const override;
  engine::Event<int>* PlanUIModeSwitch() override;
  void SwitchPlanUIMode(int id) override;
  void SetActivePlanUIModeButtons(bool active) override;
  void SetActivePlanUI(bool active) override;
  void UpdatePlanUIPosition() override;
  bool IsCurrentModeWallCreating() const override;
  bool IsCurrentModeSubstrate() const override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Subscription camera2dUpdate_, cameraEnabled_, cameraDisabled_;
};

}  // namespace DuduverudIzeriv
