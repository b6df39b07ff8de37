/*
 * Passes the plan's requests on to the room camera, the plan editor, the panels, the grid, the
 * lights and other parts of the scene. Targets are looked up when a call arrives, through a world
 * search or a singleton accessor, so the host holds no pointers to them and they may come and go
 * at any time. A call whose target is absent does nothing, or returns false, null or an empty
 * value. The host's own state is three camera subscriptions, made in OnStart and dropped in
 * OnDestroy. OnCreate makes the host reachable through its provider.
 */
#include "core/app/PlanViewHost.h"
#include "plan/PlanManager.h"
#include "ui/panels/RoomTeplateSettingsController.h"

#include "core/base/Provider.h"
#include "editor/plan/PlanUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "core/projects/ProjectsManager.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/lighting/SkyBoxLoader.h"
#include "net/AppConfig.h"
#include "projects/ProjectLoaderStatus.h"
#include "projects/ProjectsWindowCotroller.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/panels/BottomValuePanels.h"
#include "ui/panels/RightPanelManager.h"
#include "views/metrics/MetricsManger.h"
#include "net/StatisticsController.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/lighting/LightsManager.h"
#include "ui/panels/ContextMenuManager.h"
#include "ui/panels/NavDrawerPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/CameraBottomPanel.h"
#include "ui/panels/PlanBottomPanel.h"
#include "ui/panels/TopPanelButtonsManager.h"
#include "views/FPSModeSwitcher.h"
#include "views/GizmoManager.h"
#include "views/GridManager.h"
#include "views/MetricsController.h"
#include "views/OutlineHighlightManager.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

namespace {

// Null stands for two cases, no current world and a world without the camera, so callers need a
// single check.
RoomCamera* FindRoomCamera() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<RoomCamera>() : nullptr;
}

// SetActivePlanUI uses this search both to switch the editor's object off and to switch it on
// again, so the search has to reach the object while it is inactive too.
PlanUIManager* FindPlanUI() {
  engine::World* world = engine::World::CurrentOrNull();
  return world ? world->FindObjectOfType<PlanUIManager>(true) : nullptr;
}

}  // namespace

// Ties the editor's handles to the camera: a 2D camera update moves them, and enabling or
// disabling the camera turns their updating on or off. The camera has to exist by now, since
// without one the method returns with no subscriptions and does not try again.
void PlanViewHost::OnStart() {
  RoomCamera* camera = FindRoomCamera();
  if (!camera) return;
  // The callbacks capture nothing and search for the editor when the event fires. An editor
  // created or replaced after OnStart is therefore still served, and an event that comes while
  // there is none is ignored.
  camera2dUpdate_ = (camera->on2dCameraUpdate.Subscribe([] {
    if (PlanUIManager* ui = FindPlanUI()) ui->UpdateUIPosition();
  }));
  cameraEnabled_ = (camera->onCameraEnabled.Subscribe([] {
    if (PlanUIManager* ui = FindPlanUI()) ui->EnableUpdateWallsUI();
  }));
  cameraDisabled_ = (camera->onCameraDisabled.Subscribe([] {
    if (PlanUIManager* ui = FindPlanUI()) ui->DisableUpdateWallsUI();
  }));
}

// A camera already in 2D is left alone, so repeated calls do not run the switch again.
void PlanViewHost::Set2dCamera() {
  if (RoomCamera* camera = FindRoomCamera(); camera && camera->IsCam3D()) camera->Set2dCamera();
}

// The start view is framed by hand; a 3D form that is already on keeps it.
void PlanViewHost::Set3dCamera() {
  if (RoomCamera* camera = FindRoomCamera(); camera && !camera->IsCam3D()) camera->Set3dCamera();
}

void PlanViewHost::DisableFPSMode() {
  if (FPSModeSwitcher* fps = FPSModeSwitcher::inst()) fps->DisableFPSMode();
}

