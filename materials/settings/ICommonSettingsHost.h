#pragma once
// ICommonSettingsHost: the editor switches of the common settings that live in the layers above
// the materials (the projects manager's autosave, the editor, its positioning controller and
// animation raycast, the dimension lines, the panels, the units, the scene gizmo and the plan's
// grid). The application implements it and hands it through Provider<ICommonSettingsHost>. A
// collaborator the scene lacks answers false to its Has… question and ignores its calls.

namespace DuduverudIzeriv {

class ICommonSettingsHost {
 public:
  virtual ~ICommonSettingsHost() = default;

  /* the projects manager */
  virtual bool HasSaver() const = 0;
  virtual float AutoSaveRate() const = 0;
  virtual void SetDefaultAutoSaveRate() = 0;
  virtual void SetAutoSaveRate(float seconds) = 0;

  /* the panels */
  virtual bool HasBottomCameraPanel() const = 0;
  virtual bool BottomCameraPanelActive() const = 0;
  virtual void SetActiveBottomCameraPanelPermanently(bool active) = 0;
  virtual bool HasQuickButtonsPanel() const = 0;
  virtual bool QuickButtonsPanelActive() const = 0;
  virtual void SetActiveQuickButtonsPanel(bool active) = 0;
  virtual bool HasTopPanel() const = 0;
  virtual void SetActiveShopButton(bool active) = 0;
  virtual bool HasContextMenu() const = 0;
  virtual bool UseCirclePointer() const = 0;
  virtual bool UseStaticContextMenu() const = 0;

  /* units, dimension lines */
  virtual void SetGlobalUnits(int index) = 0;
  // 0 all, 1 width, 2 length, 3 height, 4 width and length; other values change no type. Then
  // the shown dimension lines are refreshed.
  virtual void SetBoundsMetricsType(int type) = 0;
  virtual bool ObjectsMetricsPermanent() const = 0;
  virtual void SetActiveObjectsMetricsPermanent(bool active) = 0;

  /* the editor */
  virtual bool DisableSelectWall() const = 0;
  virtual void SetDisableSelectWall(bool disable) = 0;
  virtual bool HandleGizmoEnabled() const = 0;
  virtual void SetEnableHandleGizmo(bool enable) = 0;
  virtual bool AlignmentPanelEnabled() const = 0;
  virtual void SetEnableAlignmentPanel(bool enable) = 0;
  virtual bool ObjectsCollisionsEnabled() const = 0;
  virtual void SetEnableObjectsCollisions(bool enable) = 0;
  virtual bool HasAnimationRaycast() const = 0;
  virtual void SetRaycastWithAlt(bool alt) = 0;

  /* the scene gizmo */
  virtual bool HasSceneGizmo() const = 0;
  virtual bool SceneGizmoActive() const = 0;
  virtual void SetActiveSceneGizmo(bool active) = 0;

  /* the plan's grid: 0 lines, 1 simple texture, 2 texture, 3 hidden as the user's choice */
  virtual void SetGridQuality(int index) = 0;
};

}  // namespace DuduverudIzeriv
