#pragma once
// TextureCopier: copy and paste of surface materials for the material editor. It keeps one
// buffer (a copy of a container's properties and its texture entry, so a surface that goes away
// leaves the buffer intact) and, when armed by an item, copies the material of the next surface
// the user clicks into that item. Scene singleton; main thread only.

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "scene/records/MaterialContainerData.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class CustomMaterialItem;
class MaterialContainer;
class TextureContainer;

class TextureCopier : public Singleton<TextureCopier> {
 public:
  // Set while an item waits for a clicked surface.
  static inline bool active = false;

  // Arms the copier for `item`: the next primary-button release over a surface copies it there.
  void StartCopyMaterial(CustomMaterialItem* item);
  // The item's container into the buffer; false without a container.
  bool CopyMaterailToBuffer(CustomMaterialItem* item);
  // The buffer into the item's container; false without a buffer or a container.
  bool PasteMaterialFromBuffer(CustomMaterialItem* item);
  // Disarms when `item` is the target.
  void Reset(CustomMaterialItem* item);
  bool HasBuffer() const { return hasBuffer_; }
  CustomMaterialItem* Target() const { return target_.Get(); }
  // The surface material of `clicked` (or of its nearest parent with one) into the buffer and then
  // into the armed item, which is disarmed; false when the object has no surface material.
  bool CopyFrom(engine::SceneObject& clicked);
  const Serialization::MaterialContainerData& Buffer() const { return buffer_; }
  TextureContainer* BufferEntry() const { return bufferEntry_.Get(); }

 protected:
  void OnUpdate() override;

 private:
  void Take(MaterialContainer& source);

  engine::Handle<CustomMaterialItem> target_;
  Serialization::MaterialContainerData buffer_;
  engine::Handle<TextureContainer> bufferEntry_;
  bool hasBuffer_ = false;
};

}  // namespace DuduverudIzeriv
