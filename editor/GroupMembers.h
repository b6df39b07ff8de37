#pragma once
// GroupMembers: the members of a group object as the editor sees them: the live room objects
// whose parent group is that object. A room object is a group while it has members.

#include <vector>

#include "engine/scene/Handle.h"
#include "scene/room/RoomObjectFwd.h"

namespace DuduverudIzeriv {

class RoomTestGUI;

std::vector<engine::Handle<RoomObject>> GroupMembers(const RoomObject* group);
bool IsGroupObject(const RoomObject* ro);
// Lists the group's members in the objects-to-select menu beside the group's upper right corner
// (unchanged when it already lists them), with the group's ungroup, remove-one and save actions.
void ShowGroupMembersMenu(RoomTestGUI& editor, RoomObject* group);

}  // namespace DuduverudIzeriv
