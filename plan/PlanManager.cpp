/*
 * Runs the floor plan's life in the scene: builds the plan area and its first room, tears them
 * down, and sets ceilings and wall culling from the room camera as frames pass. planArea is the
 * state the methods share; CreateRoom fills it, ClearRoom empties it, and plan operations do
 * nothing to a plan that is not there. Camera, view mode and panels are reached through an
 * IPlanViewHost that may be absent, so its pointer is tested before use. Listeners learn of a new
 * or cleared area through onAreaChanged and of a floor selection through onFloorSelected, fed by
 * the area's own onFloorModified.
 */
#include "plan/PlanManager.h"

#include <algorithm>
#include <exception>

#include "core/base/Provider.h"
#include "core/utils/UtilsBounds.h"
#include "core/utils/UtilsTextures.h"
#include "core/utils/detail/TextCase.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/PlanFloor.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"
#include "plan/WallPartMono.h"
#include "plan/RoomSurfaceLook.h"
#include "scene/room/CompositionLoader.h"
#include "scene/room/WallController.h"

namespace DuduverudIzeriv {

using engine::Vector2;
using engine::Vector3;

namespace {

// Asked for at each use instead of being kept, so a host that appears or goes later is noticed.
IPlanViewHost* Host() { return Provider<IPlanViewHost>::Get(); }

// The room's surfaces start matte, as paint and plaster are: a smooth default mirrors the sky
// and the sun in every wall.
engine::Material* DefaultMaterial(const engine::Color& color) {
  engine::Material* material = UtilsTextures::CreateDefaultMaterialInstance();
  if (material) {
    material->SetColor(color);
    material->SetFloat("_Glossiness", kRoomSurfaceSmoothness);
  }
  return material;
}

}  // namespace

// One saver shared by all callers, made on the first call.
PlayersPrefsJSONSaver& PlanManager::PlanSaver() {
  static PlayersPrefsJSONSaver saver("Plans", true);
  return saver;
}

PlayersPrefsJSONSaver& PlanManager::ComplexObjectsSaver() { return CompositionLoader::ComplexObjectsSaver(); }

/* LIFECYCLE */

void PlanManager::OnCreate() {
  RoomManager::OnCreate();
  // A function is handed over, not a pointer: it looks for the manager in the world that is
  // current when it runs, and gives null without a world.
  Provider<IEntityFabric>::Set([]() -> IEntityFabric* {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<PlanManager>(true) : nullptr;
  });
  // The host may not exist yet; OnStart then subscribes in its place, and its Active() test
  // prevents a second subscription.
  if (IPlanViewHost* host = Host())
    if (engine::Event<int>* modes = host->PlanUIModeSwitch()) modeSwitch_ = modes->Subscribe({this, &PlanManager::OnSwitchMode});
  // A surface set beforehand is kept. InstallPlan adds one to the same object before the manager
  // so that this search finds it.
  if (m_navMeshSurf.IsNull()) m_navMeshSurf = GetSceneObject().GetComponentInChildren<engine::NavMeshSurface>(true);
  Inst = this;
  cullCameraHeight = cullCameraHeightHidden;
  Provider<IPlinthMeshSource>::Set([]() -> IPlinthMeshSource* { return PlanManager::Inst.Get(); });
}

void PlanManager::OnStart() {
  // A host made after this manager still gets its mode switch followed.
  if (!modeSwitch_.Active())
    if (IPlanViewHost* host = Host())
      if (engine::Event<int>* modes = host->PlanUIModeSwitch())
        modeSwitch_ = modes->Subscribe({this, &PlanManager::OnSwitchMode});
}

void PlanManager::OnDestroy() {
  RoomManager::OnDestroy();
  modeSwitch_.Reset();
  DestroyCupboardEvents();
  // The area can outlive this manager's interest in it, so the handler is taken off before it
  // could be called on a destroyed object.
  if (PlanArea* area = planArea.Get()) area->onFloorModified.Remove({this, &PlanManager::OnFloorModified});
  // Another manager may have taken Inst over in its OnCreate; that one must stay registered.
  if (Inst.Get() == this) Inst.Reset();
}

void PlanManager::OnUpdate() {
  // The area's own per-frame step has rebuilt the floors by now.
  if (!planArea.Exists()) return;
  // The block is renewed on each frame while one of these modes lasts; nothing here lifts it.
  IPlanViewHost* host = Host();
  if (host && (host->IsCurrentModeWallCreating() || host->IsCurrentModeSubstrate())) BlockCmaera(true);
}

void PlanManager::OnLateUpdate() {
  PlanArea* area = planArea.Get();
  PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  if (!floor) return;
  // While the roof is forced hidden the camera test is skipped, or it could switch the ceilings
  // back on in the next frame. Wall culling goes on either way.
  if (!forceHideRoof)
    if (engine::Transform* t = floor->trs.Get()) UpdateActiveCeiling(*t, floor->bounds);
  UpdateWallsCull(*floor);
}

/* PLAN CREATION */

void PlanManager::EnsureMaterials() {
  // Fills in just the missing materials, so ones already set, or left from an earlier area, are
  // kept.
  if (!wallsMaterial.Exists()) wallsMaterial = DefaultMaterial(engine::Color(0.93f, 0.92f, 0.9f, 1.0f));
  if (!floorMaterial.Exists()) floorMaterial = DefaultMaterial(engine::Color(0.72f, 0.6f, 0.46f, 1.0f));
  if (!roofMaterial.Exists()) roofMaterial = DefaultMaterial(engine::Color::White());
  if (!groundMaterial.Exists()) groundMaterial = DefaultMaterial(engine::Color(0.55f, 0.6f, 0.5f, 1.0f));
}

void PlanManager::CreateArea(float areaHeight, float wallsWidth) {
  EnsureMaterials();
  // A negative layer falls back to layer 0.
  const int layer = AreaBoundLayer() >= 0 ? AreaBoundLayer() : 0;
  PlanArea* area = GetSceneObject().AddComponent<PlanArea>();
  area->Init(areaHeight, length, width, &GetTransform(), false, wallsWidth, layer, "wall", "floor", "roof",
             wallsMaterial.Get(), floorMaterial.Get(), roofMaterial.Get(), groundMaterial.Get());
  planArea = area;
}

// Template, settings and default room matter only when there is no area yet. With an area in place
// the call leaves its walls alone, and just repositions the plan, sets up the grid again, informs
// the host and raises onCreateRoom.
void PlanManager::CreateRoom() {
  IPlanViewHost* host = Host();
  if (host) host->ResetMainCatalog();
  GetSceneObject().SetActive(true);
  if (host) host->ReportOpenProject();

  const std::optional<RoomTeplateSettings> settings = host ? host->RoomTemplateSettings() : std::nullopt;
  // Without settings the manager's own height and a wall width of 0.2 are used; a zero width or
  // length tells AdaptTemplate to keep the template's size.
  const float newHeight = settings ? settings->wallsHeight : height;
  const float settingsWidth = settings ? settings->width : 0.0f;
  const float settingsLength = settings ? settings->length : 0.0f;
  const float wallsWidth = settings ? settings->wallsWidth : 0.2f;

  // Shifts the plan back by half its size so that its middle falls on the world origin: width 10
  // and length 8 give (-5, 0, -4).
  GetTransform().SetPosition(Vector3(-width / 2.0f, 0.0f, -length / 2.0f));
  if (!planArea.Exists()) {
    CreateArea(newHeight, wallsWidth);
    PlanArea* area = planArea.Get();
    const int count = static_cast<int>(roomTemplates.size());
    if (count > 0 && currentTemplate >= 0 && currentTemplate < count) {
      CreateRoom(roomTemplates[static_cast<std::size_t>(currentTemplate)], area);
      const PlanArea::PlanFloor* first = area->FirstFloor();
      // The last template keeps its own measures. With four templates, 0 to 2 are adapted to the
      // settings and 3 is not.
      if (currentTemplate != count - 1 && first && first->RoomsCount() > 0)
        AdaptTemplate(newHeight, wallsWidth, settingsWidth, settingsLength, settings.has_value());
    } else {
      // No templates, or a currentTemplate out of range, gives a plain 5 by 5 room.
      CreateRoom(*area, 5.0f, 5.0f);
    }
    // Added once the room stands, so the manager does not react to floor events raised while it is
    // built. ClearRoom and OnDestroy remove it.
    area->onFloorModified.Add({this, &PlanManager::OnFloorModified});
    onAreaChanged.Invoke(area);
  }
  InitGLGrid(Vector2(width / 2.0f, length / 2.0f), Vector2(width, length));
  // Looked up again because the listeners called above may have changed the host.
  if ((host = Host())) {
    host->ShowPlanBottomPanel(true);
    host->UpdatePlanUIPosition();
  }
  onCreateRoom.Invoke();
  if ((host = Host())) {
    host->CloseProjectsWindow();
    host->CloseNavDrawer();
    host->HideRightPanel();
  }
}

// Fits the first room of the first floor to the given measures; zero for settingsWidth or
// settingsLength leaves that side alone. The height goes through ChangeHeight, which clamps it and
// applies it to the selected floor.
void PlanManager::AdaptTemplate(float newHeight, float wallsWidth, float settingsWidth, float settingsLength,
                                bool settingsGiven) {
  (void)settingsGiven;  // skirting switches belong to the wall surface controllers
  ChangeHeight(newHeight);
  // Static, so the new default is not tied to this room and remains after the area is gone.
  PlanArea::Wall::defaultWallWidth = wallsWidth;
  PlanArea* area = planArea.Get();
  PlanArea::PlanFloor* first = area ? area->FirstFloor() : nullptr;
  if (!first || first->RoomsCount() == 0) return;
  const std::shared_ptr<PlanRoom> room = first->Rooms().front();
  for (const auto& wall : room->Walls()) wall->SetWidth(wallsWidth);
  if (settingsWidth != 0.0f) room->SetSizeByBoundsX(settingsWidth, true);
  if (settingsLength != 0.0f) room->SetSizeByBoundsZ(settingsLength, true);
}

// Lays four walls around the floor's origin; roomHeight is the extent along the plan's second
// axis, not the height of the walls. For 5 by 5 the corners run (-2.5, 2.5), (2.5, 2.5), (2.5,
// -2.5), (-2.5, -2.5) and back.
void PlanManager::CreateRoom(PlanArea& area, float roomWidth, float roomHeight) {
  engine::Log::Info("CreateRoom");
  PlanArea::PlanFloor* floor = area.FirstFloor();
  if (!floor) return;
  const float w = roomWidth / 2.0f, h = roomHeight / 2.0f;
  const auto first = floor->CreateNewWall(Vector2(-w, h), Vector2(w, h));
  // Each further wall grows from the end node of the one before, so neighbours share a corner
  // node.
  const auto second = first->N2()->ExpandWall(Vector2(w, -h));
  const auto third = second->N2()->ExpandWall(Vector2(-w, -h));
  const auto last = third->N2()->ExpandWall(Vector2(-w, h));
  // The last wall ends at the first corner but in a node of its own; merging the two closes the
  // outline.
  first->N1()->MergeWithNode(last->N2());
}

void PlanManager::CreateRoom(const std::string& templateJson, PlanArea* area) {
  (void)area;  // templates always go to the manager's own area
  if (templateJson.empty()) return;
  PlanArea* own = planArea.Get();
  PlanArea::PlanFloor* first = own ? own->FirstFloor() : nullptr;
  if (!first) return;
  LoadFloorScheme(*first, templateJson);
}

void PlanManager::SetRoomTemplateAndCreateRoom(int templateNumber) {
  // Set before CreateRoom, which reads it. The number needs no check here, as CreateRoom falls
  // back to the default room when it is out of range.
  currentTemplate = templateNumber;
  CreateRoom();
  IPlanViewHost* host = Host();
  if (host && host->Is3dModeDefault()) {
    host->SetVisualyActive3dTab();
    Set3dMode();
  } else {
    Set2dMode();
  }
  if ((host = Host())) {
    host->ResetCamera();
    host->SetProjectLoaded();
  }
  PlanSaver().ResetCurrentProject();
  if ((host = Host())) host->ActivatePlanSettings();
}

void PlanManager::ChangeHeight(float val) {
  // std::clamp is undefined when the upper bound is below the lower, hence the max: limits (3, 0)
  // give 3 for any value, and limits (2, 4) turn 5 into 4. The result is kept even without an
  // area, and CreateRoom uses it when the host gives no settings.
  height = std::clamp(val, roomHeightRestriction.x, std::max(roomHeightRestriction.x, roomHeightRestriction.y));
  if (PlanArea* area = planArea.Get())
    if (PlanArea::PlanFloor* floor = area->SelectedFloor()) floor->SetHeight(height);
}

void PlanManager::ChangeWallsWidth(float wallsWidth) {
  if (PlanArea* area = planArea.Get())
    if (PlanArea::PlanFloor* floor = area->SelectedFloor()) floor->SetWallsWidth(wallsWidth);
}

bool PlanManager::IsWallsWidthDifferent() const {
  PlanArea* area = planArea.Get();
  PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  return floor && floor->IsWallsWidthDifferent();
}

// Box objects go first, then the floors, while OnFloorModified is still attached, and the area
// itself last. An exception is logged and skips the steps after it.
void PlanManager::ClearRoom() {
  try {
    if (RoomArea* room = Room()) room->DestroyBoxObjects();
    if (PlanArea* area = planArea.Get()) {
      area->ClearFloors();
      area->onFloorModified.Remove({this, &PlanManager::OnFloorModified});
      // The area goes with its ground and white plane, so the next plan starts from nothing.
      area->DestroySurroundings();
      engine::Object::DestroyImmediate(area);
    }
    // Emptied before the event, so listeners already find no plan, and the next CreateRoom builds
    // a new area.
    planArea.Reset();
    onAreaChanged.Invoke(nullptr);
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "PlanManager");
  }
}

