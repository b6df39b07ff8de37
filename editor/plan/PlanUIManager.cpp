/*
 * Keeps the on-canvas handles of the 2D plan in step with the selected floor and passes each
 * update and draw to the current edit mode. Plan events lead to SetupUIforFloor, which drops the
 * old handles, builds new ones from the floor's contents and then follows its add and remove
 * events. Walls are laid out through a queue that is emptied during updates, mode switches and
 * canvas moves. The current mode sits in a slot shared by all managers, so the per-frame hooks
 * first check that the mode belongs to this one. Layers must exist before widgets, and modes
 * before the first switch.
 */
#include "editor/plan/PlanUIManager.h"

#include "core/base/Provider.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "editor/RoomTestGUI.h"
#include "editor/plan/CreateWallsMode.h"
#include "editor/plan/EditNodesMode.h"
#include "editor/plan/EditSubstarteMode.h"
#include "editor/plan/ModesButtons.h"
#include "editor/plan/NodeUI.h"
#include "editor/plan/PlanWidgets.h"
#include "editor/plan/RoomUI.h"
#include "editor/plan/SubstrateSegmentUI.h"
#include "editor/plan/WallUI.h"
#include "editor/plan/WindowUI.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "furniture/FurnitureController.h"
#include "scene/room/WindowObject.h"

namespace DuduverudIzeriv {

using engine::SceneObject;
using engine::Vector2;

namespace {

// Set on node and wall handles only; room and window handles are created without it.
constexpr const char* kPlanUITag = "PlanUI";

// Works for all four handle maps because each value is a Handle to a component. An entry whose
// component is already gone yields null and is skipped, and the map is emptied only once the loop
// over it has ended.
template <class Map>
void DestroyHandles(Map& map) {
  for (auto& [key, handle] : map)
    if (auto* ui = handle.Get()) engine::Object::DestroyImmediate(&ui->GetSceneObject());
  map.clear();
}

}  // namespace

/* CREATION AND LIFECYCLE */

void PlanUIManager::OnCreate() {
  const engine::Handle<PlanUIManager> self(this);
  // The getter captures a Handle rather than the raw pointer, so a call after this manager is gone
  // yields null instead of a dangling address.
  Provider<IWallHatching>::Set([self]() -> IWallHatching* { return self.Get(); });
  if (!canvas.Exists()) canvas = GetComponentInParent<engine::ui::Canvas>(true);
  if (!manager.Exists())
    if (engine::World* world = engine::World::CurrentOrNull()) manager = world->FindObjectOfType<PlanManager>(true);

  // The layers come first because CopyTemplate returns null without a parent, and the widgets
  // below would then not be made.
  wallsParent_ = CreateLayer("Walls UI Parent");
  roomsParent_ = CreateLayer("Rooms UI Parent");
  nodesParent_ = CreateLayer("Nodes UI Parent");
  substrateParent_ = CreateLayer("Substrate UI Parent");

  // Each shared widget is optional: without its prefab or the expected component the Handle stays
  // empty and the accessor returns null, so users of SizeUI() and its siblings must check. Widgets
  // start hidden.
  if (SceneObject* go = CopyTemplate(wallSizePrefab, wallsParent_.Get()))
    if ((sizeUI_ = go->GetComponent<WallSizeUI>()).Exists()) {
      sizeUI_->Initialize(canvas.Get(), this);
      sizeUI_->Hide();
    }
  if (SceneObject* go = CopyTemplate(substratePrefab, substrateParent_.Get()))
    if ((substrateUI_ = go->GetComponent<SubstrateSegmentUI>()).Exists()) {
      go->GetTransform().SetLocalPosition({});
      go->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
      go->GetTransform().SetLocalScale({1, 1, 1});
      substrateUI_->Initialize(canvas.Get(), this);
      substrateUI_->Hide();
    }
  if (SceneObject* go = CopyTemplate(wallBezierControlPrefab, wallsParent_.Get()))
    if ((bezierControl_ = go->GetComponent<WallBezierControlUI>()).Exists()) {
      bezierControl_->Initialize(canvas.Get(), this);
      bezierControl_->Hide();
    }

  // The order of these three must match kEditNodesMode, kCreateWallsMode and kSubstrateMode, since
  // ModeAt uses those constants as indexes into the list.
  modesList_.push_back(std::make_unique<EditNodesMode>(*this));
  modesList_.push_back(std::make_unique<CreateWallsMode>(*this));
  modesList_.push_back(std::make_unique<EditSubstarteMode>(*this));
  // Runs before any floor is bound, so the first OnEnterMode must cope with CurrentFloor() being
  // null.
  SwitchMode(kEditNodesMode);

  if (PlanManager* plan = manager.Get()) {
    // These callbacks hold a raw this, which is why OnDestroy resets all three subscriptions.
    floorSelected_ = plan->onFloorSelected.Subscribe([this](PlanArea::PlanFloor* floor) { SetupUIforFloor(floor); });
    // The event carries the base area type. An area that is not a PlanArea casts to null, which
    // unbinds the current floor.
    deserializeEnd_ = plan->onDeserializeEnd.Subscribe([this](RoomArea* area, Serialization::RoomAreaData*) {
      OnAreaChanged(dynamic_cast<PlanArea*>(area));
    });
    areaChanged_ = plan->onAreaChanged.Subscribe([this](PlanArea* area) { OnAreaChanged(area); });
    // Made after the plan: bind its floor at once.
    if (PlanArea* area = plan->Area()) OnAreaChanged(area);
  }
}

void PlanUIManager::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  const engine::Handle<PlanUIManager> self(this);
  // The hook fires per camera, so all but the main one are ignored; otherwise the mode would draw
  // once for every camera. Exceptions are logged here so that they do not unwind into the render
  // system.
  render_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
    if (!self.Exists() || !camera || camera != engine::Camera::GetMain()) return;
    Mode* mode = s_currentMode;
    if (!mode || mode->uiManager != self.Get()) return;
    try {
      mode->OnModeDraw();
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "PlanUIManager draw");
    }
  });
}

