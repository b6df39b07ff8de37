#pragma once
// LigtmapSceneData: the baked lightmaps of a plan's scene: the scene's lightmap images and one
// record per lit renderer, found again by its world bounds (within DEF_TOL on every coordinate of
// the centre and of the size, inclusive; the first matching record wins, names are not compared).
// Dimension-line parts ("CapLine", "ArrowLine") are never lit. A data bundle carries one as its
// main asset (kind "data", type kTypeName):
//   {"m_rendererDatas": [{"m_sName": "...", "m_bounds": {"center": [x, y, z], "extents": [x, y, z]},
//     "m_iLightmapIndex": 0, "m_iRealtimeLightmapIndex": -1, "m_lightmapScaleOffset": [sx, sy, ox, oy],
//     "m_realtimeLightmapScaleOffset": [sx, sy, ox, oy]}],
//    "m_texturesArr": [{"m_lightmapColor": 0, "m_lightmapDir": -1, "m_shadowMask": -1}]}
// where the images are indices into the bundle's images (-1 or missing: none). Records carry no
// mesh in the bundle; the renderers keep their own.

#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"
#include "engine/render/Asset.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"

namespace engine {
class Renderer;
}

namespace DuduverudIzeriv {

class LigtmapSceneData : public engine::Asset {
 public:
  static constexpr const char* kTypeName = "DuduverudIzeriv.LigtmapSceneData";

  struct LightmapTextures {
    engine::Handle<engine::Texture2D> m_lightmapColor, m_lightmapDir, m_shadowMask;
    engine::LightmapData ToLightmapData() const { return {m_lightmapColor, m_lightmapDir, m_shadowMask}; }
  };

  struct RendererData {
    static constexpr float DEF_TOL = 0.0001f;
    std::string m_sName;
    engine::Bounds m_bounds;
    int m_iLightmapIndex = -1;
    int m_iRealtimeLightmapIndex = -1;
    engine::Vector4 m_lightmapScaleOffset{1, 1, 0, 0};
    engine::Vector4 m_realtimeLightmapScaleOffset{1, 1, 0, 0};
    engine::Handle<engine::Mesh> mesh;

    bool Matches(const engine::Bounds& bounds) const;
    void ApplyToRenderer(engine::Renderer& renderer) const;
  };

  std::vector<RendererData> m_rendererDatas;
  std::vector<LightmapTextures> m_texturesArr;

  LigtmapSceneData() : engine::Asset("LigtmapSceneData") {}
  LigtmapSceneData(const LigtmapSceneData& other) = default;

  // A new asset of the store with the same records and images.
  LigtmapSceneData* Copy() const;

  // Replaces the scene's lightmap set by the stored one (non-directional); nothing when empty.
  void ApplyLightmapData() const;
  // Lights the renderer by the first record of its bounds; false when none (or it is a line part).
  bool TryApplyRenderer(engine::Renderer* rend) const;
  // Keeps the scene's current lightmap set and one record per given renderer (absent ones
  // skipped); an empty list changes nothing.
  void BakeAllData(const std::vector<engine::Renderer*>& renderers);
  void AddRenderer(engine::Renderer* rend);
  void SaveLightmapData();
  void ClearData() { m_rendererDatas.clear(); }

  // Reads the record of a data bundle; null with `error` set for a text that is no such record.
  static LigtmapSceneData* FromJson(const std::string& json, const std::vector<engine::Texture2D*>& images,
                                    std::string& error);
  // Makes data bundles with this record readable (once per program).
  static void RegisterBundleReader();
};

}  // namespace DuduverudIzeriv
