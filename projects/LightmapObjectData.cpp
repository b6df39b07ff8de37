/*
 * Puts baked lightmaps back on an object's renderers and, after a bake, collects them from the
 * scene. At start one of two routes runs: the images are appended to the scene's shared lightmap
 * set, or each renderer's material gets its image directly. Both routes read the same records,
 * whose indices count within the object's own image list and not within the scene's set. Saving
 * builds that numbering, so records and images have to be replaced together.
 */
#include "projects/LightmapObjectData.h"

#include <map>

#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

void LightmapObjectData::OnStart() {
  // The default shader is looked up for the material route alone, and a shader that is already set
  // is kept.
  if (m_bApplyToMaterial && !m_shader.Exists()) m_shader = engine::Shader::Find("Custom/RotatingTextureLightmap");
  if (m_bApplyToMaterial) ApplyLightmapsToMaterials();
  else ApplyLightmapsToRenderers();
}

void LightmapObjectData::ApplyLightmapsToRenderers() {
  if (m_textures.empty()) return;
  std::vector<engine::LightmapData> set = engine::LightmapSettings::GetLightmaps();
  // Taken before the object's images are added, since the stored indices start at 0 for this
  // object: with 3 images already in the scene, a stored 1 becomes 4.
  const int offset = static_cast<int>(set.size());
  for (const LightmapTextures& t : m_textures)
    if (t.m_lightmapColor.Exists() || t.m_lightmapDir.Exists() || t.m_shadowMask.Exists()) set.push_back(t.ToLightmapData());
  engine::LightmapSettings::SetLightmaps(std::move(set));
  // A stored -1 (the renderer uses no lightmap of that kind) stays -1.
  auto shifted = [offset](int index) { return index < 0 ? -1 : offset + index; };
  for (const RendererData& r : m_renderers) {
    engine::Renderer* renderer = r.m_renderer.Get();
    if (!renderer) continue;
    renderer->SetLightmapIndex(shifted(r.m_iLightmapIndex));
    renderer->SetRealtimeLightmapIndex(shifted(r.m_iRealtimeLightmapIndex));
    renderer->SetLightmapScaleOffset(r.m_lightmapScaleOffset);
    renderer->SetRealtimeLightmapScaleOffset(r.m_realtimeLightmapScaleOffset);
  }
}

void LightmapObjectData::ApplyLightmapsToMaterials() {
  for (const RendererData& r : m_renderers) {
    engine::Renderer* renderer = r.m_renderer.Get();
    if (!renderer) continue;
    // Here the index goes straight into m_textures, without the offset of the renderer route; -1
    // or an index past the end leaves the material untouched.
    if (r.m_iLightmapIndex < 0 || r.m_iLightmapIndex >= static_cast<int>(m_textures.size())) continue;
    const LightmapTextures& entry = m_textures[static_cast<std::size_t>(r.m_iLightmapIndex)];
    if (!entry.m_lightmapColor.Exists() && !entry.m_lightmapDir.Exists() && !entry.m_shadowMask.Exists()) continue;
    engine::Material* material = renderer->GetMaterial();
    if (!material) continue;
    if (engine::Shader* shader = m_shader.Get()) {
      material->SetShader(shader);
      material->SetFloat("_LightmapAttenuation", m_LightmapAttenuation);
    }
    material->SetTexture("_CustomLightmap", entry.m_lightmapColor.Get());
    material->SetVector("_CustomLightmap_ST", r.m_lightmapScaleOffset);
  }
}

void LightmapObjectData::SaveObjectData() {
  const std::vector<engine::LightmapData>& set = engine::LightmapSettings::GetLightmaps();
  const std::vector<engine::Renderer*> renderers = GetSceneObject().GetComponentsInChildren<engine::Renderer>(true);
  const int count = static_cast<int>(set.size());
  std::map<int, engine::LightmapData> used;
  for (engine::Renderer* r : renderers)
    for (int index : {r->GetLightmapIndex(), r->GetRealtimeLightmapIndex()})
      if (index >= 0 && index < count) used.emplace(index, set[static_cast<std::size_t>(index)]);
  // Turns a scene index into its rank among the used ones. The map is sorted by scene index, so if
  // renderers use 2 and 5, those become 0 and 1; an index outside the scene's set was not
  // collected and gives -1.
  auto position = [&used](int index) {
    int i = 0;
    for (const auto& [key, data] : used) {
      if (key == index) return i;
      ++i;
    }
    return -1;
  };
  std::vector<RendererData> records;
  for (engine::Renderer* r : renderers) {
    RendererData data;
    data.m_renderer = r;
    data.m_iLightmapIndex = position(r->GetLightmapIndex());
    data.m_iRealtimeLightmapIndex = position(r->GetRealtimeLightmapIndex());
    if (data.m_iLightmapIndex < 0 && data.m_iRealtimeLightmapIndex < 0) continue;
    data.m_lightmapScaleOffset = r->GetLightmapScaleOffset();
    data.m_realtimeLightmapScaleOffset = r->GetRealtimeLightmapScaleOffset();
    records.push_back(data);
  }
  m_renderers = std::move(records);
  m_textures.clear();
  // Same key order as in position(), so the new image list lines up with the indices just stored.
  for (const auto& [key, data] : used) m_textures.push_back({data.lightmapColor, data.lightmapDir, data.shadowMask});
}

}  // namespace DuduverudIzeriv
