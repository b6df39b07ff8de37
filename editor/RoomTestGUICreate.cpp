// Creating room objects from catalog items: the create operation per type, the placement flags
// of a catalog layer, the drop-only kinds, the load-failure check and the kitchen question.

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/FurnitureTypeName.h"
#include "content/BundlesLoader.h"
#include "core/base/Provider.h"
#include "core/undo/IObjectCommands.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomTestGUI.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "editor/IComplexObjectElementsPanel.h"
#include "furniture/FurnitureController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "plan/WallPartMono.h"
#include "scene/handles/HandlesManager.h"
#include "ui/toolkit/CustomInput.h"
#include "scene/box/BoxArea.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/KitchenArea.h"
#include "scene/room/WindowObject.h"
#include "scene/store/JsonSaverManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "engine/core/JsonUtility.h"
#include "ui/toolkit/SmallLoader.h"

namespace DuduverudIzeriv {

namespace {

// The inner sides of the walls of the selected floor's rooms, in `space` (x, z).
std::vector<KitchenArea::WallSide> RoomWallSides(PlanManager* manager, const engine::Transform& space) {
  std::vector<KitchenArea::WallSide> sides;
  PlanArea::PlanFloor* floor = manager && manager->Area() ? manager->Area()->SelectedFloor() : nullptr;
  if (!floor) return sides;
  for (const PlanArea::PlanFloor::RoomPtr& room : floor->Rooms()) {
    if (!room) continue;
    // A probe a wall's width off the side's middle is in the room on its inner side only.
    const float probe = std::max(room->GetWallsWidth(), 0.05f);
    for (WallPartMono* part : room->WallParts()) {
      if (!part) continue;
      const engine::Vector3 c1 = part->WorldCorner1(), c2 = part->WorldCorner2();
      const engine::Vector3 run = c2 - c1;
      const engine::Vector3 normal = engine::Vector3::Normalize(engine::Vector3(-run.z, 0, run.x));
      if (normal.SqrMagnitude() <= 0) continue;
      const engine::Vector3 middle = (c1 + c2) * 0.5f;
      const bool ahead = room->IsPointInsideRoom(middle + normal * probe);
      if (ahead == room->IsPointInsideRoom(middle - normal * probe)) continue;
      const engine::Vector3 a = space.InverseTransformPoint(c1), b = space.InverseTransformPoint(c2);
      const engine::Vector3 in = space.InverseTransformDirection(ahead ? normal : -normal);
      sides.push_back({{a.x, a.z}, {b.x, b.z}, engine::Vector2::Normalize({in.x, in.z})});
    }
  }
  return sides;
}

// The kitchen stood with its back against the side nearest `near` (both in the kitchen's area
// space) by what its members' models show, once every member's model is in or has failed: the
// whole kitchen shifted as one across the floor.
engine::Task FitKitchenToWall(ComplexObject* kitchen, std::vector<KitchenArea::WallSide> sides, engine::Vector3 near) {
  const engine::Handle<ComplexObject> set(kitchen);
  auto ready = [](const ComplexObject& co) {
    for (const RoomObject* member : co.AllObjects()) {
      if (member->SkinTrs() || member->url.empty()) continue;
      const BundlesLoader* loader = BundlesLoader::Instance();
      const auto container = loader ? loader->FindContainer(member->url) : nullptr;
      if (!container || !container->error) return false;
    }
    return true;
  };
  // A model that never answers leaves the kitchen as its record placed it.
  for (int frame = 0; frame < 3600; ++frame) {
    co_await engine::NextFrame();
    if (!set.Exists()) co_return;
    if (ready(*set)) break;
  }
  ComplexObject* co = set.Get();
  if (!co) co_return;
  const engine::Transform* space = co->GetTransform().GetParent();
  const KitchenArea::WallSide* side = KitchenArea::NearestWallSide(sides, engine::Vector2(near.x, near.z));
  if (!side) co_return;
  // What stands of the kitchen: every member's model (the set's own parts too), each box as turned.
  const std::vector<engine::Vector2> footprint = KitchenArea::SeenFootprint(*co, space);
  const engine::Vector2 shift = KitchenArea::ShiftAgainstWall(*side, footprint, engine::Vector2(near.x, near.z));
  if (shift.SqrMagnitude() < 1e-8f) co_return;
  const engine::Vector3 by = space ? space->TransformVector(engine::Vector3(shift.x, 0, shift.y))
                                   : engine::Vector3(shift.x, 0, shift.y);
  co->SetWPos(co->WPos() + by);
  co->UpdateBounds();
}

using P = RoomObject::ObjectPlacement;

IRoomEditorHost* Host() { return Provider<IRoomEditorHost>::Get(); }

}  // namespace

RoomObject::ObjectPlacement RoomTestGUI::SetPlacementLayer(FurniturePlacementLayer layer) {
  switch (layer) {
    case FurniturePlacementLayer::Floor: return P::Floor;
    case FurniturePlacementLayer::Wall: return P::Wall;
    case FurniturePlacementLayer::FloorWall: return static_cast<P>(3);
    case FurniturePlacementLayer::FloorWallObjects: return static_cast<P>(7);
    case FurniturePlacementLayer::Ceiling: return P::Roof;
    case FurniturePlacementLayer::WallObjects: return static_cast<P>(6);
    case FurniturePlacementLayer::FloorObjects: return static_cast<P>(5);
  }
  return static_cast<P>(7);
}

std::string RoomTestGUI::FurnitureTypeName(FurnitureType type) {
  const char* name = DuduverudIzeriv::FurnitureTypeName(type);
  return *name ? std::string(name) : std::to_string(static_cast<int>(type));
}

namespace {

// The kinds made only when their card is let go over the scene, whatever is selected.
bool MadeOnlyAtTheDrop(const Furniture& furniture) {
  switch (furniture.type) {
    case FurnitureType::ModularCupboard:
    case FurnitureType::Character:
    case FurnitureType::CustomCupboard:
    case FurnitureType::GroupObject: return true;
    default: return false;
  }
}

}  // namespace

bool RoomTestGUI::NotCreateWhileDrag(const Furniture* furniture) const {
  if (!furniture) return false;
  if (MadeOnlyAtTheDrop(*furniture)) return true;
  RoomObject* selection = CurrentRoomObject.Get();
  if (!selection) return furniture->type == FurnitureType::Complex;
  auto* complex = dynamic_cast<ComplexObject*>(selection);
  return complex && complex->HaveRenders;
}

void RoomTestGUI::CreateSimpleOrComplexFurniture(const Furniture* furniture, bool move) {
  moveCreatedObjectToMousePosition = move;
  lastCreated_.Reset();
  ResetCurrentSelection();
  if (auto* element = dynamic_cast<const FurnitureElement*>(furniture)) {
    CreateAttachedObject(element);
    return;
  }
  if (createMethods.empty()) {
    using T = FurnitureType;
    createMethods[T::Simple] = [this](const Furniture* f) { CreateFurniture(f); };
    createMethods[T::Complex] = [this](const Furniture* f) { CreateComplexFurniture(f); };
    createMethods[T::Door] = [this](const Furniture* f) { CreateDoorOrWindow(f); };
    createMethods[T::Window] = [this](const Furniture* f) { CreateDoorOrWindow(f); };
    createMethods[T::DoubleDoor] = [this](const Furniture* f) { CreateCDObject(f); };
    createMethods[T::ModularKitchen] = [this](const Furniture* f) { CreateKitchen(f); };
    createMethods[T::CompositeGarniture] = [this](const Furniture* f) { CreateCompositeGarniture(f); };
    createMethods[T::GroupObject] = [this](const Furniture* f) { CreateGroupObject(f); };
    createMethods[T::ModularCupboard] = [this](const Furniture* f) { CreateCupboard(f); };
    createMethods[T::Sensor] = [this](const Furniture* f) { CreateSensor(f); };
    createMethods[T::WallPartition] = [this](const Furniture* f) { CreateWallPartition(f); };
    createMethods[T::RoofPrimitive] = [this](const Furniture* f) { CreateRoofPrimitive(f); };
    createMethods[T::CustomPrimitive] = [this](const Furniture* f) { CreateCustomPrimitive(f); };
    createMethods[T::Character] = [this](const Furniture* f) { CreateCharacter(f); };
    createMethods[T::Ladder] = [this](const Furniture* f) { CreateLadderObject(f); };
    createMethods[T::Expand] = [this](const Furniture* f) { CreateExpandRO(f); };
    createMethods[T::CustomCupboard] = [this](const Furniture* f) { CreateFMObject(f); };
  }
  try {
    if (!furniture) throw std::invalid_argument("no catalog item");
    const auto it = createMethods.find(furniture->type);
    if (it == createMethods.end()) throw std::runtime_error("no create operation for this type");
    it->second(furniture);
  } catch (const std::exception& e) {
    const std::string type = furniture ? FurnitureTypeName(furniture->type) : std::string();
    engine::Log::Error("Furniture erro " + type + "\n" + e.what());
  }
  if (!furniture) return;
  try {
    if (IRoomEditorHost* host = Host())
      host->FurnitureSetupLogEvent(furniture->Factory() + "/" + furniture->subCatalogName + "/" + furniture->name);
  } catch (const std::exception&) {
    engine::Log::Exception(std::current_exception(), "usage event");
  }
}

void RoomTestGUI::ShowKitchenOptions(ComplexObject* kitchen, FurnitureController* fc) {
  if (!kitchen || !fc) return;
  if (IKitchenOptionsBinder* binder = Provider<IKitchenOptionsBinder>::Get())
    binder->SetUpNewKitchen(*kitchen, *fc, fc->furnitureModel);
}

bool RoomTestGUI::CreateSavedKitchen(const Furniture* item, const KitchenPlace* place) {
  RoomArea* room = dynamic_cast<RoomArea*>(CurrentArea());
  if (!item || !room) return false;
  PlayersPrefsJSONSaver& store = JsonSaverManager::KitchenSaver();
  std::string record = store.GetDataJSON(item->name);
  // Older placed kitchens name their record by its place in the store's list.
  if (record.empty()) {
    const std::vector<std::string> names = store.Names();
    if (item->id >= 0 && static_cast<std::size_t>(item->id) < names.size()) record = store.GetDataJSON(names[item->id]);
  }
  if (record.empty()) return false;
  ComplexObject* kitchen = nullptr;
  std::vector<KitchenArea::WallSide> sides;
  try {
    const auto data = engine::JsonUtility::FromJson<Serialization::KitchenAreaData>(record);
    Serialization::KitchenAreaData placed = data;
    if (place && place->againstWall) {
      sides = RoomWallSides(roomManager.Get(), room->GetTransform());
      if (!KitchenArea::PlaceGarnitureAgainstWall(placed, sides, place->localPosition)) {
        sides.clear();
        placed.mainComplexObject.localPosition = room->GetCornerPosition(RoomArea::Corner::Center);
      }
    } else if (place) {
      KitchenArea::PlaceGarniture(placed, place->localPosition, place->yaw);
    } else {
      placed.mainComplexObject.localPosition = room->GetCornerPosition(RoomArea::Corner::Center);
    }
    kitchen = KitchenArea::DeserializeGarniture(placed, *room);
  } catch (const std::exception& e) {
    engine::Log::Error("The saved kitchen " + item->name + " does not open: " + e.what());
    return false;
  }
  if (!kitchen) return false;
  // The record's boxes are the modules as the kitchen mode saved them; the run is stood against
  // its wall again by its models once they are in.
  if (!sides.empty()) StartTask(FitKitchenToWall(kitchen, std::move(sides), place->localPosition));
  FurnitureController* fc = kitchen->furnitureController.Get();
  if (!fc) fc = kitchen->GetSceneObject().AddComponent<FurnitureController>();
  fc->furnitureModel = const_cast<Furniture*>(item);
  fc->InitChilds();
  kitchen->SetFurnitureController(fc);
  // The set's component knows its set: the editor lists it by it (and so the estimate counts it).
  if (!fc->roomObject.Exists()) fc->SetRoomObject(kitchen);
  currentFurnitureController = fc;
  OnChangeCurrentSelection(kitchen, false);
  SetContextMenu();
  AddToRoomObjects(fc);
  return true;
}

void RoomTestGUI::CreateKitchen(const Furniture* furniture) {
  // The kitchen the kitchen mode made replaces the set it was given, and takes its place.
  std::optional<KitchenPlace> place;
  if (RoomObject* edited = kitchenInEdit_.Get()) {
    kitchenInEdit_.Reset();
    const engine::Transform& t = edited->GetTransform();
    // A set standing in none of the plan's rooms (in a wall, off the rooms) has its kitchen
    // stood against the wall it is nearest to, inside that wall's room.
    bool inARoom = false;
    PlanManager* manager = roomManager.Get();
    if (PlanArea::PlanFloor* floor = manager && manager->Area() ? manager->Area()->SelectedFloor() : nullptr)
      for (const PlanArea::PlanFloor::RoomPtr& room : floor->Rooms())
        inARoom = inARoom || (room && room->IsPointInsideRoom(t.GetPosition()));
    place = KitchenPlace{t.GetLocalPosition(), t.GetLocalRotation().EulerAngles().y, !inARoom};
    if (CurrentRoomObject.Get() == edited) OnChangeCurrentSelection(nullptr, false);
    if (FurnitureController* fc = edited->furnitureController.Get())
      DeleteRoomObject(fc, true);
    else
      engine::Object::DestroyImmediate(&edited->GetSceneObject());
  }
  if (furniture && furniture->loadFromJson && CreateSavedKitchen(furniture, place ? &*place : nullptr)) return;
  const engine::Handle<RoomTestGUI> self(this);
  StartTask([](engine::Handle<RoomTestGUI> editor, const Furniture* item) -> engine::Task {
    co_await editor->CreateComplexFurnitureCoroutine(item);
    if (!editor.Exists()) co_return;
    auto* kitchen = dynamic_cast<ComplexObject*>(editor->CurrentRoomObject.Get());
    FurnitureController* fc = editor->currentFurnitureController.Get();
    if (!kitchen || !fc) co_return;
    editor->currentComplexObject = kitchen;
    editor->ShowKitchenOptions(kitchen, fc);
  }(self, furniture));
}

void RoomTestGUI::CreateComplexFurniture(const Furniture* furniture) {
  if (replaceKitchen && furniture->IsKitchen()) {
    FurnitureController* kitchen = nullptr;
    int kitchens = 0;
    for (const auto& [name, fc] : furnitures)
      if (fc.Exists() && fc->furnitureModel && fc->furnitureModel->IsKitchen()) {
        ++kitchens;
        kitchen = fc.Get();
      }
    if (kitchens == 1) {
      const engine::Handle<RoomTestGUI> self(this);
      const engine::Handle<RoomObject> old(kitchen->roomObject.Get());
      engine::ui::DialogManager::ShowAlert(
          "Заменить существующую кухню или добавить к текущей?", "Заменить",
          [self, old, furniture] {
            if (self.Exists()) self->ReplaceComplexObject(furniture, dynamic_cast<ComplexObject*>(old.Get()));
          },
          "Новая кухня", "", "Добавить",
          [self, furniture] {
            if (self.Exists()) self->StartCreateComplexFurniture(furniture);
          });
      return;
    }
  }
  StartCreateComplexFurniture(furniture);
}

void RoomTestGUI::StartCreateComplexFurniture(const Furniture* furniture) {
  StartTask(CreateComplexFurnitureCoroutine(furniture));
}

void RoomTestGUI::PlaceNewObject(RoomObject* ro) {
  if (!ro || CurrentRoomObject.Get() != ro) return;
  // Let go before it was set up: it goes where it was let go.
  if (moveCreatedObjectToMousePosition || droppedCreation_.Get() == ro) {
    MoveCurrentRoomObjectToMousePosition();
    return;
  }
  const engine::Camera* camera = cam.Get();
  if (!camera) camera = engine::Camera::GetMain();
  if (!camera) return;
  const engine::Transform& ct = camera->GetTransform();
  if (ro->SmartAutoPlacement(ct.GetForward())) return;
  // A piece standing on the floor goes onto free floor of the room in view, before and after it
  // is stood against the wall in view.
  const bool onAnother = PlaceCurrentRoomObject(ct.GetPosition());
  SetDownOnFreeFloor(*ro);
  if (!onAnother && ro->TryStickToWallByDirection(ct.GetForward())) SetDownOnFreeFloor(*ro);
}

namespace {

// The selection's model has become its skin.
// A constructor object (a sliding-door set) has its constructor's root for a model, there from
// its creation on.
bool ModelLoaded(const RoomObject& ro) {
  if (ro.SkinTrs()) return true;
  const auto* constructor = dynamic_cast<const ConstructorRoomObject*>(&ro);
  return constructor && constructor->CurrentConstructor() && constructor->ConstructorSkinTrs();
}

bool HasRenderers(const RoomObject& ro) {
  return !ro.GetSceneObject().GetComponentsInChildren<engine::Renderer>(true).empty();
}

}  // namespace

void RoomTestGUI::OnDraggingObjectToCreate(const Furniture* furniture) {
  if (CustomInput::IsPointerOverUI()) return;
  const bool catalogItem = furniture && !dynamic_cast<const FurnitureElement*>(furniture);
  RoomObject* selection = CurrentRoomObject.Get();
  // A catalog card dragged into the scene brings a new piece: the piece selected before stays
  // where it is (moving it under the pointer put it where the new one was meant to go). Letting it
  // go ends the card's drag, unless the card's item is made only at the drop (a wardrobe): that
  // drag goes on, so the drop has its item.
  if (selection && catalogItem && selection != draggedCreation_.Get()) {
    keepCatalogDrag_ = MadeOnlyAtTheDrop(*furniture);
    OnChangeCurrentSelection(nullptr, false);
    keepCatalogDrag_ = false;
    selection = nullptr;
  }
  if (!selection) {
    if (!catalogItem || NotCreateWhileDrag(furniture) || draggedCreation_.Exists()) return;
    CreateSimpleOrComplexFurniture(furniture, true);
    SmallLoader::SetActiveCircle(false);
    draggedCreation_ = lastCreated_;
    if (RoomObject* created = draggedCreation_.Get()) created->GetSceneObject().SetActive(false);
    if (!CurrentRoomObject.Exists())
      if (IRoomEditorHost* host = Host()) host->ResetDraggedItem();
    return;
  }
  if (selection->BundleError) {
    if (IRoomEditorHost* host = Host()) host->ResetCatalogDragging();
    return;
  }
  if (!ModelLoaded(*selection)) return;
  if (selection->GetSceneObject().ActiveSelf()) {
    auto* complex = dynamic_cast<ComplexObject*>(selection);
    if (!complex || complex->HaveNoObjects()) MoveCurrentRoomObject(engine::Input::MousePosition(), false);
    return;
  }
  if (!catalogItem || NotCreateWhileDrag(furniture)) return;
  const engine::Camera* camera = cam.Get();
  if (!camera) camera = engine::Camera::GetMain();
  PlanManager* manager = roomManager.Get();
  if (!camera || !manager) return;
  RoomManager::PlacementHit hit;
  const engine::Transform& ct = camera->GetTransform();
  if (!manager->PlacementRaycast(ct.GetPosition(), ct.GetForward(), hit, PlacementMask(*selection))) return;
  if (HasRenderers(*selection)) {
    if (IRoomEditorHost* host = Host()) host->ResetDraggedItem();
    MoveCurrentRoomObject(engine::Input::MousePosition(), false);
  }
  selection->GetSceneObject().SetActive(true);
}

void RoomTestGUI::OnSetObjectToScene(const Furniture* furniture) {
  // The point the card was let go at, read now: the piece goes there however the pointer moved
  // between the frames of the drag, and wherever it is when the model comes.
  const engine::Vector3 drop = PointerPosition();
  dragDropped_ = true;
  if (furniture) {
    if (dynamic_cast<const FurnitureElement*>(furniture)) return;
    // The piece made for this drag is no selection the card's item would go to.
    const bool ownPiece = draggedCreation_.Exists() && CurrentRoomObject == draggedCreation_;
    if (!ownPiece && NotCreateWhileDrag(furniture)) {
      CreateSimpleOrComplexFurniture(furniture, true);
      return;
    }
  }
  RoomObject* selection = CurrentRoomObject.Get();
  if (!selection) return;
  selection->GetSceneObject().SetActive(true);
  // An opening let go over the plan: the wall at the drop point, now or when its model arrives.
  if (PlanManager::currentViewMode == PlanViewMode::_2D && dynamic_cast<WindowObject*>(selection)) {
    droppedOpening_ = selection;
    openingDropPoint_ = PointerPosition();
    PlaceOpeningAtScreenPoint(selection, openingDropPoint_);
  }
  const bool madeForTheDrag = selection == draggedCreation_.Get() && droppedOpening_ != selection;
  if (madeForTheDrag) {
    // Remembered until the piece is set up: its setting up puts it here again.
    droppedCreation_ = selection;
    dropPoint_ = drop;
  }
  if (!ModelLoaded(*selection)) {
    SmallLoader::SetActiveCircle(true);
    return;
  }
  if (madeForTheDrag && DropCreatedObjectAtScreenPoint(drop) == MoveResult::NoHit) {
    // Let go over no surface (outside the rooms): nothing stays behind.
    DiscardDraggedCreation();
    return;
  }
  // Its create task sets it up now the drag has ended.
  if (selection == kitAwaitingDrop_.Get()) return;
  if (auto* kit = dynamic_cast<ComplexObject*>(selection)) {
    const FurnitureController* fc = currentFurnitureController.Get();
    const Furniture* item = furniture ? furniture : fc ? fc->furnitureModel : nullptr;
    InitComplexFurniture(kit, item, false);
  }
}

namespace {

// A module of the set whose list the catalog panel shows: the module constructor's own cards go
// through the same drag and are its own to place.
bool ModuleOfTheListedSet(const IComplexObjectElementsPanel* panel, const FurnitureElement& module) {
  if (!panel || !panel->IsShown()) return false;
  const RoomObject* set = panel->GetShowenComplexObject();
  const FurnitureController* fc = set ? set->furnitureController.Get() : nullptr;
  return fc && fc->furnitureModel && module.parentUniqueId == fc->furnitureModel->GetUrl();
}

}  // namespace

void RoomTestGUI::OnDraggingModuleToCreate(const FurnitureElement* module) {
  if (CustomInput::IsPointerOverUI()) return;
  RoomObject* made = draggedCreation_.Get();
  if (!made) {
    if (!module || moduleDragMade_ || !ModuleOfTheListedSet(complexObjectElementsPanel.Get(), *module)) return;
    moduleDragMade_ = true;
    // Made as a click on the card makes it, for the set it belongs to; the selection (the set, as
    // a rule) stays selected and where it is until the module is set up and selected.
    moveCreatedObjectToMousePosition = true;
    lastCreated_.Reset();
    moduleCreatedForDrag_ = true;
    CreateAttachedObject(module);
    moduleCreatedForDrag_ = false;
    draggedCreation_ = lastCreated_;
    return;
  }
  // Selected once its model is in and it has been set up.
  if (CurrentRoomObject.Get() != made || !ModelLoaded(*made)) return;
  IRoomEditorHost* host = Host();
  if (made->BundleError) {
    if (host) host->ResetCatalogDragging();
    return;
  }
  if (host) host->ResetDraggedItem();  // the module itself follows the pointer now, not the card's picture
  MoveCurrentRoomObject(engine::Input::MousePosition(), false);
}

void RoomTestGUI::OnSetModuleToScene(const FurnitureElement*) {
  const engine::Vector3 drop = PointerPosition();
  dragDropped_ = true;
  RoomObject* made = draggedCreation_.Get();
  if (!made) return;
  if (CurrentRoomObject.Get() != made || !ModelLoaded(*made)) {
    // Let go before it was set up: its setting up puts it here.
    droppedCreation_ = made;
    dropPoint_ = drop;
    return;
  }
  if (PlaceCurrentRoomObjectAtScreenPoint(drop, false) == MoveResult::NoHit) {
    // Let go over no surface (outside the rooms): nothing stays behind.
    DiscardDraggedCreation();
    dragDropped_ = false;
  }
}

void RoomTestGUI::OnCancelDraggingObject(const Furniture*) {
  const bool dropped = dragDropped_;
  dragDropped_ = false;
  // Released over a panel or cancelled: the piece made for the drag goes with it.
  if (!dropped && draggedCreation_.Exists()) {
    DiscardDraggedCreation();
    return;
  }
  draggedCreation_.Reset();
  RoomObject* selection = CurrentRoomObject.Get();
  if (!selection) return;
  selection->GetSceneObject().SetActive(true);
  SmallLoader::SetActiveCircle(true);
  selection->BooleanUpdate();
  // A piece whose model came while it was dragged is set up now, where it was let go (its menu too).
  if (selection == pieceAwaitingDrop_.Get()) {
    SetUpPieceAwaitingDrop();
    return;
  }
  if (!dynamic_cast<ComplexObject*>(selection) && ModelLoaded(*selection)) SetMenuForCreatedObject();
}

void RoomTestGUI::DiscardDraggedCreation() {
  const engine::Handle<RoomObject> piece = draggedCreation_.Exists() ? draggedCreation_ : droppedCreation_;
  draggedCreation_.Reset();
  droppedCreation_.Reset();
  if (pieceAwaitingDrop_ == piece) {
    pieceAwaitingDrop_.Reset();
    setUpPieceAtDrop_ = nullptr;
  }
  RoomObject* ro = piece.Get();
  if (!ro) return;
  SmallLoader::Hide();
  if (CurrentRoomObject.Get() == ro) {
    if (FurnitureController* fc = currentFurnitureController.Get(); fc && ro->furnitureController.Get() == fc) {
      DeleteRoomObject(true);
      return;
    }
    OnChangeCurrentSelection(nullptr, false);
  }
  engine::Object::DestroyImmediate(&ro->GetSceneObject());
}

void RoomTestGUI::SetMenuForCreatedObject() {
  if (engine::Input::GetMouseButton(0)) return;
  if (showContextMenuAtStart) SetContextMenu();
  if (enableHandleGizmo)
    if (RoomObject* ro = CurrentRoomObject.Get()) ro->ShowHandle(HandlesManager::HandleType::Move, true);
}

bool RoomTestGUI::HandleObjectCreationError(const BundleContainer& container, RoomObject* object) {
  if (!container.error || container.mainAsset.Exists()) return true;
  SmallLoader::Hide();
  OnChangeCurrentSelection(nullptr, false);
  if (object) engine::Object::DestroyImmediate(&object->GetSceneObject());
  engine::ui::DialogManager::ShowAlert("Объект не найден", "OK", {}, "Ошибка", engine::ui::DialogManager::RandomIcon());
  return false;
}

}  // namespace DuduverudIzeriv
