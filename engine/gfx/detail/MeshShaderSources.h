/*
 * Assembles the mesh shaders as constant text while the C++ compiles, leaving two plain strings to
 * hand to the program builder. The vertex stage places each vertex in world and clip space and
 * sums a few lights there; the fragment stage takes the interpolated results, adds ambient,
 * reflected and per-pixel light, then emission, fog and colour encoding. Keywords remove code in
 * the GLSL preprocessor, and where the lighting model, colour space or light counts are not fixed
 * by a keyword, a uniform supplies them. The C++ limits appear again as plain numbers inside the
 * GLSL, so both have to change together.
 */
#pragma once
// GLSL 3.30 core sources of the mesh program (unlit, Lambert, physically based, error): its
// limits, its keywords and its two stages joined around the shared light function.

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine::detail {

// Sources joined at compile time into one terminated text.
template <std::size_t... N>
consteval std::array<char, (N + ...) - sizeof...(N) + 1> JoinSources(const char (&... parts)[N]) {
  // Each N counts its literal's terminator, so one per part is taken off and a single one added
  // back. Joining "ab" (N = 3) and "c" (N = 2) gives 5 - 2 + 1 = 4 characters. The braces give
  // every element a value, which the constant evaluation can rely on.
  std::array<char, (N + ...) - sizeof...(N) + 1> out{};
  // The write position, advanced by the fold below. Its comma operator runs the parts from left to
  // right, so they land in argument order, and each copy leaves out the part's terminator: a zero
  // in the middle would end the text there for anyone reading it as a C string. For "ab" and "c"
  // it goes from 0 to 2 to 3.
  std::size_t at = 0;
  ((std::copy(parts, parts + N - 1, out.begin() + static_cast<std::ptrdiff_t>(at)), at += N - 1), ...);
  // After the last part the position equals the summed text lengths, which is the array's last
  // index: 3 of 4 characters in the example of "ab" and "c".
  out[at] = '\0';
  // Returned by value, so a caller that needs a lasting pointer must first store the array in a
  // variable of static lifetime, as the stage texts at the end do.
  return out;
}

// The fragment source writes this limit as a literal 8 in its uLight arrays, and its
// DIRECTIONAL_LIGHTS_ and POINT_LIGHTS_ constants also stop at 8, so raising the number here alone
// does not enlarge the shader. The loops trust the count they are given: directional and point
// lights together must not exceed 8, or they index past the arrays. With LIGHT_KINDS the
// directional lights have to come first, since 2 directional and 3 point lights are read as
// indices 0 to 1 and 2 to 4.
inline constexpr int kMaxLights = 8;        // lit per pixel
// Repeated as the literal 4 in the uVertexLight arrays of the vertex source, whose VERTEX_LIGHTS_
// constants end at 4 as well. The sum reaches the fragment stage as one interpolated colour,
// already weighted by the vertex normal, and is multiplied there by the diffuse colour alone. A
// normal map therefore does not change these lights, and neither does the occlusion map.
inline constexpr int kMaxVertexLights = 4;  // lit per vertex (diffuse only, no shadow or cookie)

// Also the first shadow index that means a cube: the shader tests for it with a literal 4. The
// four samplers, the branches of ShadowTap, uCascadeFar[4] and the names bound in
// MeshProgram::Build all follow this number. It moves the texture units as well, because cubes,
// cookies, probe and lightmap are numbered after the maps. The lightmap now has unit 15, the last
// of the 16 that GL 3.3 guarantees to a fragment shader, so one more map would go past that
// guarantee.
inline constexpr int kMaxShadows = 4;       // directional and spot maps
// Shadow index 5 becomes cube 1 once 4 is taken off, while uShadowParams and uShadowTexel keep the
// full index and so have 4 + 2 = 6 entries. PointShadow compares against a depth worked out from
// the largest component of the vector from the light, since a cube face stores depth along its own
// axis and not the straight distance. Soft shadows average nine taps spread across that direction,
// by an offset that grows with the same component so that it spans a steady number of texels.
inline constexpr int kMaxPointShadows = 2;  // cube maps, shadow indices kMaxShadows and up
// Matrices and biases are stored at map * 4 + cascade, so cascade 3 of map 2 is entry 11 of 16.
// Shadow takes the first cascade whose far depth lies beyond the point, and its quarter follows
// from the number: 1 starts at (0.5, 0), 2 at (0, 0.5) and 3 at (0.5, 0.5). Taps are clamped one
// texel inside the quarter, otherwise the filter would mix in depths of a neighbouring cascade. A
// point past the last cascade in use counts as lit. A vec4 holds the far depths, which also ties
// the limit to 4.
inline constexpr int kMaxCascades = 4;      // per directional map, in the quarters of its atlas
// Projected cookies have indices 0 and 1, which makes 2 the cube cookie's index in uLightCookie,
// its place in uCookieMatrix[3] and its offset from kCookieUnit; a higher limit would collide with
// all three. A tiled cookie wraps its coordinates, so 2.25 reads at 0.25 and -0.25 at 0.75. One
// that does not tile lets no light through outside 0 to 1 or behind its projection.
inline constexpr int kMaxCookies = 2;       // projected cookies (spot, directional) per camera; one cube cookie

// The features the mesh program is built with (its keyword set). The full set draws every
// material; a draw that needs fewer takes a variant built without the others (see
// MeshVariant), so that a software rasteriser does not run the unused paths for every pixel:
// MESH_SHADOWS shadow look-ups, LIGHT_COOKIES cookies, REFLECTION_PROBES the probe's cube map,
// MESH_MAPS the gloss, normal, occlusion, emission and light maps, MESH_DISCARD the alpha test
// and the section cut, MESH_FOG fog, MESH_VERTEX_COLOR the vertices' colours.
inline constexpr const char* kMeshKeywords =
    "SHADOW_CASCADES LIGHT_COOKIES REFLECTION_PROBES MESH_SHADOWS MESH_MAPS MESH_DISCARD MESH_FOG MESH_VERTEX_COLOR";

// The direction towards a light and its falloff at a world point, shared by the per-vertex and the
// per-pixel lights: `position` xyz and its type in w (0 spot, 1 directional, 2 point), `direction`
// the way the light travels, `params` its range and the cosines of its outer and inner half
// angles. False beyond the light's range.
inline constexpr char kLightAt[] = R"(
bool PointLightAt(vec4 position, vec4 params, vec3 world, out vec3 l, out float attenuation) {
  attenuation = 1.0;
  vec3 d = position.xyz - world;
  float dist = length(d);
  float range = max(params.x, 1e-4);
  l = vec3(0.0);
  if (dist > range) return false;
  l = d / max(dist, 1e-6);
  float r = dist / range;
  attenuation = 1.0 / (1.0 + 25.0 * r * r) * clamp((1.0 - r) * 5.0, 0.0, 1.0);
  return true;
}
bool LightAt(vec4 position, vec4 direction, vec4 params, vec3 world, out vec3 l, out float attenuation) {
  attenuation = 1.0;
  int type = int(position.w + 0.5);
  if (type == 1) {
    l = -normalize(direction.xyz);
    return true;
  }
  if (!PointLightAt(position, params, world, l, attenuation)) return false;
  if (type == 0) {
    float c = dot(-l, normalize(direction.xyz));
    attenuation *= smoothstep(params.y, params.z, c);
  }
  return true;
}
)";

