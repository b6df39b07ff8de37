#pragma once
// SurfaceController: the furniture component of a room surface that the user recolours (floor,
// ceiling; walls and plinths through WallController): one material container per material of
// its active renderers. Uses no lifecycle steps; containers are made on first ask and live with
// the component.

#include <memory>
#include <vector>

#include "furniture/FurnitureController.h"
#include "scene/materials/IFirstMaterialContainer.h"
#include "scene/materials/MaterialContainer.h"

namespace DuduverudIzeriv {

class SurfaceController : public FurnitureController, public IFirstMaterialContainer {
 public:
  SurfaceController() = default;
  // A copy makes its own containers on first ask.
  SurfaceController(const SurfaceController& other) : FurnitureController(other) {}

  // The containers of the materials of active parts only, whatever the argument; the renderers
  // get their own material instances.
  virtual std::vector<MaterialContainer*> GetMaterials(bool includeInactive);
  MaterialContainer* GetFirstMaterial() override;

 private:
  std::vector<std::unique_ptr<MaterialContainer>> containers_;
};

}  // namespace DuduverudIzeriv
