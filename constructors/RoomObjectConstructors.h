#pragma once
// RoomObjectConstructors: makes the constructors that a constructor room object holds: a
// stand-alone base (CupboardLegsConstructor, no host) on "CpbLegs" and a free-standing
// sliding-door set (CupboardDoorsConstuctor) on "CpbDoors". It hands itself as
// IRoomObjectConstructors in its creation step. Furniture modules and standalone facades are not
// made here yet: those calls answer null and do nothing. Main thread only.

#include "engine/scene/Component.h"
#include "scene/objects/IConstructorInRoomObject.h"

namespace DuduverudIzeriv {

class RoomObjectConstructors : public engine::Component, public IRoomObjectConstructors {
 public:
  RoomObjectConstructors() = default;
  RoomObjectConstructors(const RoomObjectConstructors&) = delete;

  IConstructorInRoomObject* CreateLegsConstructor(engine::SceneObject& go) override;
  // Two doors with new standard materials.
  IConstructorInRoomObject* CreateDoorsConstructor(engine::SceneObject& go) override;
  IConstructorInRoomObject* CreateDoorsConstructor(engine::SceneObject& go, int doorsAmount,
                                                   engine::Material* doorsSegmentMaterial,
                                                   engine::Material* doorsMaterial,
                                                   engine::Material* frameMaterial) override;
  IConstructorInRoomObject* CreateModuleConstructor(engine::SceneObject& go, float height, float length, float width,
                                                    ConstructorRoomObject& parent) override;
  void AddFacadeAttachment(engine::SceneObject& go) override;

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv
