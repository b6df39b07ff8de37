// The operations of the selected object: delete (through the undo stack or at once), copy and
// replace (each waits for its own creation), groups, clearing the lists and the editor's side
// of the saved groups.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/model/FurnitureElement.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "core/undo/IObjectCommands.h"
#include "editor/IComplexObjectElementsPanel.h"
#include "editor/IRoomEditorHost.h"
#include "editor/ReplaceKitCommand.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "furniture/parts/IPartModelServices.h"
#include "scene/RecordCreation.h"
#include "scene/handles/HandlesManager.h"
#include "scene/objects/AttachedRoomObject.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/GroupObject.h"
#include "scene/room/IGroupObjectsEditor.h"
#include "scene/room/RoomArea.h"
#include "scene/room/SelectionComplexObject.h"

namespace DuduverudIzeriv {

namespace {

// The place where a piece is put before it is destroyed at once, to be clear of any wall.
const engine::Vector3 kFarAway(100000, 100000, 100000);

IRoomEditorHost* Host() { return Provider<IRoomEditorHost>::Get(); }

// Builds the label for the usage log, factory/subcatalog/name, or an empty string when there is no
// item.
std::string UsageLabel(const Furniture* m) {
  return m ? m->Factory() + "/" + m->subCatalogName + "/" + m->name : std::string();
}

// Moved far away so that its openings close, then destroyed at once.
void DestroyAtOnce(engine::SceneObject& go, RoomObject* ro) {
  // The order matters: BooleanUpdate has to see the piece at its far place, and both need the
  // object alive.
  go.GetTransform().SetPosition(kFarAway);
  if (ro) ro->BooleanUpdate();
  engine::Object::DestroyImmediate(&go);
}

}  // namespace

/* DELETE */

void RoomTestGUI::DeleteRoomObject(bool force) {
  // Three cases: the multi-selection deletes its members, a group deletes its members and then
  // itself, and any other object goes straight to the common part below.
  RoomObject* ro = CurrentRoomObject.Get();
  if (!ro) return;
  SelectionComplexObject* co = CurrentSelectionCO.Get();
  if (co && ro == co) {
    // The members are deleted one by one, undoable even when force was passed. The container
    // itself is just deselected, so SelectionCO can use it again.
    for (RoomObject* member : co->AllObjects())
      if (FurnitureController* fc = member->furnitureController.Get()) DeleteRoomObject(fc, false);
    OnChangeCurrentSelection(nullptr, false);
    HideContextManu(false);
    return;
  }
  if (auto* group = dynamic_cast<GroupObject*>(ro)) {
    for (RoomObject* member : group->GetObjects()) {
      // Deleting through the controller may destroy the member at once when there is no command
      // stack, so the pointer is checked through a handle before it is used again.
      const engine::Handle<RoomObject> m(member);
      if (FurnitureController* fc = member->furnitureController.Get()) DeleteRoomObject(fc, false);
      if (!m.Exists()) continue;
      if (ComplexObject* kit = m->parentComplexObj.Get()) {
        kit->RemoveRoomObject(m.Get());
        // A kit that lost its last member to the group goes too. The selection container is
        // spared, as it is reused.
        if (kit != static_cast<RoomObject*>(co) && !kit->HaveObjects())
          if (FurnitureController* kfc = kit->furnitureController.Get()) DeleteRoomObject(kfc, false);
      }
    }
    if (RoomObjectsPositioningController* input = roomObjectsPositioningController.Get()) input->HidMenuObjectsSelection();
    // Read again, since the deletions above can change the selection; from here on the group
    // itself is the object to delete.
    ro = CurrentRoomObject.Get();
    if (!ro) return;
  }
  FurnitureController* fc = currentFurnitureController.Get();
  if (fc) {
    // Taken off the list and logged while the controller and its item are still alive.
    RemoveFromRoomObjects(fc);
    HideContextManu(false);
    if (IRoomEditorHost* host = Host()) host->FurnitureDeleteLogEvent(UsageLabel(fc->furnitureModel));
  }
  if (dynamic_cast<ComplexObject*>(ro))
    if (IComplexObjectElementsPanel* panel = complexObjectElementsPanel.Get()) panel->CloseElementsPanelMenu();
  // Controller and kit are kept as handles because the destruction below may take them along;
  // after it they are read through these alone.
  const engine::Handle<FurnitureController> fcHandle(fc);
  const engine::Handle<ComplexObject> kit(ro->parentComplexObj.Get());
  engine::SceneObject& go = ro->GetSceneObject();
  IObjectCommands* stack = Provider<IObjectCommands>::Get();
  // The selection is cleared before the object goes, so that the editor does not react to a
  // destroyed one.
  OnChangeCurrentSelection(nullptr, false);
  // Destroyed without undo when forced, and also when there is no controller or no stack.
  // Otherwise the stack does it and is given the position, as the means to undo it.
  if (force || !fc || !stack) {
    DestroyAtOnce(go, ro);
    HideContextManu(false);
  } else {
    stack->DestroyCommand(&go, go.GetTransform().GetPosition());
  }
  // The parent's composition is refreshed after the piece is gone, so it is not counted in. The
  // controller may have been destroyed, hence the check.
  if (FurnitureController* parent = fcHandle.Exists() ? fcHandle->parent.Get() : nullptr) parent->UpdateComposition();
  if (ComplexObject* k = kit.Get(); k && k != static_cast<RoomObject*>(co)) {
    if (k->AllObjects().size() <= 1) {
      if (FurnitureController* kfc = k->furnitureController.Get()) DeleteRoomObject(kfc, false);
    } else if (k->HaveActiveComposition() && std::find(kitsAwaitingComposition_.begin(), kitsAwaitingComposition_.end(),
                                                          kit) == kitsAwaitingComposition_.end()) {
      // Runs once: the first raise takes the kit off the waiting list.
      kitsAwaitingComposition_.push_back(kit);
      const engine::Handle<RoomTestGUI> self(this);
      k->onDestroyComposition.Add([self, kit](ComplexObject*) {
        if (!self.Exists()) return;
        auto& waiting = self->kitsAwaitingComposition_;
        const auto it = std::find(waiting.begin(), waiting.end(), kit);
        // A kit no longer on the list was dealt with by an earlier raise of the event.
        if (it == waiting.end()) return;
        waiting.erase(it);
        // The kit is deleted only if it has turned out empty; with pieces left in it the call does
        // nothing.
        if (kit.Exists()) self->DeleteComplexObjectWhioutObjects(kit.Get());
      });
    }
  }
}

// Deletes by controller, whether or not the piece is selected. A selected piece is passed to the
// version above, which also clears the selection; for any other piece the selection is left alone.
void RoomTestGUI::DeleteRoomObject(FurnitureController* fc, bool force) {
  if (!fc || !engine::Handle<FurnitureController>(fc).Exists()) return;
  RoomObject* ro = fc->roomObject.Get();
  // A controller without a link to its room object is searched for one among its parents, inactive
  // ones included. If none is found, the controller's own scene object is deleted.
  if (!ro) ro = fc->GetComponentInParent<RoomObject>(true);
  // A kit that is open while nothing is selected is made the selection first, so that it takes the
  // full way with its panel and menu closed.
  if (ro && ro == currentComplexObject.Get() && !CurrentRoomObject.Exists()) {
    CurrentRoomObject = ro;
    currentFurnitureController = fc;
  }
  if (ro && CurrentRoomObject.Get() == ro) {
    DeleteRoomObject(force);
    return;
  }
  if (ro && ro == currentComplexObject.Get())
    if (IComplexObjectElementsPanel* panel = complexObjectElementsPanel.Get()) panel->CloseElementsPanelMenu();
  RemoveFromRoomObjects(fc);
  // Handles again: a destruction at once leaves the raw pointers useless for the updates that
  // follow.
  const engine::Handle<FurnitureController> self(fc);
  const engine::Handle<FurnitureController> parent(fc->parent.Get());
  const engine::Handle<ComplexObject> kit(ro ? ro->parentComplexObj.Get() : nullptr);
  engine::SceneObject& go = ro ? ro->GetSceneObject() : fc->GetSceneObject();
  IObjectCommands* stack = Provider<IObjectCommands>::Get();
  if (force || !stack)
    DestroyAtOnce(go, ro);
  else
    stack->DestroyCommand(&go, go.GetTransform().GetPosition());
  // What follows, the check for an emptied kit included, is for a piece whose parent controller
  // still lives.
  if (!parent.Exists()) return;
  parent->UpdateComposition();
  // After a destruction at once the controller is gone and this is skipped; when the stack took
  // the piece, it may still be there.
  if (self.Exists()) self->UpdateComposition();
  ComplexObject* k = kit.Get();
  // The emptied kit is removed with its last piece, except the selection container and the kit now
  // being edited.
  if (k && k != static_cast<RoomObject*>(CurrentSelectionCO.Get()) && k != currentComplexObject.Get() && !k->HaveObjects())
    if (FurnitureController* kfc = k->furnitureController.Get()) DeleteRoomObject(kfc, false);
}

void RoomTestGUI::DeleteComplexObjectWhioutObjects(ComplexObject* co) {
  if (!co) return;
  if (co->AllObjects().empty())
    if (FurnitureController* fc = co->furnitureController.Get()) DeleteRoomObject(fc, false);
}

// Removes kits that have no objects left, without undo. They are gathered first, as each deletion
// goes through RemoveFromRoomObjects and must not disturb the walk over the list.
void RoomTestGUI::ClearEmptyFurnitures() {
  std::vector<engine::Handle<FurnitureController>> empty;
  for (const auto& [name, h] : furnitures) {
    FurnitureController* fc = h.Get();
    auto* kit = fc ? dynamic_cast<ComplexObject*>(fc->roomObject.Get()) : nullptr;
    if (kit && !kit->HaveObjects()) empty.push_back(h);
  }
  // Deleting one kit may take another with it, so each handle is checked again.
  for (const auto& h : empty)
    if (h.Exists()) DeleteRoomObject(h.Get(), true);
}

/* COPY AND REPLACE */

engine::Task RoomTestGUI::WaitForCreation(engine::Handle<RoomObject> created, bool& ready) {
  // The result goes out by reference, so the caller's flag must live until the task ends; both
  // callers keep it in their own coroutine and await at once.
  ready = false;
  const float until = engine::Time::GetTime() + creationTimeout;
  while (created.Exists() && engine::Time::GetTime() < until) {
    RoomObject* ro = created.Get();
    FurnitureController* fc = ro->furnitureController.Get();
    // Ready means item, skin and selection are all in place. If the user selects something else
    // while it loads, the wait goes on until the new object is selected again or the time runs
    // out.
    if (fc && fc->furnitureModel && ro->SkinTrs() && CurrentRoomObject == created) {
      ready = true;
      co_return;
    }
    co_await engine::NextFrame();
  }
  // A new object that was destroyed during the wait ends it without a warning; the caller sees
  // ready as false in both cases.
  if (created.Exists()) engine::Log::Warning("The new object was not ready in time: " + created->GetSceneObject().GetName());
}

// Makes a new object from the same item and then lays the record of the old one over it. The
// record is taken before the selection is cleared, since the old piece is not looked at after
// that.
engine::Task RoomTestGUI::CopyRoomObjectCoroutine(bool updatePosition) {
  RoomObject* ro = CurrentRoomObject.Get();
  FurnitureController* fc = currentFurnitureController.Get();
  if (!ro || !fc || !fc->furnitureModel) co_return;
  const std::shared_ptr<Serialization::BoxObjectData> record = ro->Serialize();
  Furniture* item = fc->furnitureModel;
  if (!record || item->GetUrl().empty()) co_return;
  const SizeType sizeType = item->size.typeId;
  // The item is shared, so this change is visible to others while the creation runs. It is made
  // after the last early exit above and undone right after the wait.
  item->size.typeId = SizeType::CustomSize;
  OnChangeCurrentSelection(nullptr, false);
  HideContextManu(false);
  CreateSimpleOrComplexFurniture(item, false);
  // Read before any wait, as another creation could replace lastCreated_ in the meantime.
  const engine::Handle<RoomObject> created = lastCreated_;
  bool ready = false;
  co_await WaitForCreation(created, ready);
  // The item's own size type comes back whatever became of the copy.
  item->size.typeId = sizeType;
  if (!ready) co_return;
  RoomObject* copy = created.Get();
  // The record carries the source's place and turn. Those of the new object are saved here and put
  // back after Deserialize, or the copy would end up inside the original.
  const engine::Vector3 position = copy->GetTransform().GetPosition();
  const engine::Vector3 rotation = copy->EulerRotation();
  // The part entries of the source are dropped, so the copy is read without them.
  if (auto* rod = dynamic_cast<Serialization::RoomObjectData*>(record.get())) rod->furnControllerData.partsData.clear();
  copy->Deserialize(*record);
  copy->SetWorldPosition(position);
  copy->UpdateRotation(rotation);
  if (updatePosition) {
    co_await engine::NextFrame();
    // The copy can be deleted during the waited frame, so it is checked before further use.
    if (!created.Exists()) co_return;
    if (engine::Camera* camera = cam.Exists() ? cam.Get() : engine::Camera::GetMain()) {
      PlaceCurrentRoomObject(camera->GetTransform().GetPosition());
      created->SmartAutoPlacement(camera->GetTransform().GetForward());
    }
    created->UpdateHandlePosition();
  }
  // The creation recorded its own create command.
  created->GetSceneObject().SetLayer(0);
  for (engine::Transform* t : created->GetSceneObject().GetComponentsInChildren<engine::Transform>(true))
    t->GetSceneObject().SetLayer(0);
}

// Starts the task and returns; the copy is ready some frames later.
void RoomTestGUI::CopyRoomObject() { StartTask(CopyRoomObjectCoroutine(true)); }

// Creates the new piece, sets it where the old one stood and deletes the old one last, so a
// creation that fails or takes too long leaves the old piece in the room.
engine::Task RoomTestGUI::ReplaceObjectCoroutine(const Furniture* furniture) {
  RoomObject* old = CurrentRoomObject.Get();
  if (!old || !furniture) co_return;
  const engine::Handle<FurnitureController> oldFc(currentFurnitureController.Get());
  const engine::Vector3 position = old->GetTransform().GetPosition();
  const engine::Vector3 rotation = old->EulerRotation();
  OnChangeCurrentSelection(nullptr, false);
  CreateSimpleOrComplexFurniture(furniture, false);
  const engine::Handle<RoomObject> created = lastCreated_;
  bool ready = false;
  co_await WaitForCreation(created, ready);
  if (!ready) co_return;
  created->SetWorldPosition(position);
  co_await engine::NextFrame();
  if (!created.Exists()) co_return;
  // Set down on what lies under the place the old piece held (a cast along the camera's view, the
  // way a new piece is set down, would take it to wherever the camera looks); the old piece, which
  // stands there until it is deleted below, neither takes the cast nor keeps the new one off.
  PlanManager* manager = roomManager.Get();
  // Looked up afresh, since the old piece may have been deleted during the waits; then there is no
  // box to switch off.
  RoomObject* oldObject = oldFc.Exists() ? oldFc->roomObject.Get() : nullptr;
  engine::BoxCollider* oldBox = oldObject && oldObject != created.Get() ? oldObject->GetBoxCollider() : nullptr;
  // The state is remembered, so that a box that was off before is not switched on afterwards.
  const bool oldBoxOn = oldBox && oldBox->IsEnabled();
  if (oldBoxOn) oldBox->SetEnabled(false);
  RoomManager::PlacementHit hit;
  if (manager && manager->PlacementRaycast(position, engine::Vector3::Down(), hit, PlacementMask(*created)))
    PlaceRO(created.Get(), hit);
  else
    PlaceCurrentRoomObject(position);
  // There is no wait between switching off and on, so no other frame sees the old piece without
  // its box.
  if (oldBoxOn) oldBox->SetEnabled(true);
  // Comes after the placement, because PlaceRO can turn a piece to the wall it hit.
  created->UpdateRotation(rotation);
  if (oldFc.Exists()) DeleteRoomObject(oldFc.Get(), false);
}

void RoomTestGUI::ReplaceObject(const Furniture* furniture) { StartTask(ReplaceObjectCoroutine(furniture)); }

/* KIT REPLACEMENT */

void RoomTestGUI::ReplaceComplexObject(const Furniture* furniture) {
  // If the current complex object is missing or is no kit, null is passed on and the coroutine
  // ends without a change.
  ReplaceComplexObject(furniture, dynamic_cast<ComplexObject*>(currentComplexObject.Get()));
}

void RoomTestGUI::ReplaceComplexObject(const Furniture* furniture, ComplexObject* kit) {
  StartTask(ReplaceComplexObjectCoroutine(furniture, engine::Handle<RoomObject>(kit)));
}

// Swaps the modules' items in the standing kit, takes a record of the result, deletes the kit and
// builds it anew from that record. The records from before and after make up one undo command.
engine::Task RoomTestGUI::ReplaceComplexObjectCoroutine(const Furniture* furniture, engine::Handle<RoomObject> kitHandle) {
  auto* kit = dynamic_cast<ComplexObject*>(kitHandle.Get());
  if (!kit || !furniture) co_return;
  // A kit whose item name is already in the project is refused with a message and nothing is
  // changed.
  for (const auto& [name, h] : furnitures)
    if (const FurnitureController* fc = h.Get(); fc && fc->furnitureModel && fc->furnitureModel->name == furniture->name) {
      engine::ui::DialogManager::ShowToast("Данная кухня уже присутствует в проекте!");
      co_return;
    }
  BoxArea* area = kit->parentArea.Exists() ? kit->parentArea.Get() : CurrentArea();
  if (!area) co_return;
  Furniture* newKit = const_cast<Furniture*>(furniture);  // catalog items are owned by the registry
  // The whole kit with its modules as it is now: what the undo brings back.
  const std::shared_ptr<Serialization::BoxObjectData> before = kit->Serialize();
  // The kit must be the selection, as the deletion further down works on the current object.
  OnChangeCurrentSelection(kit, false);
  FurnitureData* data = FurnitureData::inst();
  const std::optional<std::vector<FurnitureElement*>> offered =
      data ? data->GetElements(newKit) : std::optional<std::vector<FurnitureElement*>>();
  bool tookParts = false;
  // Looks for each module's counterpart in three steps: by the new kit's name, by the kit item
  // itself, and then among its visible elements by name or by an equal, non-empty replaceName. The
  // first match wins.
  for (RoomObject* module : kit->AllObjects()) {
    FurnitureController* mfc = module->furnitureController.Get();
    const Furniture* item = mfc ? mfc->furnitureModel : nullptr;
    Furniture* element = nullptr;
    if (item && data) {
      element = data->GetElementByName(furniture->name, item->name);
      if (!element) {
        element = data->GetElementByName(furniture, item->name);
        if (element) {
          // Only a match from this second lookup takes over additional parts, and it marks the kit
          // to do the same after the loop.
          mfc->TakeAdditionalPartsFromAnotherFurniture(newKit);
          mfc->ResetChangeblePartsAnchors(element);
          tookParts = true;
        }
      }
      if (!element && offered)
        for (FurnitureElement* e : *offered)
          if (e && e->visible &&
              (e->name == item->name || (!e->replaceName.empty() && e->replaceName == item->replaceName))) {
            element = e;
            mfc->ResetChangeblePartsAnchors(e);
            break;
          }
    }
    if (element) {
      // The module object stays with its place and size; just its item and address change, and the
      // rebuild reads them from the record.
      mfc->furnitureModel = element;
      module->SetURL(element->GetUrl());
      continue;
    }
    // No place in the new kit: it goes at once (the undo of the replacement brings it back).
    if (mfc) RemoveFromRoomObjects(mfc);
    // Taken out of the kit before the record is made below, otherwise the rebuilt kit would
    // contain it again.
    kit->RemoveRoomObject(module);
    DestroyAtOnce(module->GetSceneObject(), module);
  }
  FurnitureController* kitFc = kit->furnitureController.Get();
  if (tookParts && kitFc) kitFc->TakeAdditionalPartsFromAnotherFurniture(newKit);
  // Recorded after the modules were changed and before the kit is deleted. The kit's own entries
  // still name the old item, so they are overwritten next.
  const std::shared_ptr<Serialization::BoxObjectData> after = kit->Serialize();
  if (auto* record = dynamic_cast<Serialization::ComplexObjectData*>(after.get())) {
    record->bDefferedInnerInit = false;
    record->URL = furniture->GetUrl();
    record->skinName = furniture->name;
    record->furnControllerData.id = furniture->GetFullName();
    record->furnControllerData.ResetData();
  }
  // Removing modules may have changed the selection; without this the deletion could strike
  // another object.
  if (CurrentRoomObject.Get() != kit) OnChangeCurrentSelection(kit, false);
  DeleteRoomObject(true);
  co_await engine::EndOfFrame();
  const engine::Handle<BoxArea> areaHandle(area);
  if (!areaHandle.Exists() || !after) co_return;
  // Built from a clone, so the record kept for the undo is not touched by the creation.
  auto* rebuilt = dynamic_cast<ComplexObject*>(RecordCreation::CreateAndDeserialize(*after->Clone(), areaHandle.Get()));
  if (!rebuilt) {
    engine::Log::Error("The replaced kit " + furniture->name + " could not be rebuilt");
    if (before) RecordCreation::CreateAndDeserialize(*before->Clone(), areaHandle.Get());  // the old kit comes back
    co_return;
  }
  // The deletion above was forced and left nothing on the stack, so this command is what undo and
  // redo of the replacement rely on.
  if (IObjectCommands* stack = Provider<IObjectCommands>::Get())
    stack->AddCommand(std::make_shared<ReplaceKitCommand>(areaHandle.Get(), before, after, &rebuilt->GetSceneObject()));
  OnChangeCurrentSelection(rebuilt, false);
  const engine::Handle<RoomTestGUI> self(this);
  const engine::Handle<RoomObject> kitNow(rebuilt);
  // Runs when the rebuilt kit has loaded, which may be after the editor or the kit is gone; both
  // are held by handles and checked.
  rebuilt->onGameObjectLoaded = [self, kitNow, newKit](BoxObject*) {
    RoomTestGUI* editor = self.Get();
    auto* co = dynamic_cast<ComplexObject*>(kitNow.Get());
    if (!editor || !co) return;
    FurnitureController* fc = co->furnitureController.Get();
    // The link may not be set yet, so the controller is also searched among the children.
    if (!fc) fc = co->GetSceneObject().GetComponentInChildren<FurnitureController>(true);
    if (fc) {
      if (!fc->furnitureModel) fc->furnitureModel = newKit;
      editor->currentFurnitureController = fc;
      fc->GetAditionalParts();
    }
    // An item without a size takes that of the loaded kit: x as width, y as height, z as length.
    // It is written into the catalog item, so later uses find it there.
    if (newKit->size.IsZero()) {
      const engine::Vector3 size = co->LocalBounds().size();
      newKit->size.height = size.y;
      newKit->size.width = size.x;
      newKit->size.length = size.z;
    }
    editor->OnChangeCurrentSelection(co, false);
    editor->ShowAvailableElementsForComplexObject(newKit);
  };
}

/* GROUPS */

GroupObject* RoomTestGUI::CreateGroupObject() {
  // Makes a group from the members of the multi-selection and selects it. Without a selection
  // container the group is still made, but empty.
  PlanManager* manager = roomManager.Get();
  BoxArea* area = CurrentArea();
  if (!manager || !area) return nullptr;
  auto* group = area->CreateNewRoomObject<GroupObject>();
  group->SetMainLayer(manager->ComplexObjectLayer());
  // The value 3 is the sum of the two lowest bits; PlaceRO treats exactly this value apart and
  // lets the surface under the pointer decide.
  group->SetPlacement(static_cast<RoomObject::ObjectPlacement>(3));
  if (SelectionComplexObject* co = CurrentSelectionCO.Get())
    for (RoomObject* ro : co->AllObjects()) group->AddObject(ro);
  OnChangeCurrentSelection(group, false);
  return group;
}

void RoomTestGUI::GroupCurrentRoomObjectWhithObjectsInside() {
  RoomObject* ro = CurrentRoomObject.Get();
  if (!ro) return;
  // Gathered before the group is made, so that the group cannot be among the objects found.
  const std::vector<RoomObject*> inside = ro->GetInBoundOnjects();
  PlanManager* manager = roomManager.Get();
  BoxArea* area = CurrentArea();
  if (!manager || !area) return;
  auto* group = area->CreateNewRoomObject<GroupObject>();
  group->SetMainLayer(manager->ComplexObjectLayer());
  group->SetPlacement(static_cast<RoomObject::ObjectPlacement>(3));
  group->AddObject(ro);
  for (RoomObject* o : inside) group->AddObject(o);
  OnChangeCurrentSelection(group, false);
}

void RoomTestGUI::UngroupObject() {
  auto* group = dynamic_cast<GroupObject*>(CurrentRoomObject.Get());
  if (!group) return;
  // Emptied first: DeleteRoomObject deletes the members a group still holds, and they must stay in
  // the room. The deletion is forced, so the empty group leaves nothing to undo.
  group->RemoveAllObjects();
  DeleteRoomObject(true);
  OnChangeCurrentSelection(nullptr, false);
  if (RoomObjectsPositioningController* input = roomObjectsPositioningController.Get()) input->HidMenuObjectsSelection();
}

/* CLEAR */

void RoomTestGUI::ClearRoomObjects() {
  if (IRoomEditorHost* host = Host()) {
    // A failure to close the constructors is logged and the clearing goes on, or the lists would
    // keep entries of a room that is being emptied.
    try {
      host->CloseConstructorsInPlan();
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("Closing the constructors failed: ") + e.what());
    }
  }
  // This empties the editor's list and destroys no object itself; the listeners of
  // onClearRoomObjects are told further down, when the list is already empty.
  furnitures.clear();
  IRoomEditorHost* host = Host();
  if (host) host->ClearRoomFurnitureList();
  SetActiveAlignmentPanel(false);
  if (HandlesManager* handles = HandlesManager::inst()) handles->HideAllHandles();
  if (host) host->HideStaticContextMenu();
  onClearRoomObjects.Invoke();
  if (host) host->UpdateRoomFurnituresPrices();
  HideContextManu(false);
  if (HandlesManager* handles = HandlesManager::inst()) handles->HideAllHandles();
}

