#pragma once
// GroupMembers: the members of a group object as the editor sees them: the live room objects
// whose parent group is that object. A room object is a group while it has members.

#include <vector>

#include "engine/scene/Handle.h"
#include "scene/room/RoomObjectFwd.h"

namespace DuduverudIzeriv {

std::vector<engine::Handle<RoomObject>> GroupMembers(const RoomObject* group);
bool IsGroupObject(const RoomObject* ro);

}  // namespace DuduverudIzeriv
