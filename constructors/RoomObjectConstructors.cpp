/*
 * Adds one component to the given scene object for each Create call, initialises it at once and
 * returns it through the common interface. The module call does more: it picks the layers, then
 * subscribes handlers that carry objects added later to the furniture of the parent room object.
 * Those handlers look the furniture up through ModuleFurniture on each event instead of keeping a
 * pointer to it.
 */
#include "constructors/RoomObjectConstructors.h"

#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "constructors/modules/FurnitureModuleAnimationCreator.h"
#include "constructors/modules/FurnitureModuleArea.h"
#include "core/base/Provider.h"
#include "engine/scene/Handle.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "furniture/animation/FurnitureAnimation.h"
#include "scene/objects/ConstructorRoomObject.h"

namespace DuduverudIzeriv {

void RoomObjectConstructors::OnCreate() {
  // The provider gets a function over a handle, not a bare pointer, so each request asks the
  // handle afresh whether this component is still there.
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

namespace {
// The furniture of the room object holding the module; its animation is made when missing, so
// that doors and drawers added to the module can open.
FurnitureController* ModuleFurniture(const engine::Handle<ConstructorRoomObject>& parent, bool withAnimation) {
  // Either step may come up empty, with the room object gone or without furniture; null is then
  // passed on to the creators.
  ConstructorRoomObject* ro = parent.Get();
  FurnitureController* fc = ro ? ro->furnitureController.Get() : nullptr;
  // An existing animation is reused: the first animated object makes it and a second one finds it.
  if (fc && withAnimation && !fc->FurnAnim()) fc->CreateTweenAnimation();
  return fc;
}
}  // namespace

IConstructorInRoomObject* RoomObjectConstructors::CreateModuleConstructor(engine::SceneObject& go, float height,
                                                                          float length, float width,
                                                                          ConstructorRoomObject& parent) {
  using Module::FMInnerObject;
  auto* area = go.AddComponent<Module::FurnitureModuleArea>();
  // The named layer wins. A negative answer counts as an unknown name, so -1 for the planks gives
  // layer 22 and -1 for the bounds gives 23.
  const int named = engine::LayerMask::NameToLayer(kModulePlanksLayerName);
  const int planks = named >= 0 ? named : kModulePlanksLayer;
  const int namedBounds = engine::LayerMask::NameToLayer(kModuleBoundsLayerName);
  const int bounds = namedBounds >= 0 ? namedBounds : kModuleBoundsLayer;
  area->Init(height, length, width, planks, bounds, &go.GetTransform(), &parent);
  // The room object's side of the module: animations and changeable parts of what is added.
  const engine::Handle<ConstructorRoomObject> ro(&parent);
  // The handle is captured by value because the handler runs after this call has returned.
  area->onAddInnerObjectWithAnimation.Add([ro](FMInnerObject* obj) {
    FurnitureController* fc = ModuleFurniture(ro, true);
    if (!Module::FurnitureModuleAnimationCreator::AddAnimation(fc, obj)) return;
    // Reached only when AddAnimation reported success, so an object without an animation never
    // asks for an update. The lookup passes false, as the add step above has already made the
    // animation.
    obj->onUpdateInnerObject.Add([ro](FMInnerObject* changed) {
      Module::FurnitureModuleAnimationCreator::UpdateAnimation(ModuleFurniture(ro, false), changed);
    });
  });
  area->onAddInnerObject.Add([ro](FMInnerObject* obj) {
    Module::FurnitureModuleChangeblePartsCreator::OnAddInnerObject(ModuleFurniture(ro, false), obj);
  });
  return area;
}

void RoomObjectConstructors::AddFacadeAttachment(engine::SceneObject&) {}

}  // namespace DuduverudIzeriv
