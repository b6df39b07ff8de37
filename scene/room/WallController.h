#pragma once
// WallController: the surface component of a room wall or plinth; a wall also knows its two
// plinths. Uses no lifecycle steps.

#include "engine/scene/Handle.h"
#include "scene/room/SurfaceController.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class WallController : public SurfaceController {
 public:
  // Stores the wall's plinth scene objects.
  void SetPlinth(engine::SceneObject* topPlinth, engine::SceneObject* bottomPlinth);
  engine::SceneObject* TopPlinth() const { return topPlinth_.Get(); }
  engine::SceneObject* BottomPlinth() const { return bottomPlinth_.Get(); }

 private:
  engine::Handle<engine::SceneObject> topPlinth_, bottomPlinth_;
};

}  // namespace DuduverudIzeriv
