// The create tasks of the room editor: the model wait, the furniture, kit, door-or-window,
// composite and attached-element tasks, and the finishing steps they share.

#include <memory>
#include <stdexcept>
#include <utility>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "core/undo/IObjectCommands.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomObjectKinds.h"
#include "editor/RoomTestGUI.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/TaskScheduler.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/GroupObjectsManager.h"
#include "scene/room/RoomArea.h"
#include "scene/room/WindowObject.h"
#include "ui/toolkit/CustomInput.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

using P = RoomObject::ObjectPlacement;

// Catalog items are owned by the registry for the life of the program; the furniture component
// and some create steps write to them.
Furniture* Mutable(const Furniture* item) { return const_cast<Furniture*>(item); }

void RecordCreate(RoomObject* ro) {
  if (!ro) return;
  if (IObjectCommands* stack = Provider<IObjectCommands>::Get()) stack->CreateCommand(&ro->GetSceneObject());
}

engine::Transform* CameraTransform(const engine::Handle<engine::Camera>& cam) {
  engine::Camera* camera = cam.Get();
  if (!camera) camera = engine::Camera::GetMain();
  return camera ? &camera->GetTransform() : nullptr;
}

// Sets a size from the item: along the facing direction when the object has one (a zero keeps the
// object's value), else as a scale where a zero takes the current size.
void ApplyItemSize(RoomObject& ro, const BaseSize& size) {
  if (size.IsZero()) return;
  if (ro.facialDir.Exists()) {
    if (size.width != 0) ro.SetWidthFD(size.width);
    if (size.length != 0) ro.SetDepthFD(size.length);
    if (size.height != 0) ro.SetHeightFD(size.height);
    return;
  }
  const engine::Vector3 now = ro.CurrentScale();
  ro.SetScale(size.height != 0 ? size.height : now.y, size.length != 0 ? size.length : now.z,
              size.width != 0 ? size.width : now.x);
}

bool SameSize(const BaseSize& a, const BaseSize& b) {
  return a.width == b.width && a.height == b.height && a.length == b.length;
}

// The item's size taken from the object's local bounds (height y, width x, length z).
void SizeFromBounds(Furniture& item, const RoomObject& ro) {
  const engine::Vector3 s = ro.LocalBounds().size();
  item.size.height = s.y;
  item.size.width = s.x;
  item.size.length = s.z;
}

// Objects made at size zero take the model at its own size: the model is attached with its mesh
// scale once it is loaded.
std::shared_ptr<BundleContainer> RequestAtModelSize(const std::string& url, RoomObject* object) {
  object->SetURL(url);
  return BundlesLoader::Instance()->TryGetBundleContainer(
      url, nullptr, [h = engine::Handle<RoomObject>(object)](const BundleContainer& c) {
        RoomObject* ro = h.Get();
        if (!ro) return;
        ro->BundleError = c.error;
        if (ro->SkinTrs()) return;
        if (engine::SceneObject* model = c.InstantiateMainAsset()) ro->AttachSkinGOWithMeshScale(model);
      });
}

}  // namespace

engine::Task RoomTestGUI::WaitForModel(std::shared_ptr<BundleContainer> container, engine::Handle<RoomObject> object,
                                       std::string name, bool needSkin) {
  while (container && !container->error && object.Exists()) {
    if (container->bundleLoaded) {
      if (!needSkin || object->SkinTrs()) break;
      // A loaded bundle without a model never gives a skin.
      if (!container->mainAsset.Exists()) break;
    }
    SmallLoader::SetProgress(name, container->loadProgress);
    co_await engine::NextFrame();
  }
}

FurnitureController* RoomTestGUI::TakeSkinFurniture(RoomObject* object, const Furniture* item) {
  if (!object) return nullptr;
  FurnitureController* fc = nullptr;
  if (engine::Transform* skin = object->SkinTrs()) fc = skin->GetSceneObject().GetComponentInChildren<FurnitureController>(true);
  // A model without a component of its own uses the object's, which hears the selection as well.
  if (!fc) fc = object->furnitureController.Get();
  if (!fc) return nullptr;
  object->AdoptFurnitureController(fc);
  // A model that brings a light makes a lamp a device can drive: the component made before the
  // model arrived looks for its activator again.
  if (!fc->currentActivator.Exists()) fc->InitActivators();
  fc->furnitureModel = Mutable(item);
  // The item's parts offered in its texture catalogs, each in its first texture.
  fc->SetTexturePressetsFromTexturesCatalog();
  fc->SetRoomObject(object);
  currentFurnitureController = fc;
  return fc;
}

