#pragma once
// CommonSettingsHost: the application's answer to the common settings (ICommonSettingsHost): the
// projects manager's autosave, the editor and its positioning controller and animation raycast,
// the dimension lines, the units manager, the quick-button panel, the scene gizmo and the plan's
// grid, each looked up in the scene when asked. The panels the start scene lacks (the bottom
// camera panel, the top panel's shop button, the context menu's options) answer that they are
// absent. Lifecycle: OnCreate hands it through Provider<ICommonSettingsHost>.

#include "engine/scene/Component.h"
#include "materials/settings/ICommonSettingsHost.h"

namespace DuduverudIzeriv {

class CommonSettingsHost : public engine::Component, public ICommonSettingsHost {
 public:
  bool HasSaver() const override;
  float AutoSaveRate() const override;
  void SetDefaultAutoSaveRate() override;
  void SetAutoSaveRate(float seconds) override;

  bool HasBottomCameraPanel() const override;
  bool BottomCameraPanelActive() const override;
  void SetActiveBottomCameraPanelPermanently(bool active) override;
  bool HasQuickButtonsPanel() const override;
  bool QuickButtonsPanelActive() const override;
  void SetActiveQuickButtonsPanel(bool active) override;
  bool HasTopPanel() const override { return false; }
  void SetActiveShopButton(bool) override {}
  bool HasContextMenu() const override { return false; }
  bool UseCirclePointer() const override { return false; }
  bool UseStaticContextMenu() const override { return false; }

  void SetGlobalUnits(int index) override;
  void SetBoundsMetricsType(int type) override;
  bool ObjectsMetricsPermanent() const override;
  void SetActiveObjectsMetricsPermanent(bool active) override;

  bool DisableSelectWall() const override;
  void SetDisableSelectWall(bool disable) override;
  bool HandleGizmoEnabled() const override;
  void SetEnableHandleGizmo(bool enable) override;
  bool AlignmentPanelEnabled() const override;
  void SetEnableAlignmentPanel(bool enable) override;
  bool ObjectsCollisionsEnabled() const override;
  void SetEnableObjectsCollisions(bool enable) override;
  bool HasAnimationRaycast() const override;
  void SetRaycastWithAlt(bool alt) override;

  bool HasSceneGizmo() const override;
  bool SceneGizmoActive() const override;
  void SetActiveSceneGizmo(bool active) override;

  void SetGridQuality(int index) override;

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv
