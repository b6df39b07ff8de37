#include "editor/GroupMembers.h"

#include "engine/scene/World.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

std::vector<engine::Handle<RoomObject>> GroupMembers(const RoomObject* group) {
  std::vector<engine::Handle<RoomObject>> members;
  engine::World* world = engine::World::CurrentOrNull();
  if (!group || !world) return members;
  for (RoomObject* ro : world->FindObjectsOfType<RoomObject>(true))
    if (ro != group && ro->m_parentGroupObject.Get() == group) members.emplace_back(ro);
  return members;
}

bool IsGroupObject(const RoomObject* ro) { return ro && !GroupMembers(ro).empty(); }

}  // namespace DuduverudIzeriv
