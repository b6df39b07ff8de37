/*
 * Turns catalog items into objects in the room, and also copies, selects, deletes and prices them.
 * CreateSimpleOrComplexFurniture looks up a create method by item type. Methods that need a model
 * request it and start a task that waits for it, links controller, item and room object, selects
 * the result and stores it in lastCreated_; primitives, wardrobes and kitchens are built at once.
 * The copy and attach tasks watch lastCreated_ to learn that a creation has finished, so it must
 * be set after the object is fully linked. Finished furniture is kept in a dictionary keyed by the
 * room object's unique name, which feeds the host, the kit lookups and the estimate.
 */
#include "editor/split/RoomObjectsCreator.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "core/undo/IObjectCommands.h"
#include "editor/RoomObjectKinds.h"
#include "editor/RoomTestGUI.h"
#include "editor/split/ISplitEditorHost.h"
#include "editor/split/RoomObjectsInput.h"
#include "editor/split/RoomObjectsPlacer.h"
#include "editor/split/RoomObjectsUI.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "scene/RoomManager.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/objects/PartitionRoomObject.h"
#include "scene/records/ConstructorRecords.h"
#include "scene/records/RoomAreaData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/FacialDirection.h"
#include "scene/room/KitchenArea.h"
#include "scene/room/RoomArea.h"
#include "scene/room/WindowObject.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv::RoomConstructor::UIWork {

namespace {

using P = RoomObject::ObjectPlacement;
// Deletion moves an object here before BooleanUpdate runs, so that the update happens with the
// object out of the room. The true position is saved first and handed to the undo stack.
const engine::Vector3 kFarAway(100000, 100000, 100000);
// A copy waits this long for its own creation before it gives up.
constexpr float kCopyTimeout = 30;

// May be null when no host is provided, so each caller tests the result.
ISplitEditorHost* Host() { return Provider<ISplitEditorHost>::Get(); }

// Does nothing without an undo stack or without an object; creation itself goes on either way.
void RecordCreate(engine::SceneObject* go) {
  if (IObjectCommands* stack = Provider<IObjectCommands>::Get(); stack && go) stack->CreateCommand(go);
}

}  // namespace

// The room object of a furniture component: its link, else the first room object from it upwards.
RoomObject* RoomObjectOf(const FurnitureController* fc) {
  // A null controller gives null, so callers can pass an unchecked current selection or a dead
  // handle's result.
  if (!fc) return nullptr;
  if (RoomObject* ro = fc->roomObject.Get()) return ro;
  return fc->GetSceneObject().GetComponentInParent<RoomObject>(true);
}

namespace {

FurnitureController* FirstFurnitureIn(engine::SceneObject* go) {
  return go ? go->GetComponentInChildren<FurnitureController>(true) : nullptr;
}

using Loaded = std::shared_ptr<bool>;

// Asks the bundle loader for the item's model with the object as receiver; the flag is set once
// the model is in.
Loaded RequestModel(const Furniture& item, RoomObject& ro) {
  // The flag is shared by the callback, which lives in the room object, and by the waiting task.
  // Shared ownership keeps it valid whichever of the two goes first.
  auto loaded = std::make_shared<bool>(false);
  // Set before the request, so that a loader answering during the call still finds the callback in
  // place.
  ro.onGameObjectLoaded = [loaded](BoxObject*) { *loaded = true; };
  BundlesLoader::Instance()->TryGetBundleContainer(item.GetUrl(), &ro);
  return loaded;
}

}  // namespace

// Null without a placer. The create methods take a null manager as "no room" and stop before they
// build anything.
RoomManager* RoomObjectsCreator::RoomMgr() const { return roPlacer.Exists() ? roPlacer->RoomMgr() : nullptr; }

void RoomObjectsCreator::OnCreate() {
  FindSiblings();
  FillCreateMethods();
}

// Looks a second time for siblings that were not there yet in OnCreate. Links already found are
// kept, because FindSiblings fills in just the missing ones.
void RoomObjectsCreator::OnStart() { FindSiblings(); }

void RoomObjectsCreator::FindSiblings() {
  engine::SceneObject& go = GetSceneObject();
  if (!roPlacer.Exists()) roPlacer = go.GetComponent<RoomObjectsPlacer>();
  if (!roUI.Exists()) roUI = go.GetComponent<RoomObjectsUI>();
  if (!roInput.Exists()) roInput = go.GetComponent<RoomObjectsInput>();
}

void RoomObjectsCreator::FillCreateMethods() {
  // Wraps a member function in a callable that holds this creator, stored under the integer value
  // of the type. A type with no entry here ends in the "no create method" error of
  // CreateSimpleOrComplexFurniture.
  auto bind = [this](FurnitureType type, void (RoomObjectsCreator::*method)(Furniture*)) {
    createMethods[static_cast<int>(type)] = [this, method](Furniture* f) { (this->*method)(f); };
  };
  bind(FurnitureType::Simple, &RoomObjectsCreator::CreateFurniture);
  bind(FurnitureType::Complex, &RoomObjectsCreator::CreateComplexFurniture);
  // Doors and windows share one method, since both become a window object of the room.
  bind(FurnitureType::Door, &RoomObjectsCreator::CreateDoorOrWindow);
  bind(FurnitureType::Window, &RoomObjectsCreator::CreateDoorOrWindow);
  bind(FurnitureType::ModularCupboard, &RoomObjectsCreator::CreateCupboard);
  bind(FurnitureType::WallPartition, &RoomObjectsCreator::CreateWallPartition);
  bind(FurnitureType::RoofPrimitive, &RoomObjectsCreator::CreateRoofPrimitive);
  bind(FurnitureType::CustomPrimitive, &RoomObjectsCreator::CreateCustomPrimitive);
  bind(FurnitureType::ModularKitchen, &RoomObjectsCreator::CreateKitchen);
  bind(FurnitureType::Character, &RoomObjectsCreator::CreateCharacter);
  bind(FurnitureType::CompositeGarniture, &RoomObjectsCreator::CreateCompositeGarniture);
}

