#pragma once
// GLSL 3.30 core sources of the renderer's programs: the mesh program (unlit, Lambert, physically
// based, error), depth only, the UI program, the skies and the post-processing passes.

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine::detail {

// Sources joined at compile time into one terminated text.
template <std::size_t... N>
consteval std::array<char, (N + ...) - sizeof...(N) + 1> JoinSources(const char (&... parts)[N]) {
  std::array<char, (N + ...) - sizeof...(N) + 1> out{};
  std::size_t at = 0;
  ((std::copy(parts, parts + N - 1, out.begin() + static_cast<std::ptrdiff_t>(at)), at += N - 1), ...);
  out[at] = '\0';
  return out;
}

inline constexpr int kMaxLights = 8;        // lit per pixel
inline constexpr int kMaxVertexLights = 4;  // lit per vertex (diffuse only, no shadow or cookie)

inline constexpr int kMaxShadows = 4;       // directional and spot maps
inline constexpr int kMaxPointShadows = 2;  // cube maps, shadow indices kMaxShadows and up
inline constexpr int kMaxCascades = 4;      // per directional map, in the quarters of its atlas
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

float ShadowTap(int s, vec3 c) {
  if (s == 0) return texture(uShadowMap0, c);
  if (s == 1) return texture(uShadowMap1, c);
  if (s == 2) return texture(uShadowMap2, c);
  return texture(uShadowMap3, c);
}

float PointTap(int k, vec4 c) { return k == 0 ? texture(uPointShadow0, c) : texture(uPointShadow1, c); }

float PointShadow(int s, vec3 world, vec3 n, vec3 light) {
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
// visibility term, sqrt(nv² (1 - a2) + a2), the same for every light of the pixel.
vec3 LightShade(int i, vec3 l, float attenuation, vec3 n, vec3 v, float nv, float gv, vec3 diffuseColor, vec3 f0,
                float a2, bool specular) {
  float nl = max(dot(n, l), 0.0);
  if (nl <= 0.0) return vec3(0.0);
#ifdef MESH_SHADOWS
  int s = uLightShadow[i];
  if (s >= 0 && uReceiveShadows != 0)
    attenuation *= mix(1.0, s >= 4 ? PointShadow(s, vWorld, normalize(vNormal), uLightPosition[i].xyz)
                                   : Shadow(s, vWorld, normalize(vNormal)), uShadowParams[s].x);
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
      sum += LightShade(i, -normalize(uLightDirection[i].xyz), 1.0, n, v, nv, gv, diffuseColor, f0, a2, specular);
    for (int i = DIRECTIONAL_LIGHT_COUNT; i < DIRECTIONAL_LIGHT_COUNT + POINT_LIGHT_COUNT; ++i) {
      vec3 l;
      float attenuation;
      if (PointLightAt(uLightPosition[i], uLightParams[i], vWorld, l, attenuation))
        sum += LightShade(i, l, attenuation, n, v, nv, gv, diffuseColor, f0, a2, specular);
    }
#else
    for (int i = 0; i < uLightCount; ++i) {
      vec3 l;
      float attenuation;
      if (LightAt(uLightPosition[i], uLightDirection[i], uLightParams[i], vWorld, l, attenuation))
        sum += LightShade(i, l, attenuation, n, v, nv, gv, diffuseColor, f0, a2, specular);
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
inline constexpr auto kMeshFragmentText = JoinSources(kMeshFragmentHead, kLightAt, kMeshFragmentMain);
inline constexpr const char* kMeshVertex = kMeshVertexText.data();
inline constexpr const char* kMeshFragment = kMeshFragmentText.data();

// Depth only, for shadow maps and depth replacement passes.
inline constexpr const char* kDepthVertex = R"(#version 330 core
in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";
inline constexpr const char* kDepthFragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(gl_FragCoord.z, gl_FragCoord.z, gl_FragCoord.z, 1.0); }
)";

inline constexpr const char* kUiVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUV;
in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;  // glyph atlas: the red channel is coverage
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUV);
  fragColor = uAlphaOnly != 0 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

inline constexpr const char* kSkyVertex = R"(#version 330 core
in vec3 aPosition;
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
  vec4 far = uInverseViewProjection * vec4(aPosition.xy, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(aPosition.xy, -1.0, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec4 uSkyColor;
uniform vec4 uHorizonColor;
uniform vec4 uGroundColor;
uniform float uExposure;
out vec4 fragColor;
void main() {
  float y = normalize(vDirection).y;
  vec3 c = y >= 0.0 ? mix(uHorizonColor.rgb, uSkyColor.rgb, pow(y, 0.5)) : mix(uHorizonColor.rgb, uGroundColor.rgb, pow(-y, 0.5));
  fragColor = vec4(c * uExposure, 1.0);
}
)";


// The procedural sky: a tinted gradient whose horizon haze grows with the atmosphere's
// thickness, the ground below, and the sun's disc. RenderSystem evaluates the same function on
// the CPU for the ambient light (detail::ProceduralSky).
inline constexpr const char* kProceduralSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uSkyTint;
uniform vec3 uGround;
uniform float uThickness;
uniform float uExposure;
uniform vec3 uSunDirection;  // towards the sun; zero: no sun
uniform vec3 uSunColor;
uniform float uSunSize;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  float t = clamp(uThickness, 0.0, 5.0);
  vec3 tint = uSkyTint * 2.0;
  vec3 zenith = tint * vec3(0.16, 0.33, 0.78) * (0.55 + 0.45 * min(t, 2.0));
  vec3 horizon = tint * vec3(0.72, 0.78, 0.86) * (0.45 + 0.3 * min(t, 2.0));
  vec3 c;
  if (d.y >= 0.0) c = mix(horizon, zenith, pow(d.y, 0.45));
  else c = mix(horizon, uGround, pow(min(-d.y * 6.0, 1.0), 0.5));
  if (dot(uSunDirection, uSunDirection) > 0.0 && d.y > -0.02) {
    float cs = dot(d, uSunDirection);
    float edge = cos(clamp(uSunSize, 0.0, 1.0) * 0.5);
    c += uSunColor * smoothstep(edge - 0.0015, edge, cs) * 8.0;
  }
  fragColor = vec4(c * uExposure, 1.0);
}
)";