/* FURNITURE */

engine::Task RoomTestGUI::CreateFurnitureCoroutine(const Furniture* furniture) {
  RoomArea* area = dynamic_cast<RoomArea*>(CurrentArea());
  RoomManager* manager = PlacementManager();
  if (!area || !manager) throw std::runtime_error("no room to place the object in");
  SmallLoader::Show();
  const Size& size = furniture->size;
  RoomObject* created = area->CreateNewRoomObject(size.height, size.length, size.width, nullptr,
                                                  SetPlacementLayer(furniture->layer), manager->ObjectsLayer());
  created->GetSceneObject().SetName(furniture->name);
  const engine::Handle<RoomObject> object(created);
  lastCreated_ = object;
  // An item without a size takes its model's own size.
  const std::shared_ptr<BundleContainer> container =
      size.IsZero() ? RequestAtModelSize(furniture->GetUrl(), created)
                    : BundlesLoader::Instance()->TryGetBundleContainer(furniture->GetUrl(), created);
  OnChangeCurrentSelection(created, false);
  co_await WaitForModel(container, object, furniture->name, true);
  if (!object.Exists()) co_return;
  if (!container->error) {
    ApplyItemSize(*object, size);
    if (FurnitureController* fc = TakeSkinFurniture(object.Get(), furniture)) fc->currentSize = size;
  }
  if (!HandleObjectCreationError(*container, object.Get())) co_return;
  // Its model came before the card was let go: it is set up when the drag ends, where it is let
  // go (over no surface, or with the drag called off, the drag takes it away), however soon the
  // model came. A module's piece is set up at once: its drag follows it only then.
  if (draggedCreation_ == object && !dragDropped_ && !dynamic_cast<const FurnitureElement*>(furniture)) {
    pieceAwaitingDrop_ = object;
    setUpPieceAtDrop_ = [this, object, furniture, container] {
      if (object.Exists()) InitFurniture(object.Get(), furniture, container->mainAsset.Get());
    };
    co_await engine::WaitUntil(
        [this, object] { return !object.Exists() || pieceAwaitingDrop_ != object || draggedCreation_ != object; });
    // The drag ended without its end being told: set up here.
    if (object.Exists() && pieceAwaitingDrop_ == object) SetUpPieceAwaitingDrop();
    co_return;
  }
  InitFurniture(object.Get(), furniture, container->mainAsset.Get());
}

void RoomTestGUI::SetUpPieceAwaitingDrop() {
  if (!pieceAwaitingDrop_.Exists()) return;
  const std::function<void()> setUp = std::move(setUpPieceAtDrop_);
  setUpPieceAtDrop_ = nullptr;
  pieceAwaitingDrop_.Reset();
  if (setUp) setUp();
}

void RoomTestGUI::CreateFurniture(const Furniture* furniture) { StartTask(CreateFurnitureCoroutine(furniture)); }

void RoomTestGUI::InitFurniture(RoomObject* object, const Furniture* item, engine::SceneObject* mainAsset) {
  if (!object || !item) return;
  if (FurnitureController* fc = currentFurnitureController.Get(); fc && fc->roomObject.Get() == object) {
    object->normalOffset = fc->normalOffset;
    if (engine::Transform* skin = object->SkinTrs(); skin && mainAsset)
      skin->SetLocalRotation(mainAsset->GetTransform().GetLocalRotation());
    object->SetSizesLikeSkin();
    fc->currentSize = item->size;
    if (item->size.IsZero()) {
      fc->currentSize.height = object->HeightFD();
      fc->currentSize.width = object->WidthFD();
      fc->currentSize.length = object->DepthFD();
    }
    const BaseSize current = item->size.GetCurrentSize();
    if (!current.IsZero() && !SameSize(current, fc->currentSize)) ApplyItemSize(*object, current);
    fc->InitBooleanOperator();
    fc->SetRoomObject(object);
    object->SetFitIntoCorner(item->corner);
  }
  SmallLoader::Hide();
  OnChangeCurrentSelection(object, false);
  RoomObject* selection = CurrentRoomObject.Get();
  FurnitureController* fc = currentFurnitureController.Get();
  if (selection) {
    RecordCreate(selection);
    PlaceNewObject(selection);
    if (fc) AddToRoomObjects(fc);
  }
  if (fc) {
    const engine::Handle<RoomTestGUI> self(this);
    fc->onUpdatePrice.Add([self](FurnitureController* changed) {
      if (self.Exists()) self->UpdateFurniturePrice(changed);
    });
  }
  RefreshMetricsCurrentObjectNexFrame();
  SetMenuForCreatedObject();
}

