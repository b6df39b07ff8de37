#pragma once
// RoomTestGUI: the room editor; one scene instance, reached through Singleton.

#include "catalog/model/Furniture.h"
#include "core/app/Singleton.h"
#include "engine/scene/Handle.h"
#include "scene/RoomManager.h"

namespace DuduverudIzeriv {

class RoomTestGUI : public Singleton<RoomTestGUI> {
 public:
  engine::Handle<RoomManager> roomManager;  // the room manager the editor works on

  // Creates an object of the catalog item in the current room; `move` makes it follow the pointer.
  virtual void CreateSimpleOrComplexFurniture(const Furniture* furniture, bool move) { (void)furniture, (void)move; }
  // Replaces the selected room object by the catalog item.
  virtual void ReplaceObject(const Furniture* furniture) { (void)furniture; }
  // Removes every room object of the editor's lists.
  virtual void ClearRoomObjects() {}
};

}  // namespace DuduverudIzeriv
