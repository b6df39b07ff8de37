#include "scene/box/BoxArea.h"

#include <algorithm>

#include "furniture/FurnitureController.h"
#include "scene/box/BoxObject.h"
#include "scene/room/RoomObject.h"

namespace DuduverudIzeriv {

BoxObject* BoxArea::CreateNewBoxObject() {
  engine::SceneObject* go = engine::SceneObject::Create("BoxObject");
  BoxObject* object = go->AddComponent<BoxObject>();
  Adopt(*object);
  return object;
}

RoomObject* BoxArea::CreateNewRoomObject() { return CreateNewRoomObject<RoomObject>(); }

void BoxArea::AddFurnitureController(RoomObject& object) {
  object.furnitureController = object.GetSceneObject().AddComponent<FurnitureController>();
}

void BoxArea::Adopt(BoxObject& object) {
  object.GetTransform().SetParent(&GetTransform(), false);
  object.parentArea = this;
  objects.emplace_back(&object);
  object.SetOrCreateEntityID(in_sReservedGuid);
  in_sReservedGuid.clear();
}

void BoxArea::RemoveObject(BoxObject* object) {
  std::erase_if(objects, [object](const engine::Handle<BoxObject>& h) { return h.Raw() == object || !h.Exists(); });
}

}  // namespace DuduverudIzeriv
