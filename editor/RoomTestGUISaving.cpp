// Saving single objects of the room (kits and kitchens with their icon), the hand-over of the
// selection to the constructors and views (wardrobes, furniture modules, kitchens and the
// single-furniture view, and the wardrobe that comes back from its constructor) and the sensors
// of the smart-home planner made from the catalog.

#include <memory>
#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "core/undo/IObjectCommands.h"
#include "editor/IRoomEditorHost.h"
#include "editor/ReplaceKitCommand.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "editor/RoomObjectKinds.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "scene/handles/HandlesManager.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/records/BoxObjectData.h"
#include "scene/records/ConstructorRecords.h"
#include "scene/room/FacialDirection.h"
#include "scene/room/RoomArea.h"
#include "scene/store/PlanObjectsSaver.h"

namespace DuduverudIzeriv {

namespace {

IRoomEditorHost* Host() { return Provider<IRoomEditorHost>::Get(); }

constexpr int kIconSize = 256;
const engine::Vector3 kWardrobeFacing(0, 180, 0);

std::vector<std::uint8_t> IconOfMainCamera() {
  engine::Camera* main = engine::Camera::GetMain();
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!main || !render) return {};
  // The piece as the view shows it, without the interface over it.
  return render->Screenshot(*main, kIconSize, kIconSize, false);
}

}  // namespace

/* SAVING SINGLE OBJECTS */

PlanObjectsPlayerPrefsSaver& RoomTestGUI::ObjectsSaver() {
  static PlanObjectsPlayerPrefsSaver saver;  // made on first use
  return saver;
}

bool RoomTestGUI::SaveCurrentObject(std::string name, SavedObjectCategory category) {
  RoomObject* ro = CurrentRoomObject.Get();
  const FurnitureController* fc = currentFurnitureController.Get();
  if (!ro) return false;
  if (name.empty() && fc && fc->furnitureModel) name = fc->furnitureModel->name;
  if (name.empty()) return false;
  ObjectsSaver().SaveObject(name, category, ro, IconOfMainCamera());
  return ObjectsSaver().ContainsName(name);
}

bool RoomTestGUI::SaveComplexObject(const std::string& name) {
  return SaveCurrentObject(name, SavedObjectCategory::ComplexObject);
}

bool RoomTestGUI::SaveKitchen() { return SaveCurrentObject("", SavedObjectCategory::Kitchen); }

/* SWITCHING THE ROOM EDITING */

void RoomTestGUI::SetActiveRoomManager(bool active) {
  IRoomEditorHost* host = Host();
  if (host) host->SetActiveRoomCamera(active);
  SetEnabled(active);
  if (RoomObjectsPositioningController* input = roomObjectsPositioningController.Get()) input->SetEnabled(active);
  if (!active) {
    SetActiveAlignmentPanel(false);
    if (host) host->HideTransformPanel();
  }
}

/* HAND-OVER */

