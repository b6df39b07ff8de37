#include "scene/records/RoomObjectKindsData.h"

#include "scene/box/BoxArea.h"
#include "scene/objects/CharacterRoomObject.h"
#include "scene/objects/ConstructorRoomObject.h"
#include "scene/objects/CupboardRoomObject.h"
#include "scene/objects/DynamicMeshRoomObject.h"
#include "scene/objects/ExpandingRoomObject.h"
#include "scene/objects/FacadeRoomObject.h"
#include "scene/objects/LadderObject.h"
#include "scene/objects/PartitionRoomObject.h"
#include "scene/room/SubstrateRoomObject.h"
#include "scene/room/RoomArea.h"
#include "scene/room/WindowObject.h"

namespace DuduverudIzeriv::Serialization {

namespace {

// Each kind is made by the room area; another area makes a plain object of the kind.
template <class T>
BoxObject* Plain(BoxArea& area, int layer) {
  BoxObject* bo = area.CreateNewRoomObject<T>();
  if (bo) bo->SetMainLayer(layer);
  return bo;
}

}  // namespace

BoxObject* WindowObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area)) return room->CreateNewWindowObject(nullptr, layer);
  return Plain<WindowObject>(area, layer);
}

void PartitionRoomObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("currentPrimitive", currentPrimitive);
}

BoxObject* PartitionRoomObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area))
    return room->CreateNewPartitionRoomObject(1, 1, 1, static_cast<ExtendedPrimitiveType>(currentPrimitive), layer,
                                              RoomObject::ObjectPlacement::Floor);
  return Plain<PartitionRoomObject>(area, layer);
}

void SubstrateRoomObjectData::Fields(engine::JsonFields& f) {
  BoxObjectData::Fields(f);
  f("textureUrl", textureUrl);
  f("textureData", textureData);
  f("sp1", sp1);
  f("sp2", sp2);
  f("active", active);
}

BoxObject* SubstrateRoomObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area)) return room->CreateSubstrateMainObject();
  return nullptr;
}

void DynamicMeshRoomObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("arr2Dpoints", arr2Dpoints);
}

BoxObject* DynamicMeshRoomObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area))
    return room->CreateNewDynamicMeshRoomObject(1, 1, 1, layer, RoomObject::ObjectPlacement::Floor);
  return Plain<DynamicMeshRoomObject>(area, layer);
}

void ConstructorRoomObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("m_dataType", m_dataType);
  f("m_doorsData", m_doorsData);
  f("m_fmAreaData", m_fmAreaData);
  f("id", id);
  f("m_legsData", m_legsData);
}

BoxObject* ConstructorRoomObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area))
    return room->CreateNewConstructorRoomObject(1, 1, 1, layer, RoomObject::ObjectPlacement::Floor);
  return Plain<ConstructorRoomObject>(area, layer);
}

void CupboardObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("jsonData", jsonData);
  f("id", id);
}

BoxObject* CupboardObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area))
    return room->CreateNewCupboardRoomObject(jsonData, layer, static_cast<RoomObject::ObjectPlacement>(placement));
  return Plain<CupboardRoomObject>(area, layer);
}

BoxObject* FacadeRoomObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area))
    return room->CreateNewFacadeRoomObject(1, 1, 1, layer, RoomObject::ObjectPlacement::Floor);
  return Plain<FacadeRoomObject>(area, layer);
}

BoxObject* CharacterRoomObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area))
    return room->CreateNewCharacterObject(static_cast<RoomObject::ObjectPlacement>(placement), layer);
  return Plain<CharacterRoomObject>(area, layer);
}

void LadderObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("m_fTopOverhang", m_fTopOverhang);
}

BoxObject* LadderObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area)) return room->CreateNewLadderObject(nullptr, layer);
  return Plain<LadderObject>(area, layer);
}

void ExpandingRoomObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("expandDirection", expandDirection);
}

BoxObject* ExpandingRoomObjectData::CreateObjectInternal(BoxArea& area) {
  if (auto* room = dynamic_cast<RoomArea*>(&area))
    return room->CreateNewExpandingRoomObject(1, 1, 1, layer, nullptr, RoomObject::ObjectPlacement::Floor);
  return Plain<ExpandingRoomObject>(area, layer);
}

}  // namespace DuduverudIzeriv::Serialization