void PlanUIManager::OnDisable() {
  render_.Reset();
  // Raycasts are switched back on in case a mode had blocked them when the manager was disabled.
  EnableInteraction(true);
  Mode* mode = s_currentMode;
  if (mode && mode->uiManager == this) {
    try {
      mode->OnExitMode();
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "PlanUIManager");
    }
  }
}

// Returns false when the wall has no handle, for instance because it lies on a floor that is not
// selected.
bool PlanUIManager::SelectHatching(const PlanArea::Wall& wall, int index) {
  WallUI* ui = GetWallUI(&wall);
  return ui && ui->SelectHatching(index);
}

void PlanUIManager::OnDestroy() {
  // Cleared only while this manager is still the registered one, so that a manager that registered
  // later keeps its place.
  if (Provider<IWallHatching>::Get() == this) Provider<IWallHatching>::Set({});
  DisposeFloorEvents();
  floorSelected_.Reset();
  deserializeEnd_.Reset();
  areaChanged_.Reset();
  // The modes go with the manager: the class-wide slot must not keep one of them.
  for (const auto& mode : modesList_)
    if (s_currentMode == mode.get()) s_currentMode = nullptr;
}

// The mode runs first, so walls it queues during its step are laid out in the same frame.
void PlanUIManager::OnUpdate() {
  UpdateCurrentMode();
  if (updateWallsUI_ || !wallsToUpdate_.empty()) WallsUpdate();
  CanvasUpdate();
}

void PlanUIManager::UpdateCurrentMode() {
  Mode* mode = s_currentMode;
  if (!mode || mode->uiManager != this) return;
  try {
    // Wall drawing cannot go on without an event system, so the editor falls back to node editing.
    // The slot is read again on the next line because this switch replaces the mode held in the
    // local variable.
    if (!engine::ui::EventSystem::Current() && IsCurrentModeWallCreating()) SwitchMode(kEditNodesMode);
    if (Mode* current = s_currentMode) current->OnModeUpdate();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("PlanUIManager (") + GetSceneObject().GetName() + "): " + e.what());
  }
}

// Does nothing until SetupUIforFloor has bound a floor and set canvasTrs_. The limit is a squared
// distance: 1e-10 means moves shorter than 0.00001 units are ignored. The stored position changes
// only when the limit is reached, so a slow drift adds up and is still noticed.
void PlanUIManager::CanvasUpdate() {
  engine::ui::RectTransform* rect = canvasTrs_.Get();
  if (!rect) return;
  const Vector2 pos = rect->GetAnchoredPosition();
  if ((pos - canvasPos_).SqrMagnitude() < 1e-10f) return;
  canvasPos_ = pos;
  WallsUpdate();
  LayOutNodesWindowsRooms();
}

