#pragma once
// CommonSettings: the common (editor) settings panel. Each control switches one behaviour of the
// editor and keeps the user's choice in the settings store; InitDefaulValues applies the stored
// choices at start and the company defaults apply only where nothing is stored. Stored integers
// use -1 (or absence) for a choice never made; "ShopButton" and "ObjectAnimationRaycastAlt" are
// the texts "True"/"False". Autosave off is stored as 0 (applied at start); a -1 left by earlier
// runs still reads as never chosen. Every control and driven component is optional.
// Lifecycle: OnEnable (Init: the controls show the live state and get one listener each).

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace DuduverudIzeriv {

class ICommonSettingsHost;
class PlanManager;
class PlanWallsRaycastDisabler;
class TipsController;

class CommonSettings : public engine::Component {
 public:
  static constexpr const char* kNoGrid = "Без сетки";

  engine::Handle<engine::ui::Toggle> autoSave, hideWalls, showTips, cullWalls, showSceneGizmo,
      showRightQuickButtonsPanelToggle, showBottomCameraPanelToggle;
  engine::Handle<engine::ui::Slider> wallCullHeight;
  engine::Handle<engine::ui::Dropdown> unitsDropdown, boundsMetricsDropdown, gridTypeDropdown;
  engine::Handle<engine::ui::Toggle> unloadMeshesAndTextures, wallsSelection, defaultHandleGizmo, alignmentPanel,
      objectsCollisions, showObjectsSizePermanent, contextMenuIcons, staticContextMenu, shopPanelToggle,
      altRaycastToggle;
  engine::Handle<PlanWallsRaycastDisabler> wallsHider;
  engine::Handle<TipsController> tipsController;
  engine::Handle<PlanManager> planManager;

  // The first panel of the current world, inactive ones included; null without one.
  static CommonSettings* Find();

  void InitDefaulValues();
  void InitGridTypeDropdown();
  void InitDependencies();
  void Init();
  void FillUnitsDropdown();
  float DefaultCullCameraHeight() const { return _defaultCullCameraHeight; }

  void EnableCutWalls(bool enable);
  void EnableHideWalls(bool enable);
  void EnableAutoSave(bool enable);
  void SetActiveBottomCameraPanel(bool active);
  void SetActiveQuickButtonsPanel(bool active);
  void SetBoundsMetricsType(int type);
  void SetUnits(int units);
  void EnableDisableWallsSelection(bool disable);
  void EnableDefaultHandleGizmo(bool enable);
  void SwitchSceneGizmo(bool show);
  void SetEnableObjectsMetrics(bool enable);
  void EnableAlignmentPanel(bool enable);
  void EnableObjectsCollisions(bool enable);
  void SetCameraWallCullHeight(float height);
  void SetGridType(int index);
  void SwitchShopPanel(bool show);
  void SwitchAnimationRaycastAlt(bool alt);
  void EnableShowTips(bool show);
  void UploadMeshesAndTextures(bool unload);

  // Temporary switches: they respect a stored "off" and store nothing.
  void SetActiveCutWalls(bool active);
  void SetActiveHideWalls(bool active);
  void SetActiveSceneGizmo(bool active);
  void SetActiveOnlyHideWalls();
  void SetActiveOnlyCutWalls();
  void DisableCutAndHideWalls();

  // Company defaults: only where the user stored nothing.
  void SetActiveDefaultBottomCameraPanel(bool active);
  void SetDefaultUnits(int units);
  void SetActiveDefaultAlignmentPanel(bool active);
  void SetDefaultEnableObjectsMetrics(bool enable);
  void DisableWallsSelection();
  void DisableObjectsCollisions();
  void DisableDefaultHandleGizmo();
  void EnableSceneGizmo(bool show);

 protected:
  void OnEnable() override { Init(); }

 private:
  static ICommonSettingsHost* Host();
  float _defaultCullCameraHeight = 0.3f;
};

}  // namespace DuduverudIzeriv
