/*
 * Finds a group's members by scanning the world's room objects on demand, with no stored list, and
 * hands them to the pointer input's menu together with the group's actions.
 */
#include "editor/GroupMembers.h"

#include "core/base/Provider.h"
#include "editor/IRoomEditorHost.h"
#include "editor/RoomObjectsPositioningController.h"
#include "editor/RoomTestGUI.h"
#include "engine/scene/World.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

namespace {

IRoomEditorHost* Host() { return Provider<IRoomEditorHost>::Get(); }

}  // namespace

std::vector<engine::Handle<RoomObject>> GroupMembers(const RoomObject* group) {
  std::vector<engine::Handle<RoomObject>> members;
  engine::World* world = engine::World::CurrentOrNull();
  if (!group || !world) return members;
  for (RoomObject* ro : world->FindObjectsOfType<RoomObject>(true))
    if (ro != group && ro->m_parentGroupObject.Get() == group) members.emplace_back(ro);
  return members;
}

// Runs the whole scan on each call, so asking it for every object in a loop grows with the square
// of the object count; null gives false.
bool IsGroupObject(const RoomObject* ro) { return ro && !GroupMembers(ro).empty(); }

void ShowGroupMembersMenu(RoomTestGUI& editor, RoomObject* group) {
  if (!group) return;
  if (RoomObjectsPositioningController* input = editor.roomObjectsPositioningController.Get()) {
    // The menu's actions run later, when the group or editor may be gone, so they capture handles
    // and check them, and look the host up, at that moment.
    const engine::Handle<RoomTestGUI> self(&editor);
    const engine::Handle<RoomObject> g(group);
    input->ShowObjectsMultiSelections(
        group->WorldBoundsRightUpCorner(), GroupMembers(group),
        [self] {
          if (self.Exists()) self->UngroupObject();
        },
        [](RoomObject* o) {
          IRoomEditorHost* h = Host();
          return h && h->RemoveObjectFromGroup(o);
        },
        [g] {
          if (IRoomEditorHost* h = Host(); h && g.Exists()) h->SaveGroupObjectToPlayerPrefs(g.Get());
        },
        [g] {
          if (IRoomEditorHost* h = Host(); h && g.Exists()) h->SaveGroupObjectPresetToFile(g.Get());
        });
  }
}

}  // namespace DuduverudIzeriv