// The text starts with #version straight after the opening bracket, as GLSL allows nothing but
// blanks and comments before it; for the same reason this part must be joined first. Under
// MESH_INSTANCED the matrices are vertex inputs, with aModel filling four attribute locations and
// aNormalMatrix three, and the rest of the stage reads them through MODEL and NORMAL_MATRIX so
// that it need not care which kind of draw it is. The outputs must match the fragment stage's
// inputs in name and type, or the program does not link.
inline constexpr char kMeshVertexHead[] = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUV;
in vec4 aColor;
in vec4 aTangent;
in vec2 aUV2;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uMainST;
uniform vec4 uLightmapST;
uniform int uVertexLightCount;
uniform vec4 uVertexLightPosition[4];   // as the pixel lights' arrays
uniform vec4 uVertexLightDirection[4];
uniform vec4 uVertexLightColor[4];
uniform vec4 uVertexLightParams[4];
out vec3 vWorld;
out vec3 vNormal;
out vec4 vTangent;
out vec2 vUV;
out vec2 vLightmapUV;
out vec4 vColor;
out vec3 vVertexLight;  // the vertex lights' diffuse light at this vertex, interpolated
#ifdef MESH_INSTANCED
// Instanced draws of one mesh and material take each copy's matrices from its instance.
in mat4 aModel;
in mat3 aNormalMatrix;
#define MODEL aModel
#define NORMAL_MATRIX aNormalMatrix
#else
#define MODEL uModel
#define NORMAL_MATRIX uNormalMatrix
#endif
)";
// A zero normal stays zero, because normalising it is undefined; its dot products are then 0 and
// the vertex lights add nothing. With LIGHT_KINDS the light's type is not read, so such a variant
// suits only draws whose vertex lights are all point lights. At half its range a point light keeps
// 1 / (1 + 25 * 0.25), about 0.14, and over the last fifth a second factor brings it down to 0, so
// there is no visible edge. Tangents lie in the surface and use the model matrix, not the normal
// matrix; w passes through unchanged because its sign gives the bitangent's side.
inline constexpr char kMeshVertexMain[] = R"(
// A variant built for its draw's numbers of lights (LIGHT_COUNTS) has them as constants, so its
// loops run with fixed bounds and read each light's values at a fixed place.
#if defined(VERTEX_LIGHTS_0)
#define VERTEX_LIGHT_COUNT 0
#elif defined(VERTEX_LIGHTS_1)
#define VERTEX_LIGHT_COUNT 1
#elif defined(VERTEX_LIGHTS_2)
#define VERTEX_LIGHT_COUNT 2
#elif defined(VERTEX_LIGHTS_3)
#define VERTEX_LIGHT_COUNT 3
#elif defined(VERTEX_LIGHTS_4)
#define VERTEX_LIGHT_COUNT 4
#else
#define VERTEX_LIGHT_COUNT uVertexLightCount
#endif
void main() {
  vec4 world = MODEL * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = NORMAL_MATRIX * aNormal;
  vVertexLight = vec3(0.0);
  vec3 n = dot(vNormal, vNormal) > 0.0 ? normalize(vNormal) : vec3(0.0);
  for (int i = 0; i < VERTEX_LIGHT_COUNT; ++i) {
    vec3 l;
    float attenuation;
#ifdef LIGHT_KINDS
    if (!PointLightAt(uVertexLightPosition[i], uVertexLightParams[i], vWorld, l, attenuation)) continue;
#else
    if (!LightAt(uVertexLightPosition[i], uVertexLightDirection[i], uVertexLightParams[i], vWorld, l, attenuation))
      continue;
#endif
    vVertexLight += uVertexLightColor[i].rgb * attenuation * max(dot(n, l), 0.0);
  }
  vTangent = vec4(mat3(MODEL) * aTangent.xyz, aTangent.w);
  vUV = aUV * uMainST.xy + uMainST.zw;
  vLightmapUV = aUV2 * uLightmapST.xy + uLightmapST.zw;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Lighting models: 0 unlit, 1 Lambert, 2 metallic/smoothness (GGX specular, Lambert diffuse),
// 3 specular/smoothness, 4 the error shader. Lights are in units where a head-on light of
// intensity 1 shows a Lambert surface at its albedo; the specular lobe is scaled to match.
inline constexpr char kMeshFragmentHead[] = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vTangent;
in vec2 vUV;
in vec2 vLightmapUV;
in vec4 vColor;
in vec3 vVertexLight;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform int uLit;
uniform int uVertexColor;
uniform float uMetallic;
uniform float uGlossiness;
uniform vec3 uSpecColor;
uniform sampler2D uMetallicGlossMap;
uniform int uHasMetallicGlossMap;
uniform float uGlossMapScale;
uniform sampler2D uBumpMap;
uniform int uHasBumpMap;
uniform float uBumpScale;
uniform sampler2D uOcclusionMap;
uniform int uHasOcclusionMap;
uniform float uOcclusionStrength;
uniform sampler2D uLightmap;
uniform int uHasLightmap;
uniform float uLightmapScale;
uniform sampler2D uEmissionMap;
uniform int uHasEmissionMap;
uniform vec3 uEmission;
uniform int uAlphaTest;
uniform float uCutoff;
uniform int uPremultiply;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uAmbientMode;         // 0 flat, 1 three colours, 2 spherical harmonics
uniform vec3 uAmbientSH[9];
uniform vec3 uCameraPosition;
uniform vec4 uCameraForward;      // xyz, w: 1 / far clip distance
uniform mat3 uViewRotation;       // world to view directions
uniform int uLightCount;
uniform vec4 uLightPosition[8];   // xyz, w: type (0 spot, 1 directional, 2 point)
uniform vec4 uLightDirection[8];  // direction the light travels
uniform vec4 uLightColor[8];      // colour × intensity
uniform vec4 uLightParams[8];     // range, cos of the outer half angle, cos of the inner
uniform int uLightShadow[8];      // shadow map of the light, or -1
#ifdef LIGHT_KINDS
uniform int uDirectionalLights;   // the first lights are directional, the others point lights
#endif
uniform int uReceiveShadows;
uniform sampler2DShadow uShadowMap0;
uniform sampler2DShadow uShadowMap1;
uniform sampler2DShadow uShadowMap2;
uniform sampler2DShadow uShadowMap3;
uniform samplerCubeShadow uPointShadow0;
uniform samplerCubeShadow uPointShadow1;
uniform vec2 uPointShadowDepth[2];  // a, b of a cube face's depth: a + b / distance along its axis
uniform mat4 uShadowMatrix[16];   // [map * 4 + cascade]: world to the cascade's texture space and depth
uniform vec4 uCascadeBias[16];    // [map * 4 + cascade]: depth bias, normal offset (metres)
uniform vec4 uCascadeFar[4];      // per map: view depth where each cascade ends
uniform vec4 uShadowParams[6];    // strength, depth bias, normal offset (metres), soft (1) or hard (0)
uniform vec4 uShadowTexel[6];     // 1 / map size, 1 / map size, cascades
#ifdef LIGHT_COOKIES
uniform int uLightCookie[8];      // cookie of the light: -1 none, 0 and 1 projected, 2 the cube
uniform sampler2D uCookie0;
uniform sampler2D uCookie1;
uniform samplerCube uCookieCube;
uniform mat4 uCookieMatrix[3];    // world to the cookie's projection (projected) or light space (cube)
uniform int uCookieTiled[2];      // 1: a directional cookie repeating over its size
#endif
#ifdef REFLECTION_PROBES
uniform int uHasProbe;
uniform samplerCube uProbeCube;
uniform vec4 uProbePosition;      // xyz, w: box projection (1)
uniform vec3 uProbeBoxMin;
uniform vec3 uProbeBoxMax;
uniform vec2 uProbeParams;        // intensity, highest mip level
#endif
uniform int uFog;                 // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec4 uFogColor;
uniform vec3 uFogParams;          // density, start, end
uniform vec3 uSectionNormal;      // zero: no section cut
uniform vec3 uSectionPoint;
uniform float uClipOffset;
uniform int uLinearSpace;         // 1: light in linear values, write sRGB-encoded ones
uniform int uMainTexEncoded;      // 1: the main texture holds encoded colours (a drawn target)
out vec4 fragColor;

)";
// The order of steps in main matters. The section cut comes before the early returns, so the error
// colour (4), depth (5), depth with normal (6) and white (7) are cut as lit surfaces are. Emission
// is added outside the lighting branch and so reaches unlit materials too; fog then covers it,
// linear colour is encoded after that, and alpha is multiplied in last. Smoothness 0.5 gives
// roughness 0.25 and a2 0.0625. The floor of 0.002 keeps a2 above 0, as at 0 the GGX term would be
// 0 and the highlight of a perfectly smooth surface would vanish.
inline constexpr char kMeshFragmentMain[] = R"(
// A variant built for one lighting model has it as a constant, so the others' code drops out.
#if defined(LIT_0)
#define LIT 0
#elif defined(LIT_1)
#define LIT 1
#elif defined(LIT_2)
#define LIT 2
#elif defined(LIT_3)
#define LIT 3
#elif defined(LIT_4)
#define LIT 4
#elif defined(LIT_5)
#define LIT 5
#elif defined(LIT_6)
#define LIT 6
#elif defined(LIT_7)
#define LIT 7
#else
#define LIT uLit
#endif
// Likewise the colour space: a variant for the gamma space skips every decode and encode.
#if defined(SPACE_GAMMA)
#define LINEAR_SPACE 0
#elif defined(SPACE_LINEAR)
#define LINEAR_SPACE 1
#else
#define LINEAR_SPACE uLinearSpace
#endif
// A variant built for its draw's numbers of lights (LIGHT_COUNTS) has them as constants, so its
// loops run with fixed bounds and read each light's values at a fixed place.
#if defined(DIRECTIONAL_LIGHTS_0)
#define DIRECTIONAL_LIGHT_COUNT 0
#elif defined(DIRECTIONAL_LIGHTS_1)
#define DIRECTIONAL_LIGHT_COUNT 1
#elif defined(DIRECTIONAL_LIGHTS_2)
#define DIRECTIONAL_LIGHT_COUNT 2
#elif defined(DIRECTIONAL_LIGHTS_3)
#define DIRECTIONAL_LIGHT_COUNT 3
#elif defined(DIRECTIONAL_LIGHTS_4)
#define DIRECTIONAL_LIGHT_COUNT 4
#elif defined(DIRECTIONAL_LIGHTS_5)
#define DIRECTIONAL_LIGHT_COUNT 5
#elif defined(DIRECTIONAL_LIGHTS_6)
#define DIRECTIONAL_LIGHT_COUNT 6
#elif defined(DIRECTIONAL_LIGHTS_7)
#define DIRECTIONAL_LIGHT_COUNT 7
#elif defined(DIRECTIONAL_LIGHTS_8)
#define DIRECTIONAL_LIGHT_COUNT 8
#else
#define DIRECTIONAL_LIGHT_COUNT uDirectionalLights
#endif
#if defined(POINT_LIGHTS_0)
#define POINT_LIGHT_COUNT 0
#elif defined(POINT_LIGHTS_1)
#define POINT_LIGHT_COUNT 1
#elif defined(POINT_LIGHTS_2)
#define POINT_LIGHT_COUNT 2
#elif defined(POINT_LIGHTS_3)
#define POINT_LIGHT_COUNT 3
#elif defined(POINT_LIGHTS_4)
#define POINT_LIGHT_COUNT 4
#elif defined(POINT_LIGHTS_5)
#define POINT_LIGHT_COUNT 5
#elif defined(POINT_LIGHTS_6)
#define POINT_LIGHT_COUNT 6
#elif defined(POINT_LIGHTS_7)
#define POINT_LIGHT_COUNT 7
#elif defined(POINT_LIGHTS_8)
#define POINT_LIGHT_COUNT 8
#else
#define POINT_LIGHT_COUNT (uLightCount - uDirectionalLights)
#endif
const float PI = 3.14159265;