RoomObject::ObjectPlacement RoomObjectsCreator::GetPlacementLayer(FurniturePlacementLayer layer) {
  // Layer values 0 to 2 shift up by one, so 0 becomes placement 1 and 2 becomes placement 3. The
  // ceiling layer is mapped by name, and whatever remains gets placement 7.
  const int value = static_cast<int>(layer);
  if (value >= 0 && value <= 2) return static_cast<P>(value + 1);
  if (layer == FurniturePlacementLayer::Ceiling) return P::Roof;
  return static_cast<P>(7);
}

void RoomObjectsCreator::CreateSimpleOrComplexFurniture(Furniture* furniture, bool move) {
  engine::Log::Warning("CreateSimpleOrComplexFurniture");
  // Kept in a member because the create methods receive just the item. PlaceNew reads it later,
  // once the model is in.
  moveCreatedObjectToMousePosition = move;
  try {
    // Both throws land in the catch below, as do those of the create methods, so a failed creation
    // is logged and does not reach the caller. Work a task does after its first wait is outside
    // this try.
    if (!furniture) throw std::invalid_argument("no catalog item");
    const auto it = createMethods.find(static_cast<int>(furniture->type));
    if (it == createMethods.end()) throw std::runtime_error("no create method for this type");
    it->second(furniture);
  } catch (const std::exception& e) {
    // The item may be the very thing that is missing, so the type name falls back to an empty
    // string.
    const std::string type = furniture ? RoomTestGUI::FurnitureTypeName(furniture->type) : std::string();
    engine::Log::Error("Furniture erro " + type + "\n" + e.what());
  }
}

bool RoomObjectsCreator::HandleObjectCreationError(bool error, bool hasModel, RoomObject* ro) {
  // True tells the caller to carry on. That includes an error reported although the model did
  // arrive, even if the object is gone by now, which is why callers test their handle again
  // afterwards.
  if (!error || hasModel) return true;
  SmallLoader::Hide();
  // The selection is dropped before the object is destroyed, so the placer is not left pointing at
  // it. A cleared selection also ends the second wait in AttachedObjectTask.
  if (RoomObjectsPlacer* placer = roPlacer.Get()) placer->ChangeCurrentSelection(nullptr);
  if (ro) engine::Object::DestroyImmediate(&ro->GetSceneObject());
  engine::ui::DialogManager::ShowAlert("Объект не найден", "OK", {}, "Ошибка", engine::ui::DialogManager::RandomIcon());
  return false;
}

void RoomObjectsCreator::PushCreateCommand(engine::SceneObject* go) { RecordCreate(go); }

// Under the pointer when asked; else automatic placement, or a camera ray with wall sticking.
void RoomObjectsCreator::PlaceNew(bool autoPlacement) {
  RoomObjectsPlacer* placer = roPlacer.Get();
  if (!placer) return;
  // The pointer takes precedence over automatic placement, and applies even when autoPlacement is
  // false.
  if (moveCreatedObjectToMousePosition) {
    engine::Log::Warning("moveCreatedObjectToMousePosition");
    placer->MoveCurrentRoomObjectToMousePosition();
    return;
  }
  // Composite garnitures and characters come here with false: unless the pointer was asked for,
  // they stay where the room created them.
  if (!autoPlacement) return;
  // The camera ray and wall sticking are a fallback, tried when automatic placement reports that
  // it found no spot.
  if (placer->SmartAutoPlacementCurrentObject()) return;
  if (const engine::Camera* camera = placer->Camera()) placer->PlaceCurrentRoomObject(camera->GetTransform().GetPosition());
  placer->TryStickCurrentRoomObjectToWallByDir();
}

// The arguments are taken by value because they must outlive the suspensions; a reference to a
// caller's temporary would dangle after the first frame.
engine::Task RoomObjectsCreator::WaitForModel(engine::Handle<RoomObject> ro, std::string name, std::shared_ptr<bool> loaded) {
  // Ends when the object is destroyed, the model is in, or the bundle reports an error. The task
  // does not say which, so callers check the handle, BundleError and the flag themselves. There is
  // no time limit here.
  while (ro.Exists() && !*loaded && !ro->BundleError) {
    SmallLoader::SetProgress(name, 0);
    co_await engine::NextFrame();
  }
}

/* SIMPLE FURNITURE AND COMPOSITE GARNITURE */

void RoomObjectsCreator::CreateFurniture(Furniture* item) {
  engine::Log::Warning("CreateFurniture");
  RoomManager* manager = RoomMgr();
  RoomArea* room = manager ? manager->Room() : nullptr;
  // Checked before the loader is shown, so that this throw does not leave it on screen.
  if (!room) throw std::runtime_error("no room to place the object in");
  SmallLoader::Show();
  // Sizes go in the order height, length, width, which is not the x, y, z order of the bounds used
  // further down.
  RoomObject* ro = room->CreateNewRoomObject(item->size.height, item->size.length, item->size.width, nullptr,
                                             GetPlacementLayer(item->layer), manager->ObjectsLayer());
  ro->GetSceneObject().SetName(item->name);
  Loaded loaded = RequestModel(*item, *ro);
  StartTask(CreateFurnitureTask(engine::Handle<RoomObjectsCreator>(this), item, engine::Handle<RoomObject>(ro), false, loaded));
}

void RoomObjectsCreator::CreateCompositeGarniture(Furniture* item) {
  RoomManager* manager = RoomMgr();
  RoomArea* room = manager ? manager->Room() : nullptr;
  if (!room) throw std::runtime_error("no room to place the object in");
  // The object starts with zero size; CreateFurnitureTask sizes it from the loaded skin and the
  // item's stored size.
  SmallLoader::Show();
  // Saved with the room like every object of it.
  RoomObject* ro = room->CreateNewCompositeGarnitureObject(0, 0, 0, nullptr, P::Floor, manager->ObjectsLayer());
  if (!ro) {
    // The loader is already up, so it must be hidden before the throw; the catch in
    // CreateSimpleOrComplexFurniture does not hide it.
    SmallLoader::Hide();
    throw std::runtime_error("no kitchen module could be made");
  }
  ro->GetSceneObject().SetName(item->name);
  Loaded loaded = RequestModel(*item, *ro);
  StartTask(CreateFurnitureTask(engine::Handle<RoomObjectsCreator>(this), item, engine::Handle<RoomObject>(ro), true, loaded));
}

