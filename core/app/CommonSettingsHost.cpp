/*
 * Forwards settings reads and writes to whichever scene object or singleton owns the value,
 * keeping no copy of its own. Each call looks its target up again, so the answers follow objects
 * that come and go. When the target is absent, getters answer false or zero and setters change
 * nothing, except that SetBoundsMetricsType still stores its type. A caller that must tell "off"
 * from "absent" has to ask the matching Has method first, where there is one.
 */
#include "core/app/CommonSettingsHost.h"

#include "core/app/GlobalUnitsManager.h"
#include "core/base/Provider.h"
#include "core/projects/ProjectsManager.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "editor/tools/AnimationRaycastController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/panels/CameraBottomPanel.h"
#include "ui/panels/QuickButtonsPanel.h"
#include "ui/panels/SelectedObjectPanels.h"
#include "views/GizmoManager.h"
#include "views/GridManager.h"
#include "views/MetricsController.h"
#include "views/metrics/BoundsMetrics.h"

namespace DuduverudIzeriv {

namespace {

// Gives null both when no world is current and when the world holds no such object, so callers
// need a single check. The pointer is meant for immediate use and is not cached between calls.
template <class T>
T* FindInScene() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<T>(true) : nullptr;
}

// Prefers the controller the editor itself refers to, and searches the scene when there is no
// editor or its handle is empty. The getter and the setter for wall selection both go through
// here, so they reach the same object.
RoomObjectsPositioningController* Positioning() {
  RoomTestGUI* editor = FindInScene<RoomTestGUI>();
  if (editor && editor->roomObjectsPositioningController.Exists()) return editor->roomObjectsPositioningController.Get();
  return FindInScene<RoomObjectsPositioningController>();
}

}  // namespace

// The provider gets a function that resolves a handle on each request instead of a stored raw
// pointer, so it does not hold on to the address of a destroyed component.
void CommonSettingsHost::OnCreate() {
  engine::Handle<CommonSettingsHost> self(this);
  Provider<ICommonSettingsHost>::Set([self]() -> ICommonSettingsHost* { return self.Get(); });
}

bool CommonSettingsHost::HasSaver() const { return FindInScene<ProjectsManager>() != nullptr; }

// A result of 0 can also mean that there is no projects manager; HasSaver tells the two cases
// apart.
float CommonSettingsHost::AutoSaveRate() const {
  ProjectsManager* saver = FindInScene<ProjectsManager>();
  return saver ? saver->autoSaveRate : 0.0f;
}

void CommonSettingsHost::SetDefaultAutoSaveRate() {
  if (ProjectsManager* saver = FindInScene<ProjectsManager>()) saver->SetDefaultAutoSaveRate();
}

void CommonSettingsHost::SetAutoSaveRate(float seconds) {
  if (ProjectsManager* saver = FindInScene<ProjectsManager>()) saver->autoSaveRate = seconds;
}

bool CommonSettingsHost::HasBottomCameraPanel() const { return CameraBottomPanel::inst() != nullptr; }

bool CommonSettingsHost::BottomCameraPanelActive() const {
  const CameraBottomPanel* panel = CameraBottomPanel::inst();
  return panel && panel->ActivePermanently();
}

void CommonSettingsHost::SetActiveBottomCameraPanelPermanently(bool active) {
  if (CameraBottomPanel* panel = CameraBottomPanel::inst()) panel->SetActivePermanently(active);
}

bool CommonSettingsHost::HasQuickButtonsPanel() const { return FindInScene<QuickButtonsPanel>() != nullptr; }

bool CommonSettingsHost::QuickButtonsPanelActive() const {
  QuickButtonsPanel* panel = FindInScene<QuickButtonsPanel>();
  return panel && panel->GetSceneObject().ActiveSelf();
}

// Switching the panel back on relies on FindInScene still finding it while its object is inactive;
// a search limited to active objects would make hiding it irreversible from here.
void CommonSettingsHost::SetActiveQuickButtonsPanel(bool active) {
  if (QuickButtonsPanel* panel = FindInScene<QuickButtonsPanel>()) panel->GetSceneObject().SetActive(active);
}

void CommonSettingsHost::SetGlobalUnits(int index) {
  if (GlobalUnitsManager* units = FindInScene<GlobalUnitsManager>()) units->SetGlobalUnits(index);
}

