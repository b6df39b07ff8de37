#pragma once
// BoxArea: a space that holds box objects. A new object in it registers with the area's
// reserved id (the id of the record being restored), which is then cleared.
// Uses no lifecycle steps.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

class BoxObject;
class RoomObject;

class BoxArea : public engine::Component {
 public:
  // The id the next object instantiated here registers with; empty gives a fresh id.
  std::string in_sReservedGuid;
  std::vector<engine::Handle<BoxObject>> objects;

  // A plain box object under the area.
  BoxObject* CreateNewBoxObject();
  // A room object (with its furniture component) under the area.
  RoomObject* CreateNewRoomObject();
  // T: a RoomObject kind; its header must be included.
  template <class T>
  T* CreateNewRoomObject() {
    engine::SceneObject* go = engine::SceneObject::Create("RoomObject");
    T* object = go->AddComponent<T>();
    AddFurnitureController(*object);
    Adopt(*object);
    return object;
  }

  // Called from the object's destruction step.
  void RemoveObject(BoxObject* object);

 private:
  // Every room object carries a furniture component.
  static void AddFurnitureController(RoomObject& object);
  // Parents the object under the area, lists it and registers its id.
  void Adopt(BoxObject& object);
};

}  // namespace DuduverudIzeriv