/* FLOORS */

void PlanManager::AddNewFloor() {
  if (PlanArea* area = planArea.Get()) area->AddNewFloor_CopyLast();
}

// Shows the chosen floor and hides those above it; the ones below stay visible unless
// bDisableOthers is set. With four floors and index 2, floors 0 and 1 stay on and 3 goes off. An
// index of 9 is clamped to 3.
void PlanManager::SelectFloor(int index, bool bDisableOthers) {
  PlanArea* area = planArea.Get();
  if (!area || area->FloorsCount() == 0) return;
  index = std::clamp(index, 0, area->FloorsCount() - 1);
  area->SelectFloorAt(index);
  const auto floors = area->Floors();
  for (int i = 0; i < static_cast<int>(floors.size()); ++i) {
    PlanArea::PlanFloor* floor = floors[static_cast<std::size_t>(i)].get();
    if (i == index)
      area->SetCurrentFloor(floor);
    else
      floor->SetActive(!bDisableOthers && i <= index);
  }
}

void PlanManager::RemoveFloorAt(int idx) {
  PlanArea* area = planArea.Get();
  // The last remaining floor cannot be removed.
  if (!area || area->FloorsCount() <= 1) return;
  // The temporary shared pointer keeps the floor alive until Destroy() returns, even if the area
  // drops its own reference meanwhile.
  if (PlanArea::PlanFloor* floor = area->GetFloorAt(idx)) floor->shared_from_this()->Destroy();
}

