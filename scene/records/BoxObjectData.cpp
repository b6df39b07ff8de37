#include "scene/records/BoxObjectData.h"

#include "engine/core/TypeRegistry.h"
#include "scene/box/BoxArea.h"
#include "scene/box/BoxObject.h"
#include "scene/records/RoomObjectData.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv::Serialization {

namespace {

// Projects name their records by full type name and create them only through the registry.
const bool kRecordTypes = [] {
  auto& registry = engine::TypeRegistry::Global();
  registry.Register<BoxObjectData, BoxObjectData>("DuduverudIzeriv.Serialization.BoxObjectData");
  registry.Register<BoxObjectData, RoomObjectData>("DuduverudIzeriv.Serialization.RoomObjectData");
  registry.Register<BoxObjectData, AttachedRoomObjectData>("DuduverudIzeriv.Serialization.AttachedRoomObjectData");
  registry.Register<BoxObjectData, CompositeGarnitureObjectData>(
      "DuduverudIzeriv.Serialization.CompositeGarnitureObjectData");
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

BoxObject* BoxObjectData::CreateAndDeserialize(BoxArea* area) {
  if (!area) return nullptr;
  area->in_sReservedGuid = objId;
  BoxObject* object = CreateObjectInternal(*area);
  if (object) object->Deserialize(*this);
  return object;
}

ISerializableEntity* BoxObjectData::CreateAndDeserialize(engine::Object* fabric) {
  return CreateAndDeserialize(dynamic_cast<BoxArea*>(fabric));
}

BoxObject* BoxObjectData::CreateObjectInternal(BoxArea& area) { return area.CreateNewBoxObject(); }

void RoomObjectData::Fields(engine::JsonFields& f) {
  BoxObjectData::Fields(f);
  f("currentRotation", currentRotation);
  f("parentCoId", parentCoId);
}

BoxObject* RoomObjectData::CreateObjectInternal(BoxArea& area) { return area.CreateNewRoomObject(); }
BoxObject* AttachedRoomObjectData::CreateObjectInternal(BoxArea& area) {
  return area.CreateNewRoomObject<AttachedRoomObject>();
}
BoxObject* CompositeGarnitureObjectData::CreateObjectInternal(BoxArea& area) {
  return area.CreateNewRoomObject<CompositeGarnitureObject>();
}

}  // namespace DuduverudIzeriv::Serialization