inline constexpr const char* kCubeSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform samplerCube uCube;
uniform vec3 uTint;
uniform float uExposure;
uniform float uRotation;  // radians about +y
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  float c = cos(uRotation), s = sin(uRotation);
  d = vec3(c * d.x - s * d.z, d.y, s * d.x + c * d.z);
  fragColor = vec4(texture(uCube, d).rgb * uTint * 2.0 * uExposure, 1.0);
}
)";

/* FULL-SCREEN PASSES (a triangle from gl_VertexID; the UV covers the source) */

inline constexpr const char* kFullScreenVertex = R"(#version 330 core
out vec2 vUV;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vUV = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Ambient occlusion from the depth buffer: hemisphere samples around the reconstructed view-space
// position, each one occluding when the depth buffer lies in front of it within the radius.
inline constexpr const char* kSsaoFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uDepth;
uniform mat4 uProjection;
uniform mat4 uInverseProjection;
uniform float uRadius;
uniform float uIntensity;
uniform int uSamples;
out vec4 fragColor;
vec3 ViewAt(vec2 uv) {
  float z = texture(uDepth, uv).r;
  vec4 p = uInverseProjection * vec4(uv * 2.0 - 1.0, z * 2.0 - 1.0, 1.0);
  return p.xyz / p.w;
}
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
  float depth = texture(uDepth, vUV).r;
  if (depth >= 1.0) { fragColor = vec4(1.0); return; }
  vec3 p = ViewAt(vUV);
  vec3 n = normalize(cross(dFdx(p), dFdy(p)));
  if (dot(n, p) > 0.0) n = -n;
  float angle = Hash(gl_FragCoord.xy) * 6.2831853;
  float occluded = 0.0;
  for (int i = 0; i < uSamples; ++i) {
    float fi = float(i) + 0.5;
    float r = sqrt(fi / float(uSamples));
    float phi = angle + fi * 2.3999632;
    float h = Hash(gl_FragCoord.xy + fi);
    vec3 d = vec3(cos(phi) * r, sin(phi) * r, sqrt(max(1.0 - r * r, 0.0)));
    vec3 t = normalize(abs(n.y) < 0.99 ? cross(n, vec3(0.0, 1.0, 0.0)) : cross(n, vec3(1.0, 0.0, 0.0)));
    vec3 b = cross(n, t);
    vec3 s = p + (t * d.x + b * d.y + n * d.z) * uRadius * mix(0.2, 1.0, h);
    vec4 c = uProjection * vec4(s, 1.0);
    vec2 uv = c.xy / c.w * 0.5 + 0.5;
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) continue;
    vec3 q = ViewAt(uv);
    // View space looks down +z: the stored surface is in front of the sample when its z is smaller.
    float inFront = s.z - q.z;
    if (inFront > 0.01 * uRadius) occluded += smoothstep(0.0, 1.0, uRadius / max(abs(p.z - q.z), 1e-4));
  }
  float ao = 1.0 - occluded / float(uSamples);
  fragColor = vec4(vec3(pow(clamp(ao, 0.0, 1.0), uIntensity)), 1.0);
}
)";

