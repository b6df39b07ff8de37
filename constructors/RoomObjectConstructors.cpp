#include "constructors/RoomObjectConstructors.h"

#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "core/base/Provider.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void RoomObjectConstructors::OnCreate() {
  Provider<IRoomObjectConstructors>::Set(
      [self = engine::Handle<RoomObjectConstructors>(this)]() -> IRoomObjectConstructors* { return self.Get(); });
}

IConstructorInRoomObject* RoomObjectConstructors::CreateLegsConstructor(engine::SceneObject& go) {
  auto* legs = go.AddComponent<Cupboard::Legs::CupboardLegsConstructor>();
  legs->Init(nullptr);
  return legs;
}

IConstructorInRoomObject* RoomObjectConstructors::CreateDoorsConstructor(engine::SceneObject& go) {
  return CreateDoorsConstructor(go, 2, nullptr, nullptr, nullptr);
}

IConstructorInRoomObject* RoomObjectConstructors::CreateDoorsConstructor(engine::SceneObject& go, int doorsAmount,
                                                                         engine::Material* doorsSegmentMaterial,
                                                                         engine::Material* doorsMaterial,
                                                                         engine::Material* frameMaterial) {
  auto* doors = go.AddComponent<Cupboard::Doors::CupboardDoorsConstuctor>();
  doors->Init(doorsAmount, doorsSegmentMaterial, doorsMaterial, frameMaterial);
  return doors;
}

IConstructorInRoomObject* RoomObjectConstructors::CreateModuleConstructor(engine::SceneObject&, float, float, float,
                                                                          ConstructorRoomObject&) {
  return nullptr;
}

void RoomObjectConstructors::AddFacadeAttachment(engine::SceneObject&) {}

}  // namespace DuduverudIzeriv
