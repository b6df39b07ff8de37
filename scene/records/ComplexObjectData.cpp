#include "scene/records/ComplexObjectData.h"

#include "engine/core/Log.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/RoomArea.h"

namespace DuduverudIzeriv::Serialization {

void KitchenData::Fields(engine::JsonFields& f) {
  f("serialized", serialized);
  f("tabletopHeight", tabletopHeight);
  f("apronActive", apronActive);
  f("tabletopPlintActive", tabletopPlintActive);
  f("tabletopDepth", tabletopDepth);
}

void CompositionData::Fields(engine::JsonFields& f) {
  f("name", name);
  f("isStatic", isStatic);
  f("serialized", serialized);
}

void ComplexObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("innerObjects", innerObjects);
  f("skinObjects", skinObjects);
  f("kitcheData", kitcheData);
  f("compositionData", compositionData);
  f("bDefferedInnerInit", bDefferedInnerInit);
}

BoxObject* ComplexObjectData::CreateObjectInternal(BoxArea& area) {
  auto* room = dynamic_cast<RoomArea*>(&area);
  if (!room) {
    engine::Log::Error("ComplexObjectData: a complex object is created only in a room area");
    return nullptr;
  }
  return room->CreateNewComplexObject(layer);
}

}  // namespace DuduverudIzeriv::Serialization