/* KITS */

FurnitureController* RoomTestGUI::FindModularObjectInRoomObjects(const Furniture* furniture) const {
  if (!furniture) return nullptr;
  PlanManager* manager = roomManager.Get();
  PlanArea* plan = manager ? manager->Area() : nullptr;
  PlanArea::PlanFloor* floor = plan ? plan->SelectedFloor() : nullptr;
  for (const auto& [name, h] : furnitures) {
    FurnitureController* fc = h.Get();
    if (!fc || !fc->furnitureModel || !fc->furnitureModel->IsModular() || fc->furnitureModel->name != furniture->name)
      continue;
    RoomObject* ro = fc->roomObject.Get();
    if (!ro) return nullptr;
    if (!floor) return fc;
    const std::shared_ptr<IRoomObjectsFloor> on = ro->ParentFloor();
    return on.get() == static_cast<IRoomObjectsFloor*>(floor) ? fc : nullptr;
  }
  return nullptr;
}

engine::Task RoomTestGUI::CreateComplexFurnitureCoroutine(const Furniture* furniture) {
  if (FurnitureController* existing = FindModularObjectInRoomObjects(furniture)) {
    OnChangeCurrentSelection(existing->roomObject.Get(), false);
    ShowAvailableElementsForComplexObject(furniture);
    ShowSettings();
    co_return;
  }
  RoomArea* area = dynamic_cast<RoomArea*>(CurrentArea());
  RoomManager* manager = PlacementManager();
  if (!area || !manager) throw std::runtime_error("no room to place the kit in");
  SmallLoader::Show();
  ComplexObject* kit = area->CreateNewComplexObject(manager->ComplexObjectLayer());
  kit->GetSceneObject().SetName(furniture->name);
  kit->GetTransform().SetPosition(area->GetCornerPosition(static_cast<RoomArea::Corner>(furniture->roomCorner)));
  const Size& size = furniture->size;
  if (!size.IsZero()) kit->SetScale(size.height, size.length, size.width);
  const engine::Handle<RoomObject> object(kit);
  lastCreated_ = object;
  const std::shared_ptr<BundleContainer> container = BundlesLoader::Instance()->TryGetBundleContainer(
      furniture->GetUrl(), kit, [](const BundleContainer& c) {
        // The main asset's furniture prepares its children before the skin is made from it.
        if (engine::SceneObject* asset = c.mainAsset.Get())
          if (auto* fc = asset->GetComponentInChildren<FurnitureController>(true)) fc->SetChilds();
      });
  OnChangeCurrentSelection(kit, false);
  co_await WaitForModel(container, object, furniture->name, true);
  if (!object.Exists()) co_return;
  if (!HandleObjectCreationError(*container, object.Get())) co_return;
  auto* co = static_cast<ComplexObject*>(object.Get());
  if (!container->error) {
    if (FurnitureController* fc = TakeSkinFurniture(co, furniture)) {
      if (FurnitureData* data = FurnitureData::inst()) {
        const auto elements = data->GetElements(Mutable(furniture));
        if (elements) fc->InitChildsFurniture(&*elements);
      }
    }
  }
  if (FurnitureController* fc = currentFurnitureController.Get()) co->normalOffset = fc->normalOffset;
  if (furniture->size.IsZero()) SizeFromBounds(*Mutable(furniture), *co);
  co->HaveRenders = container->IsContainsRenderer();
  SmallLoader::Hide();
  // Its model came before the card was let go: the kit is set up when the drag ends (let go over
  // a surface, it is shown there; otherwise the drag takes it away), however soon the model came.
  if (!co->GetSceneObject().ActiveSelf() && draggedCreation_ == object && !dragDropped_) {
    kitAwaitingDrop_ = object;
    co_await engine::WaitUntil([this, object] { return !object.Exists() || draggedCreation_ != object || dragDropped_; });
    if (kitAwaitingDrop_ == object) kitAwaitingDrop_.Reset();
    if (!object.Exists()) co_return;
    co = static_cast<ComplexObject*>(object.Get());
  }
  if (co->GetSceneObject().ActiveSelf()) {
    co->InitComposition(&furniture->compositions);
    InitComplexFurniture(co, furniture, true);
  }
}