// A 9-tap separable Gaussian along uDirection (in texels of the source).
inline constexpr const char* kBlurFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
uniform vec2 uDirection;
out vec4 fragColor;
void main() {
  const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
  vec4 sum = texture(uSource, vUV) * w[0];
  for (int i = 1; i < 5; ++i) {
    sum += texture(uSource, vUV + uDirection * float(i)) * w[i];
    sum += texture(uSource, vUV - uDirection * float(i)) * w[i];
  }
  fragColor = sum;
}
)";

// Depth of field, gathered: each tap counts where its own circle of confusion reaches the pixel;
// a tap behind the pixel blurs no more than the pixel itself, so sharp things in front keep
// their edges while blurred ones in front spread over what is behind them.
inline constexpr const char* kDepthOfFieldFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
uniform sampler2D uDepth;
uniform mat4 uInverseProjection;
uniform vec4 uLens;    // focus distance, coefficient, largest circle (fraction of the height), width / height
uniform vec2 uTexel;
out vec4 fragColor;
float DepthAt(vec2 uv) {
  float z = texture(uDepth, uv).r;
  vec4 p = uInverseProjection * vec4(uv * 2.0 - 1.0, z * 2.0 - 1.0, 1.0);
  return abs(p.z / p.w);
}
float CocOf(float depth) { return clamp((depth - uLens.x) * uLens.y / max(depth, 1e-5), -uLens.z, uLens.z); }
void main() {
  float depth = DepthAt(vUV);
  float centre = abs(CocOf(depth));
  vec4 sum = texture(uSource, vUV);
  float weight = 1.0;
  const int kTaps = 40;
  for (int i = 0; i < kTaps; ++i) {
    float fi = float(i) + 0.5;
    float r = sqrt(fi / float(kTaps)) * uLens.z;
    float phi = fi * 2.3999632;
    vec2 uv = vUV + vec2(cos(phi) / uLens.w, sin(phi)) * r;
    float d = DepthAt(uv);
    float coc = abs(CocOf(d));
    if (d > depth) coc = min(coc, centre);
    float w = clamp((coc - r) / max(uTexel.y, 1e-5), 0.0, 1.0);
    sum += texture(uSource, uv) * w;
    weight += w;
  }
  fragColor = sum / weight;
}
)";

// Bloom's bright pass: brightness above the threshold with a soft knee.
inline constexpr const char* kBrightFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
uniform float uThreshold;
uniform float uKnee;
out vec4 fragColor;
void main() {
  vec3 c = min(texture(uSource, vUV).rgb, vec3(64.0));
  float b = max(c.r, max(c.g, c.b));
  float knee = max(uThreshold * uKnee, 1e-5);
  float soft = clamp(b - uThreshold + knee, 0.0, 2.0 * knee);
  soft = soft * soft / (4.0 * knee);
  float w = max(soft, b - uThreshold) / max(b, 1e-5);
  fragColor = vec4(c * w, 1.0);
}
)";

