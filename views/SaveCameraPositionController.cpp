/*
 * Keeps camera poses in a map by id and passes them between the camera rig, the list panel and the
 * project record. The panel's callbacks arrive with an entry, which is reduced to its id, and the
 * id overloads do the work on the map. Pictures live in the screenshot manager under the same ids,
 * so deleting or clearing views has to drop them there too. A restore first empties the map
 * through an event and then adds the views of the record. Callbacks given to other objects hold a
 * handle, because those objects may outlive the controller.
 */
#include "views/SaveCameraPositionController.h"

#include <charconv>
#include <vector>

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "scene/RoomManager.h"
#include "views/ScreenshotManager.h"

namespace DuduverudIzeriv {

namespace {

// Mirror of ToRecord. A field added to CameraPosition has to be copied in both functions, or it is
// lost when a project is saved and opened again.
CameraPosition FromRecord(const Serialization::CameraPositionData& d) {
  CameraPosition p;
  p.name = d.name;
  p.id = d.id;
  p.cameraPosition = d.cameraPosition;
  p.cameraRotation = d.cameraRotation;
  p.targetPosition = d.targetPosition;
  p.mouseRotation = d.mouseRotation;
  p.orthoSize = d.orthoSize;
  p.desiredDistance = d.desiredDistance;
  p.showInEstimate = d.showInEstimate;
  return p;
}

Serialization::CameraPositionData ToRecord(const CameraPosition& p) {
  Serialization::CameraPositionData d;
  d.name = p.name;
  d.id = p.id;
  d.cameraPosition = p.cameraPosition;
  d.cameraRotation = p.cameraRotation;
  d.targetPosition = p.targetPosition;
  d.mouseRotation = p.mouseRotation;
  d.orthoSize = p.orthoSize;
  d.desiredDistance = p.desiredDistance;
  d.showInEstimate = p.showInEstimate;
  return d;
}

// A null entry gives 0, the same number OnAddCameraPosition returns when it adds nothing.
int EntryId(const CameraPositionItemView* entry) { return entry ? entry->GetCameraPosition().id : 0; }

}  // namespace

void SaveCameraPositionController::OnCreate() {
  Singleton::OnCreate();
  // The instance is looked up when the provider is asked, so no pointer to this object is stored.
  Provider<ISavedViewsRecord>::Set([]() -> ISavedViewsRecord* { return SaveCameraPositionController::inst(); });
}

void SaveCameraPositionController::OnStart() {
  if (!mainCamera.Exists()) mainCamera = engine::Camera::GetMain();
  InitView();
  // Captured in place of `this`: each callback checks the handle first and does nothing, or
  // answers 0, once the controller is gone.
  const engine::Handle<SaveCameraPositionController> self(this);
  if (ScreenshotManager* shots = ScreenshotManager::inst()) {
    picturesSub_ = shots->onUpdateScreenshots.Subscribe([self] {
      if (SaveCameraPositionController* c = self.Get()) c->UpdateAllCameraPositionsScreenshots();
    });
    // A plain assignment and not a subscription, so OnDestroy has nothing to reset for it; the
    // handle check covers the time after.
    shots->savedViewsInEstimate = [self] { return self.Exists() ? self->GetVisiblePositionsAmount() : 0; };
  }
  // Another project starts from its own views only; a cleared plan has none.
  engine::World* world = engine::World::CurrentOrNull();
  // The plan manager is preferred, and the scene is searched for a room manager when there is
  // none.
  RoomManager* rooms = PlanManager::Inst.Get();
  if (!rooms && world) rooms = world->FindObjectOfType<RoomManager>(true);
  // DeserializeViews only adds to the map, so the old views have to go when the restore starts,
  // before the new ones are read.
  if (rooms)
    restoreSub_ = rooms->onDeserializeStart.Subscribe([self](RoomArea*, Serialization::RoomAreaData*) {
      if (SaveCameraPositionController* c = self.Get()) c->ClearViews();
    });
  // The cast gives null for a null `rooms` as well as for a room manager that is not a plan
  // manager; in both cases there is no plan to follow.
  if (auto* plan = dynamic_cast<PlanManager*>(rooms))
    clearSub_ = plan->onAreaChanged.Subscribe([self](PlanArea* area) {
      // A null area is the sign that the plan was cleared; a change to another area keeps the
      // views.
      if (SaveCameraPositionController* c = self.Get(); c && !area) c->ClearViews();
    });
}

void SaveCameraPositionController::OnDestroy() {
  picturesSub_.Reset();
  restoreSub_.Reset();
  clearSub_.Reset();
}

RoomCamera* SaveCameraPositionController::Rig() const {
  return roomCamera.Exists() ? roomCamera.Get() : RoomCamera::inst();
}

void SaveCameraPositionController::InitView() {
  CameraPositionView* list = view.Get();
  if (!list) return;
  RefillView();
  const engine::Handle<SaveCameraPositionController> self(this);
  list->InitCallbacks(
      [self](CameraPositionItemView* e) {
        if (SaveCameraPositionController* c = self.Get()) c->OnSelectCameraPosition(e);
      },
      [self](CameraPositionItemView* e) {
        if (SaveCameraPositionController* c = self.Get()) c->OnClickDeleteButton(e);
      },
      [self](CameraPositionItemView* e, bool on) {
        if (SaveCameraPositionController* c = self.Get()) c->OnSetActiveCameraPosition(e, on);
      },
      [self](CameraPositionItemView* e) {
        if (SaveCameraPositionController* c = self.Get()) c->OnUpdateCameraPosition(e);
      });
}

void SaveCameraPositionController::RefillView() {
  CameraPositionView* list = view.Get();
  if (!list) return;
  list->Clear();
  if (cameraPositionDictionary.empty()) return;
  // The map iterates by ascending key, so the panel lists the views in id order.
  std::vector<CameraPosition> items;
  for (const auto& [id, position] : cameraPositionDictionary) items.push_back(position);
  list->FillItems(items);
}

int SaveCameraPositionController::OnAddCameraPosition() {
  RoomCamera* rig = Rig();
  if (!rig) return 0;
  // The largest id + 1: after a delete the count + 1 may still be in use.
  const int id = cameraPositionDictionary.empty() ? 1 : cameraPositionDictionary.rbegin()->first + 1;
  // With views 1, 2 and 5 stored, the new id is 6. The pose must carry it too, since the panel's
  // entries lead back to the map through the id inside their pose.
  CameraPosition pose = rig->GetCachedCameraPosition();
  pose.id = id;
  cameraPositionDictionary[id] = pose;
  if (CameraPositionView* list = view.Get()) list->CreateItem(pose, true);
  return id;
}

bool SaveCameraPositionController::OnSelectCameraPosition(int id) {
  RoomCamera* rig = Rig();
  const auto it = cameraPositionDictionary.find(id);
  if (!rig || it == cameraPositionDictionary.end()) return false;
  rig->SetCameraPositionFromCachedPosition(it->second);
  return true;
}

bool SaveCameraPositionController::OnSelectCameraPosition(CameraPositionItemView* entry) {
  // A null entry is turned away here, so its id of 0 is never looked up.
  return entry && OnSelectCameraPosition(EntryId(entry));
}

bool SaveCameraPositionController::OnUpdateCameraPosition(int id) {
  RoomCamera* rig = Rig();
  const auto it = cameraPositionDictionary.find(id);
  if (!rig || it == cameraPositionDictionary.end()) return false;
  it->second.UpdateCameraPosition(rig->GetCachedCameraPosition());
  // The entry holds a pose of its own, which has to be set again after the map's view has changed.
  if (CameraPositionView* list = view.Get())
    if (CameraPositionItemView* entry = list->FindItem(id)) entry->SetCameraPosition(it->second);
  return true;
}

bool SaveCameraPositionController::OnUpdateCameraPosition(CameraPositionItemView* entry) {
  return entry && OnUpdateCameraPosition(EntryId(entry));
}

void SaveCameraPositionController::OnClickDeleteButton(CameraPositionItemView* entry) {
  if (!entry) return;
  // The id is read while the entry still exists; the entry itself is removed last.
  OnDeleteCameraPosition(EntryId(entry));
  if (CameraPositionView* list = view.Get()) list->RemoveItem(entry);
}

void SaveCameraPositionController::OnDeleteCameraPosition(int id) {
  if (ScreenshotManager* shots = ScreenshotManager::inst()) shots->DeleteTexture(id);
  cameraPositionDictionary.erase(id);
}

// Changes the mark alone: no picture is taken or dropped here. UpdateAllCameraPositionsScreenshots
// and GetVisiblePositionsAmount read it later. An unknown id is ignored.
void SaveCameraPositionController::OnSetActiveCameraPosition(int id, bool active) {
  if (const auto it = cameraPositionDictionary.find(id); it != cameraPositionDictionary.end())
    it->second.showInEstimate = active;
}

void SaveCameraPositionController::OnSetActiveCameraPosition(CameraPositionItemView* entry, bool active) {
  if (entry) OnSetActiveCameraPosition(EntryId(entry), active);
}

// With views 1 and 3 marked and 2 not, pictures are saved under 1 and 3, and the camera is moved
// and put back twice.
void SaveCameraPositionController::UpdateAllCameraPositionsScreenshots() {
  RoomCamera* rig = Rig();
  ScreenshotManager* shots = ScreenshotManager::inst();
  engine::Camera* cam = mainCamera.Exists() ? mainCamera.Get() : engine::Camera::GetMain();
  if (!rig || !shots || !cam) return;
  for (const auto& [id, position] : cameraPositionDictionary) {
    if (!position.showInEstimate) continue;
    // Taken and restored around each picture, so the camera is back in its own pose after every
    // pass and needs no restoring after the loop.
    const CameraPosition before = rig->GetCachedCameraPosition();
    rig->SetCameraPositionFromCachedPosition(position);
    shots->SaveViewTexture(*cam, id);
    rig->SetCameraPositionFromCachedPosition(before);
  }
}

int SaveCameraPositionController::GetVisiblePositionsAmount() const {
  int n = 0;
  for (const auto& [id, position] : cameraPositionDictionary) n += position.showInEstimate ? 1 : 0;
  return n;
}

void SaveCameraPositionController::OnClickSaveButton() {
  RoomCamera* rig = Rig();
  if (!rig) return;
  CameraPosition pose = rig->GetCachedCameraPosition();
  // The slot is the view's id, so slot views read back under their own keys.
  pose.id = index_;
  // Replaces the whole view of the slot, its name and estimate mark included, unlike
  // OnUpdateCameraPosition, which goes through the stored view's own update.
  cameraPositionDictionary[index_] = pose;
  engine::Camera* cam = mainCamera.Exists() ? mainCamera.Get() : engine::Camera::GetMain();
  if (ScreenshotManager* shots = ScreenshotManager::inst(); shots && cam) shots->SaveViewTexture(*cam, index_);
}

void SaveCameraPositionController::OnClickLookButton() { OnSelectCameraPosition(index_); }

std::optional<Serialization::CameraPositionsData> SaveCameraPositionController::SerializeViews() {
  Serialization::CameraPositionsData data;
  for (const auto& [id, position] : cameraPositionDictionary) data.positions.push_back(ToRecord(position));
  return data;
}

// When two records share an id, the later one wins. The panel is refilled once, after all records
// are in.
void SaveCameraPositionController::DeserializeViews(const Serialization::CameraPositionsData& data) {
  for (const Serialization::CameraPositionData& record : data.positions)
    cameraPositionDictionary[record.id] = FromRecord(record);
  RefillView();
}

void SaveCameraPositionController::ClearViews() {
  // The pictures are dropped first, because their ids come from the map that is cleared next.
  if (ScreenshotManager* shots = ScreenshotManager::inst())
    for (const auto& [id, position] : cameraPositionDictionary) shots->DeleteTexture(id);
  cameraPositionDictionary.clear();
  if (CameraPositionView* list = view.Get()) list->Clear();
}

// Only selects the slot; OnClickSaveButton and OnClickLookButton then act on it.
void SaveCameraPositionButton::OnClickCameraPosition() {
  const auto* text = GetComponent<engine::ui::Text>();
  const std::string written = text ? text->GetText() : std::string();
  int slot = 0;
  const char* end = written.data() + written.size();
  const auto [at, error] = std::from_chars(written.data(), end, slot);
  // The parse has to succeed and use up the whole text: "12" gives slot 12, while "12a" stops at
  // the letter and is refused. from_chars skips no blanks and takes no plus sign, so " 3" and "+3"
  // are refused too, as is a number too large for int.
  if (written.empty() || error != std::errc() || at != end) {
    engine::Log::Warning("SaveCameraPositionButton: not a slot number: " + written);
    return;
  }
  if (SaveCameraPositionController* controller = SaveCameraPositionController::inst()) controller->SaveButtonIndex(slot);
}

}  // namespace DuduverudIzeriv