// Finishes simple furniture, composite garnitures and characters; the last two pass composite as
// true. The creator comes in as a handle, not as this, because it may be destroyed while the model
// loads.
engine::Task RoomObjectsCreator::CreateFurnitureTask(engine::Handle<RoomObjectsCreator> self, Furniture* item,
                                                     engine::Handle<RoomObject> ro, bool composite,
                                                     std::shared_ptr<bool> loaded) {
  // Read before the wait, since the item is shared and its size could change while the model
  // loads.
  const BaseSize remembered = item->size.GetCurrentSize();
  co_await WaitForModel(ro, item->name, loaded);
  if (!self.Exists()) co_return;
  engine::Log::Info("Bundle loaded");
  RoomObject* o = ro.Get();
  const bool error = !o || o->BundleError;
  if (o && !error) {
    // The controller inside the loaded skin is preferred; the one already linked to the room
    // object is the fallback. With neither, the linking below is skipped.
    FurnitureController* fc = o->SkinTrs() ? FirstFurnitureIn(&o->SkinTrs()->GetSceneObject()) : nullptr;
    if (!fc) fc = o->furnitureController.Get();
    self->currentFurnitureController = fc;
    if (fc) {
      fc->InitBoxColliders();
      fc->furnitureModel = item;
      fc->roomObject = o;
      o->normalOffset = fc->normalOffset;
      o->SetSizesLikeSkin();
      // A stored size overrides the skin's size per axis, and a zero axis keeps the measured one.
      // With stored height 0.9, length 0, width 0.6 and bounds 1.2 wide in x, the scale becomes
      // 0.9, 1.2, 0.6. Height pairs with y, length with x and width with z.
      if (composite && !remembered.IsZero()) {
        const engine::Vector3 s = o->LocalBounds().size();
        o->SetScale(remembered.height != 0 ? remembered.height : s.y, remembered.length != 0 ? remembered.length : s.x,
                    remembered.width != 0 ? remembered.width : s.z);
      }
      fc->currentSize = item->size.CloneSize();
      // An item without a size takes the dimensions of the object. This must follow the sizing
      // above, or it would read the values from before the skin was fitted.
      if (item->size.IsZero()) fc->currentSize.SetSize(o->HeightFD(), o->WidthFD(), o->DepthFD());
      fc->InitBooleanOperator();
      o->furnitureController = fc;
      if (!composite) o->SetFitIntoCorner(item->corner);
    }
  }
  SmallLoader::Hide();
  // Past this line the object may still be missing, because an error with a loaded model counts as
  // "carry on". The handle test that follows covers that case.
  if (!self->HandleObjectCreationError(error, *loaded, o)) co_return;
  if (!ro.Exists()) co_return;
  RoomObjectsPlacer* placer = self->roPlacer.Get();
  if (!placer) co_return;
  placer->ChangeCurrentSelection(ro.Get());
  if (self->showContextMenuAtStart)
    if (RoomObjectsUI* ui = self->roUI.Get()) ui->SetContextMenu();
  // PlaceNew works on the placer's current object, so nothing is registered or recorded when the
  // selection did not take.
  if (!placer->CurrentRoomObject()) co_return;
  self->currentFurnitureController = ro->furnitureController;
  self->AddToRoomObjects(self->CurrentFurnitureController());
  RecordCreate(&ro->GetSceneObject());
  // This change releases the copy and attach tasks. No wait lies between here and PlaceNew, so the
  // placement is done in the same run.
  self->lastCreated_ = ro;
  self->PlaceNew(!composite);
}

/* KITS */

void RoomObjectsCreator::CreateComplexFurniture(Furniture* item) {
  RoomObjectsPlacer* placer = roPlacer.Get();
  // A modular kit is created once per name. If one is already in the dictionary it is selected and
  // its element panel opened; no new object is made and lastCreated_ stays as it was.
  if (FurnitureController* existing = FindModularObjectInRoomObjects(item)) {
    if (placer) placer->ChangeCurrentSelection(RoomObjectOf(existing));
    if (RoomObjectsUI* ui = roUI.Get()) {
      ui->ShowAvailableElementsForComplexObject(item);
      ui->ShowSettings();
    }
    return;
  }
  RoomManager* manager = RoomMgr();
  RoomArea* room = manager ? manager->Room() : nullptr;
  if (!room || !placer) throw std::runtime_error("no room to place the kit in");
  SmallLoader::Show();
  ComplexObject* kit = room->CreateNewComplexObject(manager->ComplexObjectLayer());
  kit->GetSceneObject().SetName(item->name);
  // The item's size may still be zero here; CreateComplexTask then measures the loaded model and
  // stores the result in the item.
  kit->SetScale(item->size.height, item->size.length, item->size.width);
  Loaded loaded = RequestModel(*item, *kit);
  // Unlike simple furniture, a kit is selected before its model arrives, and again by the task
  // once it is linked.
  placer->ChangeCurrentSelection(kit);
  StartTask(CreateComplexTask(engine::Handle<RoomObjectsCreator>(this), item, engine::Handle<RoomObject>(kit), loaded));
}