// Passes on selection changes and ignores the other actions. Exceptions from listeners are logged
// here so that they do not run back into the area that raised the event.
void PlanManager::OnFloorModified(PlanArea::PlanFloor* floor, int idx, FloorModifyAction fma) {
  (void)idx;
  try {
    if (fma == FloorModifyAction::SelectedChanged) onFloorSelected.Invoke(floor);
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "PlanManager");
  }
}

/* CULLING, CEILINGS AND LIGHTS */

void PlanManager::SetCullCameraHeight(float cullHeight) {
  cullCameraHeight = cullHeight;
  onUpdateCameraHeight.Invoke(cullHeight);
}

// Stores the current value for RevertCullCameraHeight and sets 1, at which walls in front of the
// camera get the same cull value as the rest. The two calls must alternate: a second reset before
// the revert would store 1 as the value to return to.
void PlanManager::ResetCullCameraHeight() {
  if (currentViewMode != PlanViewMode::_3D) return;
  cachedCullCameraHeight = cullCameraHeight;
  SetCullCameraHeight(1.0f);
}

void PlanManager::RevertCullCameraHeight() {
  if (currentViewMode != PlanViewMode::_3D) return;
  SetCullCameraHeight(cachedCullCameraHeight);
}

// Clearing the flag does not show the ceilings at once; the next OnLateUpdate decides that from
// the camera.
void PlanManager::ForceHideRoof(bool hide) {
  PlanArea* area = planArea.Get();
  if (!area) return;
  forceHideRoof = hide;
  if (hide)
    if (PlanArea::PlanFloor* floor = area->SelectedFloor()) floor->SetActiveRoomsCeilings(false);
}