void PlanViewHost::OnUpdate2dCameraNextFrame() {
  if (RoomCamera* camera = FindRoomCamera()) camera->OnUpdate2dCameraNextFrame();
}

bool PlanViewHost::HasPlanUI() const { return FindPlanUI() != nullptr; }

// The pointer leads into the editor component itself, so it must not be kept longer than the
// editor lives. Callers have to test for null before subscribing.
engine::Event<int>* PlanViewHost::PlanUIModeSwitch() {
  PlanUIManager* ui = FindPlanUI();
  return ui ? &ui->switchModeEvent : nullptr;
}

void PlanViewHost::SwitchPlanUIMode(int id) {
  if (PlanUIManager* ui = FindPlanUI()) ui->SwitchMode(id);
}

void PlanViewHost::SetActivePlanUIModeButtons(bool active) {
  if (PlanUIManager* ui = FindPlanUI()) ui->SetActiveModesButtons(active);
}

void PlanViewHost::SetActivePlanUI(bool active) {
  if (PlanUIManager* ui = FindPlanUI()) ui->GetSceneObject().SetActive(active);
}

void PlanViewHost::UpdatePlanUIPosition() {
  if (PlanUIManager* ui = FindPlanUI()) ui->UpdateUIPosition();
}

// False can mean another mode or no editor at all; HasPlanUI tells the two apart.
bool PlanViewHost::IsCurrentModeWallCreating() const {
  const PlanUIManager* ui = FindPlanUI();
  return ui && ui->IsCurrentModeWallCreating();
}

bool PlanViewHost::IsCurrentModeSubstrate() const {
  const PlanUIManager* ui = FindPlanUI();
  return ui && ui->IsCurrentModeSubstrate();
}

void PlanViewHost::OnCreate() {
  // The finder captures a handle and not the bare this pointer, because the provider keeps the
  // finder and may call it at a time the host does not control.
  const engine::Handle<PlanViewHost> self(this);
  Provider<IPlanViewHost>::Set([self]() -> IPlanViewHost* { return self.Get(); });
}

void PlanViewHost::OnDestroy() {
  // The callbacks are dropped before the provider is dealt with, so camera events no longer reach
  // the editor through this host.
  camera2dUpdate_.Reset();
  cameraEnabled_.Reset();
  cameraDisabled_.Reset();
  // A host made later has handed its own finder; only ours is taken back.
  if (Provider<IPlanViewHost>::Get() == this) Provider<IPlanViewHost>::Set({});
}

// An empty optional means there is no camera, which a zero vector could not express, since the
// origin is a valid camera position.
std::optional<engine::Vector3> PlanViewHost::RoomCameraPosition() const {
  const RoomCamera* camera = FindRoomCamera();
  if (!camera) return std::nullopt;
  return camera->GetTransform().GetPosition();
}

void PlanViewHost::SetRoomCameraEnabled(bool enabled) {
  if (RoomCamera* camera = FindRoomCamera()) camera->SetEnabled(enabled);
}

void PlanViewHost::ResetCamera() {
  if (RoomCamera* camera = FindRoomCamera()) camera->ResetCamera();
}

void PlanViewHost::SetSubstrateButtonEnabled(bool enabled) {
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->EnableSubstrateButton(enabled);
}

void PlanViewHost::SetActiveTopCameraPanel(bool active) {
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->SetActiveCameraPanel(active);
}

void PlanViewHost::ActivatePlanSettings() {
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->ActivatePlanSettings();
}

void PlanViewHost::Activate2dTab() {
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->SetActive2dTab();
}

void PlanViewHost::ShowTopPanelButtons(const std::vector<std::string>& names) {
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->ShowTopButtons(names);
}

void PlanViewHost::SetVisualyActive3dTab() {
  if (TopPanelButtonsManager* top = TopPanelButtonsManager::inst()) top->SetVisualyActive3dTab();
}

void PlanViewHost::ShowCameraBottomPanel(bool show) {
  CameraBottomPanel* camera = CameraBottomPanel::inst();
  if (!camera) return;
  if (show)
    camera->ShowPanel();
  else
    camera->Hide();
}

