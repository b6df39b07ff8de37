#include "scene/room/WallController.h"

#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void WallController::SetPlinth(engine::SceneObject* topPlinth, engine::SceneObject* bottomPlinth) {
  topPlinth_ = topPlinth;
  bottomPlinth_ = bottomPlinth;
}

}  // namespace DuduverudIzeriv