void CommonSettingsHost::SetBoundsMetricsType(int type) {
  // The type is static and is set before the refresh, so that the redrawn dimension lines use the
  // new one. Without a controller it is still stored for later.
  BoundsMetrics::SetBoundsMetricsType(type);
  if (MetricsController* metrics = MetricsController::inst()) metrics->RefreshMetrics();
}

bool CommonSettingsHost::ObjectsMetricsPermanent() const {
  MetricsController* metrics = MetricsController::inst();
  return metrics && metrics->ShowObjectsMetricsPermanent();
}

void CommonSettingsHost::SetActiveObjectsMetricsPermanent(bool active) {
  if (MetricsController* metrics = MetricsController::inst()) metrics->SetActiveObjectsMetricsPermanent(active);
}

bool CommonSettingsHost::DisableSelectWall() const {
  RoomObjectsPositioningController* positioning = Positioning();
  return positioning && positioning->disableSelectWall;
}

void CommonSettingsHost::SetDisableSelectWall(bool disable) {
  if (RoomObjectsPositioningController* positioning = Positioning()) positioning->disableSelectWall = disable;
}

bool CommonSettingsHost::HandleGizmoEnabled() const {
  RoomTestGUI* editor = FindInScene<RoomTestGUI>();
  return editor && editor->enableHandleGizmo;
}

void CommonSettingsHost::SetEnableHandleGizmo(bool enable) {
  if (RoomTestGUI* editor = FindInScene<RoomTestGUI>()) editor->enableHandleGizmo = enable;
}

bool CommonSettingsHost::AlignmentPanelEnabled() const {
  RoomTestGUI* editor = FindInScene<RoomTestGUI>();
  if (!editor) return false;
  // The editor has two similarly spelled fields: alignmentPanel, a component whose enabled flag
  // decides, and aligmentPanel, a scene object whose active flag is consulted when the component
  // is missing.
  if (const engine::Component* panel = editor->alignmentPanel.Get()) return panel->IsEnabled();
  return editor->aligmentPanel.Exists() && editor->aligmentPanel->ActiveSelf();
}

void CommonSettingsHost::SetEnableAlignmentPanel(bool enable) {
  RoomTestGUI* editor = FindInScene<RoomTestGUI>();
  if (!editor) return;
  // The cast gives null for an empty handle as well as for a component of another type, and both
  // cases go on to the editor's own switch below.
  if (auto* panel = dynamic_cast<AlignmentPanel*>(editor->alignmentPanel.Get())) {
    panel->SetEnable(enable);
    return;
  }
  editor->SetActiveAlignmentPanel(enable);
}

// The editor stores the opposite flag, so it is negated here; a missing editor still reads as
// false, not as collisions enabled.
bool CommonSettingsHost::ObjectsCollisionsEnabled() const {
  RoomTestGUI* editor = FindInScene<RoomTestGUI>();
  return editor && !editor->disableObjectsCollision;
}

void CommonSettingsHost::SetEnableObjectsCollisions(bool enable) {
  if (RoomTestGUI* editor = FindInScene<RoomTestGUI>()) editor->SetEnableObjectsCollisions(enable);
}

bool CommonSettingsHost::HasAnimationRaycast() const { return FindInScene<AnimationRaycastController>() != nullptr; }

void CommonSettingsHost::SetRaycastWithAlt(bool alt) {
  if (AnimationRaycastController* raycast = FindInScene<AnimationRaycastController>()) raycast->RaycastWithAlt(alt);
}

bool CommonSettingsHost::HasSceneGizmo() const { return GizmoManager::inst() != nullptr; }

// The settings act on the gizmo's own object; the view switches (through the gizmo manager) on
// its parent, so the settings' choice outlasts a trip to the plan and back.
bool CommonSettingsHost::SceneGizmoActive() const {
  // The manager can exist while its sceneGizmo handle is empty, so HasSceneGizmo may be true and
  // this still answer false.
  GizmoManager* gizmo = GizmoManager::inst();
  const engine::SceneObject* face = gizmo ? gizmo->sceneGizmo.Get() : nullptr;
  return face && face->ActiveSelf();
}

void CommonSettingsHost::SetActiveSceneGizmo(bool active) {
  GizmoManager* gizmo = GizmoManager::inst();
  if (engine::SceneObject* face = gizmo ? gizmo->sceneGizmo.Get() : nullptr) face->SetActive(active);
}

void CommonSettingsHost::SetGridQuality(int index) {
  if (GridManager* grid = GridManager::inst()) grid->ApplyQualityLevel(index);
}

}  // namespace DuduverudIzeriv
