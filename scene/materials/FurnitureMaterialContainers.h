#pragma once
// FurnitureMaterialContainers: the editable material containers of one furniture component, on
// the furniture's scene object (made on first ask by Of). Containers are made once from the
// renderers' own material instances (dimension arrows and cap lines left out) or by the room
// object's own set-up; a surface controller answers with its own containers. The custom list of
// a composite joins the children's containers to the root's by material name. The component
// also serves IFurnitureMaterialContainers for the furniture's saved state. No lifecycle steps;
// main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "furniture/IFurnitureMaterialContainers.h"
#include "scene/materials/MaterialContainer.h"

namespace engine {
class Material;
}

namespace DuduverudIzeriv {

class FurnitureController;
class FurnitureMaterialContainers;
class TextureContainer;

// A room object that fills the containers of its furniture itself (the module constructor's).
class IOwnMaterialContainers {
 public:
  virtual ~IOwnMaterialContainers() = default;
  // False when it made none.
  virtual bool InitMaterialsContainers(FurnitureMaterialContainers& containers) = 0;
};

class FurnitureMaterialContainers : public engine::Component {
 public:
  // Records an undoable texture change of a container; the command stack sets it.
  static inline std::function<void(MaterialContainer*, TextureContainer*)> recordTextureChange;

  FurnitureMaterialContainers() = default;
  // A copy makes its own containers on first ask.
  FurnitureMaterialContainers(const FurnitureMaterialContainers& other) : engine::Component(other) {}

  // The containers of `fc`'s object, made there on first ask.
  static FurnitureMaterialContainers& Of(FurnitureController& fc);
  // Hands the saved-state service to the furniture (Provider).
  static void Register();

  // False when the containers exist already or none could be made.
  bool TryInitMaterialContainers(bool includeInactive);
  std::vector<MaterialContainer*> GetMaterials(bool includeInactive);
  MaterialContainer* GetFirstMaterial();
  // The root's containers related to each other, joined by the children's by material name.
  std::vector<MaterialContainer*> GetCustomMaterials();
  void ClearCachedCustomMaterials();
  // A container for `mat`, or `mat` related to the container of its name.
  void AddMaterial(engine::Material* mat);
  // The container of `mat` takes `tc` as one undoable change.
  void SetCustomMaterialTexture(engine::Material* mat, TextureContainer* tc);
  void OnChangedMaterialContainer(MaterialContainer* container, bool lockModify) { (void)container, (void)lockModify; }
  // The container made already for `mat` (or for a material of its name), or none; none is made.
  const MaterialContainer* ExistingContainerOf(const engine::Material* mat) const;
  // Appends a container of `mat` holding the material's own texture.
  MaterialContainer* AppendContainer(engine::Material* mat);

 private:
  FurnitureController* Furniture() const;
  // The texture entries made for the materials' own textures.
  std::vector<std::unique_ptr<TextureContainer>> ownTextures_;
  std::vector<std::unique_ptr<MaterialContainer>> materialsContainers_;
  std::vector<engine::Handle<MaterialContainer>> cachedCustomMaterials_;
};

}  // namespace DuduverudIzeriv
