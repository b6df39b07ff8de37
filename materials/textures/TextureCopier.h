#pragma once
// TextureCopier: copy and paste of surface materials for the material editor. Its buffer is the
// copied material itself, so a paste takes the values that material has at the paste; should the
// material be gone by then, the values it had when copied are pasted. When armed by an item it
// copies the colour, the texture or the whole material (CopyMode) of the next surface the user
// clicks into that item. Arming takes effect at the end of the frame, so the click that armed it
// is not the pick; the next click ends the tool whatever it hits. One per scene (MonoSingleton);
// main thread only.

#include "core/base/MonoSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "scene/records/MaterialContainerData.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class CustomMaterialItem;
class MaterialContainer;
class TextureContainer;

class IMaterialExtractor;

enum class CopyMode { Color = 0, Texture = 1, Material = 2 };

class TextureCopier : public MonoSingleton<TextureCopier> {
 public:
  // Set while an item waits for a clicked surface.
  static inline bool active = false;
  CopyMode copyMode = CopyMode::Material;

  // Arm the copier for `item` at the end of this frame: the next primary-button release over the
  // scene copies what the mode names from the surface under the pointer.
  void StartCopyColor(CustomMaterialItem* item) { Start(item, CopyMode::Color); }
  void StartCopyTexture(CustomMaterialItem* item) { Start(item, CopyMode::Texture); }
  void StartCopyMaterial(CustomMaterialItem* item) { Start(item, CopyMode::Material); }
  // Sets `active` at the end of the frame.
  void SetActive(bool enable);
  // The pick: a ray from the main camera through the pointer; the tool ends in every case.
  void Copy();
  void CopyColor(IMaterialExtractor& me);
  void CopyTexture(IMaterialExtractor& me);
  void CopyMaterial(IMaterialExtractor& me);
  // The item's container into the buffer; false without a container.
  bool CopyMaterailToBuffer(CustomMaterialItem* item);
  // The buffer into the item's container; false without a buffer or a container.
  bool PasteMaterialFromBuffer(CustomMaterialItem* item);
  // Disarms when `item` is the target; Reset() disarms whatever the target.
  void Reset(CustomMaterialItem* item);
  void Reset();
  bool HasBuffer() const { return hasBuffer_; }
  CustomMaterialItem* Target() const { return target_.Get(); }
  // What the mode names of `clicked`'s surface (or its nearest parent's) into the armed item (the
  // whole material through the buffer); the tool ends either way; false when nothing was copied.
  bool CopyFrom(engine::SceneObject* clicked);
  // The buffer's values: the copied material's now, or its last known ones once it is gone.
  const Serialization::MaterialContainerData& Buffer() const;
  TextureContainer* BufferEntry() const;

 protected:
  void OnUpdate() override;

 private:
  void Start(CustomMaterialItem* item, CopyMode mode);
  static engine::Task SetActiveAtEndOfFrame(bool enable);
  void Take(MaterialContainer& source);

  engine::Handle<CustomMaterialItem> target_;
  engine::Handle<MaterialContainer> bufferSource_;
  Serialization::MaterialContainerData buffer_;
  engine::Handle<TextureContainer> bufferEntry_;
  bool hasBuffer_ = false;
};

}  // namespace DuduverudIzeriv