engine::Task RoomObjectsCreator::CreateComplexTask(engine::Handle<RoomObjectsCreator> self, Furniture* item,
                                                   engine::Handle<RoomObject> kit, std::shared_ptr<bool> loaded) {
  co_await WaitForModel(kit, item->name, loaded);
  if (!self.Exists()) co_return;
  RoomObject* k = kit.Get();
  const bool error = !k || k->BundleError;
  if (!self->HandleObjectCreationError(error, *loaded, k)) co_return;
  if (!kit.Exists()) co_return;
  // The handle is typed as a plain room object, so the kit's own HaveRenders needs this cast; a
  // failed cast counts as having no renderer.
  auto* complex = dynamic_cast<ComplexObject*>(kit.Get());
  if (!error) {
    FurnitureController* fc = kit->SkinTrs() ? FirstFurnitureIn(&kit->SkinTrs()->GetSceneObject()) : nullptr;
    if (!fc) fc = kit->furnitureController.Get();
    self->currentFurnitureController = fc;
    if (fc) {
      // The item and room object are linked before the child elements are initialised from the
      // catalog data.
      fc->furnitureModel = item;
      fc->roomObject = kit.Get();
      if (FurnitureData* data = FurnitureData::inst())
        if (auto elements = data->GetElements(item)) fc->InitChildsFurniture(&*elements);
      kit->furnitureController = fc;
      kit->normalOffset = fc->normalOffset;
    }
  }
  // The measured size is written to the catalog item itself, so the next creation from it starts
  // with real dimensions. Bounds of x 2, y 0.8, z 0.6 are stored as height 0.8, length 2, width
  // 0.6.
  if (item->size.IsZero()) {
    const engine::Vector3 s = kit->LocalBounds().size();
    item->size.SetSize(s.y, s.x, s.z);
  }
  SmallLoader::Hide();
  RoomObjectsPlacer* placer = self->roPlacer.Get();
  RoomObjectsUI* ui = self->roUI.Get();
  if (placer) placer->ChangeCurrentSelection(kit.Get());
  if (ui) ui->ShowAvailableElementsForComplexObject(item);
  // A kit that has no renderers gets neither a context menu nor metrics, but its list of elements
  // and its settings are still shown.
  const bool hasRenderer = complex && complex->HaveRenders;
  if (hasRenderer) {
    if (ui) ui->SetContextMenu();
    kit->ShowMetrics(true);
  }
  self->AddToRoomObjects(self->CurrentFurnitureController());
  // Tested again because the selection, the UI and the host have all been called since the last
  // test.
  if (kit.Exists()) {
    // The kit is raised by its distance from the floor before the undo record is made and before
    // PlaceNew looks for a spot.
    if (item->bindDistanceFromFloor != 0) kit->GetTransform().SetLocalPosition(kit->GetTransform().GetLocalPosition() + engine::Vector3(0, item->bindDistanceFromFloor, 0));
    RecordCreate(&kit->GetSceneObject());
    self->lastCreated_ = kit;
    self->PlaceNew(true);
  }
  if (ui) ui->ShowSettings();
}

/* DOORS AND WINDOWS */

void RoomObjectsCreator::CreateDoorOrWindow(Furniture* item) {
  RoomManager* manager = RoomMgr();
  RoomArea* room = manager ? manager->Room() : nullptr;
  RoomObjectsPlacer* placer = roPlacer.Get();
  if (!room || !placer) throw std::runtime_error("no room to place the window in");
  SmallLoader::Show();
  WindowObject* window = room->CreateNewWindowObject(nullptr, manager->ObjectsLayer());
  window->GetSceneObject().SetName(item->name);
  Loaded loaded = RequestModel(*item, *window);
  placer->ChangeCurrentSelection(window);
  // Placement happens here, while the model is still loading. That is why CreateDoorTask does not
  // call PlaceNew. PlaceCreatedObject is given no object, so the selection must be made first.
  placer->PlaceCreatedObject(moveCreatedObjectToMousePosition);
  StartTask(CreateDoorTask(engine::Handle<RoomObjectsCreator>(this), item, engine::Handle<RoomObject>(window), loaded));
}

engine::Task RoomObjectsCreator::CreateDoorTask(engine::Handle<RoomObjectsCreator> self, Furniture* item,
                                                engine::Handle<RoomObject> ro, std::shared_ptr<bool> loaded) {
  co_await WaitForModel(ro, item->name, loaded);
  if (!self.Exists()) co_return;
  RoomObject* o = ro.Get();
  if (!self->HandleObjectCreationError(!o || o->BundleError, *loaded, o)) co_return;
  if (!ro.Exists()) co_return;
  // Searches the whole window object, not just its skin as the furniture and kit tasks do, and may
  // find nothing; the steps that need a controller are then skipped.
  FurnitureController* fc = FirstFurnitureIn(&ro->GetSceneObject());
  self->currentFurnitureController = fc;
  ro->furnitureController = fc;
  if (fc) {
    fc->furnitureModel = item;
    fc->roomObject = ro.Get();
    // Set on the shared catalog item, so it holds for each object made from that item, not just
    // for this one.
    item->disableFreeRotation = true;
  }
  // Must come before currentSize is copied below, or the controller would keep a zero size for an
  // unmeasured item.
  if (item->size.IsZero()) {
    const engine::Vector3 s = ro->LocalBounds().size();
    item->size.SetSize(s.y, s.x, s.z);
  }
  if (fc) fc->currentSize = item->size.CloneSize();
  // Runs once the model, the controller and the size are in place, so that the update works with
  // the final object.
  ro->BooleanUpdate();
  SmallLoader::Hide();
  if (RoomObjectsPlacer* placer = self->roPlacer.Get()) placer->ChangeCurrentSelection(ro.Get());
  RoomObjectsInput* input = self->roInput.Get();
  if (input && input->showContextMenuByLeftClick)
    if (RoomObjectsUI* ui = self->roUI.Get()) ui->SetContextMenu();
  RecordCreate(&ro->GetSceneObject());
  // This task makes no dictionary entry itself; a copied door is entered by CopyTask.
  self->lastCreated_ = ro;
  if (input) {
    input->SetWindow(true);
    input->SetUnderObject(true);
  }
}

/* WARDROBES AND KITCHENS */

void RoomObjectsCreator::CreateCupboard(Furniture* item) {
  // A wardrobe is either rebuilt from a stored record or started empty in the editor. A missing or
  // unreadable record creates nothing and does not fall back to the empty one.
  if (item->loadFromJson)
    CreateSavedCupboard(item);
  else
    CreateEmptyCupboard(item);
}

