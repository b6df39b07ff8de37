/*
 * Connects the panel's controls to the plan, the wall hider, the tips and the host, and keeps
 * choices in the settings store. InitDefaulValues pushes stored values through the same handlers
 * that the controls call, while Init mostly works the other way, reading the live state into the
 * controls before attaching those handlers. Most handlers change the live state if their target
 * exists and then write their key regardless. The temporary switches check the stored value before
 * turning something on, and the company defaults step in where no choice is stored.
 */
#include "materials/settings/CommonSettings.h"

#include "core/base/MetricsUnits.h"
#include "core/base/Provider.h"
#include "engine/core/Settings.h"
#include "engine/core/TextCase.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "materials/GraphicQualityManager.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/settings/ICommonSettingsHost.h"
#include "plan/PlanManager.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "ui/toolkit/TipsController.h"

namespace DuduverudIzeriv {

namespace {

template <class T>
T* FindInScene() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<T>(true) : nullptr;
}

// A missing key gives the default. The comparison ignores case because FlagText writes "True" and
// "False"; any text other than "true" reads as false.
bool StoredFlag(const char* key, const char* defaultValue) {
  return engine::TextCase::ToLower(engine::Settings::GetString(key, defaultValue)) == "true";
}

const char* FlagText(bool value) { return value ? "True" : "False"; }

// The toggle shows `on` and gets `handler` as its only runtime listener.
template <class F>
void Bind(engine::ui::Toggle* toggle, bool on, F handler) {
  if (!toggle) return;
  // The order matters: old listeners go first, so that a panel enabled twice does not run a
  // handler twice, and the state is set without notification, so that merely showing it does not
  // store it as the user's choice.
  toggle->onValueChanged.RemoveAllListeners();
  toggle->SetIsOnWithoutNotify(on);
  toggle->onValueChanged.AddListener(handler);
}

}  // namespace

ICommonSettingsHost* CommonSettings::Host() { return Provider<ICommonSettingsHost>::Get(); }

CommonSettings* CommonSettings::Find() { return FindInScene<CommonSettings>(); }

void CommonSettings::InitGridTypeDropdown() {
  // A dropdown that is already linked wins; otherwise it is looked up inside the "GridType" row,
  // inactive objects included.
  if (gridTypeDropdown.Exists()) return;
  if (engine::Transform* row = GetSceneObject().GetTransform().Find("GridType"))
    gridTypeDropdown = row->GetSceneObject().GetComponentInChildren<engine::ui::Dropdown>(true);
}

void CommonSettings::InitDependencies() {
  // Links that still exist are kept and only missing ones are searched for. Both InitDefaulValues
  // and Init call this, so neither relies on the other having run first.
  if (!wallsHider.Exists()) wallsHider = FindInScene<PlanWallsRaycastDisabler>();
  if (!tipsController.Exists()) tipsController = FindInScene<TipsController>();
  if (!planManager.Exists()) planManager = FindInScene<PlanManager>();
}

void CommonSettings::InitDefaulValues() {
  using engine::Settings;
  InitGridTypeDropdown();
  InitDependencies();
  // The fallback -1 means no choice was made, and the scene's own state is then left alone. A
  // stored value goes through the normal handler, which also writes it back: 1 switches cutting on
  // and stores 1 again.
  if (const int v = Settings::GetInt("CutWalls", -1); v != -1) EnableCutWalls(v > 0);
  if (const int v = Settings::GetInt("HideWalls", -1); v != -1) EnableHideWalls(v > 0);
  if (const int v = Settings::GetInt("AutoSave", -1); v >= 0) EnableAutoSave(v == 1);
  if (PlanManager* plan = planManager.Get()) _defaultCullCameraHeight = plan->cullCameraHeightHidden;
  if (const int v = Settings::GetInt("BottomCameraPanel", -1); v >= 0) SetActiveBottomCameraPanel(v == 1);
  if (const int v = Settings::GetInt("QuickButtonsPanel", -1); v >= 0) SetActiveQuickButtonsPanel(v == 1);
  // The handler is called directly, so the dropdown is updated without notification; otherwise an
  // attached listener would apply the same type a second time.
  if (const int v = Settings::GetInt("BoundsMetricsType", -1); v != -1) {
    SetBoundsMetricsType(v);
    if (engine::ui::Dropdown* d = boundsMetricsDropdown.Get()) d->SetValueWithoutNotify(v);
  }
  // The entry is added to the options the dropdown already has, and before the stored index is
  // selected below, so an index pointing at it has an option to show.
  if (engine::ui::Dropdown* d = gridTypeDropdown.Get()) d->AddOptions({kNoGrid});
  if (const int v = Settings::GetInt("GridType", -1); v != -1) {
    // The quality settings take precedence and the host is the fallback, so the grid is set
    // through one of them and not both. SetGridType follows the same rule.
    if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance())
      quality->SetGridQuality(v);
    else if (ICommonSettingsHost* host = Host())
      host->SetGridQuality(v);
    if (engine::ui::Dropdown* d = gridTypeDropdown.Get()) d->SetValueWithoutNotify(v);
  }
  if (const int v = Settings::GetInt("GlobalUnits", -1); v != -1) SetUnits(v);
  // From here on only 1 means on; any other stored value except -1 is applied as off.
  if (const int v = Settings::GetInt("DisableSelectWall", -1); v != -1) EnableDisableWallsSelection(v == 1);
  if (const int v = Settings::GetInt("EnableDefaultHandleGizmo", -1); v != -1) EnableDefaultHandleGizmo(v == 1);
  if (const int v = Settings::GetInt("SceneGizmo", -1); v != -1) SwitchSceneGizmo(v == 1);
  if (const int v = Settings::GetInt("ShowObjectsMetrics", -1); v != -1) SetEnableObjectsMetrics(v == 1);
  if (const int v = Settings::GetInt("EnableAlignmentPanel", -1); v != -1) EnableAlignmentPanel(v == 1);
  if (const int v = Settings::GetInt("EnableObjectsCollisions", -1); v != -1) EnableObjectsCollisions(v == 1);
}