void RoomTestGUI::InitComplexFurniture(ComplexObject* object, const Furniture* item, bool updatePosition) {
  if (!object || !item) return;
  OnChangeCurrentSelection(object, false);
  ShowAvailableElementsForComplexObject(item);
  if (object->HaveRenders) SetContextMenu();
  object->ShowMetrics(object->HaveRenders);
  if (updatePosition) {
    if (item->bindDistanceFromFloor != 0) object->TryBindPositionByDistanceFromFloor(item->bindDistanceFromFloor);
    RecordCreate(object);
    const engine::Handle<RoomTestGUI> self(this);
    const engine::Handle<RoomObject> kit(object);
    if (moveCreatedObjectToMousePosition) {
      MoveCurrentRoomObjectToMousePosition();
      if (object->HaveStaticComposition()) object->CheckCompositionsSkinsCoroutine({});
    } else {
      engine::Transform* ct = CameraTransform(cam);
      const engine::Vector3 forward = ct ? ct->GetForward() : engine::Vector3::Forward();
      if (!object->SmartAutoPlacement(forward)) {
        // Set down in front of the camera; stuck to a wall in view unless it landed on another piece.
        // A kit standing on the floor goes onto free floor of the room in view, before and after
        // it is stood against the wall.
        const bool onAnother = ct && PlaceCurrentRoomObject(ct->GetPosition());
        SetDownOnFreeFloor(*object);
        if (object->HaveStaticComposition()) {
          object->CheckCompositionsSkinsCoroutine([self, kit, onAnother] {
            // Only while it is still the selection: stuck in its own forward direction.
            if (!onAnother && self.Exists() && kit.Exists() && self->CurrentRoomObject == kit &&
                kit->TryStickToWallByDirection(kit->ForwardDirection()))
              self->SetDownOnFreeFloor(*kit.Get());
          });
        } else if (!onAnother && object->TryStickToWallByDirection(forward)) {
          SetDownOnFreeFloor(*object);
        }
      }
    }
  }
  if (FurnitureController* fc = currentFurnitureController.Get()) {
    AddToRoomObjects(fc);
    const engine::Handle<RoomTestGUI> self(this);
    fc->onUpdatePrice.Add([self](FurnitureController* changed) {
      if (self.Exists()) self->UpdateFurniturePrice(changed);
    });
  }
  ShowSettings();
}

/* DOORS AND WINDOWS */

engine::Task RoomTestGUI::CreateDoorOrWindowCoroutine(const Furniture* furniture) {
  RoomArea* area = dynamic_cast<RoomArea*>(CurrentArea());
  RoomManager* manager = PlacementManager();
  if (!area || !manager) throw std::runtime_error("no room to place the opening in");
  SmallLoader::Show();
  WindowObject* window = area->CreateNewWindowObject(nullptr, manager->ObjectsLayer());
  window->GetSceneObject().SetName(furniture->name);
  const engine::Handle<RoomObject> object(window);
  lastCreated_ = object;
  const std::shared_ptr<BundleContainer> container = RequestAtModelSize(furniture->GetUrl(), window);
  OnChangeCurrentSelection(window, false);
  co_await WaitForModel(container, object, furniture->name, true);
  if (!object.Exists()) co_return;
  const bool door = furniture->type == FurnitureType::Door || furniture->type == FurnitureType::DoubleDoor;
  if (!moveCreatedObjectToMousePosition || (PlanManager::currentViewMode == PlanViewMode::_2D && door)) {
    if (CurrentRoomObject == object) {
      PlaceCreatedObject(false);
      if (door) StickAlignByDown();
    }
  }
  if (droppedOpening_ == object) {
    droppedOpening_.Reset();
    PlaceOpeningAtScreenPoint(object.Get(), openingDropPoint_);
  }
  if (!HandleObjectCreationError(*container, object.Get())) co_return;
  RoomObject* ro = object.Get();
  FurnitureController* fc = ro->GetSceneObject().GetComponentInChildren<FurnitureController>(true);
  // A model without its own furniture component gets one, as a piece of furniture does: the
  // opening is a catalog item with its price in the estimate.
  if (!fc) fc = ro->GetSceneObject().AddComponent<FurnitureController>();
  if (fc) {
    ro->AdoptFurnitureController(fc);
    fc->SetRoomObject(ro);
    fc->furnitureModel = Mutable(furniture);
    ro->enableWallAutoRotation = !furniture->disableFreeRotation;
    currentFurnitureController = fc;
  }
  if (furniture->size.IsZero()) SizeFromBounds(*Mutable(furniture), *ro);
  if (fc) fc->currentSize = furniture->size;
  SeatOpeningAtSill(ro, *furniture);
  const bool visible = ro->GetSceneObject().ActiveSelf();
  if (visible) ro->BooleanUpdate();
  SmallLoader::Hide();
  OnChangeCurrentSelection(ro, false);
  if (showContextMenuByLeftClick && visible) SetContextMenu();
  RecordCreate(ro);
  if (fc) AddToRoomObjects(fc);
}

