/*
 * Ties the box-object records to their stored JSON form. RegisterRecordTypes links each record
 * type to a full name in the global registry, and ToObjectData uses that link to wrap a record as
 * a type name plus its JSON. The Fields methods supply the content: a derived record passes the
 * visitor to its base first and then adds its own keys. Registration has to come before any lookup
 * of a type name, which is why ToObjectData starts with it.
 */
#include "scene/records/BoxObjectData.h"

#include "engine/core/JsonUtility.h"
#include "engine/core/TypeRegistry.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/GroupObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/records/RoomObjectData.h"
#include "scene/records/RoomObjectKindsData.h"

namespace DuduverudIzeriv::Serialization {

namespace {

// T has to be a BoxObjectData or derive from it. The name is prefixed with kRecordNamespace, so
// "PipeObjectData" is registered as "DuduverudIzeriv.Serialization.PipeObjectData".
template <class T>
void RegisterRecord(engine::TypeRegistry& registry, const char* name) {
  registry.Register<BoxObjectData, T>(std::string(kRecordNamespace) + name);
}

}  // namespace

// The fixed registry of box-object record types: projects name their records by full type name,
// and a stored name resolves only to one of these.
void RegisterRecordTypes() {
  // The initializer of a function-local static runs once, even with several threads calling, so
  // repeated calls cost almost nothing. A new record type needs a line in this list, and the names
  // must stay stable because projects store them.
  static const bool registered = [] {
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
  (void)registered;
}

// The strings are the keys of the stored JSON, so renaming a member does not require, or justify,
// changing its key.
void BoxObjectData::Fields(engine::JsonFields& f) {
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
  RegisterRecordTypes();
  ObjectData od;
  // The class is polymorphic, so typeid gives the actual type of the record even through a base
  // reference: a group record called this way is stored under the name of GroupObjectData, not of
  // BoxObjectData.
  od.dataType = engine::TypeRegistry::Global().FullName(typeid(*this));
  od.jsonData = engine::JsonUtility::ToJson(*this);
  return od;
}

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

// The keys of all levels share one flat object, 8 from the box record, 8 from the room record and
// 5 here, so a new key must not repeat one used further up the chain.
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

}  // namespace DuduverudIzeriv::Serialization
