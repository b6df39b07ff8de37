#pragma once
// IGroupObjectsEditor: what groups and saved groups need of the scene editor: its current object,
// grouping its multi-selection, dissolving the current group, and the complex furniture a module
// text names. The scene editor implements it and hands it through Provider; without one, these
// steps are skipped.

#include <string>

#include "engine/tasks/Task.h"

namespace DuduverudIzeriv {

class ComplexObject;
class GroupObject;
class RoomObject;

class IGroupObjectsEditor {
 public:
  virtual ~IGroupObjectsEditor() = default;
  virtual RoomObject* CurrentRoomObject() = 0;
  // Groups the multi-selection (or the current object with the objects within its bounds) into a
  // new group and selects it; null when nothing was made.
  virtual GroupObject* CreateGroupObject() = 0;
  // Dissolves the current group.
  virtual void UngroupObject() = 0;
  // A complex object of the scene built from the catalog item with that full id, or null.
  virtual ComplexObject* GetComplexObjectInScene(const std::string& fullId) = 0;
  // Builds the complex furniture of that catalog item; ends when it is placed.
  virtual engine::Task CreateComplexFurnitureCoroutine(const std::string& fullId) = 0;
};

}  // namespace DuduverudIzeriv
