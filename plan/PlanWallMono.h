#pragma once
// PlanWallMono: the scene component of one plan wall, on its "WallObject". This version keeps the
// link to its wall and the wall's layer and tag; the sides with their meshes, plinths and panel
// hang under it once walls are meshed. Uses no lifecycle steps.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "plan/PlanArea.h"

namespace DuduverudIzeriv {

class PlanWallMono : public engine::Component {
 public:
  // Puts the scene object on `layer` with `tag` and remembers the wall.
  void Init(const std::shared_ptr<PlanArea::Wall>& wall, int layer, const std::string& tag);
  std::shared_ptr<PlanArea::Wall> Wall() const { return wall_.lock(); }

  // Called by the wall's rebuild after its corners and placement are set.
  virtual void OnWallUpdate(PlanArea::Wall& wall);
  void SetActiveMeshColliders(bool active);

 private:
  std::weak_ptr<PlanArea::Wall> wall_;
};

}  // namespace DuduverudIzeriv
