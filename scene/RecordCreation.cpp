/*
 * Turns project records into scene objects through a table keyed by the record's exact type.
 * CreateAndDeserialize calls CreateObject, which finds the step, reserves the record's id in the
 * area and runs the step; the new object then reads the record itself. Steps therefore pass
 * placeholder sizes and take from the record just what the area's creation call asks for. The
 * table is shared by the whole process, while the open MissingSteps scope is tracked per thread.
 * SerializeObject goes the other way, from object to record.
 */
#include "scene/RecordCreation.h"

#include <map>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxAreaManager.h"
#include "scene/box/BoxObject.h"
#include "scene/objects/AttachedRoomObject.h"
#include "scene/objects/CharacterRoomObject.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/objects/DynamicMeshRoomObject.h"
#include "scene/objects/ExpandingRoomObject.h"
#include "scene/objects/FacadeRoomObject.h"
#include "scene/objects/LadderObject.h"
#include "scene/objects/PartitionRoomObject.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/ConstructorRecords.h"
#include "scene/records/GroupObjectData.h"
#include "scene/records/IConstructorAreas.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/GroupObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"
#include "scene/room/SubstrateRoomObject.h"
#include "scene/room/WindowObject.h"

namespace DuduverudIzeriv {

namespace {

using namespace Serialization;
using Placement = RoomObject::ObjectPlacement;

// The area's family is found by a run-time cast. Null means the area lacks these creation calls,
// and the step then makes a plain object, logs an error or returns null.
RoomArea* Room(BoxArea& area) { return dynamic_cast<RoomArea*>(&area); }
ICupboardInnerObjectsArea* Cupboard(BoxArea& area) { return dynamic_cast<ICupboardInnerObjectsArea*>(&area); }
IFurnitureModuleInnerObjectsArea* Module(BoxArea& area) { return dynamic_cast<IFurnitureModuleInnerObjectsArea*>(&area); }

// Null passes through, so a creation call that yields nothing can be wrapped directly.
BoxObject* OnLayer(BoxObject* bo, int layer) {
  if (bo) bo->SetMainLayer(layer);
  return bo;
}

// Outside a room area a room-object kind is made as a plain object of the kind.
template <class T>
BoxObject* Plain(BoxArea& area, int layer) {
  // The template creation call takes no layer, so the layer is set once the object exists.
  return OnLayer(area.CreateNewRoomObject<T>(), layer);
}

/* BOXES AND ROOM OBJECTS */

BoxObject* MakeBox(BoxObjectData&, BoxArea& area) { return area.CreateNewBoxObject(1, 1, 1, nullptr); }

// A room creates the object through its own creation (1 m box, no model, floor placement).
BoxObject* MakeRoomObject(BoxObjectData& r, BoxArea& area) {
  if (RoomArea* room = Room(area)) return room->CreateNewRoomObject(1, 1, 1, nullptr, Placement::Floor, r.layer);
  return OnLayer(area.CreateNewRoomObject(), r.layer);
}

BoxObject* MakeAttached(BoxObjectData& r, BoxArea& area) {
  if (RoomArea* room = Room(area)) return room->CreateNewAttachedRoomObject(nullptr, Placement::Floor, r.layer);
  return Plain<AttachedRoomObject>(area, r.layer);
}

// A room makes the module through its maker (1 m box, no model, floor placement).
BoxObject* MakeGarniture(BoxObjectData& r, BoxArea& area) {
  RoomArea* room = Room(area);
  if (!room) {
    engine::Log::Error("CompositeGarnitureObjectData: a kitchen module is created only in a room area");
    // CreateAndDeserialize skips Deserialize on this null. MissingSteps does not count the object,
    // because its type does have a step.
    return nullptr;
  }
  return room->CreateNewCompositeGarnitureObject(1, 1, 1, nullptr, RoomObjectPlacement::Floor, r.layer);
}

BoxObject* MakeComplex(BoxObjectData& r, BoxArea& area) {
  RoomArea* room = Room(area);
  if (!room) {
    engine::Log::Error("ComplexObjectData: a complex object is created only in a room area");
    return nullptr;
  }
  return room->CreateNewComplexObject(r.layer);
}

// A group of size 1 on the record's layer, listed in the room.
BoxObject* MakeGroup(BoxObjectData& r, BoxArea& area) {
  RoomArea* room = Room(area);
  if (!room) {
    engine::Log::Error("GroupObjectData: a group is created only in a room area");
    return nullptr;
  }
  // Naming BoxArea picks the base class template, which a member of the same name declared in
  // RoomArea would otherwise hide.
  return OnLayer(room->BoxArea::CreateNewRoomObject<GroupObject>(), r.layer);
}

/* ROOM-OBJECT KINDS */

BoxObject* MakeWindow(BoxObjectData& r, BoxArea& area) {
  if (RoomArea* room = Room(area)) return room->CreateNewWindowObject(nullptr, r.layer);
  return Plain<WindowObject>(area, r.layer);
}

BoxObject* MakePartition(BoxObjectData& r, BoxArea& area) {
  // The cast is unchecked. It holds because the table lists this step under
  // PartitionRoomObjectData; registering it through Replace for a type not derived from that would
  // break it. The other steps that cast rely on their rows in the same way.
  auto& d = static_cast<PartitionRoomObjectData&>(r);
  if (RoomArea* room = Room(area))
    return room->CreateNewPartitionRoomObject(1, 1, 1, static_cast<ExtendedPrimitiveType>(d.currentPrimitive), d.layer,
                                              Placement::Floor);
  return Plain<PartitionRoomObject>(area, d.layer);
}

// Always the area's one substrate; nothing outside a room area.
BoxObject* MakeSubstrate(BoxObjectData&, BoxArea& area) {
  RoomArea* room = Room(area);
  return room ? room->CreateSubstrateMainObject() : nullptr;
}

BoxObject* MakeDynamicMesh(BoxObjectData& r, BoxArea& area) {
  if (RoomArea* room = Room(area)) return room->CreateNewDynamicMeshRoomObject(1, 1, 1, r.layer, Placement::Floor);
  return Plain<DynamicMeshRoomObject>(area, r.layer);
}

BoxObject* MakeConstructor(BoxObjectData& r, BoxArea& area) {
  if (RoomArea* room = Room(area)) return room->CreateNewConstructorRoomObject(1, 1, 1, r.layer, Placement::Floor);
  return Plain<ConstructorRoomObject>(area, r.layer);
}

BoxObject* MakeCupboard(BoxObjectData& r, BoxArea& area) {
  auto& d = static_cast<CupboardObjectData&>(r);
  // In a room, jsonData and the saved placement are handed over at creation, where most room steps
  // pass Floor. Outside a room only the layer is taken from the record at this point.
  if (RoomArea* room = Room(area))
    return room->CreateNewCupboardRoomObject(d.jsonData, d.layer, static_cast<Placement>(d.placement), true);
  return Plain<CupboardRoomObject>(area, d.layer);
}

BoxObject* MakeFacade(BoxObjectData& r, BoxArea& area) {
  if (RoomArea* room = Room(area)) return room->CreateNewFacadeRoomObject(1, 1, 1, r.layer, Placement::Floor);
  return Plain<FacadeRoomObject>(area, r.layer);
}

BoxObject* MakeCharacter(BoxObjectData& r, BoxArea& area) {
  auto& d = static_cast<CharacterRoomObjectData&>(r);
  // The saved placement is used here too, instead of a fixed Floor.
  if (RoomArea* room = Room(area)) return room->CreateNewCharacterObject(static_cast<Placement>(d.placement), d.layer);
  return Plain<CharacterRoomObject>(area, d.layer);
}

BoxObject* MakeLadder(BoxObjectData& r, BoxArea& area) {
  if (RoomArea* room = Room(area)) return room->CreateNewLadderObject(nullptr, r.layer);
  return Plain<LadderObject>(area, r.layer);
}

BoxObject* MakeExpanding(BoxObjectData& r, BoxArea& area) {
  if (RoomArea* room = Room(area))
    return room->CreateNewExpandingRoomObject(1, 1, 1, r.layer, nullptr, Placement::Floor);
  return Plain<ExpandingRoomObject>(area, r.layer);
}

/* THE WARDROBE'S INNER OBJECTS: made only by a wardrobe area */

BoxObject* MakeCupboardPlank(BoxObjectData& r, BoxArea& area) {
  auto& d = static_cast<CupboardInnerObjectData&>(r);
  ICupboardInnerObjectsArea* a = Cupboard(area);
  return a ? a->CreateNewPlankObject(1, 1, nullptr, d.aligment, d.layer) : nullptr;
}

BoxObject* MakeCupboardMultiPlanks(BoxObjectData& r, BoxArea& area) {
  // The row for this step is CupboardMultiPlanksObjectData, yet only fields of
  // CupboardInnerObjectData are read, so the cast stops at that base. MakeAttachedToPlank does the
  // same for its own type.
  auto& d = static_cast<CupboardInnerObjectData&>(r);
  ICupboardInnerObjectsArea* a = Cupboard(area);
  return a ? a->CreateNewMultiPlanksObject(nullptr, d.aligment, d.layer) : nullptr;
}

BoxObject* MakePipe(BoxObjectData& r, BoxArea& area) {
  auto& d = static_cast<PipeObjectData&>(r);
  ICupboardInnerObjectsArea* a = Cupboard(area);
  // The area is checked before the cylinder is made, so a record in the wrong kind of area leaves
  // no stray primitive in the scene.
  if (!a) return nullptr;
  engine::SceneObject* model = BoxAreaManager::CreateCylinderPrimitive("Untagged", 0, nullptr, false);
  return a->CreateNewPipeObject(d.diameter, model, d.aligment, d.layer);
}

BoxObject* MakeAttachedToPlank(BoxObjectData& r, BoxArea& area) {
  auto& d = static_cast<CupboardInnerObjectData&>(r);
  ICupboardInnerObjectsArea* a = Cupboard(area);
  return a ? a->CreateNewAttachedObject(1, 1, 1, nullptr, d.aligment, d.layer) : nullptr;
}

BoxObject* MakeHanger(BoxObjectData& r, BoxArea& area) {
  ICupboardInnerObjectsArea* a = Cupboard(area);
  return a ? a->CreateHangerObject(nullptr, r.layer) : nullptr;
}

/* THE FURNITURE MODULE'S INNER OBJECTS: made only by a module area */

BoxObject* MakeModulePlank(BoxObjectData& r, BoxArea& area) {
  auto& d = static_cast<FMInnerObjectData&>(r);
  IFurnitureModuleInnerObjectsArea* a = Module(area);
  // The module's call takes no layer, unlike the wardrobe's plank call, so the record's layer is
  // not applied by this step.
  return a ? a->CreateNewPlankObject(1, nullptr, d.aligment) : nullptr;
}

BoxObject* MakeModuleMultiPlanks(BoxObjectData& r, BoxArea& area) {
  auto& d = static_cast<FMInnerObjectData&>(r);
  IFurnitureModuleInnerObjectsArea* a = Module(area);
  return a ? a->CreateNewMultiPlanksObject(nullptr, d.aligment) : nullptr;
}

BoxObject* MakeModuleAttached(BoxObjectData& r, BoxArea& area) {
  auto& d = static_cast<FMInnerObjectData&>(r);
  IFurnitureModuleInnerObjectsArea* a = Module(area);
  return a ? a->CreateNewAttachedObject(1, 1, 1, nullptr, d.aligment) : nullptr;
}

BoxObject* MakeModuleBackPlank(BoxObjectData& r, BoxArea& area) {
  IFurnitureModuleInnerObjectsArea* a = Module(area);
  // The back plank is the one module part whose creation call takes the record's layer.
  return a ? a->CreateNewBackPlankObject(1, 1, 1, r.layer) : nullptr;
}

BoxObject* MakeModuleDoorPlank(BoxObjectData&, BoxArea& area) {
  IFurnitureModuleInnerObjectsArea* a = Module(area);
  return a ? a->CreateNewDoorPlankObject(1, 1, 1) : nullptr;
}

BoxObject* MakeModuleFacade(BoxObjectData& r, BoxArea& area) {
  auto& d = static_cast<FMFacadeObjectData&>(r);
  IFurnitureModuleInnerObjectsArea* a = Module(area);
  return a ? a->CreateNewFacadeObject(1, 1, 1, nullptr, d.facadeType) : nullptr;
}

BoxObject* MakeModuleHandle(BoxObjectData& r, BoxArea& area) {
  auto& d = static_cast<FMHandleObjectData&>(r);
  IFurnitureModuleInnerObjectsArea* a = Module(area);
  // The area only asks whether the handle is of the OnBox kind, so every other stored number,
  // known or not, gives false.
  return a ? a->CreateNewHandleObject(1, 1, 1, nullptr, d.handleType == static_cast<std::int32_t>(HanleTypeEnum::OnBox))
           : nullptr;
}

using Table = std::unordered_map<std::type_index, RecordCreation::Step>;

// Every record type of the registry (scene/records/BoxObjectData.cpp) and its step.
Table& Steps() {
  // Built on first use, so it is ready even for a caller that runs during static initialization.
  // Lookups match the exact type, never a base: a CupboardMultiPlanksObjectData does not fall back
  // to the CupboardInnerObjectData row. A new record type therefore needs a row of its own, or
  // CreateObject skips its objects.
  static Table table = {
      {typeid(BoxObjectData), &MakeBox},
      {typeid(RoomObjectData), &MakeRoomObject},
      {typeid(AttachedRoomObjectData), &MakeAttached},
      {typeid(CompositeGarnitureObjectData), &MakeGarniture},
      {typeid(ComplexObjectData), &MakeComplex},
      {typeid(GroupObjectData), &MakeGroup},
      {typeid(WindowObjectData), &MakeWindow},
      {typeid(PartitionRoomObjectData), &MakePartition},
      {typeid(SubstrateRoomObjectData), &MakeSubstrate},
      {typeid(DynamicMeshRoomObjectData), &MakeDynamicMesh},
      {typeid(ConstructorRoomObjectData), &MakeConstructor},
      {typeid(CupboardObjectData), &MakeCupboard},
      {typeid(FacadeRoomObjectData), &MakeFacade},
      {typeid(CharacterRoomObjectData), &MakeCharacter},
      {typeid(LadderObjectData), &MakeLadder},
      {typeid(ExpandingRoomObjectData), &MakeExpanding},
      {typeid(CupboardInnerObjectData), &MakeCupboardPlank},
      {typeid(CupboardMultiPlanksObjectData), &MakeCupboardMultiPlanks},
      {typeid(PipeObjectData), &MakePipe},
      {typeid(AttachedToPlankObjectData), &MakeAttachedToPlank},
      {typeid(HangerObjectData), &MakeHanger},
      {typeid(FMInnerObjectData), &MakeModulePlank},
      {typeid(FMMultiPlanksObjectData), &MakeModuleMultiPlanks},
      {typeid(FMAttachedToPlankObjectData), &MakeModuleAttached},
      {typeid(FMBackPlankObjectData), &MakeModuleBackPlank},
      {typeid(FMDoorPlankObjectData), &MakeModuleDoorPlank},
      {typeid(FMFacadeObjectData), &MakeModuleFacade},
      {typeid(FMHandleObjectData), &MakeModuleHandle},
  };
  return table;
}

// The innermost open scope on this thread. While it is null, CreateObject logs each skipped object
// at once.
thread_local RecordCreation::MissingSteps* tCurrentReport = nullptr;

std::string TypeName(const BoxObjectData& record) {
  // The registry's name is preferred. A type it gives no name for is logged under its typeid name,
  // whose spelling depends on the compiler.
  const std::string name = engine::TypeRegistry::Global().FullName(typeid(record));
  return name.empty() ? std::string(typeid(record).name()) : name;
}

}  // namespace

struct RecordCreation::MissingSteps::Counts {
  // Ordered by name, so the closing warnings come out in alphabetical order.
  std::map<std::string, int> skipped;  // type name → objects
};

// Links this scope in front of the one already open. Scopes must close in reverse order on the
// thread that opened them, as local variables do; otherwise tCurrentReport would point at a closed
// scope.
RecordCreation::MissingSteps::MissingSteps() : counts_(std::make_unique<Counts>()), outer_(tCurrentReport) {
  tCurrentReport = this;
}

RecordCreation::MissingSteps::~MissingSteps() {
  tCurrentReport = outer_;
  // A nested scope adds its counts to the outer one and stays silent. A type skipped twice inside
  // and three times outside is thus logged once, with 5 objects.
  if (outer_) {
    for (const auto& [name, n] : counts_->skipped) outer_->counts_->skipped[name] += n;
    return;
  }
  for (const auto& [name, n] : counts_->skipped)
    engine::Log::Warning("Record type \"" + name + "\" has no creation step: " + std::to_string(n) +
                         (n == 1 ? " object" : " objects") + " skipped");
}

RecordCreation::Step RecordCreation::Find(const std::type_info& recordType) {
  const Table& table = Steps();
  const auto it = table.find(std::type_index(recordType));
  return it == table.end() ? nullptr : it->second;
}

// The returned step lets a caller undo the change by passing it back. That also works when there
// was none: the null returned then removes the row again.
RecordCreation::Step RecordCreation::Replace(const std::type_info& recordType, Step step) {
  Table& table = Steps();
  const std::type_index key(recordType);
  const auto it = table.find(key);
  // Copied before the table changes, since the assignment below overwrites the entry that the
  // iterator refers to.
  const Step old = it == table.end() ? nullptr : it->second;
  if (step)
    table[key] = step;
  else if (it != table.end())
    table.erase(it);
  return old;
}

BoxObject* RecordCreation::CreateObject(Serialization::BoxObjectData& record, BoxArea& area) {
  // typeid on the reference gives the record's dynamic type, so a record held as BoxObjectData
  // still reaches the step of its real kind.
  const Step step = Find(typeid(record));
  if (!step) {
    if (tCurrentReport)
      ++tCurrentReport->counts_->skipped[TypeName(record)];
    else
      engine::Log::Warning("Record type \"" + TypeName(record) + "\" has no creation step: the object is skipped");
    return nullptr;
  }
  // No step passes objId on, so the area must hold it before the step runs. It is set only after a
  // step is found, so a record of an unknown type leaves the area's reserved id as it was.
  area.in_sReservedGuid = record.objId;
  return step(record, area);
}

BoxObject* RecordCreation::CreateAndDeserialize(Serialization::BoxObjectData& record, BoxArea* area) {
  if (!area) return nullptr;
  BoxObject* object = CreateObject(record, *area);
  // Null comes from a type without a step or from an area that does not make the kind; there is
  // then nothing to restore.
  if (object) object->Deserialize(record);
  return object;
}

std::shared_ptr<Serialization::ObjectData> RecordCreation::SerializeObject(BoxObject* bo) {
  // The null test must come first, because IsDestroyed is called on the object itself.
  if (!bo || bo->IsDestroyed()) return nullptr;
  const std::shared_ptr<BoxObjectData> record = bo->Serialize();
  if (!record) return nullptr;
  return std::make_shared<ObjectData>(record->ToObjectData());
}

// An empty id is the answer for a snapshot that holds no record.
std::string BoxObjectSnapshot::ObjectID() const { return record_ ? record_->objId : std::string(); }

ISerializableEntity* BoxObjectSnapshot::CreateAndDeserialize(engine::Object* fabric) {
  if (!record_) return nullptr;
  // A null fabric, or one that is not a BoxArea, casts to null and yields null. The snapshot keeps
  // its record, so the object can be made again later under the same id.
  return RecordCreation::CreateAndDeserialize(*record_, dynamic_cast<BoxArea*>(fabric));
}

}  // namespace DuduverudIzeriv