// Anchors at opposite corners with a zero size delta stretch the layer over the manager's whole
// rectangle, so it follows any resize.
engine::SceneObject* PlanUIManager::CreateLayer(const char* name) {
  SceneObject& layer = engine::ui::CreateUIObject(name, &GetTransform());
  auto* rect = engine::ui::RectTransform::Of(layer);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  layer.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  layer.GetTransform().SetLocalScale({1, 1, 1});
  return &layer;
}

// The copy is activated explicitly because the template itself may be kept inactive. Returns null
// when the prefab or the parent is missing, and callers treat that as "no handle".
engine::SceneObject* PlanUIManager::CopyTemplate(const engine::Handle<SceneObject>& prefab, SceneObject* parent) {
  const SceneObject* original = prefab.Get();
  if (!original || !parent) return nullptr;
  SceneObject* copy = SceneObject::Instantiate(*original, &parent->GetTransform());
  copy->SetActive(true);
  return copy;
}

/* STATE */

PlanArea* PlanUIManager::Area() const {
  const PlanManager* plan = manager.Get();
  return plan ? plan->Area() : nullptr;
}

Mode* PlanUIManager::ModeAt(int index) const {
  return index >= 0 && index < static_cast<int>(modesList_.size()) ? modesList_[static_cast<std::size_t>(index)].get()
                                                                   : nullptr;
}

// Gives -1 when no mode is set or when the shared slot holds a mode of another manager.
int PlanUIManager::CurrentModeIndex() const {
  for (std::size_t i = 0; i < modesList_.size(); ++i)
    if (modesList_[i].get() == s_currentMode) return static_cast<int>(i);
  return -1;
}

/* MODES */

void PlanUIManager::SwitchMode(int id) {
  // With three modes, 7 becomes 2 and -1 becomes 0. The list must not be empty, because std::clamp
  // requires the upper bound to be no less than the lower one.
  id = std::clamp(id, 0, static_cast<int>(modesList_.size()) - 1);
  if (!SwitchMode(ModeAt(id))) return;
  // Listeners run before OnSwitchMode, so they still see the previous visibility of the layers.
  switchModeEvent.Invoke(id);
  OnSwitchMode(id);
}

// Leaves the old mode, enters the new one and only then stores it, so CurrentMode() still returns
// the old mode inside both hooks. A hook that throws does not stop the switch. Calling this
// overload directly neither raises switchModeEvent nor changes the layers; null leaves the program
// without a mode.
bool PlanUIManager::SwitchMode(Mode* mode) {
  if (mode == s_currentMode) return false;
  if (Mode* old = s_currentMode) {
    try {
      old->OnExitMode();
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "PlanUIManager.SwitchMode");
    }
  }
  if (mode) {
    try {
      mode->OnEnterMode();
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "PlanUIManager.SwitchMode");
    }
  }
  UpdateUIPosition();
  s_currentMode = mode;
  return true;
}

// The room layer is left as it was. Positions are laid out again because the pass inside
// SwitchMode ran before the slot and the layers had changed.
void PlanUIManager::OnSwitchMode(int id) {
  SetActiveWallsUI(id != kSubstrateMode);
  SetActiveNodesUI(id != kSubstrateMode);
  UpdateUIPosition();
}

// The null check matters: ModeAt may also return null, and two nulls would otherwise compare as
// equal.
bool PlanUIManager::IsCurrentModeWallCreating() const {
  return s_currentMode && s_currentMode == ModeAt(kCreateWallsMode);
}

bool PlanUIManager::IsCurrentModeSubstrate() const { return s_currentMode && s_currentMode == ModeAt(kSubstrateMode); }

void PlanUIManager::SetActiveModesButtons(bool active) {
  if (ModesButtons* buttons = modesButtons.Get()) buttons->SetActiveButtons(active);
}

/* FLOOR BINDING */

void PlanUIManager::OnAreaChanged(PlanArea* area) { SetupUIforFloor(area ? area->SelectedFloor() : nullptr); }