// Works without an editor at hand by asking for the instance. The first entry with the full id
// decides: if its room object is no kit, the result is null and the search does not go on.
ComplexObject* RoomTestGUI::GetComplexObjectInScene(const std::string& catalogId) {
  const RoomTestGUI* editor = Instance();
  if (!editor) return nullptr;
  for (const auto& [name, h] : editor->furnitures) {
    const FurnitureController* fc = h.Get();
    if (fc && fc->furnitureModel && fc->furnitureModel->GetFullId() == catalogId)
      return dynamic_cast<ComplexObject*>(fc->roomObject.Get());
  }
  return nullptr;
}

/* THE SAVED GROUPS' WAY TO THE EDITOR */

class RoomTestGUI::GroupsEditor : public IGroupObjectsEditor {
 public:
  // Holds a plain pointer. It is valid because the editor owns this object and the provider checks
  // the editor before handing it out.
  explicit GroupsEditor(RoomTestGUI& editor) : editor_(&editor) {}
  RoomObject* CurrentRoomObject() override { return editor_->CurrentRoomObject.Get(); }
  GroupObject* CreateGroupObject() override { return editor_->CreateGroupObject(); }
  void UngroupObject() override { editor_->UngroupObject(); }
  ComplexObject* GetComplexObjectInScene(const std::string& fullId) override {
    return RoomTestGUI::GetComplexObjectInScene(fullId);
  }
  engine::Task CreateComplexFurnitureCoroutine(const std::string& fullId) override {
    (void)fullId;
    co_return;
  }