// Runs on every enable of the panel, which is why each control that gets a listener here has its
// earlier ones removed first. Without a host, the toggles that depend on it show off but still get
// their handlers.
void CommonSettings::Init() {
  InitDependencies();
  PlanManager* plan = planManager.Get();
  if (plan) _defaultCullCameraHeight = plan->cullCameraHeightHidden;
  ICommonSettingsHost* host = Host();
  engine::Handle<CommonSettings> self(this);
  // Wraps a bool handler of this class as a listener. It captures a handle rather than the raw
  // pointer, so a toggle that fires after the panel is gone does nothing.
  auto call = [self](void (CommonSettings::*op)(bool)) {
    return [self, op](bool value) {
      if (CommonSettings* s = self.Get()) (s->*op)(value);
    };
  };
  Bind(autoSave.Get(), host && host->AutoSaveRate() > 0, call(&CommonSettings::EnableAutoSave));
  Bind(hideWalls.Get(), wallsHider.Exists() && wallsHider->activePermanently, call(&CommonSettings::EnableHideWalls));
  Bind(showTips.Get(), tipsController.Exists() && tipsController->IsShowTips(), call(&CommonSettings::EnableShowTips));
  // A height of exactly 1 stands for uncut walls, the value EnableCutWalls passes for off. A plan
  // at 0.3 therefore shows the toggle on, and one at 1 shows it off.
  Bind(cullWalls.Get(), plan && plan->cullCameraHeight != 1.0f, call(&CommonSettings::EnableCutWalls));
  Bind(showSceneGizmo.Get(), host && host->HasSceneGizmo() && host->SceneGizmoActive(),
       call(&CommonSettings::SwitchSceneGizmo));
  // This toggle is on when wall selection is disabled, so its value goes to the handler without
  // being inverted.
  Bind(wallsSelection.Get(), host && host->DisableSelectWall(), call(&CommonSettings::EnableDisableWallsSelection));
  Bind(defaultHandleGizmo.Get(), host && host->HandleGizmoEnabled(), call(&CommonSettings::EnableDefaultHandleGizmo));
  Bind(alignmentPanel.Get(), host && host->AlignmentPanelEnabled(), call(&CommonSettings::EnableAlignmentPanel));
  Bind(objectsCollisions.Get(), host && host->ObjectsCollisionsEnabled(),
       call(&CommonSettings::EnableObjectsCollisions));
  Bind(showObjectsSizePermanent.Get(), host && host->ObjectsMetricsPermanent(),
       call(&CommonSettings::SetEnableObjectsMetrics));
  Bind(showRightQuickButtonsPanelToggle.Get(), host && host->QuickButtonsPanelActive(),
       call(&CommonSettings::SetActiveQuickButtonsPanel));
  Bind(showBottomCameraPanelToggle.Get(), host && host->BottomCameraPanelActive(),
       call(&CommonSettings::SetActiveBottomCameraPanel));
  if (engine::ui::Slider* slider = wallCullHeight.Get()) {
    slider->onValueChanged.RemoveAllListeners();
    // The slider shows the plan's height for hidden walls, not the current one, which would be 1
    // while cutting is off.
    if (plan) slider->SetValueWithoutNotify(plan->cullCameraHeightHidden);
    slider->onValueChanged.AddListener([self](float v) {
      if (CommonSettings* s = self.Get()) s->SetCameraWallCullHeight(v);
    });
  }
  if (unitsDropdown.Exists()) FillUnitsDropdown();
  // Only the listener is attached here and for the grid dropdown below; their selected values come
  // from InitDefaulValues.
  if (engine::ui::Dropdown* d = boundsMetricsDropdown.Get()) {
    d->onValueChanged.RemoveAllListeners();
    d->onValueChanged.AddListener([self](int v) {
      if (CommonSettings* s = self.Get()) s->SetBoundsMetricsType(v);
    });
  }
  if (engine::ui::Dropdown* d = gridTypeDropdown.Get()) {
    d->onValueChanged.RemoveAllListeners();
    d->onValueChanged.AddListener([self](int v) {
      if (CommonSettings* s = self.Get()) s->SetGridType(v);
    });
  }
  if (engine::ui::Toggle* t = unloadMeshesAndTextures.Get()) {
    t->onValueChanged.RemoveAllListeners();
    t->onValueChanged.AddListener(call(&CommonSettings::UploadMeshesAndTextures));
    // A change of state runs the listener and stores the value.
    t->SetIsOn(GraphicQualityManager::IsMeshesAndTexturesUnload);
  }
  // These two toggles only display the host's state; no listener is attached to them here.
  if (host && host->HasContextMenu()) {
    if (engine::ui::Toggle* t = contextMenuIcons.Get()) t->SetIsOnWithoutNotify(host->UseCirclePointer());
    if (engine::ui::Toggle* t = staticContextMenu.Get()) t->SetIsOnWithoutNotify(host->UseStaticContextMenu());
  }
  // The shop and raycast toggles take their state from the store rather than from the host. With
  // nothing stored, the shop button shows on and the Alt raycast off.
  if (host && host->HasTopPanel())
    Bind(shopPanelToggle.Get(), StoredFlag("ShopButton", "true"), call(&CommonSettings::SwitchShopPanel));
  if (host && host->HasAnimationRaycast())
    Bind(altRaycastToggle.Get(), StoredFlag("ObjectAnimationRaycastAlt", "false"),
         call(&CommonSettings::SwitchAnimationRaycastAlt));
}

