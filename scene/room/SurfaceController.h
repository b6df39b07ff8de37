#pragma once
// SurfaceController: the furniture component of a room surface that the user recolours (floor,
// ceiling; walls and plinths through WallController): one material container per material of
// its active renderers. A plan surface owns its plain catalog item. The surface roles (texture
// copier, catalog texture drop) are served by the helpers below. Uses no lifecycle steps except
// where a derived surface registers with the materials manager when enabled; containers are made
// on first ask and live with the component.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/tasks/Task.h"
#include "furniture/FurnitureController.h"
#include "scene/materials/IFirstMaterialContainer.h"
#include "scene/materials/MaterialContainer.h"

namespace engine {
class Texture;
}

namespace DuduverudIzeriv {

struct RoomRepair;

class SurfaceController : public FurnitureController, public IFirstMaterialContainer {
 public:
  SurfaceController() = default;
  // A copy makes its own containers (and its own item) on first ask.
  SurfaceController(const SurfaceController& other) : FurnitureController(other) {}

  // The containers of the materials of active parts only, whatever the argument; the renderers
  // get their own material instances.
  virtual std::vector<MaterialContainer*> GetMaterials(bool includeInactive);
  MaterialContainer* GetFirstMaterial() override;

  // Binds the component to a plain catalog item of its own, named `name`, 1 × 1 × 1 m, with a
  // size the user may type (CustomSize); a second call renames it.
  Furniture* InitSurfaceItem(const std::string& name);

 protected:
  /* SURFACE ROLES, all on the first material container */
  engine::Texture* FirstTexture();
  // The material's colour when the container has a texture entry, else (0, 0, 0, 0).
  engine::Color FirstColor();
  TextureContainer* FirstTextureContainer();
  // An undoable texture change (when the command stack is there), then the texture, not passed
  // to related containers; nothing without a container.
  void ApplyTextureToFirst(TextureContainer* material);
  // A copy of the repair specification of the first container's texture; none (a warning names
  // `surface`) without a container, a texture entry or its catalog texture.
  bool FirstRepairSpecs(const std::string& surface, RoomRepair& specs);
  // Shows or hides the outline of this component's own object only.
  void OutlineOwnObject(bool highlight);
  // One frame from now the object goes to the materials manager (when there is one), once per
  // call, unless it was deactivated or destroyed before. The surfaces asked for in one frame go
  // together, by one task of the world's always-alive host.
  void RegisterWithMaterialsNextFrame();
  // Deactivation drops the registrations still waiting.
  void OnDisable() override;

 private:
  static engine::Task RegisterNextFrame(engine::Handle<SurfaceController> self);
  static engine::Task RegisterWaitingNextFrame();

  int waitingRegistrations_ = 0;

  std::vector<std::unique_ptr<MaterialContainer>> containers_;
  std::unique_ptr<Furniture> ownItem_;
};

}  // namespace DuduverudIzeriv