bool RoomObjectsCreator::CreateSavedCupboard(Furniture* item) {
  // The saved name is the key to the record; the catalog name serves when no saved name is set.
  const std::string name = item->SavedName().empty() ? item->name : item->SavedName();
  const ISplitEditorStores* stores = Provider<ISplitEditorStores>::Get();
  const std::string record = stores ? stores->CupboardRecord(name) : std::string();
  RoomManager* manager = RoomMgr();
  RoomArea* room = manager ? manager->Room() : nullptr;
  if (record.empty() || !room) {
    engine::Log::Warning("No saved wardrobe record " + name);
    return false;
  }
  // The record is tested before the scene is touched, so a bad one leaves the room and the manager
  // as they were.
  if (!RoomObjectKinds::CupboardRecordReads(name, record)) return false;
  engine::SceneObject& managerObject = manager->GetSceneObject();
  // The manager stays inactive while the wardrobe is built and linked. Its earlier state is
  // restored rather than simply set to active, so a manager that was off stays off.
  const bool wasActive = managerObject.ActiveSelf();
  managerObject.SetActive(false);
  CupboardRoomObject* ro = room->CreateNewCupboardRoomObject(record, manager->ObjectsLayer(), P::Floor);
  FurnitureController* fc = ro->furnitureController.Get();
  // A controller is added just when the record brought none; a second one would compete with the
  // first for the same object.
  if (!fc) fc = ro->GetSceneObject().AddComponent<FurnitureController>();
  fc->furnitureModel = item;
  fc->roomObject = ro;
  ro->furnitureController = fc;
  currentFurnitureController = fc;
  auto* facing = ro->GetSceneObject().AddComponent<FacialDirection>();
  facing->rotationOffset = engine::Vector3(0, 180, 0);
  ro->facialDir = facing;
  if (ro->builtInWalls) {
    ro->InitBooleanOperator();
    // A built-in wardrobe is offset by minus its full depth along the normal: a depth of 0.6 gives
    // -0.6.
    ro->normalOffset = -ro->LocalBounds().size().z;
  }
  managerObject.SetActive(wasActive);
  if (RoomObjectsPlacer* placer = roPlacer.Get()) placer->ChangeCurrentSelection(ro);
  if (RoomObjectsUI* ui = roUI.Get()) ui->SetContextMenu();
  RecordCreate(&ro->GetSceneObject());
  lastCreated_ = ro;
  return true;
}

void RoomObjectsCreator::CreateEmptyCupboard(Furniture* item) {
  RoomManager* manager = RoomMgr();
  RoomObjectsPlacer* placer = roPlacer.Get();
  if (!manager || !placer) throw std::runtime_error("no room manager for the wardrobe");
  // No model is requested: a bare object with a room object and a controller is enough for the
  // editor opened at the end to work on.
  engine::SceneObject* go = engine::SceneObject::Create("TempGO");
  go->GetTransform().SetParent(&manager->GetTransform(), false);
  auto* ro = go->AddComponent<RoomObject>();
  // PlaceCreatedObject acts on the placer's current object, so this one must be made current
  // first.
  placer->SetCurrentRoomObject(ro);
  ro->SetPlacement(P::Floor);
  auto* fc = go->AddComponent<FurnitureController>();
  fc->furnitureModel = item;
  fc->roomObject = ro;
  ro->furnitureController = fc;
  currentFurnitureController = fc;
  placer->PlaceCreatedObject(moveCreatedObjectToMousePosition);
  if (RoomObjectsUI* ui = roUI.Get()) ui->EditCurrentFurniture();
}

void RoomObjectsCreator::CreateKitchen(Furniture* item) {
  const ISplitEditorStores* stores = Provider<ISplitEditorStores>::Get();
  const std::string record = stores ? stores->KitchenRecord(item->name) : std::string();
  RoomManager* manager = RoomMgr();
  RoomArea* room = manager ? manager->Room() : nullptr;
  // Thrown errors are reported by the catch in CreateSimpleOrComplexFurniture. An absent store
  // looks the same as an absent record, since both give an empty string.
  if (record.empty() || !room) throw std::runtime_error("no saved kitchen " + item->name);
  Serialization::KitchenAreaData data;
  try {
    data = engine::JsonUtility::FromJson<Serialization::KitchenAreaData>(record);
  } catch (const std::exception& e) {
    // The parser's error is rethrown with the kitchen's name, so the log shows which record
    // failed.
    throw std::runtime_error("the saved kitchen " + item->name + " does not read: " + e.what());
  }
  ComplexObject* kitchen = KitchenArea::DeserializeGarniture(data, *room);
  if (!kitchen) throw std::runtime_error("the saved kitchen " + item->name + " creates no object");
  // A kitchen goes to the centre of the room and skips PlaceNew, so the pointer setting has no
  // effect on it.
  kitchen->GetTransform().SetLocalPosition(room->GetCornerPosition(RoomArea::Corner::Center));
  auto* fc = kitchen->GetSceneObject().AddComponent<FurnitureController>();
  currentFurnitureController = fc;
  fc->furnitureModel = item;
  fc->roomObject = kitchen;
  // Called after the item and the room object are set on the controller.
  fc->InitChilds();
  kitchen->furnitureController = fc;
  if (RoomObjectsPlacer* placer = roPlacer.Get()) placer->ChangeCurrentSelection(kitchen);
  if (RoomObjectsUI* ui = roUI.Get()) ui->SetContextMenu();
  lastCreated_ = kitchen;
}

/* PRIMITIVES */

void RoomObjectsCreator::CreateWallPartition(Furniture* item) {
  const RoomManager* manager = RoomMgr();
  // A partition is as high as the room. The fallback height of 1 never reaches an object, because
  // CreatePrimitive throws when there is no manager.
  CreatePrimitive(item, static_cast<P>(3), manager ? manager->height : 1, 1, 1, "wall");
}

// A slab 0.25 high with a base of 1 by 1.
void RoomObjectsCreator::CreateRoofPrimitive(Furniture* item) { CreatePrimitive(item, P::Roof, 0.25f, 1, 1, "roof"); }

void RoomObjectsCreator::CreateCustomPrimitive(Furniture* item) {
  CreatePrimitive(item, static_cast<P>(15), 1, 1, 1, "Untagged");
}