void CommonSettings::FillUnitsDropdown() {
  engine::ui::Dropdown* d = unitsDropdown.Get();
  if (!d) return;
  d->ClearOptions();
  d->onValueChanged.RemoveAllListeners();
  // The option's position is the number passed to SetUnits and stored, so this order must stay
  // fixed: a stored 1 selects centimetres. Reordering would change the meaning of choices already
  // saved.
  d->AddOptions({MetricsUnits::GetUnitsSymbol(Units::Meter), MetricsUnits::GetUnitsSymbol(Units::Centimeter),
                 MetricsUnits::GetUnitsSymbol(Units::Millimeter)});
  if (const int v = engine::Settings::GetInt("GlobalUnits", -1); v != -1) {
    d->SetValueWithoutNotify(v);
    SetUnits(v);
  }
  // The listener is attached after the stored value has been selected and applied, so filling the
  // list cannot trigger it.
  engine::Handle<CommonSettings> self(this);
  d->onValueChanged.AddListener([self](int v) {
    if (CommonSettings* s = self.Get()) s->SetUnits(v);
  });
}

/* HANDLERS */

void CommonSettings::EnableCutWalls(bool enable) {
  if (PlanManager* plan = planManager.Get()) {
    // Off is expressed as height 1, not as a separate flag. With the initial default of 0.3,
    // enabling sets both the current and the cached height to 0.3, and disabling sets both to 1.
    const float height = enable ? _defaultCullCameraHeight : 1.0f;
    plan->SetCullCameraHeight(height);
    // The 3D view goes back to the cached height: the user's choice, not the plan's first one.
    plan->cachedCullCameraHeight = height;
  }
  // Stored even when there is no plan, so InitDefaulValues can apply the choice once one exists.
  engine::Settings::SetInt("CutWalls", enable ? 1 : 0);
}

void CommonSettings::EnableHideWalls(bool enable) {
  if (PlanWallsRaycastDisabler* hider = wallsHider.Get()) hider->SetActivePermanently(enable);
  engine::Settings::SetInt("HideWalls", enable ? 1 : 0);
}

