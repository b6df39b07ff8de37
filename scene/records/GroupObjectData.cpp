#include "scene/records/GroupObjectData.h"

#include "engine/core/Log.h"
#include "scene/room/GroupObject.h"
#include "scene/room/RoomArea.h"

namespace DuduverudIzeriv::Serialization {

void GroupObjectData::Fields(engine::JsonFields& f) {
  RoomObjectData::Fields(f);
  f("objsArr", objsArr);
  f("localPoss", localPoss);
  f("localRots", localRots);
  f("complexIds", complexIds);
}

BoxObject* GroupObjectData::CreateObjectInternal(BoxArea& area) {
  auto* room = dynamic_cast<RoomArea*>(&area);
  if (!room) {
    engine::Log::Error("GroupObjectData: a group is created only in a room area");
    return nullptr;
  }
  GroupObject* group = room->BoxArea::CreateNewRoomObject<GroupObject>();
  group->SetMainLayer(layer);
  return group;
}

}  // namespace DuduverudIzeriv::Serialization
