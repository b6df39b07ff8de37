#include "scene/records/BoxObjectData.h"

#include "engine/core/JsonUtility.h"
#include "engine/core/TypeRegistry.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"
#include "scene/objects/AttachedRoomObject.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/GroupObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/records/RoomObjectKindsData.h"
#include "scene/room/RoomArea.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv::Serialization {

namespace {

template <class T>
void RegisterRecord(engine::TypeRegistry& registry, const char* name) {
  registry.Register<BoxObjectData, T>(std::string(kRecordNamespace) + name);
}

// The fixed registry of box-object record types: projects name their records by full type name,
// and a stored name resolves only to one of these.
const bool kRecordTypes = [] {
  auto& registry = engine::TypeRegistry::Global();
  RegisterRecord<BoxObjectData>(registry, "BoxObjectData");
  RegisterRecord<RoomObjectData>(registry, "RoomObjectData");
  RegisterRecord<AttachedRoomObjectData>(registry, "AttachedRoomObjectData");
  RegisterRecord<CompositeGarnitureObjectData>(registry, "CompositeGarnitureObjectData");
  RegisterRecord<ComplexObjectData>(registry, "ComplexObjectData");
  RegisterRecord<GroupObjectData>(registry, "GroupObjectData");
  RegisterRecord<WindowObjectData>(registry, "WindowObjectData");
  RegisterRecord<PartitionRoomObjectData>(registry, "PartitionRoomObjectData");
  RegisterRecord<SubstrateRoomObjectData>(registry, "SubstrateRoomObjectData");
  RegisterRecord<DynamicMeshRoomObjectData>(registry, "DynamicMeshRoomObjectData");
  RegisterRecord<ConstructorRoomObjectData>(registry, "ConstructorRoomObjectData");
  RegisterRecord<CupboardObjectData>(registry, "CupboardObjectData");
  RegisterRecord<FacadeRoomObjectData>(registry, "FacadeRoomObjectData");
  RegisterRecord<CharacterRoomObjectData>(registry, "CharacterRoomObjectData");
  RegisterRecord<LadderObjectData>(registry, "LadderObjectData");
  RegisterRecord<ExpandingRoomObjectData>(registry, "ExpandingRoomObjectData");
  RegisterRecord<CupboardInnerObjectData>(registry, "CupboardInnerObjectData");
  RegisterRecord<CupboardMultiPlanksObjectData>(registry, "CupboardMultiPlanksObjectData");
  RegisterRecord<PipeObjectData>(registry, "PipeObjectData");
  RegisterRecord<AttachedToPlankObjectData>(registry, "AttachedToPlankObjectData");
  RegisterRecord<HangerObjectData>(registry, "HangerObjectData");
  RegisterRecord<FMInnerObjectData>(registry, "FMInnerObjectData");
  RegisterRecord<FMMultiPlanksObjectData>(registry, "FMMultiPlanksObjectData");
  RegisterRecord<FMAttachedToPlankObjectData>(registry, "FMAttachedToPlankObjectData");
  RegisterRecord<FMBackPlankObjectData>(registry, "FMBackPlankObjectData");
  RegisterRecord<FMDoorPlankObjectData>(registry, "FMDoorPlankObjectData");
  RegisterRecord<FMFacadeObjectData>(registry, "FMFacadeObjectData");
  RegisterRecord<FMHandleObjectData>(registry, "FMHandleObjectData");
  return true;
}();

}  // namespace

void BoxObjectData::Fields(engine::JsonFields& f) {
  (void)kRecordTypes;
  f("URL", URL);
  f("objId", objId);
  f("skinName", skinName);
  f("localPosition", localPosition);
  f("localRotation", localRotation);
  f("boxScale", boxScale);
  f("layer", layer);
  f("usrId", usrId);
}

ObjectData BoxObjectData::ToObjectData() const {
  (void)kRecordTypes;
  ObjectData od;
  od.dataType = engine::TypeRegistry::Global().FullName(typeid(*this));
  od.jsonData = engine::JsonUtility::ToJson(*this);
  return od;
}

BoxObject* BoxObjectData::CreateObject(BoxArea& area) {
  area.in_sReservedGuid = objId;
  return CreateObjectInternal(area);
}

BoxObject* BoxObjectData::CreateAndDeserialize(BoxArea* area) {
  if (!area) return nullptr;
  BoxObject* object = CreateObject(*area);
  if (object) object->Deserialize(*this);
  return object;
}

ISerializableEntity* BoxObjectData::CreateAndDeserialize(engine::Object* fabric) {
  return CreateAndDeserialize(dynamic_cast<BoxArea*>(fabric));
}

BoxObject* BoxObjectData::CreateObjectInternal(BoxArea& area) { return area.CreateNewBoxObject(1, 1, 1, nullptr); }

void RoomObjectData::Fields(engine::JsonFields& f) {
  BoxObjectData::Fields(f);
  f("placement", placement);
  f("currentRotation", currentRotation);
  f("localNormal", localNormal);
  f("parentCoId", parentCoId);
  f("parentGrId", parentGrId);
  f("parentCatalogId", parentCatalogId);
  f("flipScale", flipScale);
  f("furnControllerData", furnControllerData);
}

namespace {
// Room objects are created on the record's layer.
BoxObject* OnLayer(BoxObject* bo, int layer) {
  if (bo) bo->SetMainLayer(layer);
  return bo;
}
}  // namespace

// A room creates the object through its own creation (1 m box, no model, floor placement).
BoxObject* RoomObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area))
    return room->CreateNewRoomObject(1, 1, 1, nullptr, RoomObject::ObjectPlacement::Floor, layer);
  return OnLayer(area.CreateNewRoomObject(), layer);
}
void CompositeGarnitureObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("tabletopData", tabletopData);
  f("arpronData", arpronData);
  f("legsData", legsData);
  f("tabletopPlinthData", tabletopPlinthData);
  f("corniceData", corniceData);
}

void AttachedRoomObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("parentRoId", parentRoId);
  f("parentName", parentName);
}

BoxObject* AttachedRoomObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area))
    return room->CreateNewAttachedRoomObject(nullptr, RoomObject::ObjectPlacement::Floor, layer);
  return OnLayer(area.CreateNewRoomObject<AttachedRoomObject>(), layer);
}
BoxObject* CompositeGarnitureObjectData::CreateObjectInternal(BoxArea& area) {
  return OnLayer(area.CreateNewRoomObject<CompositeGarnitureObject>(), layer);
}

}  // namespace DuduverudIzeriv::Serialization