void PlanManager::UpdateActiveCeiling(const engine::Transform& roomTrs, const engine::Bounds& roomBounds) {
  IPlanViewHost* host = Host();
  const std::optional<Vector3> camera = host ? host->RoomCameraPosition() : std::nullopt;
  if (!camera) return;
  // Compared in the floor's own space, where its bounds are given. With the top at 2.7, a camera
  // at 3 hides the ceiling and one at exactly 2.7 still shows it.
  const Vector3 local = roomTrs.InverseTransformPoint(*camera);
  SetActiveCeiling(!(local.y > roomBounds.max().y));
}

void PlanManager::SetActiveCeiling(bool active) {
  PlanArea* area = planArea.Get();
  PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
  if (!floor) return;
  // Must come before SetActiveRoomsCeilings, which updates the state compared here. The comparison
  // also keeps the roof objects from being switched on every frame.
  if (diactivateCeilObjectsWithCeil && floor->RoofActive() != active) area->SetActiveRoofObjects(active);
  floor->SetActiveRoomsCeilings(active);
}

void PlanManager::UpdateWallsCull(PlanArea::PlanFloor& floor) {
  IPlanViewHost* host = Host();
  const std::optional<Vector3> camera = host ? host->RoomCameraPosition() : std::nullopt;
  if (!camera) return;
  const float now = engine::Time::GetTime();
  // Testing walls against each other is costly, so it runs at most once per CULL_UPDATE_DELAY. The
  // time is stored after the camera check, so a frame without a camera does not use up the turn.
  if (now - m_fLastCullUpdate < CULL_UPDATE_DELAY) return;
  m_fLastCullUpdate = now;
  // Despite its name, cullCameraHeight is passed as the cull value for walls standing in front of
  // the camera.
  floor.UpdateWallsCullByCamera(*camera, cullCameraHeight);
}

