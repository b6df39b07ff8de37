#pragma once
// MeshProgram: the one GL program the scene's meshes, lines and immediate lists draw with (the
// "Standard", "Diffuse", "Transparent" and unlit shaders), built with every feature or as a
// variant with only the keywords a draw uses; its uniform locations and the fixed texture units
// it reads. Main thread, context current.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>

#include "engine/gfx/detail/ShaderSources.h"

namespace engine::detail {

// Fixed texture units: material maps 0–4, shadow maps from kShadowUnit on, then cookies, the
// reflection probe and the lightmap.
constexpr int kShadowUnit = 5;
constexpr int kCookieUnit = kShadowUnit + detail::kMaxShadows + detail::kMaxPointShadows;  // two projected, one cube
constexpr int kProbeUnit = kCookieUnit + 3;
constexpr int kLightmapUnit = kProbeUnit + 1;

// The optional features of the mesh program, each a keyword of its full set.
enum MeshFeature : unsigned {
  kMeshShadows = 1u << 0,      // MESH_SHADOWS, SHADOW_CASCADES
  kMeshCookies = 1u << 1,      // LIGHT_COOKIES
  kMeshProbes = 1u << 2,       // REFLECTION_PROBES
  kMeshMaps = 1u << 3,         // MESH_MAPS
  kMeshDiscard = 1u << 4,      // MESH_DISCARD
  kMeshFog = 1u << 5,          // MESH_FOG
  kMeshVertexColor = 1u << 6,  // MESH_VERTEX_COLOR
  kMeshFull = (1u << 7) - 1,
  // Above the features: 1 + the lighting model a variant is built for (0: any, as uLit says),
  // then 1 + the colour space (0: either, as uLinearSpace says; 1 gamma, 2 linear).
  kMeshLitShift = 7,
  kMeshSpaceShift = 11,
  // Matrices per instance (MESH_INSTANCED) for merged draws, above everything else.
  kMeshInstanced = 1u << 13,
  // Each kind of light by its own loop (LIGHT_KINDS): the draw's pixel lights are directional
  // ones, then point lights, and its vertex lights point lights.
  kMeshLightKinds = 1u << 14,
  // No main texture (MESH_UNTEXTURED): the albedo is the material's colour, as the white
  // texture bound in its place would give, without a texture look-up or coordinates per pixel.
  kMeshUntextured = 1u << 15,
  // With LIGHT_KINDS, the draw's numbers of directional and point pixel lights and of vertex
  // lights as constants (LIGHT_COUNTS): 4 bits each from kMeshCountShift.
  kMeshLightCounts = 1u << 16,
  kMeshCountShift = 17,
  // With MESH_SHADOWS, what the camera's shadow pass drew, as constants: at most its first map
  // (SHADOW_MAPS_1), at most its first cube (POINT_SHADOWS_1) or no cube (POINT_SHADOWS_0). A
  // look-up then reads only what can be there, where it otherwise reads every map or cube of its
  // kind and keeps the one it asked for.
  kMeshMapsAtMostOne = 1u << 29,
  kMeshCubesAtMostOne = 1u << 30,
  kMeshNoCubes = 1u << 31,
};

// The keywords of the variant with these features.
std::string MeshKeywords(unsigned features);

struct MeshProgram {
  GLuint id = 0;
  GLint model, viewProjection, normalMatrix, mainST, color, mainTex, lit, vertexColor, metallic, glossiness,
      emission, alphaTest, cutoff, premultiply, ambientSky, ambientEquator, ambientGround, ambientMode, ambientSH,
      cameraPosition, lightCount, lightPosition, lightDirection, lightColor, lightParams, lightShadow, fog, fogColor,
      fogParams, sectionNormal, sectionPoint, clipOffset, specColor, hasMetallicGlossMap, glossMapScale, hasBumpMap,
      bumpScale, hasOcclusionMap, occlusionStrength, hasEmissionMap, receiveShadows, shadowMatrix, shadowParams,
      shadowTexel, cameraForward, viewRotation, pointShadowDepth, cascadeBias, cascadeFar, lightCookie, cookieMatrix,
      cookieTiled, hasProbe, probePosition, probeBoxMin, probeBoxMax, probeParams, lightmapST, hasLightmap,
      lightmapScale, linearSpace, mainTexEncoded, vertexLightCount, vertexLightPosition, vertexLightDirection,
      vertexLightColor, vertexLightParams, directionalLights;
  std::uint64_t epoch = 0;  // the camera whose uniforms it holds
  void Build(unsigned features);
};

}  // namespace engine::detail