void RoomTestGUI::EditCurrentFurniture() {
  HideContextManu(false);
  SetActiveRoomManager(false);
  const engine::Camera* camera = cam.Exists() ? cam.Get() : engine::Camera::GetMain();
  if (camera && camera->GetOrthographic())
    if (PlanManager* plan = roomManager.Get()) plan->Set3dMode();
  FurnitureController* fc = currentFurnitureController.Get();
  const Furniture* item = fc ? fc->furnitureModel : nullptr;
  IRoomEditorHost* host = Host();
  if (!item || !host) {
    SetActiveRoomManager(true);
    return;
  }
  switch (item->type) {
    case FurnitureType::CustomCupboard: {
      auto* constructor = dynamic_cast<ConstructorRoomObject*>(CurrentRoomObject.Get());
      if (!constructor) {
        SetActiveRoomManager(true);
        return;
      }
      host->ShowInPlanModuleFurniture(item, constructor, fc);
      if (engine::BoxCollider* box = constructor->GetBoxCollider()) box->SetEnabled(false);
      OnChangeCurrentSelection(nullptr, false);
      return;
    }
    case FurnitureType::ModularKitchen:
      kitchenInEdit_ = CurrentRoomObject.Get();
      // The set leaves the room's selection with its menus and drawn bounds: the kitchen mode
      // has a selection and menus of its own, and they would stand over them.
      HideContextMenuOnly();
      OnChangeCurrentSelection(nullptr, false);
      if (RoomObject* set = kitchenInEdit_.Get()) set->GetSceneObject().SetActive(false);
      // The set's side panel goes with the set: it would stand in the kitchen panel's place and
      // edit a set the kitchen mode now holds.
      host->HideDescriptionMenu();
      host->ShowKitchenManager(item);
      RemoveFromRoomObjects(fc);
      return;
    case FurnitureType::ModularCupboard: {
      RoomObject* ro = CurrentRoomObject.Get();
      engine::Vector3 corner = fc->GetTransform().GetPosition();
      if (ro) corner = ro->WorldBoundsMin();
      // The wardrobe as it stands, for the undo of the edit once kept.
      editedCupboardBefore_ = ro && ro->parentArea.Exists() ? ro->Serialize() : nullptr;
      editedCupboardArea_ = ro && ro->parentArea.Exists() ? ro->parentArea.Get() : nullptr;
      host->ShowInPlanCupboard(item, &fc->GetSceneObject(), corner, roomManager.Get());
      RemoveFromRoomObjects(fc);
      return;
    }
    default:
      SetActiveRoomManager(true);
  }
}

void RoomTestGUI::TakeBackKitchenInEdit() {
  RoomObject* set = kitchenInEdit_.Get();
  kitchenInEdit_.Reset();
  if (!set) return;
  set->GetSceneObject().SetActive(true);
  if (FurnitureController* fc = set->furnitureController.Get()) AddToRoomObjects(fc);
}

void RoomTestGUI::ViewCurrentFurniture() {
  HideContextManu(false);
  RoomObject* ro = CurrentRoomObject.Get();
  FurnitureController* fc = currentFurnitureController.Get();
  if (ro) ro->OnSelectionChange(false);
  if (IRoomEditorHost* host = Host(); host && ro)
    host->ShowFurniture(&ro->GetSceneObject(), fc ? fc->furnitureModel : nullptr);
}

void RoomTestGUI::ShowARMode() {
  if (IRoomEditorHost* host = Host()) host->ShowArMode();
}

/* WARDROBES */

void RoomTestGUI::CreateCupboard(const Furniture* furniture) {
  if (!furniture) return;
  if (!furniture->loadFromJson) {
    CreateEmptyCupboard(furniture);
    return;
  }
  // A stored wardrobe (made in the wardrobe mode, or a card of one) comes into the room as any new
  // piece does: under the pointer when dragged in, else where the camera looks. Its record holds
  // where it stood in the wardrobe mode's own room, which is not this one.
  if (CreateSavedCupboard(furniture)) PlaceCreatedObject(moveCreatedObjectToMousePosition);
}