// Exposure, ambient occlusion, bloom, tone mapping, grading and vignette, into the display range.
inline constexpr const char* kCompositeFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uScene;
uniform sampler2D uAo;
uniform int uHasAo;
uniform vec3 uAoColor;
uniform sampler2D uBloom;
uniform int uHasBloom;
uniform vec3 uBloomColor;   // colour × intensity
uniform float uExposure;
uniform int uTonemapper;    // 0 none, 1 neutral, 2 ACES
uniform float uSaturation;
uniform float uContrast;
uniform vec3 uColorFilter;
uniform int uVignette;
uniform vec3 uVignetteColor;
uniform vec2 uVignetteCenter;
uniform float uVignetteIntensity;
uniform float uVignetteSmoothness;
uniform float uAspect;
uniform float uChromatic;  // 0..1
uniform sampler2D uLut;
uniform vec3 uLutParams;   // size (0: none), contribution, 1 when it replaces the grading
out vec4 fragColor;
// A look-up in a strip of size² × size: blue picks the square (blended between two), red and
// green within it.
vec3 Lut(vec3 c) {
  float n = uLutParams.x;
  c = clamp(c, 0.0, 1.0);
  float b = c.b * (n - 1.0);
  float b0 = floor(b), b1 = min(b0 + 1.0, n - 1.0);
  vec2 p = vec2(c.r * (n - 1.0) + 0.5, c.g * (n - 1.0) + 0.5);
  vec3 lo = texture(uLut, vec2((b0 * n + p.x) / (n * n), p.y / n)).rgb;
  vec3 hi = texture(uLut, vec2((b1 * n + p.x) / (n * n), p.y / n)).rgb;
  return mix(lo, hi, b - b0);
}
vec3 Neutral(vec3 x) {
  const float a = 0.2, b = 0.29, c = 0.24, d = 0.272, e = 0.02, f = 0.3;
  vec3 y = ((x * (a * x + c * b) + d * e) / (x * (a * x + b) + d * f)) - e / f;
  const float w = 5.3;
  float wn = ((w * (a * w + c * b) + d * e) / (w * (a * w + b) + d * f)) - e / f;
  return y / wn;
}
vec3 Aces(vec3 x) { return (x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14); }
void main() {
  vec4 scene = texture(uScene, vUV);
  vec3 c = scene.rgb;
  if (uChromatic > 0.0) {
    vec2 shift = (vUV - 0.5) * uChromatic * 0.06;
    c.r = texture(uScene, vUV - shift).r;
    c.b = texture(uScene, vUV + shift).b;
  }
  // A broken pixel (NaN or infinity) must not spread through the filters.
  if (any(isnan(c)) || any(isinf(c))) c = vec3(0.0);
  c = max(c, vec3(0.0));
  if (uHasAo != 0) c = mix(uAoColor, c, texture(uAo, vUV).r);
  if (uHasBloom != 0) c += texture(uBloom, vUV).rgb * uBloomColor;
  c *= uExposure;
  if (uLutParams.x > 0.0 && uLutParams.z > 0.5) {
    c = Lut(c);
  } else {
    c *= uColorFilter;
    if (uTonemapper == 1) c = Neutral(c);
    else if (uTonemapper == 2) c = Aces(c);
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luma), c, uSaturation);
    c = (c - 0.5) * uContrast + 0.5;
    if (uLutParams.x > 0.0) c = mix(c, Lut(c), uLutParams.y);
  }
  if (uVignette != 0) {
    vec2 d = (vUV - uVignetteCenter) * vec2(uAspect, 1.0) * uVignetteIntensity * 2.0;
    float v = pow(clamp(1.0 - dot(d, d), 0.0, 1.0), max(uVignetteSmoothness * 5.0, 0.01));
    c = mix(uVignetteColor, c, v);
  }
  fragColor = vec4(clamp(c, 0.0, 1.0), scene.a);
}
)";

