#pragma once
// ComplexObject: a composite room object holding other room objects. Lifecycle: that of the room
// object.

#include <vector>

#include "engine/scene/Handle.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class ComplexObject : public RoomObject {
 public:
  std::vector<engine::Handle<RoomObject>> objects;  // the room objects it holds

  // Attaches its parts to it so that it moves as one, and releases them again.
  virtual void ParentChilds(bool updateBounds) { (void)updateBounds; }
  virtual void UnParentChilds(bool updateBounds) { (void)updateBounds; }
};

}  // namespace DuduverudIzeriv