void PlanViewHost::ShowPlanBottomPanel(bool show) {
  PlanBottomPanel* panel = PlanBottomPanel::inst();
  if (!panel) return;
  if (show)
    panel->ShowPanel(true);
  else
    panel->HidePanel();
}

void PlanViewHost::ShowCameraBottomPanel2d() {
  if (CameraBottomPanel* camera = CameraBottomPanel::inst()) camera->ShowPanel2d();
}

std::optional<RoomTeplateSettings> PlanViewHost::RoomTemplateSettings() const {
  // The settings go with the templates: a plan made without any (the start room) keeps the plan's
  // own height and walls.
  const PlanManager* plan = PlanManager::Inst.Get();
  // This test comes before the settings are looked up, so values left in the template popup cannot
  // reach a plan that has no room templates. The caller gets the same empty result here as when
  // the settings controller is missing.
  if (!plan || plan->roomTemplates.empty()) return std::nullopt;
  if (const RoomTeplateSettingsController* settings = RoomTeplateSettingsController::Instance())
    return settings->RoomTeplateSettings();
  return std::nullopt;
}

// Without a title panel the name is an empty string, so the caller cannot tell a missing panel
// from a blank title.
std::string PlanViewHost::CurrentProjectName() const {
  const RightPanelTitle* title = RightPanelTitle::inst();
  return title ? title->GetName() : std::string();
}

void PlanViewHost::ReportOpenProject() {
  if (StatisticsController* statistics = StatisticsController::Instance()) statistics->OpenProject();
}

void PlanViewHost::HideContextMenu() {
  if (ContextMenuManager* menu = ContextMenuManager::inst()) menu->HideContextMenu();
}

// The drawer has no singleton accessor in use here, so it is searched for in the current world,
// and the missing world is handled by the same condition as the missing drawer.
void PlanViewHost::CloseNavDrawer() {
  engine::World* world = engine::World::CurrentOrNull();
  if (NavDrawerPanel* drawer = world ? world->FindObjectOfType<NavDrawerPanel>() : nullptr) drawer->Close();
}

void PlanViewHost::SetActiveSceneGizmo(bool active) {
  if (GizmoManager* gizmo = GizmoManager::inst()) gizmo->SetActiveSceneGizmo(active);
}

// The sun, the ambient light and the camera's background of the plan's 2D view or of 3D.
void PlanViewHost::SetLightForMode(PlanViewMode mode) {
  // Only _2D is tested, so any other mode value gets the 3D light. SetOutlinesMode chooses in the
  // same way, and the two must agree for the view to look consistent.
  if (AutoIntensity* sun = AutoIntensity::inst()) {
    if (mode == PlanViewMode::_2D)
      sun->Set2dLight();
    else
      sun->Set3dLight();
  }
}

void PlanViewHost::EnableAllPostEffects(bool enable) {
  if (GraphicQualitySettings* quality = GraphicQualitySettings::Instance()) quality->EnableAllPostEffects(enable);
}

// The lamps go dark in 2D and come back as they were in 3D.
void PlanViewHost::SetActiveCachedLights() {
  if (LightsManager* lights = LightsManager::inst()) lights->SetActiveCachedLights();
}

// Goes with SetActiveCachedLights: this call records the lamps' states while switching them, and
// that one brings the recorded states back. The recording therefore has to come first.
void PlanViewHost::SetActiveAndCacheAllLights(bool active) {
  if (LightsManager* lights = LightsManager::inst()) lights->SetActiveAndCacheAllLights(active);
}

void PlanViewHost::SetAllLightsHightQualityShadows(bool enable) {
  if (LightsManager* lights = LightsManager::inst()) lights->SetAllLightsHightQualityShadows(enable);
}