vec3 ToLinear(vec3 c) {
  c = max(c, vec3(0.0));
  return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(vec3(0.04045), c));
}
vec3 ToSrgb(vec3 c) {
  c = max(c, vec3(0.0));
  return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}
// Values stored encoded (the sky's light, cube maps, drawn targets), as the lighting takes them.
vec3 Decode(vec3 c) { return LINEAR_SPACE != 0 ? ToLinear(c) : c; }

vec3 Ambient(vec3 n) {
  if (uAmbientMode == 2) {
    vec3 c = uAmbientSH[0] + uAmbientSH[1] * n.y + uAmbientSH[2] * n.z + uAmbientSH[3] * n.x +
             uAmbientSH[4] * (n.x * n.y) + uAmbientSH[5] * (n.y * n.z) + uAmbientSH[6] * (3.0 * n.z * n.z - 1.0) +
             uAmbientSH[7] * (n.x * n.z) + uAmbientSH[8] * (n.x * n.x - n.y * n.y);
    return Decode(max(c, vec3(0.0)));
  }
  if (uAmbientMode == 0) return uAmbientSky;
  float up = n.y;
  return up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
}

// With only the first map or cube drawn (SHADOW_MAPS_1, POINT_SHADOWS_1) every light that has
// one has that one; with no cube (POINT_SHADOWS_0) no light asks for one.
float ShadowTap(int s, vec3 c) {
#ifdef SHADOW_MAPS_1
  return texture(uShadowMap0, c);
#else
  if (s == 0) return texture(uShadowMap0, c);
  if (s == 1) return texture(uShadowMap1, c);
  if (s == 2) return texture(uShadowMap2, c);
  return texture(uShadowMap3, c);
#endif
}

