#pragma once
// ComplexObject: a composite room object holding other room objects. Lifecycle: that of the room
// object.

#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

class ComplexObject : public RoomObject {
 public:
  // Attaches its parts to it so that it moves as one, and releases them again.
  virtual void ParentChilds(bool updateBounds) { (void)updateBounds; }
  virtual void UnParentChilds(bool updateBounds) { (void)updateBounds; }
};

}  // namespace DuduverudIzeriv