void RoomObjectsCreator::CreatePrimitive(Furniture* item, P placement, float height, float length, float width,
                                         const std::string& tag) {
  // Needs no bundle, so there is no loader and no task: the object is linked and lastCreated_ is
  // set on return. A copy of a primitive therefore passes its wait loop without waiting a frame.
  RoomManager* manager = RoomMgr();
  RoomArea* room = manager ? manager->Room() : nullptr;
  if (!room) throw std::runtime_error("no room to place the primitive in");
  // Always a cube here.
  RoomObject* ro = RoomObjectKinds::CreatePrimitive(*room, *manager, height, length, width, manager->ConstructingLayer(),
                                                    placement, std::string());
  ro->GetSceneObject().SetName(item->name);
  ro->GetSceneObject().SetTag(tag);
  // Replaces the skin search of the model tasks: the helper supplies the controller for the
  // primitive.
  currentFurnitureController = RoomObjectKinds::AttachCustomFurniture(*ro, *item);
  if (RoomObjectsPlacer* placer = roPlacer.Get()) placer->ChangeCurrentSelection(ro);
  if (RoomObjectsInput* input = roInput.Get(); input && input->showContextMenuByLeftClick)
    if (RoomObjectsUI* ui = roUI.Get()) ui->SetContextMenu();
  RecordCreate(&ro->GetSceneObject());
  lastCreated_ = ro;
}

/* CHARACTERS */

void RoomObjectsCreator::CreateCharacter(Furniture* item) {
  RoomManager* manager = RoomMgr();
  RoomArea* room = manager ? manager->Room() : nullptr;
  if (!room) throw std::runtime_error("no room to place the character in");
  // The character's model is its own skin: a floor object that draws no bounds.
  SmallLoader::Show();
  // Created with zero size like a composite garniture. The true passed to the task below lets the
  // item's stored size scale it, and leaves out corner fitting and automatic placement.
  RoomObject* ro = room->CreateNewRoomObject(0, 0, 0, nullptr, P::Floor, manager->ObjectsLayer());
  ro->GetSceneObject().SetName(item->name);
  ro->GetSceneObject().SetTag("Character");
  ro->showBounds = false;
  ro->DestroyMetrics();
  Loaded loaded = RequestModel(*item, *ro);
  StartTask(CreateFurnitureTask(engine::Handle<RoomObjectsCreator>(this), item, engine::Handle<RoomObject>(ro), true, loaded));
}

/* KIT MODULES AND COPIES */

engine::TaskHandle RoomObjectsCreator::CreateAttachedObject(Furniture* element) {
  // The handle is returned so that the caller can follow the task; the work itself outlasts this
  // call.
  return StartTask(AttachedObjectTask(engine::Handle<RoomObjectsCreator>(this), element));
}

engine::Task RoomObjectsCreator::AttachedObjectTask(engine::Handle<RoomObjectsCreator> self, Furniture* element) {
  if (!element) co_return;
  // Taken before loading starts, because the pointer will have moved by the time the module
  // exists. Zero means "no position", which is the case when the pointer is over the UI.
  const engine::Vector3 pointer = CustomInput::IsPointerOverUI() ? engine::Vector3::Zero() : engine::Input::MousePosition();
  // The mark to compare against: the module is finished once lastCreated_ differs from this.
  const engine::Handle<RoomObject> before = self->lastCreated_;
  // The create methods are called directly, not through CreateSimpleOrComplexFurniture, so its
  // catch does not apply and moveCreatedObjectToMousePosition keeps its last value.
  if (element->type == FurnitureType::CompositeGarniture)
    self->CreateCompositeGarniture(element);
  else
    self->CreateFurniture(element);
  // The first loop waits for some selection to appear, the second for the creation to finish while
  // a selection exists. A failed load clears the selection, which ends the second loop with
  // lastCreated_ unchanged.
  while (self.Exists() && self->lastCreated_ == before && self->roPlacer.Exists() &&
         self->roPlacer->CurrentRoomObject() == nullptr)
    co_await engine::NextFrame();
  while (self.Exists() && self->lastCreated_ == before && self->roPlacer.Exists() && self->roPlacer->CurrentRoomObject())
    co_await engine::NextFrame();
  if (!self.Exists()) co_return;
  RoomObjectsPlacer* placer = self->roPlacer.Get();
  RoomObject* selection = placer ? placer->CurrentRoomObject() : nullptr;
  // Leaves when the creation failed or nothing is selected. A selection implies a placer, so the
  // placer is used below without another test.
  if (!selection || self->lastCreated_ == before) co_return;
  // An item that is not a kit element casts to null, which gives no parent; the module then stays
  // unattached.
  FurnitureController* parent = self->FindParentForModule(dynamic_cast<const FurnitureElement*>(element));
  FurnitureController* current = self->CurrentFurnitureController();
  if (parent) {
    // The link is made twice: the room object joins the kit in the scene, and the controller joins
    // the parent's children, which the estimate reads.
    if (auto* kit = dynamic_cast<ComplexObject*>(RoomObjectOf(parent))) kit->AttachRoomObject(selection, true);
    engine::Log::Info(std::string("CreateAttachedObjectCoroutine ") + (current ? current->GetSceneObject().GetName() : ""));
    if (current) parent->AttachChild(current, true);
  }
  const bool placed = pointer != engine::Vector3::Zero() && placer->MoveCurrentRoomObject(pointer, true);
  // When the pointer gave no valid spot, the module starts from its parent's position and
  // automatic placement goes on from there.
  if (!placed && parent) {
    placer->PlaceCurrentRoomObject(parent->GetTransform().GetPosition());
    placer->SmartAutoPlacementCurrentObject();
  }
  if (self->showContextMenuAtStart)
    if (RoomObjectsUI* ui = self->roUI.Get()) ui->SetContextMenu();
}

void RoomObjectsCreator::CopyRoomObject() {
  FurnitureController* fc = CurrentFurnitureController();
  RoomObject* ro = RoomObjectOf(fc);
  if (!fc || !ro || !fc->furnitureModel) return;
  // Item, rotation and size are read now and passed on, because CopyTask clears the current
  // selection as its first step.
  StartTask(CopyTask(engine::Handle<RoomObjectsCreator>(this), fc->furnitureModel, ro->currentRotation, fc->currentSize));
}