void PlanManager::SetActiveCeilShadow(bool active) {
  PlanArea* area = planArea.Get();
  if (!area) return;
  CeilShadowsActive = active;
  // Goes to every floor, not just the selected one.
  for (const auto& floor : area->Floors()) floor->SetActiveCeilShadows(active);
}

/* WARDROBE EDITING IN THE PLAN */

void PlanManager::SetupCupboardEditor(engine::Component* cupboard) {
  // Ends the previous subscription first, so one cupboard at a time is followed. Passing null, or
  // a component that is not an IPlanCupboard, just stops the following.
  DestroyCupboardEvents();
  lastCupboardArea = cupboard;
  auto* followed = dynamic_cast<IPlanCupboard*>(cupboard);
  if (!followed) return;
  cupboardBounds_ = followed->BoundsChanged().Subscribe({this, &PlanManager::OnCupboardBoundChange});
  // Aligns the cupboard right away instead of waiting for its bounds to change.
  OnCupboardBoundChange();
}

// Moves the cupboard vertically so that its underside rests at the bottom of the floor closest to
// its centre.
void PlanManager::OnCupboardBoundChange() {
  PlanArea* area = planArea.Get();
  engine::Component* component = lastCupboardArea.Get();
  auto* cupboard = dynamic_cast<IPlanCupboard*>(component);
  // A non-null cupboard also proves component non-null, since the cast of a null pointer gives
  // null.
  if (!area || !cupboard) return;
  engine::Transform& trs = component->GetTransform();
  const engine::Bounds own = UtilsBounds::TransformBoundsWithoutScale(cupboard->GetAllBounds(), &trs);
  const PlanArea::PlanFloor* floor = area->FindClosestOrDefaultFloor(own.center);
  if (!floor) return;
  // The floor's box in the plan's space (the floor's own box would put every storey at ground level).
  const engine::Bounds level = UtilsBounds::TransformBoundsWithoutScale(floor->GetLocalBoundsToPlan(), area->Trs());
  // With the level's bottom at 3 and the cupboard's at 0.3 it rises by 2.7; x and z stay as they
  // are.
  trs.SetPosition(trs.GetPosition() + Vector3(0.0f, level.min().y - own.min().y, 0.0f));
}