void RoomTestGUI::CreateDoorOrWindow(const Furniture* furniture) { StartTask(CreateDoorOrWindowCoroutine(furniture)); }

/* COMPOSITE GARNITURE */

engine::Task RoomTestGUI::CreateCompositeGarnitureCoroutine(const Furniture* furniture) {
  RoomArea* area = dynamic_cast<RoomArea*>(CurrentArea());
  RoomManager* manager = PlacementManager();
  if (!area || !manager) throw std::runtime_error("no room to place the object in");
  SmallLoader::Show();
  RoomObject* composite = area->CreateNewCompositeGarnitureObject(0, 0, 0, nullptr, SetPlacementLayer(furniture->layer),
                                                                  manager->ObjectsLayer());
  if (!composite) {
    SmallLoader::Hide();
    throw std::runtime_error("no kitchen module could be made");
  }
  composite->GetSceneObject().SetName(furniture->name);
  const engine::Handle<RoomObject> object(composite);
  lastCreated_ = object;
  const BaseSize current = furniture->size.GetCurrentSize();
  const std::shared_ptr<BundleContainer> container = RequestAtModelSize(furniture->GetUrl(), composite);
  co_await WaitForModel(container, object, furniture->name, true);
  if (!object.Exists()) co_return;
  if (!container->error) TakeSkinFurniture(object.Get(), furniture);
  RoomObject* ro = object.Get();
  if (FurnitureController* fc = currentFurnitureController.Get(); fc && fc->roomObject.Get() == ro) {
    ro->normalOffset = fc->normalOffset;
    if (engine::Transform* skin = ro->SkinTrs(); skin && container->mainAsset.Exists())
      skin->SetLocalRotation(container->mainAsset->GetTransform().GetLocalRotation());
    ro->SetSizesLikeSkin();
    ApplyItemSize(*ro, current);
    fc->currentSize = furniture->size;
    if (furniture->size.IsZero()) {
      fc->currentSize.height = ro->HeightFD();
      fc->currentSize.width = ro->WidthFD();
      fc->currentSize.length = ro->DepthFD();
    } else {
      const engine::Vector3 selected = furniture->size.CurrentSelectedSize();
      if (selected.x != 0) fc->currentSize.width = selected.x;
      if (selected.y != 0) fc->currentSize.height = selected.y;
      if (selected.z != 0) fc->currentSize.length = selected.z;
    }
    fc->InitBooleanOperator();
    fc->SetRoomObject(ro);
    ro->SetFitIntoCorner(furniture->corner);
  }
  SmallLoader::Hide();
  if (!HandleObjectCreationError(*container, ro)) co_return;
  OnChangeCurrentSelection(ro, false);
  SetMenuForCreatedObject();
  FurnitureController* fc = currentFurnitureController.Get();
  if (CurrentRoomObject.Exists()) {
    RecordCreate(ro);
    if (moveCreatedObjectToMousePosition) MoveCurrentRoomObjectToMousePosition();
    if (fc) AddToRoomObjects(fc);
  }
  if (fc) {
    const engine::Handle<RoomTestGUI> self(this);
    fc->onUpdatePrice.Add([self](FurnitureController* changed) {
      if (self.Exists()) self->UpdateFurniturePrice(changed);
    });
  }
  RefreshMetricsCurrentObjectNexFrame();
}

void RoomTestGUI::CreateCompositeGarniture(const Furniture* furniture) {
  StartTask(CreateCompositeGarnitureCoroutine(furniture));
}

/* GROUPS */

void RoomTestGUI::CreateGroupObject(const Furniture* furniture) {
  GroupObjectsManager* groups = GroupObjectsManager::Instance();
  if (!groups) throw std::runtime_error("no group store");
  groups->CreateGroupObjectFromStorage(furniture->id);
}

/* OBJECTS WITHOUT A CATALOG MODEL */

