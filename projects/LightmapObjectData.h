#pragma once
// LightmapObjectData: the lightmaps of one object baked ahead of time, applied to the object's own
// renderers on its first frame: either by adding its images to the scene's lightmap set (each
// renderer then uses the set's size before the addition plus its stored index), or through each
// renderer's own material ("_CustomLightmap", "_CustomLightmap_ST" and, with a shader,
// "_LightmapAttenuation"; the shader defaults to "Custom/RotatingTextureLightmap").
// SaveObjectData fills it from the scene's lightmap set after a bake. Lifecycle: OnStart.

#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "projects/LigtmapSceneData.h"

namespace engine {
class Renderer;
}

namespace DuduverudIzeriv {

class LightmapObjectData : public engine::Component {
 public:
  using LightmapTextures = LigtmapSceneData::LightmapTextures;
  struct RendererData {
    engine::Handle<engine::Renderer> m_renderer;
    int m_iLightmapIndex = -1;
    int m_iRealtimeLightmapIndex = -1;
    engine::Vector4 m_lightmapScaleOffset{1, 1, 0, 0};
    engine::Vector4 m_realtimeLightmapScaleOffset{1, 1, 0, 0};
  };

  std::vector<RendererData> m_renderers;
  std::vector<LightmapTextures> m_textures;
  bool m_bApplyToMaterial = false;
  engine::Handle<engine::Shader> m_shader;
  float m_LightmapAttenuation = 2.5f;

  void SaveObjectData();
  void ApplyLightmapsToRenderers();
  void ApplyLightmapsToMaterials();

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