// A repeated notice for the bound floor returns at once, so several plan events about one floor
// build its handles only once. Old subscriptions go before the old handles, and existing objects
// are created before the new subscriptions are made.
void PlanUIManager::SetupUIforFloor(PlanArea::PlanFloor* floor) {
  if (floor == CurrentFloor()) return;
  DisposeFloorEvents();
  Clear();
  // The manager does not keep the floor alive; CurrentFloor() turns null once the plan lets go of
  // it.
  currentFloor_ = floor ? floor->weak_from_this() : std::weak_ptr<PlanArea::PlanFloor>();
  if (!floor) return;
  CreateExistedObjects(*floor);
  floorEvents_.push_back(floor->nodeAddEvent.Subscribe([this](PlanArea::Node* n) { OnNodeCreate(n); }));
  floorEvents_.push_back(floor->nodeRemoveEvent.Subscribe([this](PlanArea::Node* n) { OnNodeRemove(n); }));
  floorEvents_.push_back(floor->wallAddEvent.Subscribe([this](PlanArea::Wall* w) { OnWallCreate(w); }));
  floorEvents_.push_back(floor->wallRemoveEvent.Subscribe([this](PlanArea::Wall* w) { OnWallRemove(w); }));
  floorEvents_.push_back(floor->roomAddEvent.Subscribe([this](PlanRoom* r) { OnRoomCreate(r); }));
  floorEvents_.push_back(floor->roomRemoveEvent.Subscribe([this](PlanRoom* r) { OnRoomRemove(r); }));
  // Windows are announced by the area rather than by the floor, hence the separate subscriptions.
  if (PlanArea* area = floor->parentArea.Get()) {
    boundArea_ = area;
    floorEvents_.push_back(area->windowAddEvent.Subscribe([this](WindowObject* w) { OnWindowCreate(w); }));
    floorEvents_.push_back(area->windowRemoveEvent.Subscribe([this](WindowObject* w) { OnWindowRemove(w); }));
  }
  if (engine::ui::Canvas* c = canvas.Get()) canvasTrs_ = &c->GetRectTransform();
}

void PlanUIManager::DisposeFloorEvents() {
  floorEvents_.clear();
  boundArea_.Reset();
}

// Selected walls are deselected while their handles still exist, since OnDeselect cannot run on a
// destroyed one. The queue is dropped too, as it refers to walls of the floor being left.
void PlanUIManager::Clear() {
  for (auto& [wall, handle] : wallsUiMap_)
    if (WallUI* ui = handle.Get(); ui && ui->Selected()) ui->OnDeselect();
  DestroyHandles(nodesUiMap_);
  DestroyHandles(wallsUiMap_);
  DestroyHandles(roomsUiMap_);
  DestroyHandles(windowsUiMap_);
  wallsToUpdate_.clear();
}

void PlanUIManager::CreateExistedObjects(PlanArea::PlanFloor& floor) {
  for (const auto& node : floor.Nodes()) OnNodeCreate(node.get());
  for (const auto& wall : floor.Walls()) OnWallCreate(wall.get());
  for (const auto& room : floor.Rooms()) OnRoomCreate(room.get());
  // The floor's object list mixes kinds, so windows are picked out by type.
  for (const auto& ro : floor.objectsInFloor.ToVector())
    if (auto* window = dynamic_cast<WindowObject*>(ro.Get())) OnWindowCreate(window);
}

/* HANDLES */

void PlanUIManager::OnNodeCreate(PlanArea::Node* node) {
  // Ignoring a known node makes the call repeatable, whether it comes from the initial pass or
  // from an event.
  if (!node || nodesUiMap_.count(node)) return;
  SceneObject* go = CopyTemplate(nodeUiPrefab, nodesParent_.Get());
  if (!go) return;
  auto* ui = go->GetComponent<NodeUI>();
  if (!ui) {
    engine::Object::DestroyImmediate(go);
    return;
  }
  go->SetTag(kPlanUITag);
  // Stored before Initialize, so GetNodeUI already finds the handle if it is asked for during
  // initialization.
  nodesUiMap_[node] = ui;
  ui->Initialize(canvas.Get(), this, node->shared_from_this());
}

