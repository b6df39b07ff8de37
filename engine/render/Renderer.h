#pragma once
// Renderer: base of the components that draw; enabled flag, materials and world bounds.
// Shared materials may be used by many renderers. GetMaterial()/GetMaterials() give this
// renderer's own copies, made on first use and named "<name> (Instance)"; the copies are owned by
// the asset store like every material. No lifecycle steps.

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Component {
 public:
  /* MATERIALS */
  // The first material slot, or null.
  Material* GetSharedMaterial() const;
  void SetSharedMaterial(Material* material);
  // Null entries stand for empty slots and destroyed materials.
  std::vector<Material*> GetSharedMaterials() const;
  void SetSharedMaterials(const std::vector<Material*>& materials);
  // This renderer's own copy of the first material (null when the slot is empty).
  Material* GetMaterial();
  // Puts `material` in the first slot as this renderer's own material (no copy is made).
  void SetMaterial(Material* material);
  std::vector<Material*> GetMaterials();
  void SetMaterials(const std::vector<Material*>& materials);

  /* BOUNDS */
  // World axis-aligned box; a zero-size box at the object's position when there is nothing to draw.
  Bounds GetBounds() const;
  // Box in the object's local space; false when there is nothing to draw.
  virtual bool GetLocalBounds(Bounds& bounds) const = 0;
  Matrix4x4 GetLocalToWorldMatrix() const;
  // Enabled, active, and its bounds inside some enabled camera's frustum.
  bool IsVisible() const;

  ShadowCastingMode GetShadowCastingMode() const { return shadowCasting_; }
  void SetShadowCastingMode(ShadowCastingMode mode) { shadowCasting_ = mode; }
  bool GetReceiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

  /* LIGHTMAPS */
  // The entry of the scene's lightmap set (LightmapSettings) this renderer is lit by; -1: none.
  // The scale-offset (scale x, scale y, offset x, offset y) places the mesh's second texture
  // coordinates (its first when it has no second) inside that entry's image.
  int GetLightmapIndex() const { return lightmapIndex_; }
  void SetLightmapIndex(int index) { lightmapIndex_ = index; }
  int GetRealtimeLightmapIndex() const { return realtimeLightmapIndex_; }
  void SetRealtimeLightmapIndex(int index) { realtimeLightmapIndex_ = index; }
  const Vector4& GetLightmapScaleOffset() const { return lightmapScaleOffset_; }
  void SetLightmapScaleOffset(const Vector4& so) { lightmapScaleOffset_ = so; }
  const Vector4& GetRealtimeLightmapScaleOffset() const { return realtimeLightmapScaleOffset_; }
  void SetRealtimeLightmapScaleOffset(const Vector4& so) { realtimeLightmapScaleOffset_ = so; }

 protected:
  Renderer() = default;
  // A copy shares the materials; none of them counts as its own.
  Renderer(const Renderer& other);

 private:
  Material* OwnMaterialAt(std::size_t slot);

  std::vector<Handle<Material>> materials_;
  std::vector<ObjectId> own_;
  ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
  int lightmapIndex_ = -1;
  int realtimeLightmapIndex_ = -1;
  Vector4 lightmapScaleOffset_{1, 1, 0, 0};
  Vector4 realtimeLightmapScaleOffset_{1, 1, 0, 0};
};

// World box of a local box under an affine matrix.
Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& local);

}  // namespace engine
