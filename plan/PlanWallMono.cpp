#include "plan/PlanWallMono.h"

#include "engine/scene/SceneObject.h"
#include "plan/PlanWall.h"

namespace DuduverudIzeriv {

void PlanWallMono::Init(const std::shared_ptr<PlanArea::Wall>& wall, int layer, const std::string& tag) {
  wall_ = wall;
  GetSceneObject().SetLayer(layer);
  GetSceneObject().SetTag(tag);
}

void PlanWallMono::OnWallUpdate(PlanArea::Wall& wall) {
  // The sides rebuild from the wall's caches once they exist.
  (void)wall;
}

void PlanWallMono::SetActiveMeshColliders(bool active) { (void)active; }

}  // namespace DuduverudIzeriv