void PlanUIManager::OnNodeRemove(PlanArea::Node* node) {
  const auto it = nodesUiMap_.find(node);
  if (it == nodesUiMap_.end()) return;
  // The Handle is copied because erasing the entry destroys the stored one. Erasing first also
  // means that a lookup made during the destruction no longer finds this node.
  const engine::Handle<NodeUI> handle = it->second;
  nodesUiMap_.erase(it);
  if (NodeUI* ui = handle.Get()) engine::Object::DestroyImmediate(&ui->GetSceneObject());
}

void PlanUIManager::OnWallCreate(PlanArea::Wall* wall) {
  if (!wall || wallsUiMap_.count(wall)) return;
  SceneObject* go = CopyTemplate(wallUiPrefab, wallsParent_.Get());
  if (!go) return;
  auto* ui = go->GetComponent<WallUI>();
  if (!ui) {
    engine::Object::DestroyImmediate(go);
    return;
  }
  go->SetTag(kPlanUITag);
  wallsUiMap_[wall] = ui;
  ui->Initialize(canvas.Get(), this, wall->shared_from_this());
  // Its nodes' handles may have been laid out before the wall joined them.
  ui->UpdatePosition();
}

void PlanUIManager::OnWallRemove(PlanArea::Wall* wall) {
  const auto it = wallsUiMap_.find(wall);
  if (it == wallsUiMap_.end()) return;
  const engine::Handle<WallUI> handle = it->second;
  wallsUiMap_.erase(it);
  if (WallUI* ui = handle.Get()) {
    // Same order as in Clear: deselect first, then destroy.
    if (ui->Selected()) ui->OnDeselect();
    engine::Object::DestroyImmediate(&ui->GetSceneObject());
  }
}

void PlanUIManager::OnRoomCreate(PlanRoom* room) {
  if (!room || roomsUiMap_.count(room)) return;
  SceneObject* go = CopyTemplate(roomsUiPrefab, roomsParent_.Get());
  if (!go) return;
  auto* ui = go->GetComponent<RoomUI>();
  if (!ui) {
    engine::Object::DestroyImmediate(go);
    return;
  }
  roomsUiMap_[room] = ui;
  ui->Initialize(canvas.Get(), this, room->shared_from_this());
  // Raised last, when the room's handle is in the map and initialized, so listeners can use it
  // straight away.
  onRoomUICreated.Invoke(room);
}

void PlanUIManager::OnRoomRemove(PlanRoom* room) {
  const auto it = roomsUiMap_.find(room);
  if (it == roomsUiMap_.end()) return;
  const engine::Handle<RoomUI> handle = it->second;
  roomsUiMap_.erase(it);
  if (RoomUI* ui = handle.Get()) engine::Object::DestroyImmediate(&ui->GetSceneObject());
}

void PlanUIManager::OnWindowCreate(WindowObject* window) {
  if (!window || windowsUiMap_.count(window)) return;
  // Window handles share the room layer, so SetActiveRoomsUI shows and hides them together with
  // the rooms.
  SceneObject* go = CopyTemplate(windowUiPrefab, roomsParent_.Get());
  if (!go) return;
  auto* ui = go->GetComponent<WindowUI>();
  if (!ui) {
    engine::Object::DestroyImmediate(go);
    return;
  }
  windowsUiMap_[window] = ui;
  ui->Initialize(canvas.Get(), this, window);
}

void PlanUIManager::OnWindowRemove(WindowObject* window) {
  const auto it = windowsUiMap_.find(window);
  if (it == windowsUiMap_.end()) return;
  const engine::Handle<WindowUI> handle = it->second;
  windowsUiMap_.erase(it);
  if (WindowUI* ui = handle.Get()) engine::Object::DestroyImmediate(&ui->GetSceneObject());
}

// Null means either that the wall has no entry or that its handle object is already gone.
WallUI* PlanUIManager::GetWallUI(const PlanArea::Wall* wall) const {
  const auto it = wallsUiMap_.find(wall);
  return it == wallsUiMap_.end() ? nullptr : it->second.Get();
}

NodeUI* PlanUIManager::GetNodeUI(const PlanArea::Node* node) const {
  const auto it = nodesUiMap_.find(node);
  return it == nodesUiMap_.end() ? nullptr : it->second.Get();
}

