#pragma once
// PlanViewHost: the plan manager's way to the room camera and the panels (IPlanViewHost): the
// room camera's position, enabling and reset, the top panel's camera panel, the context menu, the
// navigation drawer, the scene gizmo, post effects and the right panel's title; the rest of the
// interface does nothing until its collaborator exists. Lifecycle: OnCreate hands itself to
// Provider<IPlanViewHost>, OnDestroy takes it back.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "plan/IPlanViewHost.h"

namespace DuduverudIzeriv {

class PlanViewHost : public engine::Component, public IPlanViewHost {
 public:
  std::optional<engine::Vector3> RoomCameraPosition() const override;
  void SetRoomCameraEnabled(bool enabled) override;
  void ResetCamera() override;
  void SetActiveTopCameraPanel(bool active) override;
  void Activate2dTab() override;
  std::string CurrentProjectName() const override;
  void HideContextMenu() override;
  void CloseNavDrawer() override;
  void SetActiveSceneGizmo(bool active) override;
  void EnableAllPostEffects(bool enable) override;
  void SetOutlinesMode(PlanViewMode mode) override;
  void SetActiveWallsMetricsTemp(bool active) override;
  void SetGridActiveIn3d() override;
  void SetGridForceActiveIn2d() override;
  bool HasGrid() const override;
  void SetActiveGrid() override;
  void SetActiveGrid(bool active) override;
  void InitGLGrid(const engine::Vector2& size, const engine::Vector3& position) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace DuduverudIzeriv
