#pragma once
// Draw merging, a helper of the camera's gathering and its opaque pass: materials that draw alike
// to the last bit (lines drawn alike join one list), and the opaque draws that go out as one
// instanced draw.
#include <cstddef>
#include <vector>

#include "engine/gfx/detail/FrameItems.h"

namespace engine::detail {

inline bool Same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
inline bool Same(const Vector4& a, const Vector4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Two materials that draw alike to the last bit (colours and values compared exactly, not within
// the engine's equality tolerance), so their draws can go out as one.
inline bool SameMaterial(const detail::MaterialState& a, const detail::MaterialState& b) {
  return a.lighting == b.lighting && a.vertexColor == b.vertexColor && Same(a.color, b.color) &&
         a.mainTexture == b.mainTexture && Same(a.mainST, b.mainST) && a.metallic == b.metallic &&
         a.glossiness == b.glossiness && Same(a.specColor, b.specColor) && a.metallicGlossMap == b.metallicGlossMap &&
         a.glossMapScale == b.glossMapScale && a.bumpMap == b.bumpMap && a.bumpScale == b.bumpScale &&
         a.occlusionMap == b.occlusionMap && a.occlusionStrength == b.occlusionStrength &&
         Same(a.emission, b.emission) && a.emissionMap == b.emissionMap && a.lightmap == b.lightmap &&
         Same(a.lightmapST, b.lightmapST) && a.lightmapScale == b.lightmapScale && a.blend == b.blend &&
         a.srcBlend == b.srcBlend && a.dstBlend == b.dstBlend && a.zWrite == b.zWrite && a.zTest == b.zTest &&
         a.cull == b.cull && a.alphaTest == b.alphaTest && a.cutoff == b.cutoff && a.premultiply == b.premultiply &&
         a.queue == b.queue && Same(a.sectionNormal, b.sectionNormal) && Same(a.sectionPoint, b.sectionPoint) &&
         a.clipOffset == b.clipOffset;
}

// Opaque draws that differ only in their model matrix: the same submesh at the same level, the
// same material, lights, probe and shadow reception, turned the same way.
inline bool Mergeable(const DrawItem& a, const DrawItem& b, bool mirroredA, bool mirroredB) {
  return a.mesh == b.mesh && a.subMesh == b.subMesh && a.level == b.level && a.lights == b.lights &&
         a.probe == b.probe && a.receiveShadows == b.receiveShadows && mirroredA == mirroredB &&
         SameMaterial(a.state, b.state);
}

// The opaque draws (in their drawing order) that differ only in their model matrix, as runs:
// `follows[i]` is the next item drawn with item i (kNoFollower at a run's end), `merged[i]` marks
// the items drawn with an earlier one. Blended draws and those that write no depth stay alone.
inline constexpr std::size_t kNoFollower = ~std::size_t{0};
void MergeRuns(const std::vector<DrawItem>& opaque, std::vector<std::size_t>& follows, std::vector<char>& merged);

}  // namespace engine::detail