float PointTap(int k, vec4 c) {
#ifdef POINT_SHADOWS_1
  return texture(uPointShadow0, c);
#else
  return k == 0 ? texture(uPointShadow0, c) : texture(uPointShadow1, c);
#endif
}

float PointShadow(int s, vec3 world, vec3 n, vec3 light) {
#ifdef POINT_SHADOWS_0
  return 1.0;
#else
  int k = s - 4;
  vec3 d = world + n * uShadowParams[s].z - light;
  float ma = max(abs(d.x), max(abs(d.y), abs(d.z)));
  float depth = (uPointShadowDepth[k].x + uPointShadowDepth[k].y / max(ma, 1e-4)) * 0.5 + 0.5 - uShadowParams[s].y;
  if (uShadowParams[s].w < 0.5) return PointTap(k, vec4(d, depth));
  vec3 t = normalize(abs(d.y) < 0.99 * length(d) ? cross(d, vec3(0.0, 1.0, 0.0)) : cross(d, vec3(1.0, 0.0, 0.0)));
  vec3 b = normalize(cross(d, t));
  float r = ma * uShadowTexel[s].x * 3.0;
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x) sum += PointTap(k, vec4(d + (t * float(x) + b * float(y)) * r, depth));
  return sum / 9.0;
#endif
}

