// PlanManager: the 2D and 3D views, the plan UI's modes, substrate, ground, white plane and grid,
// the export warnings and the immediate-mode drawing helpers.

#include <algorithm>
#include <vector>

#include "core/base/ISceneFileExport.h"
#include "core/base/Provider.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/gfx/GL.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/PlanWallShapeBehaviour.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

namespace {

// Looked up again by each method that needs it, never kept in a field. The answer may be null, so
// every use below is behind a test; without a host the methods still change their own state and
// raise their events, and just skip the interface calls.
IPlanViewHost* Host() { return Provider<IPlanViewHost>::Get(); }

// The plan UI's mode number for editing the substrate, the 2 of OnSwitchMode's list. It is both
// sent to the UI when a substrate has to be loaded and compared with the mode the UI reports back.
constexpr int kSubstrateMode = 2;

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& PlanManager::TopPanelButtons3d() {
  static const std::vector<std::string> names{"WireframeMode", "PriceButton",          "SubstrateButton",
                                              "CameraButton",  "LightSettingsButton",  "ScreenShot",
                                              "CurrentProjectButton", "CurrentComplexObject", "EnableEditWalls",
                                              "SensorsButton", "ProjectMenuButton",    "RulerButton"};
  return names;
}

// The same names as in 3D except "CameraButton": 11 instead of 12. A button meant for both views
// has to be added to both lists.
const std::vector<std::string>& PlanManager::TopPanelButtons2d() {
  static const std::vector<std::string> names{"WireframeMode",        "PriceButton",          "SubstrateButton",
                                              "LightSettingsButton",  "ScreenShot",           "CurrentProjectButton",
                                              "CurrentComplexObject", "EnableEditWalls",      "SensorsButton",
                                              "ProjectMenuButton",    "RulerButton"};
  return names;
}

/* VIEW */

void PlanManager::Set3dMode() {
  // The walls' cut the 3D view had before the plan comes back with it; a 3D view set again (the
  // first-person walk's start and end) keeps the cut it has.
  const bool fromPlan = currentViewMode == PlanViewMode::_2D;
  // Everything the host does is optional: with no host the mode, the event and the walls' cut are
  // still switched.
  IPlanViewHost* host = Host();
  if (host) {
    host->Set3dCamera();
    // Mode 0 is node editing, so a plan left while drawing walls or editing the substrate does not
    // carry that mode into the 3D view.
    host->SwitchPlanUIMode(0);
    host->SetActivePlanUIModeButtons(false);
    host->SetActivePlanUI(false);
    host->ShowTopPanelButtons(TopPanelButtons3d());
    host->SetActiveTopCameraPanel(true);
    host->HideContextMenu();
    host->HideWallPanel();
    host->ShowPlanBottomPanel(false);
    host->ShowCameraBottomPanel(true);
  }
  // Set before the metrics, the lights and the event below, so that code called from them which
  // asks for currentViewMode or Is2dMode() already gets the 3D answer.
  currentViewMode = PlanViewMode::_3D;
  if (host) {
    host->UpdateMetricsMode(PlanViewMode::_3D);
    host->SetLightForMode(PlanViewMode::_3D);
    host->SetActiveSceneGizmo(true);
    host->SetGridActiveIn3d();
    host->SetGIActive(true);
    host->EnableAllPostEffects(true);
    if (planArea.Exists()) host->AutoQuality(PlanViewMode::_3D);
    host->SetActiveCachedLights();
    host->SetOutlinesMode(PlanViewMode::_3D);
  }
  onSwitchViewMode.Invoke(PlanViewMode::_3D);
  // fromPlan had to be read before the mode changed above, otherwise it would be false on every
  // call. With the cut at 0.3 when Set2dMode leaves the 3D view, 0.3 is passed here on the way
  // back. On a start directly from the initial 2D mode it is the field's initial 1.0, unless
  // something set it before.
  if (fromPlan) SetCullCameraHeight(cachedCullCameraHeight);
  // The host is fetched anew because the listeners of onSwitchViewMode have just run and the
  // provider may answer differently after them.
  if ((host = Host())) host->SetVisualyActive3dTab();
}

void PlanManager::Set2dMode() {
  IPlanViewHost* host = Host();
  if (host) {
    host->DisableFPSMode();
    host->Set2dCamera();
    host->SetActivePlanUIModeButtons(true);
    host->SetActivePlanUI(true);
    host->ShowTopPanelButtons(TopPanelButtons2d());
    host->HideContextMenu();
    host->SetActiveTopCameraPanel(false);
    host->HideWallPanel();
  }
  // Kept for the 3D view's return (Set3dMode).
  if (currentViewMode == PlanViewMode::_3D) cachedCullCameraHeight = cullCameraHeight;
  currentViewMode = PlanViewMode::_2D;
  if (host) {
    host->UpdateMetricsMode(PlanViewMode::_2D);
    // The bottom panel belongs to an existing plan; when the view is set before CreateRoom or
    // after ClearRoom it is not asked for.
    if (planArea.Exists()) host->ShowPlanBottomPanel(true);
    host->ShowCameraBottomPanel(false);
    host->SetLightForMode(PlanViewMode::_2D);
    host->SetActiveSceneGizmo(false);
    host->SetGridForceActiveIn2d();
    host->SetGIActive(false);
    host->EnableAllPostEffects(false);
    host->SetOutlinesMode(PlanViewMode::_2D);
    // Set3dMode asks for the cached lights again with SetActiveCachedLights, so the two calls have
    // to be kept as a pair.
    host->SetActiveAndCacheAllLights(false);
    host->OnUpdate2dCameraNextFrame();
    host->ShowCameraBottomPanel2d();
  }
  onSwitchViewMode.Invoke(PlanViewMode::_2D);
  // Fetched again after the event, as in Set3dMode.
  if ((host = Host())) {
    host->Activate2dTab();
    if (planArea.Exists()) host->AutoQuality(PlanViewMode::_2D);
  }
}

// The plan modes belong to the 2D view, so a call from 3D first goes through the whole of
// Set2dMode and only then selects the mode. In 2D just the mode changes.
void PlanManager::SwitchWallsEditMode(int id) {
  if (currentViewMode == PlanViewMode::_3D) {
    Set2dMode();
    if (IPlanViewHost* host = Host()) host->Activate2dTab();
  }
  if (IPlanViewHost* host = Host()) host->SwitchPlanUIMode(id);
}

// Builds on the 3D view and then overrides parts of it, so Set3dMode has to come first: it turns
// the grid on for 3D and may restore the remembered cut, both of which are replaced below.
void PlanManager::SetRenderScene() {
  Set3dMode();
  SetActiveGrid(false);
  if (IPlanViewHost* host = Host()) {
    host->SetActivePlanUIModeButtons(false);
    host->SetActivePlanUI(false);
  }
  currentViewMode = PlanViewMode::_3D;
  if (IPlanViewHost* host = Host()) {
    host->SetLightForMode(PlanViewMode::_3D);
    host->SetAllLightsHightQualityShadows(true);
  }
  cullCameraHeight = cullCameraHeightHidden;
  if (IPlanViewHost* host = Host()) host->DisableAutoSave();
  // A render shows every wall: the hiding in front of the camera stays off.
  if (PlanWallsRaycastDisabler* disabler = PlanWallsRaycastDisabler::Instance()) disabler->SetActivePermanently(false);
  // Comes after Set3dMode on purpose. Entered from the plan with a remembered cut of 0.3, that
  // method passes 0.3 and this call then has the last word with 1.0.
  SetCullCameraHeight(1.0f);
  SetActiveCeilShadow(true);
}

void PlanManager::OnSwitchMode(int id) {
  // Only the selected floor's walls are switched. Mode 2 hides their renderers so the substrate
  // can be worked on; modes 0 and 1, like any other number, show them again. Without an area or a
  // selected floor the rest of the method still runs.
  if (PlanArea* area = planArea.Get())
    if (PlanArea::PlanFloor* floor = area->SelectedFloor())
      for (const auto& wall : floor->Walls()) wall->SetActiveRenderers(id != kSubstrateMode);
  if (IPlanViewHost* host = Host()) host->SetSubstrateButtonEnabled(SubstrateHasPicture());
  BlockCmaera(false);
}

void PlanManager::BlockCmaera(bool block) {
  // The flag is inverted: blocking disables the room camera. Nothing is done while the host has no
  // room camera position to give.
  if (IPlanViewHost* host = Host(); host && host->RoomCameraPosition()) host->SetRoomCameraEnabled(!block);
}

void PlanManager::SetActivePlanUI(bool active) {
  if (IPlanViewHost* host = Host()) host->SetActivePlanUI(active);
}

void PlanManager::SetActivePlanUIAndMetrics(bool active) {
  if (currentViewMode != PlanViewMode::_2D) return;
  IPlanViewHost* host = Host();
  if (!host) return;
  host->SetActivePlanUI(!active);
  host->SetActiveWallsMetricsTemp(!active);
  if (!active) host->UpdatePlanUIPosition();
}

/* SUBSTRATE, GROUND, WHITE PLANE, GRID */

bool PlanManager::SubstrateHasPicture() const {
  // True only when the area, its substrate and the texture check all exist and the check agrees;
  // an unset s_isSubstrateTextureSet means no picture. Callers rely on this: after a true answer
  // they dereference planArea and currentSubstrate without testing them again.
  const PlanArea* area = planArea.Get();
  const RoomObject* substrate = area ? area->currentSubstrate.Get() : nullptr;
  return substrate && PlanArea::s_isSubstrateTextureSet && PlanArea::s_isSubstrateTextureSet(*substrate);
}

void PlanManager::ShowHideSubstrate(bool show) {
  if (SubstrateHasPicture()) {
    planArea->currentSubstrate->GetSceneObject().SetActive(show);
    onActiveSubstrate.Invoke(show);
    return;
  }
  // Without a picture listeners are told false whatever was asked for, so a button that was just
  // pressed can return to its off state before the question appears.
  onActiveSubstrate.Invoke(false);
  // The alert's answer may come after this manager is destroyed, so the callback holds a handle
  // and tests it instead of capturing this.
  const engine::Handle<PlanManager> self(this);
  engine::ui::DialogManager::ShowAlert(
      "Загрузить прямо сейчас?", "Да",
      [self] {
        if (self.Exists()) self->SwitchWallsEditMode(kSubstrateMode);
      },
      "Необходимо загрузить подложку");
}

// The toggle never asks to load a picture, unlike the overload with an argument; without one it
// only reports false.
void PlanManager::ShowHideSubstrate() {
  if (!SubstrateHasPicture()) {
    onActiveSubstrate.Invoke(false);
    return;
  }
  engine::SceneObject& go = planArea->currentSubstrate->GetSceneObject();
  go.SetActive(!go.ActiveSelf());
  // Reports the state read back from the object after the switch, not the one requested.
  onActiveSubstrate.Invoke(go.ActiveSelf());
}

void PlanManager::SetActiveSubstrateOrCreate(bool active) {
  if (SubstrateHasPicture()) {
    ShowHideSubstrate(active);
    onActiveSubstrate.Invoke(active);
  } else if (active) {
    // Asking to show a missing substrate leads straight to the substrate mode, leaving the 3D view
    // if needed, with no question in between. Asking to hide a missing one does nothing and raises
    // no event.
    SwitchWallsEditMode(kSubstrateMode);
    onActiveSubstrate.Invoke(false);
  }
}

bool PlanManager::GroundIsActive() const {
  // A missing area or terrain counts as inactive.
  const PlanArea* area = planArea.Get();
  const engine::MeshRenderer* renderer = area ? area->terrainRenderer.Get() : nullptr;
  return renderer && renderer->GetSceneObject().ActiveSelf();
}

bool PlanManager::WhitePlaneIsActive() const {
  const PlanArea* area = planArea.Get();
  const engine::MeshRenderer* renderer = area ? area->whitePlane.Get() : nullptr;
  return renderer && renderer->GetSceneObject().ActiveSelf();
}

void PlanManager::SetActiveGround(bool active) {
  // Unlike SetActiveWhitePlane, this raises no event: onActiveGround carries the white plane's
  // state only.
  PlanArea* area = planArea.Get();
  if (engine::MeshRenderer* renderer = area ? area->terrainRenderer.Get() : nullptr)
    renderer->GetSceneObject().SetActive(active);
}

// Without a terrain the current state reads false, so true is requested and SetActiveGround
// ignores it.
void PlanManager::SwitchGround() { SetActiveGround(!GroundIsActive()); }

void PlanManager::SetActiveWhitePlane(bool active) {
  PlanArea* area = planArea.Get();
  engine::MeshRenderer* renderer = area ? area->whitePlane.Get() : nullptr;
  // Returning here also keeps the event silent, so listeners never hear of a plane that does not
  // exist.
  if (!renderer) return;
  renderer->GetSceneObject().SetActive(active);
  onActiveGround.Invoke(active);
}

void PlanManager::SetActiveGrid() {
  if (IPlanViewHost* host = Host(); host && host->HasGrid()) host->SetActiveGrid();
}

void PlanManager::SetActiveGrid(bool active) {
  if (IPlanViewHost* host = Host(); host && host->HasGrid()) host->SetActiveGrid(active);
}

void PlanManager::InitGLGrid(const Vector2& position, const Vector2& size) {
  // The host takes the size first and the position second, the reverse of this method's order. The
  // position stays in the XY plane with z 0; its y is not moved to z as in the SwapYZ drawing
  // helpers.
  if (IPlanViewHost* host = Host(); host && host->HasGrid())
    host->InitGLGrid(size, Vector3(position.x, position.y, 0.0f));
}

/* EXPORTS */

namespace {

// What a plan export writes: the active scene's root objects, the interface's canvases left out.
// A canvas inside the room (the walls' length labels in 3D) keeps its room in: it is drawn in the
// room's space and holds no mesh of its own.
std::vector<engine::SceneObject*> ExportedRoots() {
  std::vector<engine::SceneObject*> roots;
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return roots;
  for (engine::SceneObject* root : world->GetActiveScene().GetRootObjects()) {
    // Roots hidden in the scene are not exported.
    if (!root->ActiveInHierarchy()) continue;
    // The true includes inactive canvases, so a closed window's root is recognised as interface
    // too. A single canvas that is not in world space leaves out its root with everything below
    // it, so room objects must not share a root with such a canvas.
    const std::vector<engine::ui::Canvas*> canvases = root->GetComponentsInChildren<engine::ui::Canvas>(true);
    if (std::any_of(canvases.begin(), canvases.end(), [](const engine::ui::Canvas* c) { return !c->IsWorldSpace(); }))
      continue;
    roots.push_back(root);
  }
  return roots;
}

// Writes the plan's scene in one of the exporter's formats; the path written, or empty.
std::filesystem::path ExportPlanScene(const std::string& projectName, const char* extension, const char* title) {
  ISceneFileExport* exporter = Provider<ISceneFileExport>::Get();
  const std::filesystem::path file = UtilsFiles::ExportFilePath(projectName.empty() ? "План" : projectName, extension);
  // Stands as the reason when there is no exporter; an exporter that is called receives the same
  // string to put its own reason in.
  std::string error = "the program has no scene file exporter";
  const std::vector<engine::SceneObject*> roots = ExportedRoots();
  // Only the exact text ".fbx" selects FBX; any other extension is written as OBJ, so a new format
  // needs its own branch here.
  const bool fbx = std::string_view(extension) == ".fbx";
  const bool written = exporter && (fbx ? exporter->ExportFBX(roots, file, error) : exporter->ExportOBJ(roots, file, error));
  if (!written) {
    engine::Log::Error(std::string("PlanManager: could not export ") + file.string() + ": " + error);
    engine::ui::DialogManager::ShowAlert("Не удалось сохранить файл " + file.filename().string() + ": " + error, "OK", {},
                                         title);
    // The empty path is the failure signal: StartExportToOBJ turns it into false, and
    // lastExportPath loses the file of an earlier successful export.
    return {};
  }
  engine::Log::Info("PlanManager: wrote " + file.string());
  engine::ui::DialogManager::ShowToast("Экспорт сохранён: " + file.string(), engine::ui::kToastLongSeconds);
  return file;
}

}  // namespace

void PlanManager::ExportToFBX() { lastExportPath = ExportPlanScene(GetCurrentProjectName(), ".fbx", "Экспорт в FBX"); }

void PlanManager::ExportToObj() {
  // The memory-saving mode of the graphics settings is never on in this build, so there is
  // nothing to warn about before the export.
  StartExportToOBJ();
}

bool PlanManager::StartExportToOBJ() {
  lastExportPath = ExportPlanScene(GetCurrentProjectName(), ".obj", "Экспорт в OBJ");
  return !lastExportPath.empty();
}

/* DRAWING */

void PlanManager::DrawGL(const engine::Transform* trs, const std::function<void()>& drawAction,
                         const engine::Color& color, engine::Material* mat) {
  // Checked before anything is pushed, so the early return leaves the matrix stack as it was.
  if (!mat) return;
  engine::GL::SetPass(mat);
  engine::GL::PushMatrix();
  // With a transform the action's points are in its local space; with null they are taken in the
  // matrix already current.
  if (trs) engine::GL::MultMatrix(trs->GetLocalToWorldMatrix());
  // In LINES every two vertices form a separate segment, so drawAction must emit them in pairs. It
  // runs before DrawGL returns, which is why the callers' lambdas may capture their arguments by
  // reference.
  engine::GL::Begin(engine::GL::LINES);
  engine::GL::Color(color);
  if (drawAction) drawAction();
  engine::GL::End();
  engine::GL::PopMatrix();
}

void PlanManager::DrawGLWalls(const engine::Transform* trs, const std::vector<std::shared_ptr<PlanArea::Wall>>& walls,
                              const engine::Color& color, engine::Material* mat) {
  DrawGL(
      trs,
      [&walls] {
        for (const auto& wall : walls) {
          const PlanWallMono* mono = wall ? wall->wallMono.Get() : nullptr;
          const PlanWallMono::InnerShapeBehaviour* shape = mono ? mono->ShapeBehaviour() : nullptr;
          // Empty entries, walls without a scene component and components without a shape are
          // skipped; the others are still drawn.
          if (!shape) continue;
          std::vector<Vector3> points;
          // The shape is flat, so its y becomes the depth: the point (2, 3) is drawn at (2, 0, 3),
          // on the local floor level.
          for (const Vector2& p : shape->GetAllShapePoints()) points.emplace_back(p.x, 0.0f, p.y);
          GLPolyLine(points);
        }
      },
      color, mat);
}

void PlanManager::DrawGLLineLocal(const Vector2& p1, const Vector2& p2, const engine::Color& col, float z) {
  // Points stay in the manager's local XY plane at depth z. Use the SwapYZ variant for lines lying
  // on the floor.
  DrawGL(
      Trs(), [&] { GLLine(Vector3(p1.x, p1.y, z), Vector3(p2.x, p2.y, z)); }, col, GlMaterial());
}

void PlanManager::DrawGLLineLocalSwapYZ(const Vector2& p1, const Vector2& p2, const engine::Color& col, float y) {
  DrawGL(
      Trs(), [&] { GLLine(Vector3(p1.x, y, p1.y), Vector3(p2.x, y, p2.y)); }, col, GlMaterial());
}

void PlanManager::DrawGlWireLineLocalSwapYZ(const Vector2& p1, const Vector2& p2, float bandWidth,
                                            const engine::Color& col, float y) {
  const Vector3 a(p1.x, y, p1.y), b(p2.x, y, p2.y);
  // So short a segment gives no usable direction for the side vector below. Both ends share y, so
  // only the distance in the plan counts.
  if ((b - a).Magnitude() < 1e-5f) return;
  // The side vector is horizontal and perpendicular to the segment. From (0, 0) to (4, 0) with
  // bandWidth 0.1 the direction is (1, 0, 0) and n is (0, 0, 1), so the corners lie at z 0.1 and
  // -0.1: the band is 0.2 wide and 4 long, not extended past the ends.
  const Vector3 n = Vector3::Normalize(Vector3::Cross(Vector3::Normalize(b - a), Vector3::Up()));
  const Vector3 a1 = a + n * bandWidth, a2 = a - n * bandWidth, b1 = b + n * bandWidth, b2 = b - n * bandWidth;
  DrawGL(
      Trs(),
      [&] {
        // First the two short ends, then the two long sides; the segment itself is not drawn.
        GLLine(a1, a2);
        GLLine(b1, b2);
        GLLine(a1, b1);
        GLLine(a2, b2);
      },
      col, GlMaterial());
}

}  // namespace DuduverudIzeriv
