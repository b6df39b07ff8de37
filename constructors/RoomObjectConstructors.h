#pragma once
// RoomObjectConstructors: makes the constructors that a constructor room object holds: a
// stand-alone base (CupboardLegsConstructor, no host) on "CpbLegs" and a free-standing
// sliding-door set (CupboardDoorsConstuctor) on "CpbDoors" and a furniture module
// (Module::FurnitureModuleArea) on "FMArea", planks on "FMBoxObject" and bounds on "FMAreaBound",
// whose added doors and drawers get the room object's open animations and whose facades and
// handles become its changeable parts. It hands itself as IRoomObjectConstructors in its creation
// step. Standalone facades are not made here yet: that call does nothing. Main thread only.

#include "engine/scene/Component.h"
#include "scene/objects/IConstructorInRoomObject.h"

namespace DuduverudIzeriv {

// The layers of a module's inner objects and of its shell, named by InstallConstructors.
inline constexpr int kModulePlanksLayer = 22, kModuleBoundsLayer = 23;
inline constexpr const char* kModulePlanksLayerName = "FMBoxObject";
inline constexpr const char* kModuleBoundsLayerName = "FMAreaBound";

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