bool RoomTestGUI::CreateSavedCupboard(const Furniture* fur) {
  if (!fur) return false;
  const std::string name = fur->SavedName().empty() ? fur->name : fur->SavedName();
  IRoomEditorHost* host = Host();
  const std::string record = host ? host->CupboardRecord(name) : std::string();
  PlanManager* manager = roomManager.Get();
  auto* room = dynamic_cast<RoomArea*>(CurrentArea());
  if (record.empty() || !manager || !room) {
    engine::Log::Warning("No saved wardrobe record " + name);
    return false;
  }
  if (!RoomObjectKinds::CupboardRecordReads(name, record)) return false;
  engine::SceneObject& managerObject = manager->GetSceneObject();
  const bool wasActive = managerObject.ActiveSelf();
  managerObject.SetActive(false);
  CupboardRoomObject* ro = room->CreateNewCupboardRoomObject(record, manager->ObjectsLayer(), RoomObject::ObjectPlacement::Floor);
  managerObject.SetActive(wasActive);
  FurnitureController* fc = ro->furnitureController.Get();
  if (!fc) fc = ro->GetSceneObject().AddComponent<FurnitureController>();
  currentFurnitureController = fc;
  fc->furnitureModel = const_cast<Furniture*>(fur);  // catalog items are owned by the registry
  fc->roomObject = ro;
  ro->furnitureController = fc;
  auto* facing = fc->GetSceneObject().AddComponent<FacialDirection>();
  facing->rotationOffset = kWardrobeFacing;
  ro->facialDir = facing;
  if (ro->builtInWalls) {
    ro->InitBooleanOperator();
    ro->normalOffset = -ro->LocalBounds().size().z;
  }
  OnChangeCurrentSelection(ro, false);
  SetContextMenu();
  AddToRoomObjects(fc);
  if (HandlesManager* handles = HandlesManager::inst()) handles->HideAllHandles();
  return true;
}

void RoomTestGUI::CreateEmptyCupboard(const Furniture* fur) {
  PlanManager* manager = roomManager.Get();
  BoxArea* room = CurrentArea();
  if (!fur || !manager || !room) return;
  engine::SceneObject* go = engine::SceneObject::Create("TempGO");
  go->GetTransform().SetParent(&manager->GetTransform(), false);
  auto* fc = go->AddComponent<FurnitureController>();
  fc->furnitureModel = const_cast<Furniture*>(fur);
  auto* ro = go->AddComponent<RoomObject>();
  CurrentRoomObject = ro;
  currentFurnitureController = fc;
  fc->roomObject = ro;
  ro->furnitureController = fc;
  ro->SetPlacement(RoomObject::ObjectPlacement::Floor);
  go->SetLayer(manager->ObjectsLayer());
  ro->SetScale(1.9f, 0.6f, 1.6f);
  ro->parentArea = room;
  auto* facing = go->AddComponent<FacialDirection>();
  facing->rotationOffset = kWardrobeFacing;
  ro->facialDir = facing;
  if (moveCreatedObjectToMousePosition) {
    MoveCurrentRoomObjectToMousePosition();
  } else if (engine::Camera* camera = cam.Exists() ? cam.Get() : engine::Camera::GetMain()) {
    // A card's click: the wardrobe is made on free floor of the room in view, where it then stands.
    PlaceCurrentRoomObject(camera->GetTransform().GetPosition());
    SetDownOnFreeFloor(*ro);
  }
  EditCurrentFurniture();
}

void RoomTestGUI::EndEditCupboard(bool save) {
  IRoomEditorHost* host = Host();
  const std::shared_ptr<Serialization::BoxObjectData> before = std::move(editedCupboardBefore_);
  const engine::Handle<BoxArea> beforeArea = editedCupboardArea_;
  editedCupboardBefore_ = nullptr;
  editedCupboardArea_ = nullptr;
  engine::Vector3 position;
  const Furniture* item = host ? host->HideCupboardInPlan(save, position) : nullptr;
  SetActiveRoomManager(true);
  if (!item) return;
  const Furniture* saved = item;
  FurnitureData* registry = FurnitureData::inst();
  if (!item->loadFromJson && registry && !item->SavedCatalogName().empty()) {
    // A wardrobe made from a catalog item keeps the item's identity (catalog, subcatalog, id), so
    // a project that stores it finds the item again when opened.
    saved = registry->CreateSavedCupboard(*item, item->SavedName().empty() ? item->name : item->SavedName());
  } else if (!item->loadFromJson) {
    // A copy through its JSON form, marked as a saved wardrobe.
    auto copy = std::make_shared<Furniture>(engine::JsonUtility::FromJson<Furniture>(engine::JsonUtility::ToJson(*item)));
    copy->loadFromJson = true;
    copy->type = FurnitureType::ModularCupboard;
    copy->SavedName(item->SavedName());
    copy->name = item->SavedName();
    returnedCupboards_.push_back(copy);
    saved = copy.get();
  }
  if (!CreateSavedCupboard(saved)) return;
  if (RoomObject* ro = CurrentRoomObject.Get()) {
    ro->SetWorldPosition(position + ro->WorldSize() * 0.5f);
    // Made with its side sections and socle, the wardrobe is larger than the place it was opened
    // at: it is set on free floor of the room from there, not through its walls.
    SetDownOnFreeFloor(*ro);
    // A placed wardrobe edited and kept: one undoable change from the wardrobe it was to this one.
    if (save && before && beforeArea.Exists())
      if (IObjectCommands* stack = Provider<IObjectCommands>::Get())
        if (const std::shared_ptr<Serialization::BoxObjectData> after = ro->Serialize())
          stack->AddCommand(std::make_shared<ReplaceKitCommand>(beforeArea.Get(), before, after, &ro->GetSceneObject()));
  }
}

void RoomTestGUI::EndEditFurnitureModule() { SetActiveRoomManager(true); }

/* SENSORS */

void RoomTestGUI::CreateSensor(const Furniture* furniture) {
  if (furniture) StartTask(CreateSensorCoroutine(furniture));
}

engine::Task RoomTestGUI::CreateSensorCoroutine(const Furniture* furniture) {
  if (!furniture) co_return;
  const engine::Handle<RoomTestGUI> self(this);
  const std::string name = furniture->name;
  FurnitureController* fc = nullptr;
  if (dynamic_cast<RoomArea*>(CurrentArea()) && roomManager.Exists()) {
    const engine::Handle<RoomObject> before = lastCreated_;
    const engine::TaskHandle creation = StartTask(CreateFurnitureCoroutine(furniture));
    const engine::Handle<RoomObject> created = lastCreated_;
    co_await creation;
    if (!self.Exists()) co_return;
    // Its own creation's furniture, never another object's that happens to be selected.
    if (created.Exists() && created != before && CurrentRoomObject == created) fc = currentFurnitureController.Get();
  }
  if (!fc) {
    engine::Log::Error("No sensor created " + name);
    co_return;
  }
  IRoomEditorHost* host = Host();
  if (!host) co_return;
  if (fc->GetSceneObject().GetComponentInChildren<engine::Light>(true)) host->AddLightActivator(&fc->GetSceneObject());
  host->CreateSensor(name, &CurrentRoomObject->GetTransform(), fc);
  // The new device is selected: its side panel opens on it.
  if (currentFurnitureController.Get() == fc && fc->ownSensorController.Exists()) ShowSettings();
}

void RoomTestGUI::AttachSensorToCurrentObject(const Furniture* furniture) {
  if (!furniture) return;
  StartTask([](engine::Handle<RoomTestGUI> self, const Furniture* sensor) -> engine::Task {
    const engine::Handle<RoomObject> target = self->CurrentRoomObject;
    const engine::Handle<FurnitureController> targetFc = self->currentFurnitureController;
    co_await self->StartTask(self->CreateSensorCoroutine(sensor));
    if (!self.Exists()) co_return;
    FurnitureController* made = self->currentFurnitureController.Get();
    if (made && made != targetFc.Get() && target.Exists() && targetFc.Exists())
      if (IRoomEditorHost* host = Host()) host->LinkSensorToRoomObject(targetFc.Get(), target.Get(), made);
    if (target.Exists()) self->OnChangeCurrentSelection(target.Get(), false);
  }(engine::Handle<RoomTestGUI>(this), furniture));
}

bool RoomTestGUI::CheckAndAttachSensorToCurrentObject(const Furniture* furniture) {
  RoomObject* ro = CurrentRoomObject.Get();
  IRoomEditorHost* host = Host();
  if (!ro || !host) return false;
  return host->AttachSensorItemToRoomObject(ro, furniture, false);
}

}  // namespace DuduverudIzeriv