// Fast approximate anti-aliasing on display-range colour: blends along the edge direction found
// from the luma of the four diagonal neighbours, where the local contrast is high enough.
inline constexpr const char* kFxaaFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform int uFast;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec4 centre = texture(uSource, vUV);
  float lm = Luma(centre.rgb);
  float lnw = Luma(texture(uSource, vUV + vec2(-1.0, 1.0) * uTexel).rgb);
  float lne = Luma(texture(uSource, vUV + vec2(1.0, 1.0) * uTexel).rgb);
  float lsw = Luma(texture(uSource, vUV + vec2(-1.0, -1.0) * uTexel).rgb);
  float lse = Luma(texture(uSource, vUV + vec2(1.0, -1.0) * uTexel).rgb);
  float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
  float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
  if (hi - lo < max(0.0312, hi * (uFast != 0 ? 0.166 : 0.125))) { fragColor = centre; return; }
  vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
  float reduce = max((lnw + lne + lsw + lse) * 0.25 * 0.125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uSource, vUV + dir * (1.0 / 3.0 - 0.5)).rgb +
                  texture(uSource, vUV + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uSource, vUV - dir * 0.5).rgb + texture(uSource, vUV + dir * 0.5).rgb);
  float lb = Luma(b);
  fragColor = vec4((lb < lo || lb > hi) ? a : b, centre.a);
}
)";

// Silhouette masks: every covered pixel is 1.
inline constexpr const char* kMaskFragment = R"(#version 330 core
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// An outline: pixels outside the mask within uWidth pixels of it take the colour.
inline constexpr const char* kOutlineFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uMask;
uniform vec2 uTexel;
uniform float uWidth;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  if (texture(uMask, vUV).r > 0.5) discard;
  int r = int(ceil(uWidth));
  float nearest = 1e9;
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x) {
      float d = length(vec2(x, y));
      if (d > uWidth + 0.5 || d >= nearest) continue;
      if (texture(uMask, vUV + vec2(x, y) * uTexel).r > 0.5) nearest = d;
    }
  if (nearest > uWidth + 0.5) discard;
  fragColor = vec4(uColor.rgb, uColor.a * clamp(uWidth + 0.5 - nearest, 0.0, 1.0));
}
)";

// Edge lines from a depth-and-normals image (see the "Hidden/Camera-DepthNormalTexture" output):
// silhouette lines where the depth jumps by more than a fraction of itself, crease lines where the
// normal turns by more than the threshold (1 − cos), over the background colour or the scene.
inline constexpr const char* kEdgeLinesFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uDepthNormals;
uniform sampler2D uScene;
uniform vec2 uTexel;             // of the depth-and-normals image
uniform vec4 uBackground;
uniform int uAugment;            // 1: the scene instead of the background
uniform vec4 uSilhouette;        // enable, thickness (pixels), threshold
uniform vec4 uSilhouetteColor;
uniform vec4 uCrease;
uniform vec4 uCreaseColor;
out vec4 fragColor;
void Read(vec2 uv, out vec3 n, out float d) {
  vec4 t = texture(uDepthNormals, uv);
  d = t.b + t.a / 255.0;
  if (t == vec4(0.0)) d = 1.0;  // nothing drawn: the far plane
  vec2 xy = t.rg * 2.0 - 1.0;
  n = vec3(xy, -sqrt(max(1.0 - dot(xy, xy), 0.0)));
}
float Edge(vec2 uv, float thickness, bool silhouette, float threshold) {
  vec3 nc; float dc;
  Read(uv, nc, dc);
  float worst = 0.0;
  vec2 offsets[4] = vec2[](vec2(1.0, 0.0), vec2(-1.0, 0.0), vec2(0.0, 1.0), vec2(0.0, -1.0));
  for (int i = 0; i < 4; ++i) {
    vec3 n; float d;
    Read(uv + offsets[i] * uTexel * max(thickness * 0.5, 0.5), n, d);
    float e = silhouette ? abs(d - dc) / max(min(d, dc), 1e-4) : 1.0 - dot(n, nc);
    worst = max(worst, e);
  }
  return worst > threshold ? 1.0 : 0.0;
}
void main() {
  vec4 c = uAugment != 0 ? texture(uScene, vUV) : uBackground;
  if (uCrease.x > 0.5 && Edge(vUV, uCrease.y, false, uCrease.z) > 0.0) c = uCreaseColor;
  if (uSilhouette.x > 0.5 && Edge(vUV, uSilhouette.y, true, uSilhouette.z) > 0.0) c = uSilhouetteColor;
  fragColor = c;
}
)";

// Copies a texture (used to bring a multisampled or offscreen image to its destination).
inline constexpr const char* kCopyFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uSource;
out vec4 fragColor;
void main() { fragColor = texture(uSource, vUV); }
)";

}  // namespace engine::detail