void PlanViewHost::SetOutlinesMode(PlanViewMode mode) {
  // The outline modes are set through static calls, so no instance is looked up and the change is
  // made whatever the scene holds.
  if (mode == PlanViewMode::_2D)
    OutlineHighlightManager::Set2dMode();
  else
    OutlineHighlightManager::Set3dMode();
}

void PlanViewHost::SetActiveWallsMetricsTemp(bool active) {
  if (MetricsController* metrics = MetricsController::inst()) metrics->SetActiveWallsMetricsTemp(active);
}

void PlanViewHost::SetGridActiveIn3d() {
  if (GridManager* grid = GridManager::inst()) grid->SetActiveIn3d();
}

void PlanViewHost::SetGridForceActiveIn2d() {
  if (GridManager* grid = GridManager::inst()) grid->SetForceActiveIn2d();
}

bool PlanViewHost::HasGrid() const { return GridManager::inst() != nullptr; }

// False covers both a hidden grid and a missing one. Use HasGrid where that difference matters.
bool PlanViewHost::IsGridActive() const {
  const GridManager* grid = GridManager::inst();
  return grid && grid->IsActive();
}

// Leaves the resulting state to the grid manager, while the overload with an argument passes on
// the state the caller wants.
void PlanViewHost::SetActiveGrid() {
  if (GridManager* grid = GridManager::inst()) grid->SetActiveGrid();
}

void PlanViewHost::SetActiveGrid(bool active) {
  if (GridManager* grid = GridManager::inst()) grid->SetActiveGrid(active);
}

void PlanViewHost::InitGLGrid(const engine::Vector2& size, const engine::Vector3& position) {
  if (GridManager* grid = GridManager::inst()) grid->Initialize(size, position);
}

void PlanViewHost::HideWallPanel() {
  if (WallPanel* panel = WallPanel::inst()) panel->HidePanel();
}

void PlanViewHost::HideRightPanel() {
  if (RightPanelManager* right = RightPanelManager::inst()) right->HideCurrentPanel();
}

// Static call that finds the window by itself, hence no null check here.
void PlanViewHost::CloseProjectsWindow() { ProjectsWindowCotroller::CloseWindowOfWorld(); }

void PlanViewHost::ResetMainCatalog() {
  if (CatalogMenuManager* menus = CatalogMenuManager::inst()) menus->ResetMainCatalog();
}

// The wall lengths are drawn in the plan; the meters take the text sizes of the view's camera.
void PlanViewHost::UpdateMetricsMode(PlanViewMode mode) {
  if (MetricsManger* metrics = MetricsManger::inst()) metrics->UpdateMode(mode);
}

void PlanViewHost::SetGIActive(bool active) {
  engine::World* world = engine::World::CurrentOrNull();
  if (GlobalIlluminationManager* gi = world ? world->FindObjectOfType<GlobalIlluminationManager>() : nullptr)
    gi->SetAcitveGi(active);
}

bool PlanViewHost::Is3dModeDefault() const { return AppConfigQueries::Is3dModeDefault(); }

// Sets a static flag of the class, so it takes effect even when no status object exists in the
// scene. This host never sets it back to false.
void PlanViewHost::SetProjectLoaded() { ProjectLoaderStatus::ProjectLoaded = true; }

// A picture being rendered is not interrupted by a save.
void PlanViewHost::DisableAutoSave() {
  // Works in one direction: this host has no call that turns autosave on again.
  if (ProjectsManager* projects = ProjectsManager::inst()) projects->EnableAutosave(false);
}

// The flag lives in the editor, not in the host. Code that saves and later restores it reads false
// when there is no editor, and its write through SetPlanUIBindings is then dropped.
bool PlanViewHost::PlanUIBindingsEnabled() const {
  const PlanUIManager* ui = FindPlanUI();
  return ui && ui->enableBindings;
}

void PlanViewHost::SetPlanUIBindings(bool enable) {
  if (PlanUIManager* ui = FindPlanUI()) ui->enableBindings = enable;
}

}  // namespace DuduverudIzeriv