void CommonSettings::EnableAutoSave(bool enable) {
  // A rate of 0 is what switches autosave off; Init shows the toggle on for any rate above 0.
  if (ICommonSettingsHost* host = Host(); host && host->HasSaver()) {
    if (enable)
      host->SetDefaultAutoSaveRate();
    else
      host->SetAutoSaveRate(0);
  }
  engine::Settings::SetInt("AutoSave", enable ? 1 : 0);
}

void CommonSettings::SetActiveBottomCameraPanel(bool active) {
  ICommonSettingsHost* host = Host();
  // Without the panel nothing is stored either, so the key stays absent and a later company
  // default can still apply. SetActiveQuickButtonsPanel also returns before storing when its panel
  // is missing.
  if (!host || !host->HasBottomCameraPanel()) return;
  host->SetActiveBottomCameraPanelPermanently(active);
  engine::Settings::SetInt("BottomCameraPanel", active ? 1 : 0);
}

void CommonSettings::SetActiveQuickButtonsPanel(bool active) {
  ICommonSettingsHost* host = Host();
  if (!host || !host->HasQuickButtonsPanel()) return;
  host->SetActiveQuickButtonsPanel(active);
  engine::Settings::SetInt("QuickButtonsPanel", active ? 1 : 0);
}

void CommonSettings::SetBoundsMetricsType(int type) {
  if (ICommonSettingsHost* host = Host()) host->SetBoundsMetricsType(type);
  engine::Settings::SetInt("BoundsMetricsType", type);
}

void CommonSettings::SetUnits(int units) {
  if (ICommonSettingsHost* host = Host()) host->SetGlobalUnits(units);
  engine::Settings::SetInt("GlobalUnits", units);
}

void CommonSettings::EnableDisableWallsSelection(bool disable) {
  if (ICommonSettingsHost* host = Host()) host->SetDisableSelectWall(disable);
  engine::Settings::SetInt("DisableSelectWall", disable ? 1 : 0);
}

void CommonSettings::EnableDefaultHandleGizmo(bool enable) {
  if (ICommonSettingsHost* host = Host()) host->SetEnableHandleGizmo(enable);
  engine::Settings::SetInt("EnableDefaultHandleGizmo", enable ? 1 : 0);
}

void CommonSettings::SwitchSceneGizmo(bool show) {
  // The gizmo's presence guards only the live switch; the choice is stored either way.
  if (ICommonSettingsHost* host = Host(); host && host->HasSceneGizmo()) host->SetActiveSceneGizmo(show);
  engine::Settings::SetInt("SceneGizmo", show ? 1 : 0);
}

void CommonSettings::SetEnableObjectsMetrics(bool enable) {
  if (ICommonSettingsHost* host = Host()) host->SetActiveObjectsMetricsPermanent(enable);
  engine::Settings::SetInt("ShowObjectsMetrics", enable ? 1 : 0);
}

void CommonSettings::EnableAlignmentPanel(bool enable) {
  if (ICommonSettingsHost* host = Host()) host->SetEnableAlignmentPanel(enable);
  engine::Settings::SetInt("EnableAlignmentPanel", enable ? 1 : 0);
}

void CommonSettings::EnableObjectsCollisions(bool enable) {
  if (ICommonSettingsHost* host = Host()) host->SetEnableObjectsCollisions(enable);
  engine::Settings::SetInt("EnableObjectsCollisions", enable ? 1 : 0);
}

void CommonSettings::SetCameraWallCullHeight(float height) {
  // Changes the live height alone. Nothing is stored, and the cached and default heights stay, so
  // the next EnableCutWalls call replaces the slider's value.
  if (PlanManager* plan = planManager.Get()) plan->SetCullCameraHeight(height);
}

void CommonSettings::SetGridType(int index) {
  if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance())
    quality->SetGridQuality(index);
  else if (ICommonSettingsHost* host = Host())
    host->SetGridQuality(index);
  engine::Settings::SetInt("GridType", index);
}

void CommonSettings::SwitchShopPanel(bool show) {
  if (ICommonSettingsHost* host = Host(); host && host->HasTopPanel()) host->SetActiveShopButton(show);
  engine::Settings::SetString("ShopButton", FlagText(show));
}

void CommonSettings::SwitchAnimationRaycastAlt(bool alt) {
  if (ICommonSettingsHost* host = Host(); host && host->HasAnimationRaycast()) host->SetRaycastWithAlt(alt);
  engine::Settings::SetString("ObjectAnimationRaycastAlt", FlagText(alt));
}

