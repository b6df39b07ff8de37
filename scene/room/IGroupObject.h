#pragma once
// IGroupObject: what a room object needs of the user group it belongs to. The group object kind
// implements it; a restored member finds its group in the entity registry through it.

namespace DuduverudIzeriv {

class RoomObject;

class IGroupObject {
 public:
  virtual ~IGroupObject() = default;
  // Takes the object as a member (once) and becomes its group; false when refused.
  virtual bool AddObject(RoomObject* ro) = 0;
};

}  // namespace DuduverudIzeriv