engine::Task RoomObjectsCreator::CopyTask(engine::Handle<RoomObjectsCreator> self, Furniture* item,
                                          engine::Vector3 rotation, Size size) {
  if (RoomObjectsPlacer* placer = self->roPlacer.Get()) placer->ChangeCurrentSelection(nullptr);
  self->currentFurnitureController.Reset();
  const engine::Handle<RoomObject> before = self->lastCreated_;
  self->CreateSimpleOrComplexFurniture(item, self->moveCreatedObjectToMousePosition);
  // Waits for this creation's own object, not for any furniture, and gives up after a while.
  float waited = 0;
  // A failed creation leaves lastCreated_ unchanged, so the time limit is what ends the wait then.
  // At 0.5 per frame it gives up after 61 frames, as 30 exactly is not yet over the limit.
  while (self.Exists() && self->lastCreated_ == before) {
    if (waited > kCopyTimeout) {
      engine::Log::Warning("The copy of " + item->name + " was not created");
      co_return;
    }
    co_await engine::NextFrame();
    // Unscaled time keeps counting even when the scene's time is slowed or paused.
    waited += engine::Time::UnscaledDeltaTime();
  }
  if (!self.Exists()) co_return;
  RoomObject* created = self->lastCreated_.Get();
  FurnitureController* fc = created ? created->furnitureController.Get() : nullptr;
  if (!created || !fc) co_return;
  // A copy follows the pointer whatever the move setting was.
  if (RoomObjectsPlacer* placer = self->roPlacer.Get()) placer->MoveCurrentRoomObjectToMousePosition();
  // Applied last, since the creation set its own size from the catalog item and would overwrite
  // the copied one.
  fc->SetRotation(rotation);
  fc->SetSize(size);
  // Simple furniture was already entered by its own task and is skipped here as a duplicate; doors
  // and primitives get their entry at this point.
  self->AddToRoomObjects(fc);
}

/* THE FURNITURE DICTIONARY */

void RoomObjectsCreator::AddToRoomObjects(FurnitureController* fc) {
  ISplitEditorHost* host = Host();
  RoomObject* ro = RoomObjectOf(fc);
  const Furniture* item = fc ? fc->furnitureModel : nullptr;
  // Kit elements, unnamed items and controllers without an item or room object stay out of the
  // dictionary. The host is told of them as load errors, with the progress count unchanged: with 4
  // entries it reports 4 again.
  if (!item || item->name.empty() || dynamic_cast<const FurnitureElement*>(item) || !ro) {
    if (fc && host) {
      host->OnErrorLoadObject(ro ? ro->GetSceneObject().GetName() : fc->GetSceneObject().GetName());
      host->SetLoadedObjectsProgress(static_cast<int>(furnitures.size()));
    }
  } else {
    const std::string name = ro->UniqueName();
    // The first entry for a unique name wins. A repeat leaves at once, so the host hears nothing
    // and the materials are not added twice.
    if (furnitures.contains(name)) return;
    furnitures[name] = fc;
    if (host) {
      host->SetRoomsFurnitures(Furnitures());
      host->SetLoadedObjectsProgress(static_cast<int>(furnitures.size()));
    }
  }
  // Also reached by the controllers refused above, so a kit element still takes part in the
  // materials.
  if (fc && host) host->OnAddObjectToMaterials(fc);
}

void RoomObjectsCreator::RemoveFromRoomObjects(FurnitureController* fc) {
  RoomObject* ro = RoomObjectOf(fc);
  if (!ro) return;
  engine::Log::Info(ro->GetSceneObject().GetName());
  // The key comes from the room object, so this must run while the object still exists. Erasing an
  // absent name does nothing.
  furnitures.erase(ro->UniqueName());
  if (ISplitEditorHost* host = Host()) host->SetRoomsFurnitures(Furnitures());
}

void RoomObjectsCreator::ClearRoomObjects() {
  furnitures.clear();
  if (ISplitEditorHost* host = Host()) host->ClearRoomsFurnitures();
}

std::vector<FurnitureController*> RoomObjectsCreator::Furnitures() const {
  std::vector<FurnitureController*> list;
  // Entries whose controller has been destroyed are left out, so this list can be shorter than the
  // dictionary.
  for (const auto& [name, fc] : furnitures)
    if (FurnitureController* f = fc.Get()) list.push_back(f);
  return list;
}

FurnitureController* RoomObjectsCreator::FindParentForModule(const FurnitureElement* fur) const {
  if (!fur) return nullptr;
  for (const auto& [name, handle] : furnitures) {
    FurnitureController* fc = handle.Get();
    if (!fc) continue;
    engine::Log::Info(fc->GetSceneObject().GetName());
    // Returns the first kit that owns the element's parent id; with two such kits, the iteration
    // order of the dictionary decides.
    if (fc->furnitureModel && fc->furnitureModel->ElementBelongToFurniture(fur->parentUniqueId)) return fc;
  }
  return nullptr;
}

FurnitureController* RoomObjectsCreator::FindModularObjectInRoomObjects(const Furniture* fur) const {
  if (!fur) return nullptr;
  // This pass just logs the candidates; the search is the loop after it.
  for (const auto& [name, handle] : furnitures)
    if (const FurnitureController* fc = handle.Get())
      engine::Log::Info(fc->GetSceneObject().GetName() + " " + (fc->furnitureModel ? fc->furnitureModel->name : ""));
  for (const auto& [name, handle] : furnitures) {
    FurnitureController* fc = handle.Get();
    // Matches by catalog name, not by item pointer or unique name, so a kit loaded through another
    // item instance is found too.
    if (fc && fc->furnitureModel && fc->furnitureModel->IsModular() && fc->furnitureModel->name == fur->name) return fc;
  }
  return nullptr;
}

