#pragma once
// GroupMembers: the members of a group object as the editor sees them: the live room objects
// whose parent group is that object. A room object is a group while it has members.

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

inline std::vector<engine::Handle<RoomObject>> GroupMembers(const RoomObject* group) {
  std::vector<engine::Handle<RoomObject>> members;
  engine::World* world = engine::World::CurrentOrNull();
  if (!group || !world) return members;
  for (RoomObject* ro : world->FindObjectsOfType<RoomObject>(true))
    if (ro != group && ro->m_parentGroupObject.Get() == group) members.emplace_back(ro);
  return members;
}

inline bool IsGroupObject(const RoomObject* ro) { return ro && !GroupMembers(ro).empty(); }

}  // namespace DuduverudIzeriv
