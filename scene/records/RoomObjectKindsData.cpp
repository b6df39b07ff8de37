/*
 * Adds each object kind's own JSON keys to those of its base record. Every override calls the base
 * Fields first, which puts the shared keys ahead of its own; without that call they would be lost.
 */
#include "scene/records/RoomObjectKindsData.h"

namespace DuduverudIzeriv::Serialization {

void PartitionRoomObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("currentPrimitive", currentPrimitive);
}

void SubstrateRoomObjectData::Fields(engine::JsonFields& f) {
  // The base here is the box record, so placement, rotation and parent keys do not appear.
  BoxObjectData::Fields(f);
  f("textureUrl", textureUrl);
  f("textureData", textureData);
  f("sp1", sp1);
  f("sp2", sp2);
  f("active", active);
}

void DynamicMeshRoomObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("arr2Dpoints", arr2Dpoints);
}

void ConstructorRoomObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  // All three payloads are listed whatever the kind; m_dataType tells which one applies.
  f("m_dataType", m_dataType);
  f("m_doorsData", m_doorsData);
  f("m_fmAreaData", m_fmAreaData);
  f("id", id);
  f("m_legsData", m_legsData);
}

void CupboardObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("jsonData", jsonData);
  f("id", id);
}

void LadderObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("m_fTopOverhang", m_fTopOverhang);
}

void ExpandingRoomObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("expandDirection", expandDirection);
}

}  // namespace DuduverudIzeriv::Serialization
