#include "scene/room/SurfaceController.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace DuduverudIzeriv {

std::vector<MaterialContainer*> SurfaceController::GetMaterials(bool includeInactive) {
  (void)includeInactive;
  std::vector<MaterialContainer*> result;
  for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(false)) {
    for (engine::Material* m : r->GetMaterials()) {
      if (!m) continue;
      MaterialContainer* found = nullptr;
      for (const auto& c : containers_)
        if (c->material.Get() == m) found = c.get();
      if (!found) found = containers_.emplace_back(std::make_unique<MaterialContainer>(m)).get();
      result.push_back(found);
    }
  }
  return result;
}

MaterialContainer* SurfaceController::GetFirstMaterial() {
  const std::vector<MaterialContainer*> materials = GetMaterials(true);
  return materials.empty() ? nullptr : materials.front();
}

}  // namespace DuduverudIzeriv