// 1 fully lit, 0 fully shadowed (before the light's strength). A map with cascades holds them in
// its quarters; the view depth of the point picks one, and beyond the last nothing is shadowed.
float Shadow(int s, vec3 world, vec3 n) {
  int k = 0;
  vec2 scale = vec2(1.0), offset = vec2(0.0);
#ifdef SHADOW_CASCADES
  int count = int(uShadowTexel[s].z + 0.5);
  if (count > 1) {
    float z = dot(world - uCameraPosition, uCameraForward.xyz);
    vec4 far = uCascadeFar[s];
    k = z < far.x ? 0 : z < far.y ? 1 : z < far.z ? 2 : z < far.w ? 3 : 4;
    if (k >= count) return 1.0;
    scale = vec2(0.5);
    offset = vec2(float(k - (k / 2) * 2), float(k / 2)) * 0.5;
  }
#endif
  int i = s * 4 + k;
  vec4 p = uShadowMatrix[i] * vec4(world + n * uCascadeBias[i].y, 1.0);
  vec3 c = p.xyz / p.w;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  c.z -= uCascadeBias[i].x;
  // Taps stay inside the cascade's quarter.
  vec2 lo = offset + uShadowTexel[s].xy, hi = offset + scale - uShadowTexel[s].xy;
  vec2 at = c.xy * scale + offset;
  if (uShadowParams[s].w < 0.5) return ShadowTap(s, vec3(clamp(at, lo, hi), c.z));
  // Soft: 3 × 3 bilinear compares 1.5 texels apart, a 4-texel-wide filter.
  vec2 texel = uShadowTexel[s].xy * 1.5;
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x) sum += ShadowTap(s, vec3(clamp(at + vec2(x, y) * texel, lo, hi), c.z));
  return sum / 9.0;
}

