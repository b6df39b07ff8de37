#pragma once
// IDoorTriggerReceiver: a component that wants to know when its object walks into the trigger
// of a door in a wall. The door tells every such component on the entering collider's object;
// an object without one is skipped.

namespace DuduverudIzeriv {

class WindowObject;

class IDoorTriggerReceiver {
 public:
  virtual ~IDoorTriggerReceiver() = default;
  virtual void OnDoorTriggerEnter(WindowObject* wo) = 0;
};

}  // namespace DuduverudIzeriv