 private:
  RoomTestGUI* editor_;
};

namespace {

// A part model's own room object, made in the room of the editor's plan manager on its objects layer.
class EditorAttachedRoomObjects : public IAttachedRoomObjectFactory {
 public:
  // Gives null when there is no editor, plan manager or room, so a caller has to be ready for
  // that.
  IFurnitureRoomObject* CreateNewAttachedRoomObject(engine::SceneObject* skin, int placement) override {
    RoomTestGUI* gui = RoomTestGUI::Instance();
    PlanManager* plan = gui ? gui->roomManager.Get() : nullptr;
    RoomArea* room = plan ? plan->Room() : nullptr;
    if (!room) return nullptr;
    return room->CreateNewAttachedRoomObject(skin, static_cast<RoomObject::ObjectPlacement>(placement),
                                             plan->ObjectsLayer());
  }
};

}  // namespace

void RoomTestGUI::RegisterAttachedRoomObjects() {
  // Static, so the address given to the provider stays valid for the rest of the run. It keeps no
  // state and looks up the editor at each call, which lets it work with a later editor too.
  static EditorAttachedRoomObjects factory;
  Provider<IAttachedRoomObjectFactory>::Set([]() -> IAttachedRoomObjectFactory* { return &factory; });
}

void RoomTestGUI::RegisterGroupsEditor() {
  groupsEditor_ = std::make_shared<GroupsEditor>(*this);
  const engine::Handle<RoomTestGUI> self(this);
  // Once the editor is destroyed the provider answers with null, where a stored pointer would
  // dangle.
  Provider<IGroupObjectsEditor>::Set([self]() -> IGroupObjectsEditor* {
    return self.Exists() ? self->groupsEditor_.get() : nullptr;
  });
}

}  // namespace DuduverudIzeriv