void PlanManager::DestroyCupboardEvents() { cupboardBounds_.Reset(); }

/* NAVIGATION MESH */

bool PlanManager::UpdatePlanNavmesh() {
  engine::NavMeshSurface* surface = m_navMeshSurf.Get();
  if (!surface) return false;
  // Set again before each build, so a different setting made elsewhere does not carry over.
  surface->collectObjects = engine::CollectObjects::Children;
  surface->BuildNavMesh();
  return true;
}

void PlanManager::UpdateWallsAO(bool enableAO) {
  // Remembered even without an area; the loop below reaches just the wall parts that exist now.
  wallsAO_ = enableAO;
  PlanArea* area = planArea.Get();
  if (!area) return;
  for (const auto& floor : area->Floors())
    for (const auto& room : floor->Rooms())
      for (WallPartMono* part : room->WallParts())
        if (part) part->SetEnableAO(enableAO);
}

void PlanManager::CreateLightForCeilings() {
  if (PlanArea* area = planArea.Get()) area->CreateLightForCeilings(1.0f);
}

void PlanManager::SetCullTest() {
  PlanArea* area = planArea.Get();
  // The value lasts beyond this call, as camera culling caps the value of each wall on the floor
  // at it.
  if (PlanArea::PlanFloor* floor = area ? area->FirstFloor() : nullptr) floor->SetConstantCullValue(0.5f);
}

/* STORAGE */

bool PlanManager::SaveCurrentRoomToPlayersPrefs(const std::string& roomName, bool takeScreenshot, bool isAutoSave,
                                                int scrWidth, int scrHeight) {
  return SaveJSONtoPlayersPrefs(SerializeToJson(false), PlanSaver(), roomName, takeScreenshot, isAutoSave, scrWidth,
                                scrHeight, false);
}

void PlanManager::LoadRoomFromPlayersPrefs(const std::string& roomName) { LoadFromPlayersPrefs(PlanSaver(), roomName); }

void PlanManager::LoadRoomFromPlayersPrefsByLink(const std::string& link) {
  LoadFromPlayersPrefsByLink(PlanSaver(), link);
}

void PlanManager::LoadRoomByRenderId(const std::string& renderId) { LoadByRenderId(PlanSaver(), renderId); }

void PlanManager::LoadRoomByPanoramaId(const std::string& panoramaId) { LoadByPanoramaId(PlanSaver(), panoramaId); }

std::string PlanManager::GetCurrentProjectName() const {
  IPlanViewHost* host = Host();
  return host ? host->CurrentProjectName() : std::string();
}

void PlanManager::LoadRoomIfNotLoaded(const std::string& roomName) {
  // Case is ignored, so "Kitchen" matches "kitchen". A name other than the current project's loads
  // nothing.
  if (detail::ToLowerText(GetCurrentProjectName()) != detail::ToLowerText(roomName))
    return;
  const PlanArea* area = planArea.Get();
  // An area whose Deserialized flag is set counts as loaded and is left alone.
  if (!area || !area->Deserialized) LoadRoomFromPlayersPrefs(roomName);
}

}  // namespace DuduverudIzeriv
