#pragma once
// The roles of a paintable surface and the higher services it reaches. IMaterialExtractor: the
// texture copier reads a surface's material through it; IMaterailApplyer: a texture dragged from
// the catalog is applied through it. ITextureChangeCommands (the command stack) records an
// undoable texture change; IMaterialsObjects (the materials manager) takes newly added objects.
// The services hand themselves through Provider<I>; without one the step is skipped.

#include "engine/math/Color.h"

namespace engine {
class SceneObject;
class Texture;
}  // namespace engine

namespace DuduverudIzeriv {

class MaterialContainer;
class TextureContainer;

class IMaterialExtractor {
 public:
  virtual ~IMaterialExtractor() = default;
  // Null without a first material container.
  virtual MaterialContainer* ExtractMaterialContainer() = 0;
  // Null without a container or a texture entry.
  virtual engine::Texture* ExtractTexture() = 0;
  // The material's colour when the container has a texture entry, else (0, 0, 0, 0).
  virtual engine::Color ExtractColor() = 0;
  virtual TextureContainer* ExtractTextureContainer() = 0;
};

class IMaterailApplyer {
 public:
  virtual ~IMaterailApplyer() = default;
  // Nothing without a first material container.
  virtual void ApplyMaterialContainer(TextureContainer* material) = 0;
};

class ITextureChangeCommands {
 public:
  virtual ~ITextureChangeCommands() = default;
  // ChangetTextureCommand: records the container's texture before the change and puts the
  // command on the undo stack.
  virtual void RecordTextureChange(MaterialContainer* container, TextureContainer* texture, bool applyToAll) = 0;
};

class IMaterialsObjects {
 public:
  virtual ~IMaterialsObjects() = default;
  // Registers a newly added object's materials; the active view mode reaches it later.
  virtual void OnAddObject(engine::SceneObject& object) = 0;
};

}  // namespace DuduverudIzeriv