#ifdef LIGHT_COOKIES
// The light a cookie lets through: its colour times its alpha.
vec3 Cookie(int c, vec3 world) {
  if (c == 2) {
    vec4 t = texture(uCookieCube, (uCookieMatrix[2] * vec4(world, 1.0)).xyz);
    return Decode(t.rgb) * t.a;
  }
  vec4 p = uCookieMatrix[c] * vec4(world, 1.0);
  vec2 uv = p.xy / p.w;
  if (uCookieTiled[c] != 0) uv = fract(uv);
  else if (p.w <= 0.0 || uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) return vec3(0.0);
  vec4 t = c == 0 ? texture(uCookie0, uv) : texture(uCookie1, uv);
  return t.rgb * t.a;
}
#endif

// The light reflected towards the eye from the surroundings: the probe's cube map (through its box
// when box projected, blurrier mips for rougher surfaces), else the ambient light.
vec3 Reflection(vec3 r, float smoothness) {
#ifdef REFLECTION_PROBES
  if (uHasProbe != 0) {
    vec3 d = r;
    if (uProbePosition.w > 0.5) {
      vec3 safe = vec3(abs(r.x) > 1e-5 ? r.x : 1e-5, abs(r.y) > 1e-5 ? r.y : 1e-5, abs(r.z) > 1e-5 ? r.z : 1e-5);
      vec3 t = max((uProbeBoxMax - vWorld) / safe, (uProbeBoxMin - vWorld) / safe);
      float hit = max(min(min(t.x, t.y), t.z), 0.0);
      d = vWorld + r * hit - uProbePosition.xyz;
    }
    float pr = 1.0 - smoothness;
    return Decode(textureLod(uProbeCube, d, pr * (1.7 - 0.7 * pr) * uProbeParams.y).rgb) * uProbeParams.x;
  }
#endif
  return Ambient(r);
}

// The light `i` adds towards the eye from direction `l` at `attenuation` (before shadows and
// cookies): its diffuse part, and with `specular` its GGX lobe. `gv` is the view's half of the
// visibility term, sqrt(nv² (1 - a2) + a2), the same for every light of the pixel. `kind` says
// which shadow the light can have, as a constant where its loop knows: 0 a map (directional
// lights), 1 a cube (point lights), 2 either (as its index says). A software rasteriser runs both
// sides of a choice, and one look-up of the other kind is nine taps of every map of that kind.
vec3 LightShade(int i, vec3 l, float attenuation, vec3 n, vec3 v, float nv, float gv, vec3 diffuseColor, vec3 f0,
                float a2, bool specular, int kind) {
  float nl = max(dot(n, l), 0.0);
  if (nl <= 0.0) return vec3(0.0);
#ifdef MESH_SHADOWS
  int s = uLightShadow[i];
  if (s >= 0 && uReceiveShadows != 0) {
    float shadow;
    if (kind == 0)
      shadow = Shadow(s, vWorld, normalize(vNormal));
    else if (kind == 1)
      shadow = PointShadow(s, vWorld, normalize(vNormal), uLightPosition[i].xyz);
    else
      shadow = s >= 4 ? PointShadow(s, vWorld, normalize(vNormal), uLightPosition[i].xyz)
                      : Shadow(s, vWorld, normalize(vNormal));
    attenuation *= mix(1.0, shadow, uShadowParams[s].x);
  }
#endif
  vec3 light = uLightColor[i].rgb * attenuation;
#ifdef LIGHT_COOKIES
  if (uLightCookie[i] >= 0) light *= Cookie(uLightCookie[i], vWorld);
#endif
  vec3 sum = diffuseColor * light * nl;
  if (specular) {
    vec3 h = normalize(l + v);
    float nh = max(dot(n, h), 0.0);
    float lh = max(dot(l, h), 0.0);
    float dd = nh * nh * (a2 - 1.0) + 1.0;
    float D = a2 / (PI * dd * dd + 1e-7);
    float V = 0.5 / (nl * gv + nv * sqrt(nl * nl * (1.0 - a2) + a2) + 1e-5);
    // Schlick's fifth power by products (a software rasteriser makes pow of exp2 and log2).
    float x = 1.0 - lh, x2 = x * x;
    vec3 F = f0 + (1.0 - f0) * (x2 * x2 * x);
    sum += light * F * min(D * V * PI * nl, 64.0);
  }
  return sum;
}

