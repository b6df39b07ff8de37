/*
 * Turns a set of feature bits into the keyword text of one shader variant, then builds that
 * variant and records where its uniforms sit. MeshKeywords only makes text and touches no GL
 * state; Build hands that text and both stage sources to BuildProgram, so the two stages see the
 * same keywords. The texture units are fixed once here, while the other uniforms are only looked
 * up and wait for values from whoever draws. Build needs a current GL context and leaves no
 * program in use.
 */
#include "engine/gfx/detail/MeshProgram.h"

#include "engine/gfx/detail/GpuResources.h"

#include <utility>

namespace engine::detail {

std::string MeshKeywords(unsigned features) {
  // The two full sets take a short cut, but only on an exact match: with a lighting model, colour
  // space or count bit added, the text is put together piece by piece below.
  if (features == kMeshFull) return detail::kMeshKeywords;
  if (features == (kMeshFull | kMeshInstanced)) return std::string(detail::kMeshKeywords) + " MESH_INSTANCED";
  std::string keywords;
  // A space goes in only when something is already there, so the text never starts with one; no
  // features at all give an empty string.
  auto add = [&](unsigned bit, const char* words) {
    if (!(features & bit)) return;
    if (!keywords.empty()) keywords += ' ';
    keywords += words;
  };
  add(kMeshShadows, "SHADOW_CASCADES MESH_SHADOWS");
  add(kMeshCookies, "LIGHT_COOKIES");
  add(kMeshProbes, "REFLECTION_PROBES");
  add(kMeshMaps, "MESH_MAPS");
  add(kMeshDiscard, "MESH_DISCARD");
  add(kMeshFog, "MESH_FOG");
  add(kMeshVertexColor, "MESH_VERTEX_COLOR");
  // The field holds the model plus one, which leaves 0 free to mean that uLit decides: a field of
  // 3 gives LIT_2. The shader has constants for LIT_0 to LIT_7 and falls back to uLit for a higher
  // number.
  if (const unsigned lit = (features >> kMeshLitShift) & 15u; lit > 0) {
    if (!keywords.empty()) keywords += ' ';
    keywords += "LIT_" + std::to_string(lit - 1);
  }
  if (const unsigned space = (features >> kMeshSpaceShift) & 3u; space > 0) {
    if (!keywords.empty()) keywords += ' ';
    keywords += space == 1 ? "SPACE_GAMMA" : "SPACE_LINEAR";
  }
  if (features & kMeshInstanced) {
    if (!keywords.empty()) keywords += ' ';
    keywords += "MESH_INSTANCED";
  }
  if (features & kMeshLightKinds) {
    if (!keywords.empty()) keywords += ' ';
    keywords += "LIGHT_KINDS";
  }
  if (features & kMeshUntextured) {
    if (!keywords.empty()) keywords += ' ';
    keywords += "MESH_UNTEXTURED";
  }
  // These bits only narrow the shadow look-ups. If both cube bits are set, POINT_SHADOWS_0 wins,
  // because the shader then returns before it samples a cube.
  for (const auto& [bit, keyword] : {std::pair{kMeshMapsAtMostOne, "SHADOW_MAPS_1"},
                                     std::pair{kMeshCubesAtMostOne, "POINT_SHADOWS_1"},
                                     std::pair{kMeshNoCubes, "POINT_SHADOWS_0"}}) {
    if (!(features & bit)) continue;
    if (!keywords.empty()) keywords += ' ';
    keywords += keyword;
  }
  // The counts are read only when this flag is set, and a count of 0 is written out too, since it
  // removes a loop. Fields of 2, 3 and 1 give DIRECTIONAL_LIGHTS_2 POINT_LIGHTS_3 VERTEX_LIGHTS_1.
  if (features & kMeshLightCounts) {
    if (!keywords.empty()) keywords += ' ';
    keywords += "LIGHT_COUNTS DIRECTIONAL_LIGHTS_" + std::to_string((features >> kMeshCountShift) & 15u) +
                " POINT_LIGHTS_" + std::to_string((features >> (kMeshCountShift + 4)) & 15u) + " VERTEX_LIGHTS_" +
                std::to_string((features >> (kMeshCountShift + 8)) & 15u);
  }
  return keywords;
}

void MeshProgram::Build(unsigned features) {
  id = detail::BuildProgram("Internal/Mesh", MeshKeywords(features), detail::kMeshVertex, detail::kMeshFragment);
  // Reads `id`, so the program must be built first. A uniform the variant does not use has
  // location -1, which glUniform calls ignore, so a caller can set it without knowing the variant.
  auto u = [this](const char* name) { return glGetUniformLocation(id, name); };
  model = u("uModel");
  viewProjection = u("uViewProjection");
  normalMatrix = u("uNormalMatrix");
  mainST = u("uMainST");
  color = u("uColor");
  mainTex = u("uMainTex");
  lit = u("uLit");
  vertexColor = u("uVertexColor");
  metallic = u("uMetallic");
  glossiness = u("uGlossiness");
  emission = u("uEmission");
  alphaTest = u("uAlphaTest");
  cutoff = u("uCutoff");
  premultiply = u("uPremultiply");
  ambientSky = u("uAmbientSky");
  ambientEquator = u("uAmbientEquator");
  ambientGround = u("uAmbientGround");
  ambientMode = u("uAmbientMode");
  ambientSH = u("uAmbientSH");
  cameraPosition = u("uCameraPosition");
  cameraForward = u("uCameraForward");
  viewRotation = u("uViewRotation");
  lightCount = u("uLightCount");
  lightPosition = u("uLightPosition");
  lightDirection = u("uLightDirection");
  lightColor = u("uLightColor");
  lightParams = u("uLightParams");
  lightShadow = u("uLightShadow");
  directionalLights = u("uDirectionalLights");
  linearSpace = u("uLinearSpace");
  mainTexEncoded = u("uMainTexEncoded");
  vertexLightCount = u("uVertexLightCount");
  vertexLightPosition = u("uVertexLightPosition");
  vertexLightDirection = u("uVertexLightDirection");
  vertexLightColor = u("uVertexLightColor");
  vertexLightParams = u("uVertexLightParams");
  specColor = u("uSpecColor");
  hasMetallicGlossMap = u("uHasMetallicGlossMap");
  glossMapScale = u("uGlossMapScale");
  hasBumpMap = u("uHasBumpMap");
  bumpScale = u("uBumpScale");
  hasOcclusionMap = u("uHasOcclusionMap");
  occlusionStrength = u("uOcclusionStrength");
  hasEmissionMap = u("uHasEmissionMap");
  receiveShadows = u("uReceiveShadows");
  shadowMatrix = u("uShadowMatrix");
  shadowParams = u("uShadowParams");
  shadowTexel = u("uShadowTexel");
  cascadeBias = u("uCascadeBias");
  cascadeFar = u("uCascadeFar");
  lightCookie = u("uLightCookie");
  cookieMatrix = u("uCookieMatrix");
  cookieTiled = u("uCookieTiled");
  hasProbe = u("uHasProbe");
  probePosition = u("uProbePosition");
  probeBoxMin = u("uProbeBoxMin");
  probeBoxMax = u("uProbeBoxMax");
  probeParams = u("uProbeParams");
  lightmapST = u("uLightmapST");
  hasLightmap = u("uHasLightmap");
  lightmapScale = u("uLightmapScale");
  // Fixed texture units: material maps 0–4, shadow maps from kShadowUnit on, then cookies and
  // the reflection probe.
  glUseProgram(id);
  // glUniform1i writes to the program in use, and the program keeps the value, so once is enough.
  // Samplers of different types must not stay together on the default unit 0, or draws fail.
  glUniform1i(u("uMainTex"), 0);
  glUniform1i(u("uMetallicGlossMap"), 1);
  glUniform1i(u("uBumpMap"), 2);
  glUniform1i(u("uOcclusionMap"), 3);
  glUniform1i(u("uEmissionMap"), 4);
  // One name per shadow map: the loop below runs to kMaxShadows and must not pass the end of this
  // array.
  const char* maps[] = {"uShadowMap0", "uShadowMap1", "uShadowMap2", "uShadowMap3"};
  for (int i = 0; i < detail::kMaxShadows; ++i) glUniform1i(u(maps[i]), kShadowUnit + i);
  // With four maps from unit 5 on, the cubes take units 9 and 10, the cookies 11 to 13, the probe
  // 14 and the lightmap 15.
  glUniform1i(u("uPointShadow0"), kShadowUnit + detail::kMaxShadows);
  glUniform1i(u("uPointShadow1"), kShadowUnit + detail::kMaxShadows + 1);
  pointShadowDepth = u("uPointShadowDepth");
  glUniform1i(u("uCookie0"), kCookieUnit);
  glUniform1i(u("uCookie1"), kCookieUnit + 1);
  glUniform1i(u("uCookieCube"), kCookieUnit + 2);
  glUniform1i(u("uProbeCube"), kProbeUnit);
  glUniform1i(u("uLightmap"), kLightmapUnit);
  // The look-ups that follow name the program by `id`, so they work with none in use; setting
  // uniforms later needs glUseProgram(id) again.
  glUseProgram(0);
  fog = u("uFog");
  fogColor = u("uFogColor");
  fogParams = u("uFogParams");
  sectionNormal = u("uSectionNormal");
  sectionPoint = u("uSectionPoint");
  clipOffset = u("uClipOffset");
}

}  // namespace engine::detail