void RoomObjectsCreator::SelectRoomObjectByName(const std::string& name) {
  // The name is a dictionary key, that is, the room object's unique name and not the catalog name.
  // Unknown names and dead controllers are ignored.
  const auto it = furnitures.find(name);
  if (it == furnitures.end()) return;
  RoomObject* owner = RoomObjectOf(it->second.Get());
  if (!owner) return;
  RoomObject* ro = owner->GetSceneObject().GetComponentInChildren<RoomObject>(true);
  RoomObjectsPlacer* placer = roPlacer.Get();
  if (!ro || !placer) return;
  placer->ChangeCurrentSelection(ro);
  ro->ShowMetrics(true);
  if (RoomObjectsUI* ui = roUI.Get()) ui->SetContextMenu();
  if (ISplitEditorHost* host = Host()) host->MoveCameraTargetToObject(ro->GetTransform().GetPosition(), 0.5f);
}

/* DELETION */

void RoomObjectsCreator::DeleteRoomObject() {
  RoomObjectsPlacer* placer = roPlacer.Get();
  RoomObject* ro = placer ? placer->CurrentRoomObject() : nullptr;
  if (!ro) return;
  FurnitureController* fc = CurrentFurnitureController();
  engine::Log::Info(ro->GetSceneObject().GetName() + " " + (fc ? fc->GetSceneObject().GetName() : ""));
  // Done first, while the object and its link are intact, because the dictionary key is read from
  // them.
  RemoveFromRoomObjects(fc);
  if (RoomObjectsUI* ui = roUI.Get()) ui->HideContextManu(true);
  if (dynamic_cast<ComplexObject*>(ro))
    if (ISplitEditorHost* host = Host()) host->CloseElementsPanel();
  // Saved before the move, since the undo stack needs the place to return to: an object at (2, 0,
  // 1) goes far away, yet the command receives (2, 0, 1).
  const engine::Vector3 position = ro->GetTransform().GetPosition();
  ro->GetTransform().SetPosition(kFarAway);
  ro->BooleanUpdate();
  // Read before the object is destroyed, because the controller may go with it; the parent is used
  // after that.
  FurnitureController* parent = fc ? fc->Parent() : nullptr;
  placer->ChangeCurrentSelection(nullptr);
  currentFurnitureController.Reset();
  // With an undo stack the stack handles the removal; without one the object is destroyed at once
  // and cannot be brought back.
  if (IObjectCommands* stack = Provider<IObjectCommands>::Get())
    stack->DestroyCommand(&ro->GetSceneObject(), position);
  else
    engine::Object::DestroyImmediate(&ro->GetSceneObject());
  // The parent is updated last, after the removal has been carried out.
  if (parent) parent->UpdateComposition();
}

void RoomObjectsCreator::DeleteRoomObject(FurnitureController* fc) {
  if (!fc) return;
  RoomObject* ro = RoomObjectOf(fc);
  RoomObjectsPlacer* placer = roPlacer.Get();
  // The selected object takes the other overload, which also clears the selection, the context
  // menu and the elements panel.
  if (ro && placer && ro == placer->CurrentRoomObject()) {
    DeleteRoomObject();
    return;
  }
  RemoveFromRoomObjects(fc);
  // A controller that has no room object is deleted through its own scene object.
  engine::SceneObject& go = ro ? ro->GetSceneObject() : fc->GetSceneObject();
  const engine::Vector3 position = go.GetTransform().GetPosition();
  go.GetTransform().SetPosition(kFarAway);
  if (ro) ro->BooleanUpdate();
  const bool hasParent = fc->Parent() != nullptr;
  // Called on the controller itself, so it has to come before the removal below.
  if (hasParent) fc->UpdateComposition();
  if (IObjectCommands* stack = Provider<IObjectCommands>::Get())
    stack->DestroyCommand(&go, position);
  else
    engine::Object::DestroyImmediate(&go);
}

/* ESTIMATE */

std::vector<FurnitureController*> RoomObjectsCreator::GetFurnituresWithChilds(bool takeAll) const {
  std::vector<FurnitureController*> list;
  // Children are tested even when their parent is left out, so an unpriced kit can still
  // contribute priced modules. Just one level of children is visited.
  for (FurnitureController* f : Furnitures()) {
    if (takeAll || (f->furnitureModel && f->furnitureModel->Estimate())) list.push_back(f);
    for (FurnitureController* child : f->Childs()) {
      if (!child) continue;
      // A child must also be attached to count in the estimate; takeAll drops that condition
      // together with the estimate flag.
      if (takeAll || (child->furnitureModel && child->furnitureModel->Estimate() && child->Attached())) list.push_back(child);
    }
  }
  return list;
}

std::vector<FurnitureExportData> RoomObjectsCreator::GetFurnitureExportData(bool takeAll) const {
  std::vector<FurnitureExportData> rows;
  for (FurnitureController* f : GetFurnituresWithChilds(takeAll)) {
    Furniture* item = f->furnitureModel;
    if (!item) continue;
    FurnitureExportData row;
    // The size is part of the name, so the same item in two sizes gives two rows.
    row.fullName = item->FullName() + " " + item->SizeDescription();
    // Items with a custom calculator are described by their carcass, facade and countertop, the
    // others by their materials and additional parts.
    if (item->IsCustomCalculator())
      row.SetFullDescription("", item->description, &f->GetCarcassFacadeAndCountertopFullName());
    else
      row.SetFullDescription(item->description, &f->currentUsedMaterials, &f->additionalParts);
    const float price = f->GetPrice();
    // Pieces merge when both name and description match. Three equal chairs at 40 give one row
    // with amount 3, price 40 and total 120.
    auto same = std::find_if(rows.begin(), rows.end(), [&](const FurnitureExportData& r) {
      return r.fullName == row.fullName && r.fullDescription == row.fullDescription;
    });
    if (same != rows.end()) {
      same->amount += 1;
      // The piece's own price is added, so the total stays exact even if merged pieces differ in
      // price; the row's unit price remains that of the first piece.
      same->totalPrice += price;
      continue;
    }
    row.price = price;
    row.totalPrice = price;
    row.units = "шт.";
    row.amount = 1;
    row.iconUrl = item->GetIconPath();
    row.factory = item->Factory();
    row.partsNames = f->GetCarcassFacadeAndCountertopFullName();
    row.SetFurnitureLink(item);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace DuduverudIzeriv::RoomConstructor::UIWork