void PlanUIManager::LayOutNodesWindowsRooms() {
  for (auto& [node, handle] : nodesUiMap_)
    if (NodeUI* ui = handle.Get()) ui->UpdatePosition();
  for (auto& [window, handle] : windowsUiMap_)
    if (WindowUI* ui = handle.Get()) ui->UpdatePosition();
  for (auto& [room, handle] : roomsUiMap_)
    if (RoomUI* ui = handle.Get()) ui->UpdatePosition();
}

// Walls come last, so any that are queued while the other handles are being laid out are handled
// in the same call. Walls that are not queued keep their position.
void PlanUIManager::UpdateUIPosition() {
  LayOutNodesWindowsRooms();
  WallsUpdate();
}

// The queue holds weak references, so a wall removed before the next update is not kept alive.
// Duplicates are accepted here and filtered in WallsUpdate.
void PlanUIManager::AddWallsToUpdate(const std::vector<std::shared_ptr<PlanArea::Wall>>& walls) {
  for (const auto& wall : walls)
    if (wall) wallsToUpdate_.push_back(wall);
}

void PlanUIManager::WallsUpdate() {
  if (wallsToUpdate_.empty()) return;
  // The queue is moved out before the loop, so a wall queued by UpdatePosition goes into the
  // emptied member and waits for the next pass instead of disturbing the iteration.
  const auto queued = std::move(wallsToUpdate_);
  wallsToUpdate_.clear();
  std::unordered_set<const PlanArea::Wall*> done;
  for (const auto& weak : queued) {
    const auto wall = weak.lock();
    // Skips dead and repeated walls: for a queue of A, B, A where B has been destroyed, only A is
    // laid out, and once.
    if (!wall || !done.insert(wall.get()).second) continue;
    WallUI* ui = GetWallUI(wall.get());
    if (!ui) continue;
    // Caught per wall, so one failing handle does not keep the rest from being laid out.
    try {
      ui->UpdatePosition();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("PlanUIManager: wall handle: ") + e.what());
    }
  }
}

/* SHOWING AND HIDING */

void PlanUIManager::ShowCreateNodePoint(bool show) {
  if (SceneObject* marker = createNodePoint.Get()) marker->SetActive(show);
  engine::Cursor::SetVisible(!show);
}

// Works through a CanvasGroup on the manager's own object; without one the call has no effect.
void PlanUIManager::EnableInteraction(bool enable) {
  if (auto* group = GetComponent<engine::ui::CanvasGroup>()) group->blocksRaycasts = enable;
}

// The substrate layer is not touched, so its widget keeps its own visibility.
void PlanUIManager::SetActiveUI(bool active) {
  SetActiveWallsUI(active);
  SetActiveRoomsUI(active);
  SetActiveNodesUI(active);
}

void PlanUIManager::SetActiveWallsUI(bool active) {
  if (SceneObject* layer = wallsParent_.Get()) layer->SetActive(active);
}

void PlanUIManager::SetActiveRoomsUI(bool active) {
  if (SceneObject* layer = roomsParent_.Get()) layer->SetActive(active);
}

void PlanUIManager::SetActiveNodesUI(bool active) {
  if (SceneObject* layer = nodesParent_.Get()) layer->SetActive(active);
}

void PlanUIManager::OnClearSubstrate() {
  // The substrate mode is fetched by index, so the texture can be deleted whichever mode is
  // current.
  if (auto* mode = dynamic_cast<EditSubstarteMode*>(ModeAt(kSubstrateMode))) mode->DeleteSubstrateTexture();
}

void PlanUIManager::OnShowWallSettings(PlanWallMono* wall) {
  if (!wall) return;
  // Needs both a room editor instance and a FurnitureController under the wall; if either is
  // missing, nothing opens.
  if (RoomTestGUI* editor = RoomTestGUI::Instance())
    if (auto* surface = wall->GetComponentInChildren<FurnitureController>(true)) editor->ShowSettings(surface);
}

std::vector<std::string> PlanUIManager::DebugLines() const {
  const PlanArea::PlanFloor* floor = CurrentFloor();
  if (!drawGUI || !floor) return {};
  // A floor with four walls and five nodes gives "Walls Count = 4" and "Nodes Count = 5".
  return {"Walls Count = " + std::to_string(floor->WallsCount()), "Nodes Count = " + std::to_string(floor->NodesCount())};
}

}  // namespace DuduverudIzeriv
