#pragma once
// What the loading of changeable-part models uses of the constructors and the scene: facade
// objects on templates, the module constructor's facades and handles, and the factory of room
// objects for models that become room objects of their own (handed through Provider<I> by the
// room editor's owner).

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class IFurnitureRoomObject;

// A facade object (on a facade template or a built facade).
class IFacadeObject {
 public:
  virtual ~IFacadeObject() = default;
};

// A facade of the module constructor: takes the facade template as its skin.
class IModuleFacadeObject {
 public:
  virtual ~IModuleFacadeObject() = default;
  // False for a null template.
  virtual bool SetFacade(engine::SceneObject* facadeTemplate) = 0;
};

// A handle of the module constructor: takes a new instance as its skin.
class IModuleHandleObject {
 public:
  virtual ~IModuleHandleObject() = default;
  // The scene object of the new skin.
  virtual engine::SceneObject* ChangeHandleSkin(engine::SceneObject* go) = 0;
};

class IAttachedRoomObjectFactory {
 public:
  virtual ~IAttachedRoomObjectFactory() = default;
  // A new attached room object of size (1, 1, 1) in the current room around `skin` (moved to the
  // world origin), with the placement flags given (Floor 1, Wall 2, OtherObjects 4).
  virtual IFurnitureRoomObject* CreateNewAttachedRoomObject(engine::SceneObject* skin, int placement) = 0;
};

}  // namespace DuduverudIzeriv