void RoomTestGUI::InitCustomRo(RoomObject* object, const Furniture* item) {
  if (!object || !item) return;
  object->GetSceneObject().SetTag(GetSceneObject().GetTag());
  FurnitureController* fc = RoomObjectKinds::AttachCustomFurniture(*object, *Mutable(item));
  fc->SetRoomObject(object);
  currentFurnitureController = fc;
  OnChangeCurrentSelection(object, false);
  if (FurnitureController* current = currentFurnitureController.Get()) current->currentSize = item->size;
  if (showContextMenuByLeftClick) SetContextMenu();
  RecordCreate(object);
  if (FurnitureController* current = currentFurnitureController.Get()) {
    if (item->size.IsZero()) {
      current->currentSize.height = object->HeightFD();
      current->currentSize.width = object->WidthFD();
      current->currentSize.length = object->DepthFD();
    }
    current->InitBooleanOperator();
    current->SetRoomObject(object);
  }
  object->SetFitIntoCorner(item->corner);
  if (!CurrentRoomObject.Exists()) return;
  if (moveCreatedObjectToMousePosition) {
    MoveCurrentRoomObjectToMousePosition();
    return;
  }
  engine::Transform* ct = CameraTransform(cam);
  const engine::Vector3 forward = ct ? ct->GetForward() : engine::Vector3::Forward();
  if (object->SmartAutoPlacement(forward)) return;
  // Set down in front of the camera; stuck to a wall in view unless it landed on another piece.
  if (ct && PlaceCurrentRoomObject(ct->GetPosition())) return;
  object->TryStickToWallByDirection(forward);
}

/* ATTACHED ELEMENTS */

void RoomTestGUI::CreateAttachedObject(const FurnitureElement* element) {
  StartTask(CreateAttachedObjectCoroutine(element));
}

engine::Task RoomTestGUI::CreateAttachedObjectCoroutine(const FurnitureElement* element) {
  // Made for a module card's drag: the drag places it (under the pointer, or where it was let go).
  const bool placedByTheDrag = std::exchange(moduleCreatedForDrag_, false);
  const engine::Vector3 pointer = CustomInput::IsPointerOverUI() ? engine::Vector3::Zero() : engine::Input::MousePosition();
  if (element->type == FurnitureType::CompositeGarniture)
    co_await CreateCompositeGarnitureCoroutine(element);
  else if (element->type == FurnitureType::Expand)
    co_await CreateExpandROCoroutine(element);
  else
    co_await CreateFurnitureCoroutine(element);
  RoomObject* selection = CurrentRoomObject.Get();
  if (!selection) co_return;
  // The parent: the last registered furniture of the element's item on the selection's floor,
  // else the first one.
  FurnitureController* first = nullptr;
  FurnitureController* onFloor = nullptr;
  const std::shared_ptr<IRoomObjectsFloor> floor = selection->ParentFloor();
  for (const auto& [name, h] : furnitures) {
    FurnitureController* fc = h.Get();
    if (!fc || !fc->furnitureModel || !fc->furnitureModel->ElementBelongToFurniture(element->parentUniqueId)) continue;
    if (!first) first = fc;
    RoomObject* ro = fc->roomObject.Get();
    if (ro && ro->ParentFloor() == floor) onFloor = fc;
  }
  FurnitureController* parent = onFloor ? onFloor : first;
  FurnitureController* created = currentFurnitureController.Get();
  if (parent) {
    if (auto* kit = dynamic_cast<ComplexObject*>(parent->roomObject.Get())) kit->AttachRoomObject(selection, true);
    if (created) parent->AttachChild(created, true);
  }
  // A pointer over the UI, no surface under it or bare floor: the element goes in front of the
  // camera at its parent.
  const bool placed = placedByTheDrag ||
                      (pointer != engine::Vector3::Zero() && MoveCurrentRoomObject(pointer, true) == MoveResult::Moved);
  if (!placed && parent && parent->roomObject.Exists()) {
    PlaceCurrentRoomObject(parent->roomObject->GetTransform().GetPosition());
    if (engine::Transform* ct = CameraTransform(cam)) selection->SmartAutoPlacement(ct->GetForward());
  }
  SetMenuForCreatedObject();
  ShowAttachedObjects();
  if (parent) AddToRoomObjects(parent);
}

/* METRICS */

void RoomTestGUI::RefreshMetricsCurrentObjectNexFrame() {
  const engine::Handle<RoomTestGUI> self(this);
  StartTask([](engine::Handle<RoomTestGUI> editor) -> engine::Task {
    co_await engine::EndOfFrame();
    if (!editor.Exists()) co_return;
    if (RoomObject* ro = editor->CurrentRoomObject.Get()) ro->RefreshMetrics();
  }(self));
}

}  // namespace DuduverudIzeriv
