// PlanRoom: the room's own part of the floor scheme.

#include <cmath>

#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanSchemeData.h"
#include "scene/records/ProjectRecords.h"

namespace DuduverudIzeriv {

namespace {

void ReadWrittenMaterial(MaterialContainer* target, const MaterialContainer& stored) {
  // A container left at its defaults was not written by a surface.
  if (target && !Serialization::IsDefaultRecord(stored)) target->Deserialize(&stored);
}

}  // namespace

Serialization::PlanRoomData PlanRoom::Serialize() const {
  Serialization::PlanRoomData data;
  data.name = m_sRoomName;
  data.uiOffs = m_vUiOffset;
  if (PlanRoomMono* mono = RoomMono()) {
    if (const MaterialContainer* mc = mono->Floor().FirstMaterial()) data.floorMC = *mc;
    if (const MaterialContainer* mc = mono->Ceil().FirstMaterial()) data.roofMC = *mc;
  }
  return data;
}

void PlanRoom::Deserialize(const Serialization::PlanRoomData* data) {
  if (!data) return;
  SetRoomName(data->name);
  const engine::Vector3& offs = data->uiOffs;
  if (std::isfinite(offs.x) && std::isfinite(offs.z)) SetUiOffset(offs);
  // The room's object (its floor and ceiling planes) is made here only for a material to read
  // into; else on first use, the floor's next step at the latest, once the plan's record is gone.
  if (Serialization::IsDefaultRecord(data->floorMC) && Serialization::IsDefaultRecord(data->roofMC)) return;
  if (PlanRoomMono* mono = RoomMono()) {
    ReadWrittenMaterial(mono->Floor().FirstMaterial(), data->floorMC);
    ReadWrittenMaterial(mono->Ceil().FirstMaterial(), data->roofMC);
  }
}

}  // namespace DuduverudIzeriv
