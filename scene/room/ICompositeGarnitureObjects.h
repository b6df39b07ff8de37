#pragma once
// ICompositeGarnitureObjects: the maker of kitchen modules (garniture objects). The room creates
// every module through it (RoomArea::CreateNewCompositeGarnitureObject, and a module record read
// from a project); the constructors implement it and hand it in the start scene. Without one no
// module can be made: the room logs it and answers none.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class RoomObject;

class ICompositeGarnitureObjects {
 public:
  virtual ~ICompositeGarnitureObjects() = default;
  // Puts a new module component on `go` and answers it.
  virtual RoomObject* AddCompositeGarnitureObject(engine::SceneObject& go) = 0;
  // Gives a module just made its generated tabletop and apron.
  virtual void SetPrimitiveParts(RoomObject& module) = 0;
};

}  // namespace DuduverudIzeriv