vec3 EnvironmentBrdf(vec3 f0, float roughness, float nv) {
  const vec4 c0 = vec4(-1.0, -0.0275, -0.572, 0.022);
  const vec4 c1 = vec4(1.0, 0.0425, 1.04, -0.04);
  vec4 r = roughness * c0 + c1;
  float a004 = min(r.x * r.x, exp2(-9.28 * nv)) * r.x + r.y;
  vec2 ab = vec2(-1.04, 1.04) * a004 + r.zw;
  return f0 * ab.x + ab.y;
}

void main() {
#ifdef MESH_DISCARD
  if (dot(uSectionNormal, uSectionNormal) > 0.0 && dot(vWorld - uSectionPoint, uSectionNormal) > uClipOffset) discard;
#endif
  if (LIT == 4) {
    fragColor = vec4(1.0, 0.0, 1.0, 1.0);
    return;
  }
  if (LIT == 7) {
    fragColor = vec4(1.0);
    return;
  }
  if (LIT == 5 || LIT == 6) {
    float depth = clamp(dot(vWorld - uCameraPosition, uCameraForward.xyz) * uCameraForward.w, 0.0, 1.0);
    if (LIT == 5) {
      fragColor = vec4(vec3(depth), 1.0);
    } else {
      vec3 n = length(vNormal) > 0.0 ? normalize(uViewRotation * normalize(vNormal)) : vec3(0.0, 0.0, -1.0);
      vec2 enc = vec2(fract(depth * 255.0), depth);
      enc.y -= enc.x / 255.0;
      fragColor = vec4(n.xy * 0.5 + 0.5, enc.y, enc.x);
    }
    return;
  }
#ifdef MESH_UNTEXTURED
  vec4 main = vec4(1.0);
#else
  vec4 main = texture(uMainTex, vUV);
  if (uMainTexEncoded != 0) main.rgb = ToLinear(main.rgb);
#endif
  vec4 albedo = uColor * main;
#ifdef MESH_VERTEX_COLOR
  if (uVertexColor != 0) albedo *= vec4(Decode(vColor.rgb), vColor.a);
#endif
#ifdef MESH_DISCARD
  if (uAlphaTest != 0 && albedo.a < uCutoff) discard;
#endif
  vec3 rgb = albedo.rgb;
  if (LIT != 0) {
    vec3 n = length(vNormal) > 0.0 ? normalize(vNormal) : vec3(0.0);
#ifdef MESH_MAPS
    if (uHasBumpMap != 0 && dot(vTangent.xyz, vTangent.xyz) > 0.0 && dot(n, n) > 0.0) {
      vec3 t = normalize(vTangent.xyz - n * dot(n, vTangent.xyz));
      vec3 b = cross(n, t) * (vTangent.w < 0.0 ? -1.0 : 1.0);
      vec3 m = texture(uBumpMap, vUV).rgb * 2.0 - 1.0;
      m.xy *= uBumpScale;
      n = normalize(t * m.x + b * m.y + n * max(m.z, 1e-3));
    }
#endif
    vec3 v = normalize(uCameraPosition - vWorld);
    float nv = max(dot(n, v), 1e-4);
    float metallic = uMetallic, smoothness = uGlossiness;
#ifdef MESH_MAPS
    if (uHasMetallicGlossMap != 0) {
      vec4 mg = texture(uMetallicGlossMap, vUV);
      if (LIT == 2) metallic = mg.r;
      smoothness = mg.a * uGlossMapScale;
    }
#endif
    vec3 diffuseColor = albedo.rgb;
    vec3 f0 = vec3(0.0);
    if (LIT == 2) {
      f0 = mix(vec3(0.04), albedo.rgb, metallic);
      diffuseColor = albedo.rgb * (1.0 - metallic);
    } else if (LIT == 3) {
      f0 = uSpecColor;
      diffuseColor = albedo.rgb * (1.0 - max(max(f0.r, f0.g), f0.b));
    }
    bool specular = LIT >= 2;
    float roughness = max((1.0 - smoothness) * (1.0 - smoothness), 0.002);
    float a2 = roughness * roughness;
    float gv = sqrt(nv * nv * (1.0 - a2) + a2);
    float occlusion = 1.0;
#ifdef MESH_MAPS
    if (uHasOcclusionMap != 0) occlusion = mix(1.0, texture(uOcclusionMap, vUV).g, uOcclusionStrength);
    vec3 baked = uHasLightmap != 0 ? texture(uLightmap, vLightmapUV).rgb * uLightmapScale : Ambient(n);
#else
    vec3 baked = Ambient(n);
#endif
    vec3 sum = baked * diffuseColor * occlusion + vVertexLight * diffuseColor;
    if (specular) sum += Reflection(reflect(-v, n), smoothness) * EnvironmentBrdf(f0, 1.0 - smoothness, nv) * occlusion;
#ifdef LIGHT_KINDS
    // Each kind of light by its own steps (a software rasteriser runs every branch of a loop
    // that takes any kind): the directional ones, then the point lights, in the order given.
    for (int i = 0; i < DIRECTIONAL_LIGHT_COUNT; ++i)
      sum += LightShade(i, -normalize(uLightDirection[i].xyz), 1.0, n, v, nv, gv, diffuseColor, f0, a2, specular, 0);
    for (int i = DIRECTIONAL_LIGHT_COUNT; i < DIRECTIONAL_LIGHT_COUNT + POINT_LIGHT_COUNT; ++i) {
      vec3 l;
      float attenuation;
      if (PointLightAt(uLightPosition[i], uLightParams[i], vWorld, l, attenuation))
        sum += LightShade(i, l, attenuation, n, v, nv, gv, diffuseColor, f0, a2, specular, 1);
    }
#else
    for (int i = 0; i < uLightCount; ++i) {
      vec3 l;
      float attenuation;
      if (LightAt(uLightPosition[i], uLightDirection[i], uLightParams[i], vWorld, l, attenuation))
        sum += LightShade(i, l, attenuation, n, v, nv, gv, diffuseColor, f0, a2, specular, 2);
    }
#endif
    rgb = sum;
  }
#ifdef MESH_MAPS
  rgb += uEmission * (uHasEmissionMap != 0 ? texture(uEmissionMap, vUV).rgb : vec3(1.0));
#else
  rgb += uEmission;
#endif
#ifdef MESH_FOG
  if (uFog != 0) {
    float dist = length(uCameraPosition - vWorld);
    float f = 1.0;
    if (uFog == 1) f = clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    else if (uFog == 2) f = exp(-uFogParams.x * dist);
    else f = exp(-(uFogParams.x * dist) * (uFogParams.x * dist));
    rgb = mix(uFogColor.rgb, rgb, f);
  }
#endif
  float a = albedo.a;
  if (LINEAR_SPACE != 0) rgb = ToSrgb(rgb);
  if (uPremultiply != 0) rgb *= a;
  fragColor = vec4(rgb, a);
}
)";

// The mesh program's stages, each with the shared light function between its declarations and
// its body.
inline constexpr auto kMeshVertexText = JoinSources(kMeshVertexHead, kLightAt, kMeshVertexMain);
// The light functions must stand before main, since GLSL needs a function declared before its
// first call. They read only their parameters and no uniforms, which is what lets the same text
// serve both stages although their light arrays have different names. `auto` is needed because the
// array's size follows from the length of the text.
inline constexpr auto kMeshFragmentText = JoinSources(kMeshFragmentHead, kLightAt, kMeshFragmentMain);
// A pointer into an inline constexpr array, which lives as long as the program runs, so it can be
// passed on without copying. The terminator added by JoinSources lets it be read as a C string.
inline constexpr const char* kMeshVertex = kMeshVertexText.data();
// MeshProgram::Build passes this together with kMeshVertex and one keyword string. Both stages
// have to be built with the same keywords: LIGHT_KINDS, for example, changes how each of them
// reads its lights.
inline constexpr const char* kMeshFragment = kMeshFragmentText.data();

}  // namespace engine::detail