void CommonSettings::EnableShowTips(bool show) {
  if (TipsController* tips = tipsController.Get()) tips->ShowTips(show);
}

void CommonSettings::UploadMeshesAndTextures(bool unload) {
  // The static flag and the stored value are written together, and Init reads the flag, not the
  // store, to set the toggle.
  GraphicQualityManager::IsMeshesAndTexturesUnload = unload;
  engine::Settings::SetInt("IsMeshesAndTexturesUnload", unload ? 1 : 0);
}

/* TEMPORARY SWITCHES */

void CommonSettings::SetActiveCutWalls(bool active) {
  // Only a stored 0 blocks switching on; 1 and an absent key let it through. Switching off is not
  // checked. The cached height is left alone here, unlike in EnableCutWalls, because this is not
  // the user's choice.
  if (active && engine::Settings::GetInt("CutWalls", -1) == 0) return;
  if (PlanManager* plan = planManager.Get()) plan->SetCullCameraHeight(active ? _defaultCullCameraHeight : 1.0f);
}

void CommonSettings::SetActiveHideWalls(bool active) {
  if (active && engine::Settings::GetInt("HideWalls", -1) == 0) return;
  if (PlanWallsRaycastDisabler* hider = wallsHider.Get()) hider->SetActivePermanently(active);
}

void CommonSettings::SetActiveSceneGizmo(bool active) {
  if (active && engine::Settings::GetInt("SceneGizmo", -1) == 0) return;
  if (ICommonSettingsHost* host = Host(); host && host->HasSceneGizmo()) host->SetActiveSceneGizmo(active);
}

void CommonSettings::SetActiveOnlyHideWalls() {
  // Hiding goes through the storing handler, so "HideWalls" becomes 1 and an earlier stored 0 does
  // not block it. Cutting is switched off temporarily, which leaves "CutWalls" as the user set it.
  EnableHideWalls(true);
  SetActiveCutWalls(false);
}

void CommonSettings::SetActiveOnlyCutWalls() {
  // The mirror case: "CutWalls" is stored as 1, while "HideWalls" keeps its stored value although
  // hiding is now off.
  SetActiveHideWalls(false);
  EnableCutWalls(true);
}

void CommonSettings::DisableCutAndHideWalls() {
  // Neither key changes, so the next InitDefaulValues brings the stored choices back.
  SetActiveHideWalls(false);
  SetActiveCutWalls(false);
}

/* COMPANY DEFAULTS */

void CommonSettings::SetActiveDefaultBottomCameraPanel(bool active) {
  if (!engine::Settings::HasKey("BottomCameraPanel")) SetActiveBottomCameraPanel(active);
}

void CommonSettings::SetDefaultUnits(int units) {
  // The default is applied through the storing handler and from then on counts as a choice. The
  // first default therefore wins: 2 followed by 0 leaves 2.
  if (!engine::Settings::HasKey("GlobalUnits")) SetUnits(units);
}

void CommonSettings::SetActiveDefaultAlignmentPanel(bool active) {
  if (!engine::Settings::HasKey("EnableAlignmentPanel")) EnableAlignmentPanel(active);
}

void CommonSettings::SetDefaultEnableObjectsMetrics(bool enable) {
  if (!engine::Settings::HasKey("ShowObjectsMetrics")) SetEnableObjectsMetrics(enable);
}

void CommonSettings::DisableWallsSelection() {
  // Comparing with -1 instead of testing for the key also treats a stored -1 as no choice, so the
  // default still applies there. The next two methods do the same.
  if (engine::Settings::GetInt("DisableSelectWall", -1) == -1) EnableDisableWallsSelection(true);
}

void CommonSettings::DisableObjectsCollisions() {
  if (engine::Settings::GetInt("EnableObjectsCollisions", -1) == -1) EnableObjectsCollisions(false);
}

void CommonSettings::DisableDefaultHandleGizmo() {
  if (engine::Settings::GetInt("EnableDefaultHandleGizmo", -1) == -1) EnableDefaultHandleGizmo(false);
}

void CommonSettings::EnableSceneGizmo(bool show) {
  // With a stored choice the switch is temporary: a stored 0 keeps the gizmo hidden even for true,
  // while false hides it without changing a stored 1. With no key, the value is applied and
  // stored.
  if (engine::Settings::HasKey("SceneGizmo"))
    SetActiveSceneGizmo(show);
  else
    SwitchSceneGizmo(show);
}

}  // namespace DuduverudIzeriv
