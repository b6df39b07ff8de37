#include "engine/gfx/RenderSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/gfx/CameraTarget.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/detail/CameraProjection.h"
#include "engine/gfx/detail/GpuResources.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/detail/MaterialState.h"
#include "engine/gfx/detail/PostStack.h"
#include "engine/gfx/detail/ShaderSources.h"
#include "engine/gfx/detail/SkyLighting.h"
#include "engine/gfx/detail/StreamBuffers.h"
#include "engine/gfx/detail/UiPass.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Cubemap.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

RenderSystem* gCurrent = nullptr;

struct Surface {
  GLuint framebuffer = 0;
  int width = 0, height = 0;
  bool depth = true;
};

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
};

std::string MeshKeywords(unsigned features) {
  if (features == kMeshFull) return detail::kMeshKeywords;
  if (features == (kMeshFull | kMeshInstanced)) return std::string(detail::kMeshKeywords) + " MESH_INSTANCED";
  std::string keywords;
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
  if (features & kMeshLightCounts) {
    if (!keywords.empty()) keywords += ' ';
    keywords += "LIGHT_COUNTS DIRECTIONAL_LIGHTS_" + std::to_string((features >> kMeshCountShift) & 15u) +
                " POINT_LIGHTS_" + std::to_string((features >> (kMeshCountShift + 4)) & 15u) + " VERTEX_LIGHTS_" +
                std::to_string((features >> (kMeshCountShift + 8)) & 15u);
  }
  return keywords;
}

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
  void Build(unsigned features) {
    id = detail::BuildProgram("Internal/Mesh", MeshKeywords(features), detail::kMeshVertex, detail::kMeshFragment);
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
    glUniform1i(u("uMainTex"), 0);
    glUniform1i(u("uMetallicGlossMap"), 1);
    glUniform1i(u("uBumpMap"), 2);
    glUniform1i(u("uOcclusionMap"), 3);
    glUniform1i(u("uEmissionMap"), 4);
    const char* maps[] = {"uShadowMap0", "uShadowMap1", "uShadowMap2", "uShadowMap3"};
    for (int i = 0; i < detail::kMaxShadows; ++i) glUniform1i(u(maps[i]), kShadowUnit + i);
    glUniform1i(u("uPointShadow0"), kShadowUnit + detail::kMaxShadows);
    glUniform1i(u("uPointShadow1"), kShadowUnit + detail::kMaxShadows + 1);
    pointShadowDepth = u("uPointShadowDepth");
    glUniform1i(u("uCookie0"), kCookieUnit);
    glUniform1i(u("uCookie1"), kCookieUnit + 1);
    glUniform1i(u("uCookieCube"), kCookieUnit + 2);
    glUniform1i(u("uProbeCube"), kProbeUnit);
    glUniform1i(u("uLightmap"), kLightmapUnit);
    glUseProgram(0);
    fog = u("uFog");
    fogColor = u("uFogColor");
    fogParams = u("uFogParams");
    sectionNormal = u("uSectionNormal");
    sectionPoint = u("uSectionPoint");
    clipOffset = u("uClipOffset");
  }
};

struct LightData {
  float position[4];
  float direction[4];
  float color[4];
  float params[4];
  int cullingMask;
  const Light* light = nullptr;
  int shadow = -1;  // shadow map index
  int cookie = -1;  // cookie slot: 0 and 1 projected, 2 the cube
  bool vertex = false;  // lit per vertex: no shadow, no cookie
};

// A renderer's submeshes as drawn into shadow maps.
struct Caster {
  const detail::GpuMesh* mesh = nullptr;
  std::vector<int> subMeshes;
  Matrix4x4 model;
  Bounds bounds;
  int layer = 0;
  bool twoSided = false;
  int level = -1;  // the mesh's level drawn (-1: the full mesh)
};

// A depth texture that shadow lookups compare against.
struct ShadowMap {
  GLuint texture = 0, framebuffer = 0;
  int size = 0;
  void Make(int s) {
    if (size == s) return;
    Free();
    size = s;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, s, s, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
  }
  void Free() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
    texture = framebuffer = 0;
    size = 0;
  }
};

// A plane of the view in a mesh's own units (its normal not of unit length: `length` is).
struct MeshPlane {
  Vector3 normal;
  float distance = 0;
  float length = 1;
};

// One submesh of one renderer with its material.
struct DrawItem {
  const detail::GpuMesh* mesh = nullptr;
  int subMesh = 0;
  Matrix4x4 model;
  detail::MaterialState state;
  float distance = 0;
  int layer = 0;
  std::size_t order = 0;
  bool receiveShadows = true;
  int probe = -1;  // index into the camera's reflection probes
  int level = -1;  // the mesh's level drawn (-1: the full mesh)
  std::uint32_t lights = 0;  // the camera's lights that reach it (bits of their indices)
};

// Which of a mesh's levels a camera draws: the coarsest whose clustering cell covers at most
// LevelPixels() of the picture where the renderer's box comes nearest to the eye (so the level
// changes where no one can see the difference), the full mesh when none does.
// A pixel at the upper quality levels; three at the lowest two, where a slow machine gains most:
// there a cell of three pixels (a surface moves by well under its diagonal) draws about a fifth
// fewer triangles than one of two, and the picture differs in a few hundred pixels of a full frame.
float LevelPixels() { return QualitySettings::GetQualityLevel() <= 1 ? 3.0f : 1.0f; }
struct LevelPick {
  bool on = true, orthographic = false;
  float pixels = LevelPixels();
  float pixelsPerUnit = 0;  // at a distance of one unit (perspective), or everywhere (orthographic)
  float near = 0.01f;
  Vector3 eye;
  LevelPick(const Camera& camera, const Vector3& eyeAt, int pixelHeight, bool allowed)
      : on(allowed), orthographic(camera.GetOrthographic()), near(std::max(camera.GetNearClipPlane(), 1e-3f)),
        eye(eyeAt) {
    const float h = static_cast<float>(pixelHeight);
    if (orthographic)
      pixelsPerUnit = h / (2 * std::max(camera.GetOrthographicSize(), 1e-6f));
    else
      pixelsPerUnit = h / (2 * std::tan(std::clamp(camera.GetFieldOfView(), 0.01f, 179.0f) * 0.5f * 0.017453292f));
  }
  int For(const detail::GpuMesh& mesh, const Matrix4x4& model, const Bounds& bounds) const {
    if (!on || mesh.levelCells.empty()) return -1;
    float scale = 0;
    for (int c = 0; c < 3; ++c)
      scale = std::max(scale,
                       std::sqrt(model(0, c) * model(0, c) + model(1, c) * model(1, c) + model(2, c) * model(2, c)));
    float unit = scale * pixelsPerUnit;
    if (!orthographic) {
      const Vector3 lo = bounds.min(), hi = bounds.max();
      const Vector3 nearest(std::clamp(eye.x, lo.x, hi.x), std::clamp(eye.y, lo.y, hi.y),
                            std::clamp(eye.z, lo.z, hi.z));
      unit /= std::max((nearest - eye).Magnitude(), near);
    }
    if (!std::isfinite(unit)) return -1;
    int level = -1;
    for (std::size_t i = 0; i < mesh.levelCells.size() && mesh.levelCells[i] * unit <= pixels; ++i)
      level = static_cast<int>(i);
    return level;
  }
};

// A list of positions and colours drawn with the vertex-colour path.
struct ColorList {
  GLenum mode = GL_TRIANGLES;
  std::vector<float> vertices;  // x y z r g b a
  detail::MaterialState state;
};

void SetColor(GLint location, const Color& c) { glUniform4f(location, c.r, c.g, c.b, c.a); }
void SetColor3(GLint location, const Color& c, float scale = 1.0f) {
  glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

bool LinearSpace() { return QualitySettings::GetActiveColorSpace() == ColorSpace::Linear; }

// A colour as the mesh program lights it: sRGB-decoded in the linear colour space (alpha as it is).
float DecodeSrgb(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
Color SpaceColor(const Color& c) {
  if (!LinearSpace()) return c;
  return Color(DecodeSrgb(c.r), DecodeSrgb(c.g), DecodeSrgb(c.b), c.a);
}

void NormalMatrix(const Matrix4x4& model, float out[9]) {
  const Matrix4x4 inv = model.Inverse();
  // Transpose of the inverse, upper 3 × 3, column-major.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv(c, r);
}

bool Same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const Vector4& a, const Vector4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Two materials that draw alike to the last bit (colours and values compared exactly, not within
// the engine's equality tolerance), so their draws can go out as one.
bool SameMaterial(const detail::MaterialState& a, const detail::MaterialState& b) {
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
bool Mergeable(const DrawItem& a, const DrawItem& b, bool mirroredA, bool mirroredB) {
  return a.mesh == b.mesh && a.subMesh == b.subMesh && a.level == b.level && a.lights == b.lights &&
         a.probe == b.probe && a.receiveShadows == b.receiveShadows && mirroredA == mirroredB &&
         SameMaterial(a.state, b.state);
}


// A cheap signature of everything a screen camera's picture depends on, taken while its draws are
// gathered: two frames signed alike draw the same pixels. Values go in by their bits; meshes,
// materials and textures by their identity and change counters. Something whose pixels may change
// without a counter telling (a drawn target, a temporal effect) makes the signature unsure, and
// an unsure frame is always drawn.
struct Signer {
  std::uint64_t h = 1469598103934665603ull;
  bool sure = true;
  void Add(std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 1099511628211ull;
  }
  void Int(long long v) { Add(static_cast<std::uint64_t>(v)); }
  void Id(ObjectId id) { Add(static_cast<std::uint64_t>(id.index) << 32 | id.generation); }
  void Float(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Add(bits);
  }
  void Floats(const float* p, std::size_t n) {
    // Two floats a step: the lists of lines and immediate calls can be long.
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
      std::uint64_t pair;
      std::memcpy(&pair, p + i, sizeof pair);
      Add(pair);
    }
    if (i < n) Float(p[i]);
  }
  void Vec(const Vector3& v) { Float(v.x), Float(v.y), Float(v.z); }
  void Vec(const Vector4& v) { Float(v.x), Float(v.y), Float(v.z), Float(v.w); }
  void Col(const Color& c) { Float(c.r), Float(c.g), Float(c.b), Float(c.a); }
  void Matrix(const Matrix4x4& m) { Floats(m.m, 16); }
  void Tex(const Texture* t) {
    if (!t) return Add(0);
    Id(t->GetId());
    Add(t->GetChangeStamp());
    Int(t->GetWidth()), Int(t->GetHeight());
    if (const auto* image = dynamic_cast<const Texture2D*>(t))
      Add(image->GetVersion());
    else if (const auto* cube = dynamic_cast<const Cubemap*>(t))
      Add(cube->GetVersion());
    else
      sure = false;  // a drawn target: its pixels change with whatever draws into it
  }
  void Mat(const Material* m) {
    if (!m) return Add(0);
    Id(m->GetId());
    Add(m->GetChangeStamp());
  }
  void State(const detail::MaterialState& s) {
    Int(static_cast<int>(s.lighting)), Int(s.vertexColor), Col(s.color), Tex(s.mainTexture), Vec(s.mainST);
    Float(s.metallic), Float(s.glossiness), Col(s.specColor), Tex(s.metallicGlossMap), Float(s.glossMapScale);
    Tex(s.bumpMap), Float(s.bumpScale), Tex(s.occlusionMap), Float(s.occlusionStrength), Col(s.emission);
    Tex(s.emissionMap), Tex(s.lightmap), Vec(s.lightmapST), Float(s.lightmapScale), Int(s.blend);
    Int(s.srcBlend), Int(s.dstBlend), Int(s.zWrite), Int(s.zTest), Int(s.cull), Int(s.alphaTest);
    Float(s.cutoff), Int(s.premultiply), Int(s.queue), Vec(s.sectionNormal), Vec(s.sectionPoint);
    Float(s.clipOffset);
  }
  void List(const ColorList& list) {
    Int(static_cast<long long>(list.mode));
    State(list.state);
    Int(static_cast<long long>(list.vertices.size()));
    Floats(list.vertices.data(), list.vertices.size());
  }
};
}  // namespace

struct RenderSystem::Impl {
  detail::GpuResources gpu;
  // The mesh program with every feature, its variants built as draws ask for them, and the one
  // in use (the camera's uniforms are uploaded into each variant once per camera).
  MeshProgram meshFull;
  std::unordered_map<unsigned, MeshProgram> meshVariants;
  MeshProgram* mesh = &meshFull;
  bool variantsAllowed = false;
  bool variantsOn = true;
  std::uint64_t cameraEpoch = 0;
  struct CameraUniforms {
    Matrix4x4 viewProjection;
    Vector3 eye;
    float forward[4] = {0, 0, 1, 1};
    float rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The sky's light in spherical harmonics, scaled by the ambient intensity: measured once per
    // camera (`ambientEpoch`) and handed to every program variant the camera's draws use.
    float ambientSH[27] = {};
    std::uint64_t ambientEpoch = ~std::uint64_t{0};
  } cam;
  // What the shadow and cookie passes of this camera set, for the variants that read them.
  int shadowCount = 0, pointCount = 0;
  bool cookiesBound = false;
  float cookieMatrices[16 * 3] = {};
  int cookieTiled[2] = {0, 0};
  GLuint sky = 0;
  GLint skyInverse = -1, skyColor = -1, skyHorizon = -1, skyGround = -1, skyExposure = -1;
  GLuint emptyVao = 0;
  // Positions and colours drawn once (the sky's triangle, lines, immediate lists), each upload in
  // a buffer of its own within a frame.
  GLuint streamVao = 0;
  detail::StreamBuffers streams;
  // The index lists of the triangle runs kept by a draw, apart from the vertex uploads: a merged
  // draw's copies read their matrices from a stream buffer while its index list is uploaded, and
  // with every upload refilling one buffer the list would take the matrices' place.
  detail::StreamBuffers indexStreams;
  // The per-copy matrices of merged draws (16 floats of the model matrix, 9 of the normal matrix),
  // uploaded through the stream buffers.
  std::vector<float> instanceData;
  std::vector<std::uint32_t> keptIndices;  // a draw's triangles left after those facing away
  std::vector<Vector3> eyesInMesh;         // the eye in each drawn copy's mesh units
  std::vector<MeshPlane> planesInMesh;     // the view's six planes in each drawn copy's mesh units
  std::vector<Matrix4x4> instanceModels;   // a merged draw's copies' model matrices
  detail::UiPass ui;
  // The screen image.
  GLuint screenFbo = 0, screenColor = 0, screenDepth = 0;
  int screenWidth = 0, screenHeight = 0;
  // The screen's 3D picture of the last drawn frame (its cameras' pixels, before the interface).
  GLuint keptFbo = 0, keptColor = 0;
  int keptWidth = 0, keptHeight = 0;
  // Baked poses of skinned renderers, remade once per frame.
  struct Skinned {
    std::unique_ptr<Mesh> mesh;
    std::uint64_t frame = 0;
  };
  std::unordered_map<ObjectId, Skinned> skinned;
  std::vector<LightData> lights;
  std::uint32_t uploadedLights = ~0u;
  // Depth-only program (shadow maps).
  GLuint depth = 0;
  GLint depthModel = -1, depthViewProjection = -1;
  // The procedural and cube-map skies.
  GLuint proceduralSky = 0, cubeSky = 0;
  detail::SkyLighting skyLighting;
  // Shadow maps of this camera's shadowed lights, and what the mesh program reads of them.
  ShadowMap shadowMaps[detail::kMaxShadows];
  GLuint noShadow = 0;  // a 1 × 1 depth texture for the unused shadow units
  float shadowMatrices[16 * detail::kMaxShadows * detail::kMaxCascades] = {};
  float cascadeBias[4 * detail::kMaxShadows * detail::kMaxCascades] = {};
  float cascadeFar[4 * detail::kMaxShadows] = {};
  float shadowParams[4 * (detail::kMaxShadows + detail::kMaxPointShadows)] = {};
  float shadowTexel[4 * (detail::kMaxShadows + detail::kMaxPointShadows)] = {};
  // Point lights' depth cube maps, and a 1 × 1 one for the unused units.
  GLuint pointMaps[detail::kMaxPointShadows] = {}, pointFbo = 0, noPointShadow = 0;
  float pointDepth[2 * detail::kMaxPointShadows] = {};
  std::unique_ptr<detail::PostStack> post;
  bool lastCameraPost = false;
  // Reflection probes: the cube maps drawn for them, and what this camera's draws can reflect.
  struct ProbeCube {
    GLuint texture = 0, framebuffer = 0;
    int size = 0;
  };
  std::unordered_map<ObjectId, ProbeCube> probeCubes;
  struct ProbeUse {
    GLuint texture = 0;
    Vector3 position;
    Bounds box;
    bool boxProjection = false;
    float intensity = 1, mips = 0;
    const Cubemap* custom = nullptr;  // a custom cube map shown (null: a captured one)
  };
  std::vector<ProbeUse> probes;
  int uploadedProbe = -2;
  std::unordered_set<ObjectId> badLuts;  // look-up tables already refused
  std::size_t probeTurn = 0;  // round robin of the probes drawn every frame
  // The camera being drawn, while its render-object and post-render callbacks run.
  struct Pass {
    bool active = false;
    GLuint framebuffer = 0;
    int x = 0, y = 0, width = 0, height = 0;
    Matrix4x4 viewProjection;
    int mask = -1;
    // While a screen camera's callbacks run before it draws: outlines asked for are kept in
    // `outlines` and drawn where the callbacks would have drawn them.
    bool recording = false;
    struct Outline {
      std::vector<Handle<Renderer>> renderers;
      Color color;
      float width = 0;
    };
    std::vector<Outline> outlines;
    void Begin(GLuint drawInto, int atX, int atY, int w, int h, const Matrix4x4& vp, int cullingMask) {
      active = true;
      framebuffer = drawInto;
      x = atX, y = atY, width = w, height = h;
      viewProjection = vp;
      mask = cullingMask;
      recording = false;
      outlines.clear();
    }
  } pass;
  // Silhouette outlines: a mask image of the outlined renderers, then the outline filter.
  GLuint maskProgram = 0, outlineProgram = 0, edgeLines = 0;
  GLuint maskTexture = 0, maskFbo = 0;
  int maskWidth = 0, maskHeight = 0;

  Impl() {
    meshFull.Build(kMeshFull);
    // A mesh program that failed to build draws with the error shader; its variants would not.
    variantsAllowed = meshFull.lit >= 0;
    depth = detail::BuildProgram("Internal/Depth", "", detail::kDepthVertex, detail::kDepthFragment);
    depthModel = glGetUniformLocation(depth, "uModel");
    depthViewProjection = glGetUniformLocation(depth, "uViewProjection");
    proceduralSky = detail::BuildProgram("Skybox/Procedural", "", detail::kSkyVertex, detail::kProceduralSkyFragment);
    cubeSky = detail::BuildProgram("Skybox/Cubemap", "", detail::kSkyVertex, detail::kCubeSkyFragment);
    maskProgram = detail::BuildProgram("Internal/OutlineMask", "", detail::kDepthVertex, detail::kMaskFragment);
    outlineProgram = detail::BuildProgram("Internal/Outline", "", detail::kFullScreenVertex, detail::kOutlineFragment);
    edgeLines = detail::BuildProgram("Hidden/EdgeLines", "", detail::kFullScreenVertex, detail::kEdgeLinesFragment);
    glGenTextures(1, &noShadow);
    glBindTexture(GL_TEXTURE_2D, noShadow);
    const float one = 1.0f;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT, GL_FLOAT, &one);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    noPointShadow = MakeCube(1);
    sky = detail::BuildProgram("Skybox/Gradient", "", detail::kSkyVertex, detail::kSkyFragment);
    skyInverse = glGetUniformLocation(sky, "uInverseViewProjection");
    skyColor = glGetUniformLocation(sky, "uSkyColor");
    skyHorizon = glGetUniformLocation(sky, "uHorizonColor");
    skyGround = glGetUniformLocation(sky, "uGroundColor");
    skyExposure = glGetUniformLocation(sky, "uExposure");
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &streamVao);
    glBindVertexArray(streamVao);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(3);
    glBindVertexArray(0);
  }
  ~Impl() {
    glDeleteProgram(meshFull.id);
    for (auto& [features, variant] : meshVariants) glDeleteProgram(variant.id);
    glDeleteProgram(sky);
    glDeleteProgram(depth);
    glDeleteProgram(proceduralSky);
    glDeleteProgram(cubeSky);
    glDeleteProgram(maskProgram);
    glDeleteProgram(outlineProgram);
    glDeleteProgram(edgeLines);
    if (maskFbo) glDeleteFramebuffers(1, &maskFbo);
    if (maskTexture) glDeleteTextures(1, &maskTexture);
    glDeleteTextures(1, &noShadow);
    glDeleteTextures(detail::kMaxPointShadows, pointMaps);
    glDeleteTextures(1, &noPointShadow);
    if (pointFbo) glDeleteFramebuffers(1, &pointFbo);
    for (ShadowMap& m : shadowMaps) m.Free();
    for (auto& [id, cube] : probeCubes) FreeProbeCube(cube);
    post.reset();
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &streamVao);
    DeleteScreen();
  }

  void DeleteScreen() {
    if (screenFbo) glDeleteFramebuffers(1, &screenFbo);
    if (screenColor) glDeleteTextures(1, &screenColor);
    if (screenDepth) glDeleteRenderbuffers(1, &screenDepth);
    screenFbo = screenColor = screenDepth = 0;
    DeleteKept();
  }

  void DeleteKept() {
    if (keptFbo) glDeleteFramebuffers(1, &keptFbo);
    if (keptColor) glDeleteTextures(1, &keptColor);
    keptFbo = keptColor = 0;
    keptWidth = keptHeight = 0;
  }

  // An empty RGBA8 image of w × h sampled with `filter`, left bound.
  static GLuint ColorTexture(int w, int h, GLint filter) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return texture;
  }

  // The kept picture's target at the screen's size (made anew, empty, when the size changed).
  GLuint Kept(int w, int h) {
    if (keptFbo && keptWidth == w && keptHeight == h) return keptFbo;
    DeleteKept();
    keptWidth = w;
    keptHeight = h;
    keptColor = ColorTexture(w, h, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &keptFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, keptColor, 0);
    return keptFbo;
  }

  Surface Screen() {
    const int w = std::max(1, Camera::GetScreenWidth());
    const int h = std::max(1, Camera::GetScreenHeight());
    if (w != screenWidth || h != screenHeight || !screenFbo) {
      DeleteScreen();
      screenWidth = w;
      screenHeight = h;
      screenColor = ColorTexture(w, h, GL_LINEAR);
      glGenRenderbuffers(1, &screenDepth);
      glBindRenderbuffer(GL_RENDERBUFFER, screenDepth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
      glGenFramebuffers(1, &screenFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenColor, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, screenDepth);
      glDisable(GL_SCISSOR_TEST);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    return {screenFbo, w, h, true};
  }

  Surface Of(RenderTexture* target) {
    if (!target) return Screen();
    detail::GpuTarget& t = gpu.GetTarget(*target);
    return {t.framebuffer, t.width, t.height, t.depthBits > 0};
  }

  void ApplyState(const detail::MaterialState& s, bool depth, bool mirrored) {
    if (s.blend) {
      glEnable(GL_BLEND);
      // The alpha channel accumulates coverage, so captures keep a meaningful alpha.
      glBlendFuncSeparate(s.srcBlend, s.dstBlend, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      glDisable(GL_BLEND);
    }
    if (depth) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(s.zTest);
      glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
    } else {
      glDisable(GL_DEPTH_TEST);
      glDepthMask(GL_FALSE);
    }
    if (s.cull == 0) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(s.cull == 1 ? GL_FRONT : GL_BACK);
    }
    // Front faces are clockwise; a mirroring matrix turns them around.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
  }

  void UploadMaterial(const detail::MaterialState& s) {
    glUniform1i(mesh->lit, static_cast<int>(s.lighting));
    glUniform1i(mesh->vertexColor, s.vertexColor ? 1 : 0);
    const bool linear = LinearSpace();
    glUniform1i(mesh->linearSpace, linear ? 1 : 0);
    // A drawn target holds encoded colours; in the linear colour space it is decoded when sampled.
    glUniform1i(mesh->mainTexEncoded, linear && dynamic_cast<const RenderTexture*>(s.mainTexture) ? 1 : 0);
    SetColor(mesh->color, SpaceColor(s.color));
    glUniform4f(mesh->mainST, s.mainST.x, s.mainST.y, s.mainST.z, s.mainST.w);
    glUniform1f(mesh->metallic, s.metallic);
    glUniform1f(mesh->glossiness, s.glossiness);
    SetColor3(mesh->emission, SpaceColor(s.emission));
    glUniform1i(mesh->alphaTest, s.alphaTest ? 1 : 0);
    glUniform1f(mesh->cutoff, s.cutoff);
    glUniform1i(mesh->premultiply, s.premultiply ? 1 : 0);
    SetColor3(mesh->specColor, SpaceColor(s.specColor));
    glUniform1i(mesh->hasMetallicGlossMap, s.metallicGlossMap ? 1 : 0);
    glUniform1f(mesh->glossMapScale, s.glossMapScale);
    glUniform1i(mesh->hasBumpMap, s.bumpMap ? 1 : 0);
    glUniform1f(mesh->bumpScale, s.bumpScale);
    glUniform1i(mesh->hasOcclusionMap, s.occlusionMap ? 1 : 0);
    glUniform1f(mesh->occlusionStrength, s.occlusionStrength);
    glUniform1i(mesh->hasEmissionMap, s.emissionMap ? 1 : 0);
    glUniform1i(mesh->hasLightmap, s.lightmap ? 1 : 0);
    glUniform4f(mesh->lightmapST, s.lightmapST.x, s.lightmapST.y, s.lightmapST.z, s.lightmapST.w);
    glUniform1f(mesh->lightmapScale, s.lightmapScale);
    if (s.lightmap) {
      glActiveTexture(GL_TEXTURE0 + kLightmapUnit);
      glBindTexture(GL_TEXTURE_2D, gpu.GetTexture(s.lightmap, linear));
    }
    const Texture* maps[] = {s.metallicGlossMap, s.bumpMap, s.occlusionMap, s.emissionMap};
    for (int i = 0; i < 4; ++i) {
      if (!maps[i]) continue;
      glActiveTexture(GL_TEXTURE1 + i);
      // The emission map holds colours; the other maps hold data.
      glBindTexture(GL_TEXTURE_2D, gpu.GetTexture(maps[i], linear && i == 3));
    }
    glUniform3f(mesh->sectionNormal, s.sectionNormal.x, s.sectionNormal.y, s.sectionNormal.z);
    glUniform3f(mesh->sectionPoint, s.sectionPoint.x, s.sectionPoint.y, s.sectionPoint.z);
    glUniform1f(mesh->clipOffset, s.clipOffset);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu.GetTexture(s.mainTexture, linear));
  }

  // The camera's lights that can light a renderer of `layer` with this box: those whose culling
  // mask holds the layer, directional ones and the others whose range reaches the box (beyond
  // its range a light adds nothing, so leaving it out draws the same picture at less cost).
  std::uint32_t LightsFor(int layer, const Bounds& box) const {
    std::uint32_t set = 0;
    const Vector3 lo = box.min(), hi = box.max();
    for (std::size_t i = 0; i < lights.size(); ++i) {
      const LightData& l = lights[i];
      if (!(l.cullingMask & (1 << layer))) continue;
      if (l.position[3] != 1.0f) {
        const Vector3 p(l.position[0], l.position[1], l.position[2]);
        const Vector3 nearest(std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z));
        const float range = std::max(l.params[0], 1e-4f);
        if ((nearest - p).SqrMagnitude() > range * range) continue;
      }
      set |= 1u << i;
    }
    return set;
  }

  void UploadLights(std::uint32_t set) {
    if (set == uploadedLights) return;
    uploadedLights = set;
    float position[4 * detail::kMaxLights], direction[4 * detail::kMaxLights], color[4 * detail::kMaxLights],
        params[4 * detail::kMaxLights];
    int shadow[detail::kMaxLights], cookie[detail::kMaxLights];
    float vertexPosition[4 * detail::kMaxVertexLights], vertexDirection[4 * detail::kMaxVertexLights],
        vertexColor[4 * detail::kMaxVertexLights], vertexParams[4 * detail::kMaxVertexLights];
    int n = 0, v = 0, directional = 0;
    for (std::size_t i = 0; i < lights.size(); ++i) {
      if (!(set & (1u << i))) continue;
      if (!lights[i].vertex && directional == n && lights[i].position[3] == 1.0f) ++directional;
      if (lights[i].vertex) {
        std::copy_n(lights[i].position, 4, vertexPosition + 4 * v);
        std::copy_n(lights[i].direction, 4, vertexDirection + 4 * v);
        std::copy_n(lights[i].color, 4, vertexColor + 4 * v);
        std::copy_n(lights[i].params, 4, vertexParams + 4 * v);
        ++v;
        continue;
      }
      std::copy_n(lights[i].position, 4, position + 4 * n);
      std::copy_n(lights[i].direction, 4, direction + 4 * n);
      std::copy_n(lights[i].color, 4, color + 4 * n);
      std::copy_n(lights[i].params, 4, params + 4 * n);
      shadow[n] = lights[i].shadow;
      cookie[n] = lights[i].cookie;
      ++n;
    }
    glUniform1i(mesh->vertexLightCount, v);
    if (v > 0) {
      glUniform4fv(mesh->vertexLightPosition, v, vertexPosition);
      glUniform4fv(mesh->vertexLightDirection, v, vertexDirection);
      glUniform4fv(mesh->vertexLightColor, v, vertexColor);
      glUniform4fv(mesh->vertexLightParams, v, vertexParams);
    }
    glUniform1i(mesh->lightCount, n);
    if (mesh->directionalLights >= 0) glUniform1i(mesh->directionalLights, directional);
    if (n == 0) return;
    glUniform4fv(mesh->lightPosition, n, position);
    glUniform4fv(mesh->lightDirection, n, direction);
    glUniform4fv(mesh->lightColor, n, color);
    glUniform4fv(mesh->lightParams, n, params);
    glUniform1iv(mesh->lightShadow, n, shadow);
    glUniform1iv(mesh->lightCookie, n, cookie);
  }

  void GatherLights(World& world, const Vector3& eye, int cameraMask) {
    lights.clear();
    uploadedLights = ~0u;
    std::vector<std::pair<float, LightData>> found;
    for (Light* light : world.FindObjectsOfType<Light>()) {
      if (!light->IsEnabled() || light->GetIntensity() <= 0 || !(light->GetCullingMask() & cameraMask)) continue;
      if (light->GetType() == LightType::Area) continue;
      const Transform& t = light->GetTransform();
      const Vector3 p = t.GetPosition();
      const Vector3 d = t.GetForward();
      const Color c = SpaceColor(light->GetColor());
      const float intensity = light->GetIntensity();
      const float type = light->GetType() == LightType::Spot ? 0.0f : light->GetType() == LightType::Directional ? 1.0f : 2.0f;
      const float half = light->GetSpotAngle() * 0.5f * 0.017453292f;
      LightData data{{p.x, p.y, p.z, type},
                     {d.x, d.y, d.z, 0},
                     {c.r * intensity, c.g * intensity, c.b * intensity, 1},
                     {light->GetRange(), std::cos(half), std::cos(half * 0.8f), 0},
                     light->GetCullingMask(), light};
      // Directional lights first, then the brightest nearest ones; forced pixel lights ahead of
      // all and forced vertex lights after all.
      const float score = type == 1.0f ? -1e30f * intensity
                                       : -intensity / (1.0f + (p - eye).SqrMagnitude());
      found.push_back({score, data});
    }
    auto group = [](const LightData& l) {
      const LightRenderMode mode = l.light->GetRenderMode();
      return mode == LightRenderMode::ForcePixel ? 0 : mode == LightRenderMode::ForceVertex ? 2 : 1;
    };
    std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
      const int ga = group(a.second), gb = group(b.second);
      return ga != gb ? ga < gb : a.first < b.first;
    });
    // Pixel lights: the forced ones, then automatic ones up to the quality's pixel light count;
    // automatic lights beyond it and forced vertex lights are lit per vertex.
    int forced = 0;
    for (const auto& f : found) forced += group(f.second) == 0 ? 1 : 0;
    const int pixelBudget = std::max(forced, std::clamp(QualitySettings::GetPixelLightCount(), 0, detail::kMaxLights));
    int pixel = 0, vertex = 0;
    for (auto& [score, data] : found) {
      const int g = group(data);
      const bool perPixel = g == 0 || (g == 1 && pixel < pixelBudget);
      if (perPixel ? pixel >= detail::kMaxLights : vertex >= detail::kMaxVertexLights) continue;
      data.vertex = !perPixel;
      ++(perPixel ? pixel : vertex);
      lights.push_back(data);
    }
  }

  void UploadEnvironment(const Vector3& eye) {
    const float k = RenderSettings::GetAmbientIntensity();
    const bool trilight = RenderSettings::GetAmbientMode() == AmbientMode::Trilight;
    SetColor3(mesh->ambientSky, SpaceColor(RenderSettings::GetAmbientSkyColor()), k);
    SetColor3(mesh->ambientEquator, SpaceColor(RenderSettings::GetAmbientEquatorColor()), k);
    SetColor3(mesh->ambientGround, SpaceColor(RenderSettings::GetAmbientGroundColor()), k);
    int mode = trilight ? 1 : 0;
    Material* sky = RenderSettings::GetSkybox();
    if (RenderSettings::GetAmbientMode() == AmbientMode::Skybox && sky) {
      // The sky's light in spherical harmonics, measured again each camera (a few hundred samples)
      // but once for all the program variants that camera's draws use.
      if (cam.ambientEpoch != cameraEpoch) {
        const auto sh = detail::SkyLighting::Ambient(skyLighting.Read(*sky));
        for (int i = 0; i < 9; ++i) {
          cam.ambientSH[3 * i] = sh[i].x * k;
          cam.ambientSH[3 * i + 1] = sh[i].y * k;
          cam.ambientSH[3 * i + 2] = sh[i].z * k;
        }
        cam.ambientEpoch = cameraEpoch;
      }
      glUniform3fv(mesh->ambientSH, 9, cam.ambientSH);
      mode = 2;
    }
    glUniform1i(mesh->ambientMode, mode);
    glUniform3f(mesh->cameraPosition, eye.x, eye.y, eye.z);
    glUniform1i(mesh->fog, RenderSettings::GetFog() ? static_cast<int>(RenderSettings::GetFogMode()) : 0);
    SetColor(mesh->fogColor, SpaceColor(RenderSettings::GetFogColor()));
    glUniform3f(mesh->fogParams, RenderSettings::GetFogDensity(), RenderSettings::GetFogStartDistance(),
                RenderSettings::GetFogEndDistance());
    glUniform1i(mesh->mainTex, 0);
  }

  // Binds the stream array with positions and colours (x y z r g b a) from a buffer of their own.
  void StreamVertices(const void* data, GLsizeiptr bytes) {
    glBindVertexArray(streamVao);
    streams.Upload(data, bytes);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(0));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  }

  // The sky over the whole view, or with `behind` only where the depth buffer holds the far plane.
  void DrawSky(const Matrix4x4& viewProjection, const Material& skybox, bool behind) {
    const detail::SkyLook look = skyLighting.Read(skybox);
    const Matrix4x4 inverse = viewProjection.Inverse();
    GLuint program = sky;
    if (look.kind == detail::SkyLook::Kind::Procedural) {
      program = proceduralSky;
      glUseProgram(program);
      auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
      SetColor3(u("uSkyTint"), look.top);
      SetColor3(u("uGround"), look.ground);
      glUniform1f(u("uThickness"), look.thickness);
      glUniform1f(u("uExposure"), look.exposure);
      glUniform1f(u("uSunSize"), look.sunSize);
      // The sun disc follows the first directional light.
      Vector3 toSun;
      Color sun = Color::Black();
      for (const LightData& l : lights)
        if (l.position[3] == 1.0f) {
          toSun = Vector3(-l.direction[0], -l.direction[1], -l.direction[2]).Normalized();
          sun = Color(l.color[0], l.color[1], l.color[2], 1);
          break;
        }
      glUniform3f(u("uSunDirection"), toSun.x, toSun.y, toSun.z);
      SetColor3(u("uSunColor"), sun);
    } else if (look.kind == detail::SkyLook::Kind::Cube) {
      program = cubeSky;
      glUseProgram(program);
      auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_CUBE_MAP, look.cube ? gpu.GetCubemap(*look.cube) : 0);
      glUniform1i(u("uCube"), 0);
      SetColor3(u("uTint"), look.cube ? look.tint : Color::Black());
      glUniform1f(u("uExposure"), look.exposure);
      glUniform1f(u("uRotation"), look.rotation * 0.017453292f);
    } else {
      glUseProgram(sky);
      SetColor(skyColor, look.top);
      SetColor(skyHorizon, look.horizon);
      SetColor(skyGround, look.ground);
      glUniform1f(skyExposure, look.exposure);
    }
    glUniformMatrix4fv(glGetUniformLocation(program, "uInverseViewProjection"), 1, GL_FALSE, inverse.m);
    glDisable(GL_BLEND);
    if (behind) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // A full-screen triangle from positions given as constant attributes is not possible in
    // core GL, so the stream buffer carries it.
    const float tri[] = {-1, -1, 0, 0, 0, 0, 0, 3, -1, 0, 0, 0, 0, 0, -1, 3, 0, 0, 0, 0, 0};
    StreamVertices(tri, sizeof tri);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  }

  // A depth cube map that shadow lookups compare against (faces of size × size, all 1).
  static GLuint MakeCube(int size) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_CUBE_MAP, t);
    std::vector<float> ones(static_cast<std::size_t>(size) * size, 1.0f);
    for (int f = 0; f < 6; ++f)
      glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                   GL_FLOAT, ones.data());
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
      glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    return t;
  }

  // Depth of the casters that a light's culling mask holds, seen through `lightViewProjection`,
  // into the bound depth target.
  void DrawCasters(const std::vector<Caster>& casters, const Matrix4x4& lightViewProjection, int cullingMask) {
    glUseProgram(depth);
    glUniformMatrix4fv(depthViewProjection, 1, GL_FALSE, lightViewProjection.m);
    const auto planes = GeometryUtility::CalculateFrustumPlanes(lightViewProjection);
    // Both faces: thin one-sided walls and quads still cast. The slope-scaled offset keeps
    // surfaces at a grazing angle to the light from shadowing themselves in stripes.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    for (const Caster& c : casters) {
      if (!(cullingMask & (1 << c.layer))) continue;
      if (!GeometryUtility::TestPlanesAABB(planes, c.bounds)) continue;
      glUniformMatrix4fv(depthModel, 1, GL_FALSE, c.model.m);
      glBindVertexArray(c.mesh->vao);
      for (int s : c.subMeshes) {
        const detail::GpuSubMesh& sub = c.mesh->subMeshes[s];
        if (sub.mode != GL_TRIANGLES) continue;
        const detail::GpuRange range = sub.At(c.level);
        glDrawElements(sub.mode, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.offset));
      }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  // A point light's six faces (512² each) in the orientation GL's cube-map lookup expects.
  void RenderPointShadow(const std::vector<Caster>& casters, LightData& l, int k, bool soft, ShadowQuality quality) {
    constexpr int kSize = 512;
    if (!pointMaps[k]) pointMaps[k] = MakeCube(kSize);
    if (!pointFbo) glGenFramebuffers(1, &pointFbo);
    const Vector3 p(l.position[0], l.position[1], l.position[2]);
    const float range = std::max(l.light->GetRange(), 0.1f);
    const float n = std::max(range * 0.002f, 0.02f), f = range;
    const float a = (f + n) / (f - n), b = -2 * f * n / (f - n);
    // Per face: the axes of the lookup's s and t coordinates, and its major axis.
    const Vector3 axes[6][3] = {{{0, 0, -1}, {0, -1, 0}, {1, 0, 0}},  {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
                                {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
                                {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},   {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
    glBindFramebuffer(GL_FRAMEBUFFER, pointFbo);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glViewport(0, 0, kSize, kSize);
    for (int face = 0; face < 6; ++face) {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, pointMaps[k],
                             0);
      glClear(GL_DEPTH_BUFFER_BIT);
      Matrix4x4 m = Matrix4x4::Zero();
      const Vector3* ax = axes[face];
      for (int c = 0; c < 3; ++c) {
        m(0, c) = ax[0][c];
        m(1, c) = ax[1][c];
        m(3, c) = ax[2][c];
        m(2, c) = a * ax[2][c];
      }
      m(0, 3) = -Vector3::Dot(ax[0], p);
      m(1, 3) = -Vector3::Dot(ax[1], p);
      m(3, 3) = -Vector3::Dot(ax[2], p);
      m(2, 3) = a * m(3, 3) + b;
      DrawCasters(casters, m, l.cullingMask);
    }
    const int s = detail::kMaxShadows + k;
    const float texelWorld = range / kSize;
    const float params[4] = {std::clamp(l.light->GetShadowStrength(), 0.0f, 1.0f),
                             0.0005f + std::max(0.0f, l.light->GetShadowBias()) * 0.01f,
                             std::max(0.0f, l.light->GetShadowNormalBias()) * texelWorld * 0.5f,
                             soft && quality == ShadowQuality::All ? 1.0f : 0.0f};
    std::copy_n(params, 4, shadowParams + 4 * s);
    const float texel[4] = {1.0f / kSize, 1.0f / kSize, 0, 0};
    std::copy_n(texel, 4, shadowTexel + 4 * s);
    pointDepth[2 * k] = a;
    pointDepth[2 * k + 1] = b;
    l.shadow = s;
  }

  // Draws the casters into one map per shadowed light (directional lights fitted around the part
  // of the view within the shadow distance, spot lights through their cone, point lights into a
  // cube) and sets what the mesh program needs to read them.
  void RenderShadows(const std::vector<Caster>& casters, const Matrix4x4& viewProjection, const Camera& camera) {
    int count = 0, points = 0;
    for (LightData& l : lights) l.shadow = -1;
    shadowCount = pointCount = 0;
    const ShadowQuality quality = QualitySettings::GetShadows();
    if (quality == ShadowQuality::Disable || casters.empty()) return;
    Bounds all = casters.front().bounds;
    for (const Caster& c : casters) all.Encapsulate(c.bounds);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    for (LightData& l : lights) {
      if (!l.light || l.light->GetShadows() == LightShadows::None) continue;
      if (l.vertex) continue;
      const LightType type = l.light->GetType();
      if (type == LightType::Point) {
        if (points < detail::kMaxPointShadows)
          RenderPointShadow(casters, l, points++, l.light->GetShadows() == LightShadows::Soft, quality);
        continue;
      }
      if (count >= detail::kMaxShadows) continue;
      if (type != LightType::Directional && type != LightType::Spot) continue;
      const Vector3 dir = Vector3(l.direction[0], l.direction[1], l.direction[2]).Normalized();
      const Vector3 up = std::fabs(dir.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
      const bool soft = l.light->GetShadows() == LightShadows::Soft && quality == ShadowQuality::All;
      // One view per cascade: its light matrix, world size of a texel and depth range.
      struct View {
        Matrix4x4 lightViewProjection;
        float texelWorld = 0, depthRange = 1;
      };
      std::vector<View> views;
      std::vector<float> cascadeEnds;
      int size = 1024;
      if (type == LightType::Directional) {
        size = 2048;
        const int cascades = camera.GetOrthographic() ? 1 : QualitySettings::GetShadowCascades();
        const int side = cascades > 1 ? size / 2 : size;  // cascades share the map in quarters
        const float near = camera.GetNearClipPlane(), cameraFar = camera.GetFarClipPlane();
        const float far = std::min(cameraFar, std::max(near + 0.01f, QualitySettings::GetShadowDistance()));
        auto ndcOf = [&](float d) {
          if (camera.GetOrthographic()) return 2 * (d - near) / (cameraFar - near) - 1;
          return ((cameraFar + near) * d - 2 * cameraFar * near) / ((cameraFar - near) * d);
        };
        const std::vector<float> splits = QualitySettings::CascadeSplits(cascades);
        const Matrix4x4 inverse = viewProjection.Inverse();
        const Matrix4x4 lightToWorld = Matrix4x4::LookAt(Vector3::Zero(), dir, up);
        const Matrix4x4 worldToLight = lightToWorld.Inverse();
        float sliceNear = near;
        for (float split : splits) {
          const float sliceFar = near + (far - near) * split;
          // The view's slice, as a sphere so that the map keeps its size while the camera turns.
          Vector3 corners[8];
          Vector3 centre;
          for (int i = 0; i < 8; ++i) {
            const Vector4 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, ndcOf((i & 4) ? sliceFar : sliceNear),
                              1.0f);
            const Vector4 w = inverse * ndc;
            corners[i] = Vector3(w.x / w.w, w.y / w.w, w.z / w.w);
            centre = centre + corners[i] * 0.125f;
          }
          float radius = 0;
          for (const Vector3& c : corners) radius = std::max(radius, (c - centre).Magnitude());
          radius = std::max(radius, 0.01f);
          View v;
          v.texelWorld = 2 * radius / static_cast<float>(side);
          // Casters between the light and the slice count too: the box reaches back to them.
          float back = radius;
          const Vector3 ext = all.extents;
          for (int i = 0; i < 8; ++i) {
            const Vector3 c = all.center + Vector3((i & 1) ? ext.x : -ext.x, (i & 2) ? ext.y : -ext.y,
                                                   (i & 4) ? ext.z : -ext.z);
            back = std::max(back, -Vector3::Dot(c - centre, dir));
          }
          // Whole texels only, so that edges do not crawl when the camera moves.
          Vector3 c = worldToLight.MultiplyPoint3x4(centre);
          c.x = std::floor(c.x / v.texelWorld) * v.texelWorld;
          c.y = std::floor(c.y / v.texelWorld) * v.texelWorld;
          v.depthRange = back + radius;
          v.lightViewProjection = Matrix4x4::Ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                                   c.z - back, c.z + radius) * worldToLight;
          views.push_back(v);
          cascadeEnds.push_back(sliceFar);
          sliceNear = sliceFar;
        }
      } else {
        const Vector3 p(l.position[0], l.position[1], l.position[2]);
        const float range = std::max(l.light->GetRange(), 0.1f);
        const float angle = std::clamp(l.light->GetSpotAngle(), 1.0f, 170.0f);
        const float near = std::max(range * 0.002f, 0.02f);
        View v;
        v.lightViewProjection = Matrix4x4::Perspective(angle, 1, near, range) * Matrix4x4::LookAt(p, p + dir, up).Inverse();
        v.texelWorld = 2 * std::tan(angle * 0.5f * 0.017453292f) * range * 0.5f / static_cast<float>(size);
        v.depthRange = range;
        views.push_back(v);
      }
      ShadowMap& map = shadowMaps[count];
      map.Make(size);
      glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
      glViewport(0, 0, size, size);
      glClear(GL_DEPTH_BUFFER_BIT);
      const int cascadeCount = static_cast<int>(views.size());
      const int side = cascadeCount > 1 ? size / 2 : size;
      const float strength = std::clamp(l.light->GetShadowStrength(), 0.0f, 1.0f);
      for (int k = 0; k < cascadeCount; ++k) {
        const View& v = views[k];
        glViewport(cascadeCount > 1 ? (k % 2) * side : 0, cascadeCount > 1 ? (k / 2) * side : 0, side, side);
        DrawCasters(casters, v.lightViewProjection, l.cullingMask);
        // Texture space of the cascade: x, y and depth from −1..1 to 0..1.
        Matrix4x4 bias = Matrix4x4::Identity();
        for (int i = 0; i < 3; ++i) {
          bias(i, i) = 0.5f;
          bias(i, 3) = 0.5f;
        }
        const Matrix4x4 toTexture = bias * v.lightViewProjection;
        const int slot = count * detail::kMaxCascades + k;
        std::copy_n(toTexture.m, 16, shadowMatrices + 16 * slot);
        cascadeBias[4 * slot] = std::max(0.0f, l.light->GetShadowBias()) * v.texelWorld * 4 /
                                    std::max(v.depthRange, 1e-3f) + (type == LightType::Spot ? 0.0005f : 0.0f);
        cascadeBias[4 * slot + 1] = std::max(0.0f, l.light->GetShadowNormalBias()) * v.texelWorld * (soft ? 2.5f : 1.5f);
      }
      for (int k = 0; k < detail::kMaxCascades; ++k)
        cascadeFar[4 * count + k] = k < static_cast<int>(cascadeEnds.size()) ? cascadeEnds[k] : 1e30f;
      const float params[4] = {strength, 0, 0, soft ? 1.0f : 0.0f};
      std::copy_n(params, 4, shadowParams + 4 * count);
      const float texel[4] = {1.0f / size, 1.0f / size, static_cast<float>(cascadeCount), 0};
      std::copy_n(texel, 4, shadowTexel + 4 * count);
      l.shadow = count++;
    }
    glUseProgram(mesh->id);
    shadowCount = count;
    pointCount = points;
    UploadShadows();
    for (int i = 0; i < detail::kMaxShadows; ++i) {
      glActiveTexture(GL_TEXTURE0 + kShadowUnit + i);
      glBindTexture(GL_TEXTURE_2D, i < count ? shadowMaps[i].texture : noShadow);
    }
    for (int k = 0; k < detail::kMaxPointShadows; ++k) {
      glActiveTexture(GL_TEXTURE0 + kShadowUnit + detail::kMaxShadows + k);
      glBindTexture(GL_TEXTURE_CUBE_MAP, k < points ? pointMaps[k] : noPointShadow);
    }
    glActiveTexture(GL_TEXTURE0);
    uploadedLights = ~0u;
  }

  // Every texture unit the mesh program reads past the main texture's, both targets, bound to a
  // texture no pass draws into; the shadow pass, the cookies, the probes and the materials' maps
  // bind theirs after. A unit still holding an image drawn into (the screen, a post-processing
  // image, a probe's cube, a target) would make a software rasteriser finish everything binned
  // before each draw whose program reads that unit, and the main thread wait for it.
  void ResetTextureUnits() {
    for (int unit = 1; unit <= kLightmapUnit; ++unit) {
      const bool shadow = unit >= kShadowUnit && unit < kShadowUnit + detail::kMaxShadows;
      const bool pointShadow = unit >= kShadowUnit + detail::kMaxShadows && unit < kCookieUnit;
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, shadow ? noShadow : gpu.White());
      glBindTexture(GL_TEXTURE_CUBE_MAP, pointShadow ? noPointShadow : 0);
    }
    glActiveTexture(GL_TEXTURE0);
  }

  // What the shadow pass set, into the program in use.
  void UploadShadows() {
    if (shadowCount > 0) {
      glUniformMatrix4fv(mesh->shadowMatrix, shadowCount * detail::kMaxCascades, GL_FALSE, shadowMatrices);
      glUniform4fv(mesh->cascadeBias, shadowCount * detail::kMaxCascades, cascadeBias);
      glUniform4fv(mesh->cascadeFar, shadowCount, cascadeFar);
    }
    if (shadowCount > 0 || pointCount > 0) {
      glUniform4fv(mesh->shadowParams, detail::kMaxShadows + detail::kMaxPointShadows, shadowParams);
      glUniform4fv(mesh->shadowTexel, detail::kMaxShadows + detail::kMaxPointShadows, shadowTexel);
      glUniform2fv(mesh->pointShadowDepth, detail::kMaxPointShadows, pointDepth);
    }
  }

  // Cookies of this camera's lights: two projected ones (spot and directional) and one cube
  // (point); a cookie of the wrong kind for its light, or beyond those, is left out.
  void BindCookies() {
    float* matrices = cookieMatrices;
    int* tiled = cookieTiled;
    std::fill_n(matrices, 16 * 3, 0.0f);
    std::fill_n(tiled, 2, 0);
    cookiesBound = false;
    int projected = 0;
    bool cube = false;
    for (LightData& l : lights) {
      l.cookie = -1;
      Texture* cookie = l.light && !l.vertex ? l.light->GetCookie() : nullptr;
      if (!cookie) continue;
      const Transform& t = l.light->GetTransform();
      const Matrix4x4 worldToLight = Matrix4x4::TRS(t.GetPosition(), t.GetRotation(), Vector3::One()).Inverse();
      auto* cubemap = dynamic_cast<Cubemap*>(cookie);
      const LightType type = l.light->GetType();
      if (type == LightType::Point) {
        if (!cubemap || cube) continue;
        cube = true;
        std::copy_n(worldToLight.m, 16, matrices + 16 * 2);
        glActiveTexture(GL_TEXTURE0 + kCookieUnit + 2);
        glBindTexture(GL_TEXTURE_CUBE_MAP, gpu.GetCubemap(*cubemap));
        l.cookie = 2;
        continue;
      }
      if (cubemap || projected >= detail::kMaxCookies) continue;
      Matrix4x4 m;
      if (type == LightType::Spot) {
        const float range = std::max(l.light->GetRange(), 0.1f);
        const float angle = std::clamp(l.light->GetSpotAngle(), 1.0f, 170.0f);
        Matrix4x4 bias = Matrix4x4::Identity();
        for (int i = 0; i < 2; ++i) {
          bias(i, i) = 0.5f;
          bias(i, 3) = 0.5f;
        }
        m = bias * Matrix4x4::Perspective(angle, 1, std::max(range * 0.002f, 0.02f), range) * worldToLight;
      } else {
        // Repeats every cookie size across the light, centred on its position.
        const float size = std::max(l.light->GetCookieSize(), 1e-3f);
        m = Matrix4x4::Identity();
        for (int i = 0; i < 2; ++i) {
          m(i, i) = 1 / size;
          m(i, 3) = 0.5f;
        }
        m = m * worldToLight;
        tiled[projected] = 1;
      }
      std::copy_n(m.m, 16, matrices + 16 * projected);
      glActiveTexture(GL_TEXTURE0 + kCookieUnit + projected);
      glBindTexture(GL_TEXTURE_2D, gpu.GetTexture(cookie, LinearSpace()));
      l.cookie = projected++;
    }
    glActiveTexture(GL_TEXTURE0);
    if (projected == 0 && !cube) return;
    cookiesBound = true;
    glUseProgram(mesh->id);
    UploadCookies();
    uploadedLights = ~0u;
  }

  void UploadCookies() {
    if (!cookiesBound) return;
    glUniformMatrix4fv(mesh->cookieMatrix, 3, GL_FALSE, cookieMatrices);
    glUniform1iv(mesh->cookieTiled, 2, cookieTiled);
  }

  // The camera's uniforms (as RenderCamera set them into the full program) into the program in use.
  void UploadCamera() {
    glUniformMatrix4fv(mesh->viewProjection, 1, GL_FALSE, cam.viewProjection.m);
    UploadEnvironment(cam.eye);
    glUniform4fv(mesh->cameraForward, 1, cam.forward);
    glUniformMatrix3fv(mesh->viewRotation, 1, GL_FALSE, cam.rotation);
    UploadShadows();
    UploadCookies();
  }

  // The features a draw needs: a variant without the others draws it exactly as the full program.
  unsigned FeaturesOf(const DrawItem& item, bool shadowsLive, bool cookiesLive, bool fog) const {
    unsigned f = FeaturesOf(item.state, fog);
    if (shadowsLive && item.receiveShadows) f |= kMeshShadows;
    if (cookiesLive) f |= kMeshCookies;
    if (item.probe >= 0) f |= kMeshProbes;
    if (OfTwoKinds(item.lights)) {
      // The kinds' loops with fixed bounds: llvmpipe then reads each light's uniforms at a fixed
      // place instead of gathering them lane by lane at a counted index.
      unsigned directional = 0, point = 0, vertex = 0;
      for (std::size_t i = 0; i < lights.size(); ++i) {
        if (!(item.lights & (1u << i))) continue;
        ++(lights[i].vertex ? vertex : lights[i].position[3] == 1.0f ? directional : point);
      }
      f |= kMeshLightKinds | kMeshLightCounts | directional << kMeshCountShift | point << (kMeshCountShift + 4) |
           vertex << (kMeshCountShift + 8);
    }
    return f;
  }
  // Whether the lights of `set` are directional pixel lights, then point pixel lights, then point
  // vertex lights (the order UploadLights gives them in), and there is one at least.
  bool OfTwoKinds(std::uint32_t set) const {
    if (set == 0) return false;
    bool points = false;
    for (std::size_t i = 0; i < lights.size(); ++i) {
      if (!(set & (1u << i))) continue;
      const float type = lights[i].position[3];  // 0 spot, 1 directional, 2 point
      if (type == 0.0f || (type == 1.0f && (points || lights[i].vertex))) return false;
      if (type == 2.0f) points = true;
    }
    return true;
  }
  // What a material asks for whatever lights and probes there are (lists of coloured vertices).
  static unsigned FeaturesOf(const detail::MaterialState& s, bool fog) {
    unsigned f = 0;
    if (s.metallicGlossMap || s.bumpMap || s.occlusionMap || s.emissionMap || s.lightmap) f |= kMeshMaps;
    if (s.alphaTest || s.sectionNormal.x != 0 || s.sectionNormal.y != 0 || s.sectionNormal.z != 0) f |= kMeshDiscard;
    if (fog) f |= kMeshFog;
    if (s.vertexColor) f |= kMeshVertexColor;
    if (!s.mainTexture) f |= kMeshUntextured;
    f |= (static_cast<unsigned>(s.lighting) + 1) << kMeshLitShift;
    f |= (LinearSpace() ? 2u : 1u) << kMeshSpaceShift;
    return f;
  }

  // The mesh program of these features in use, with this camera's uniforms.
  void UseMesh(unsigned features) {
    MeshProgram* program = &meshFull;
    if (variantsAllowed && variantsOn && features != kMeshFull) {
      auto [it, made] = meshVariants.try_emplace(features);
      if (made) it->second.Build(features);
      program = &it->second;
    }
    if (program == mesh) return;
    mesh = program;
    glUseProgram(mesh->id);
    if (mesh->epoch != cameraEpoch) {
      UploadCamera();
      mesh->epoch = cameraEpoch;
    }
    uploadedLights = ~0u;
    uploadedProbe = -2;
  }

  /* REFLECTION PROBES */

  static void FreeProbeCube(ProbeCube& cube) {
    if (cube.framebuffer) glDeleteFramebuffers(1, &cube.framebuffer);
    if (cube.texture) glDeleteTextures(1, &cube.texture);
    cube = {};
  }

  // The probe's cube map at its size (made or remade as needed).
  ProbeCube& CubeFor(const ReflectionProbe& probe, int size) {
    ProbeCube& cube = probeCubes[probe.GetId()];
    if (cube.texture && cube.size == size) return cube;
    FreeProbeCube(cube);
    cube.size = size;
    glGenTextures(1, &cube.texture);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube.texture);
    for (int f = 0; f < 6; ++f)
      glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
      glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    glGenFramebuffers(1, &cube.framebuffer);
    return cube;
  }

  // The probes this camera's draws can reflect: enabled ones with a cube map to show.
  void GatherProbes(World& world) {
    probes.clear();
    uploadedProbe = -2;
    const bool realtime = QualitySettings::GetRealtimeReflectionProbes();
    for (ReflectionProbe* probe : world.FindObjectsOfType<ReflectionProbe>()) {
      if (!probe->IsEnabled()) continue;
      ProbeUse use;
      if (probe->GetMode() == ReflectionProbeMode::Custom) {
        Cubemap* custom = probe->GetCustomBakedTexture();
        if (!custom) continue;
        use.texture = gpu.GetCubemap(*custom);
        use.custom = custom;
      } else {
        if (probe->GetMode() == ReflectionProbeMode::Realtime && !realtime) continue;
        auto it = probeCubes.find(probe->GetId());
        if (it == probeCubes.end()) continue;
        use.texture = it->second.texture;
        use.mips = std::floor(std::log2(static_cast<float>(std::max(it->second.size, 1))));
      }
      use.position = probe->GetTransform().GetPosition();
      use.box = probe->GetBounds();
      use.boxProjection = probe->GetBoxProjection();
      use.intensity = std::max(0.0f, probe->GetIntensity());
      probes.push_back(use);
    }
    // The custom default reflection covers what no probe's box holds: a box of everything, larger
    // than any probe's, so that a probe holding a draw always wins.
    if (RenderSettings::GetDefaultReflectionMode() == DefaultReflectionMode::Custom)
      if (Cubemap* custom = RenderSettings::GetCustomReflection()) {
        ProbeUse use;
        use.texture = gpu.GetCubemap(*custom);
        use.custom = custom;
        use.box = Bounds(Vector3(0, 0, 0), Vector3(1e12f, 1e12f, 1e12f));
        use.boxProjection = false;
        use.intensity = 1;
        probes.push_back(use);
      }
  }

  // The probe whose box holds the centre of `bounds`, the smallest such box; -1 for none.
  int ProbeFor(const Bounds& bounds) const {
    int best = -1;
    float volume = 0;
    for (std::size_t i = 0; i < probes.size(); ++i) {
      if (!probes[i].box.Contains(bounds.center)) continue;
      const Vector3 s = probes[i].box.size();
      const float v = s.x * s.y * s.z;
      if (best < 0 || v < volume) best = static_cast<int>(i), volume = v;
    }
    return best;
  }

  void UploadProbe(int index) {
    if (index == uploadedProbe) return;
    uploadedProbe = index;
    glUniform1i(mesh->hasProbe, index >= 0 ? 1 : 0);
    if (index < 0) return;
    const ProbeUse& p = probes[static_cast<std::size_t>(index)];
    glUniform4f(mesh->probePosition, p.position.x, p.position.y, p.position.z, p.boxProjection ? 1.0f : 0.0f);
    const Vector3 lo = p.box.min(), hi = p.box.max();
    glUniform3f(mesh->probeBoxMin, lo.x, lo.y, lo.z);
    glUniform3f(mesh->probeBoxMax, hi.x, hi.y, hi.z);
    glUniform2f(mesh->probeParams, p.intensity, p.mips);
    glActiveTexture(GL_TEXTURE0 + kProbeUnit);
    glBindTexture(GL_TEXTURE_CUBE_MAP, p.texture);
    glActiveTexture(GL_TEXTURE0);
  }

  void DrawColorList(const ColorList& list, bool depth) {
    if (list.vertices.empty()) return;
    ApplyState(list.state, depth, false);
    UploadMaterial(list.state);
    glUniformMatrix4fv(mesh->model, 1, GL_FALSE, Matrix4x4::Identity().m);
    const float identity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    glUniformMatrix3fv(mesh->normalMatrix, 1, GL_FALSE, identity3);
    StreamVertices(list.vertices.data(), static_cast<GLsizeiptr>(list.vertices.size() * sizeof(float)));
    glVertexAttrib3f(1, 0, 0, 0);
    glVertexAttrib2f(2, 0, 0);
    glDrawArrays(list.mode, 0, static_cast<GLsizei>(list.vertices.size() / 7));
  }
};

RenderSystem::RenderSystem(World& world, GraphicsContext& context) : world_(world), context_(context) {
  if (!context_.MakeCurrent()) throw std::runtime_error("the OpenGL context could not be made current");
  impl_ = std::make_unique<Impl>();
  previous_ = gCurrent;
  gCurrent = this;
  hook_ = world_.AddPhaseHook(FramePhase::Rendering, [this] { RenderFrame(); });
}

RenderSystem::~RenderSystem() {
  hook_ = Subscription();
  context_.MakeCurrent();
  impl_.reset();
  if (gCurrent == this) gCurrent = previous_;
}

RenderSystem* RenderSystem::Current() { return gCurrent; }

void RenderSystem::SetScreenSize(int width, int height) {
  Camera::SetScreenSize(width, height);
  InputSystem::Instance().State().QueueScreenSize(width, height, InputSystem::Instance().State().Dpi());
}

namespace {

// An immediate list as a camera draws it: its vertices, state, matrix and depth test.
struct ListDraw {
  ColorList list;
  Matrix4x4 viewProjection;
  bool depth = false;
};

std::vector<ListDraw> ListsOf(const std::vector<GL::Batch>& batches, const Matrix4x4& viewProjection, int vw, int vh,
                              bool depthOk) {
  std::vector<ListDraw> out;
  out.reserve(batches.size());
  for (const GL::Batch& b : batches) {
    ListDraw d;
    ColorList& list = d.list;
    list.state = detail::ReadMaterial(b.material.Get());
    list.state.lighting = detail::Lighting::Unlit;
    list.state.vertexColor = true;
    list.state.mainTexture = nullptr;
    if (!b.material.Get()) list.state.cull = 0;
    if (b.mode == GL::QUADS) {
      list.mode = GL_TRIANGLES;
      for (std::size_t i = 0; i + 3 < b.positions.size(); i += 4)
        for (std::size_t k : {i, i + 1, i + 2, i, i + 2, i + 3}) {
          const Vector3& v = b.positions[k];
          const Color& c = b.colors[k];
          list.vertices.insert(list.vertices.end(), {v.x, v.y, v.z, c.r, c.g, c.b, c.a});
        }
    } else {
      list.mode = b.mode == GL::LINES ? GL_LINES : b.mode == GL::LINE_STRIP ? GL_LINE_STRIP : GL_TRIANGLES;
      for (std::size_t k = 0; k < b.positions.size(); ++k) {
        const Vector3& v = b.positions[k];
        const Color& c = b.colors[k];
        list.vertices.insert(list.vertices.end(), {v.x, v.y, v.z, c.r, c.g, c.b, c.a});
      }
    }
    d.viewProjection = viewProjection;
    if (b.space == GL::Space::Ortho) d.viewProjection = Matrix4x4::Ortho(0, 1, 0, 1, -1, 100);
    if (b.space == GL::Space::Pixels)
      d.viewProjection = Matrix4x4::Ortho(0, static_cast<float>(vw), 0, static_cast<float>(vh), -1, 100);
    d.depth = depthOk && b.space == GL::Space::World;
    out.push_back(std::move(d));
  }
  return out;
}

void SignLists(Signer& g, const std::vector<ListDraw>& lists) {
  g.Int(static_cast<long long>(lists.size()));
  for (const ListDraw& d : lists) {
    g.List(d.list);
    g.Matrix(d.viewProjection);
    g.Int(d.depth);
  }
}

}  // namespace

struct RenderSystem::CameraWork {
  Handle<Camera> camera;
  RenderTexture* target = nullptr;
  int vx = 0, vy = 0, vw = 0, vh = 0;
  Matrix4x4 projection, view, viewProjection;
  std::array<Plane, 6> planes;  // of the view, inward
  Vector3 eye;
  CameraClearFlags flags = CameraClearFlags::Skybox;
  int mask = -1;
  Shader* replacement = nullptr;
  std::vector<LightData> lights;
  std::vector<Impl::ProbeUse> probes;
  PostProcessLayer* postLayer = nullptr;
  const FullScreenFxaa* fxaaPass = nullptr;
  ResolvedPostProcessing post;
  bool keeps = false, offscreen = false, depthOk = true;
  int samples = 0;
  std::vector<DrawItem> opaque, transparent;
  std::vector<ColorList> lines;
  std::vector<Caster> casters;
  // The frame's immediate lists, and (once the callbacks ran before drawing) the camera's own
  // lists and outlines.
  std::vector<ListDraw> frameLists, cameraLists;
  bool recorded = false;
  std::vector<Impl::Pass::Outline> outlines;
  Signer sign;
};

namespace {

// The colour of one framebuffer copied whole into another of the same size (0: the window's).
void CopyColor(GLuint from, GLuint to, int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

void RenderSystem::RenderFrame() {
  context_.MakeCurrent();
  ++frames_;
  stats_ = {};
  impl_->streams.NextFrame();
  impl_->indexStreams.NextFrame();
  impl_->ui.NextFrame();
  const bool drawScreen = !context_.IsHeadless() || headlessScreenEvery_ <= 1 || frames_ % headlessScreenEvery_ == 0;
  const Surface screen = impl_->Screen();

  RenderProbes();
  std::vector<Camera*> cameras = Camera::GetAllCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->GetDepth() < b->GetDepth(); });
  std::vector<Handle<Camera>> handles(cameras.begin(), cameras.end());
  // Cameras with a target draw at their turn; the screen's are gathered (their callbacks run at
  // their turn too) and drawn together, or not at all when the kept picture still holds.
  std::vector<CameraWork> screenWorks;
  for (const Handle<Camera>& h : handles) {
    Camera* camera = h.Get();
    if (!camera) continue;
    auto* target = camera->GetComponent<CameraTarget>();
    RenderTexture* texture = target && target->IsEnabled() ? target->GetTargetTexture() : nullptr;
    if (texture) {
      RenderCamera(*camera, texture);
    } else if (drawScreen) {
      CameraWork work;
      if (GatherCamera(*camera, nullptr, work, true)) screenWorks.push_back(std::move(work));
    }
  }
  if (drawScreen) {
    DrawScreenPicture(screenWorks);
    RenderCanvases(nullptr);
  }
  GL::ClearFrame();

  if (!context_.IsHeadless()) {
    CopyColor(screen.framebuffer, 0, screen.width, screen.height);
    context_.Present();
  }
  if (frames_ % 120 == 0) impl_->gpu.Sweep();
}

void RenderSystem::DrawScreenPicture(std::vector<CameraWork>& works) {
  context_.MakeCurrent();
  Impl& im = *impl_;
  const Surface screen = im.Screen();
  // What every camera's picture depends on besides its own gathering: the screen, the switches,
  // the quality and render settings, the sky.
  Signer g;
  g.Int(screen.width), g.Int(screen.height);
  g.Int(levelsOn_), g.Int(facingOn_), g.Int(mergingOn_), g.Int(im.variantsOn), g.Int(im.variantsAllowed);
  const int cascades = QualitySettings::GetShadowCascades();
  g.Int(QualitySettings::GetQualityLevel()), g.Int(QualitySettings::GetAntiAliasing());
  g.Float(QualitySettings::GetShadowDistance()), g.Int(static_cast<int>(QualitySettings::GetActiveColorSpace()));
  g.Int(static_cast<int>(QualitySettings::GetShadows())), g.Int(cascades);
  for (float split : QualitySettings::CascadeSplits(cascades)) g.Float(split);
  g.Int(QualitySettings::GetPixelLightCount()), g.Int(QualitySettings::GetRealtimeReflectionProbes());
  g.Int(static_cast<int>(RenderSettings::GetAmbientMode())), g.Col(RenderSettings::GetAmbientSkyColor());
  g.Col(RenderSettings::GetAmbientEquatorColor()), g.Col(RenderSettings::GetAmbientGroundColor());
  g.Float(RenderSettings::GetAmbientIntensity());
  g.Int(RenderSettings::GetFog()), g.Col(RenderSettings::GetFogColor()), g.Float(RenderSettings::GetFogDensity());
  g.Int(static_cast<int>(RenderSettings::GetFogMode())), g.Float(RenderSettings::GetFogStartDistance());
  g.Float(RenderSettings::GetFogEndDistance()), g.Int(static_cast<int>(RenderSettings::GetDefaultReflectionMode()));
  g.Tex(RenderSettings::GetCustomReflection());
  if (const Material* sky = RenderSettings::GetSkybox()) {
    g.Mat(sky);
    g.Id(sky->GetShader() ? sky->GetShader()->GetId() : ObjectId{});
    for (const std::string& name : sky->GetTexturePropertyNames()) g.Tex(sky->GetTexture(name));
  } else {
    g.Add(0);
  }
  g.Int(static_cast<int>(LightmapSettings::GetLightmapsMode()));
  g.Int(static_cast<long long>(LightmapSettings::GetLightmaps().size()));
  g.Int(static_cast<long long>(works.size()));
  for (const CameraWork& w : works) {
    g.Add(w.sign.h);
    g.sure = g.sure && w.sign.sure;
  }
  // A probe captured this frame changed what the draws reflect.
  if (stats_.probeCaptures > 0) g.sure = false;
  const std::uint64_t signature = g.h ? g.h : 1;
  lastSignature_ = g.sure ? signature : 0;

  if (pictureReuse_ && pictureKept_ && g.sure && signature == keptSignature_ && im.keptFbo &&
      im.keptWidth == screen.width && im.keptHeight == screen.height) {
    CopyColor(im.keptFbo, screen.framebuffer, screen.width, screen.height);
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    stats_ = keptStats_;
    stats_.reused = true;
    return;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  for (CameraWork& w : works) DrawCamera(w);
  pictureKept_ = false;
  if (!pictureReuse_ || !g.sure) return;
  context_.MakeCurrent();
  const GLuint kept = im.Kept(screen.width, screen.height);
  CopyColor(screen.framebuffer, kept, screen.width, screen.height);
  glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
  pictureKept_ = true;
  keptSignature_ = signature;
  keptStats_ = stats_;
}

void RenderSystem::SetPictureReuse(bool on) {
  pictureReuse_ = on;
  pictureKept_ = false;
}

void RenderSystem::InvalidatePicture() { pictureKept_ = false; }

void RenderSystem::RenderCamera(Camera& camera, RenderTexture* target) {
  CameraWork work;
  if (GatherCamera(camera, target, work, false)) DrawCamera(work);
}

bool RenderSystem::GatherCamera(Camera& camera, RenderTexture* target, CameraWork& work, bool recordCallbacks) {
  context_.MakeCurrent();
  Impl& im = *impl_;
  const Surface surface = im.Of(target);
  const Rect r = camera.GetRect();
  const float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
  const float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f), y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
  const int vx = static_cast<int>(std::lround(x0 * surface.width));
  const int vy = static_cast<int>(std::lround(y0 * surface.height));
  const int vw = static_cast<int>(std::lround(x1 * surface.width)) - vx;
  const int vh = static_cast<int>(std::lround(y1 * surface.height)) - vy;
  if (vw <= 0 || vh <= 0) return false;

  Handle<Camera> self(&camera);
  if (!probePass_) preRender_.Invoke(&camera);
  if (!self.Exists()) return false;

  const Matrix4x4 projection = detail::CameraProjection(camera, static_cast<float>(vw) / static_cast<float>(vh));
  const Matrix4x4 view = camera.GetWorldToCameraMatrix();
  const Matrix4x4 viewProjection = projection * view;
  const Vector3 eye = camera.GetTransform().GetPosition();
  const CameraClearFlags flags = camera.GetClearFlags();
  const int mask = camera.GetCullingMask();
  im.GatherLights(world_, eye, mask);
  Shader* replacement = replacementShader_;
  std::string replacementTag = replacementTag_;
  if (!replacement)
    if (auto it = replacements_.find(camera.GetId()); it != replacements_.end() && it->second.shader.Exists()) {
      replacement = it->second.shader.Get();
      replacementTag = it->second.tag;
    }
  if (replacement) im.lights.clear();
  if (replacement || probePass_)
    im.probes.clear();
  else
    im.GatherProbes(world_);
  im.uploadedProbe = -2;

  // A camera with a post-processing layer, or multisampled, draws into an offscreen image first.
  PostProcessLayer* postLayer = probePass_ ? nullptr : camera.GetComponent<PostProcessLayer>();
  if (postLayer && !postLayer->IsEnabled()) postLayer = nullptr;
  const FullScreenFxaa* fxaaPass = probePass_ ? nullptr : camera.GetComponent<FullScreenFxaa>();
  if (fxaaPass && !fxaaPass->IsEnabled()) fxaaPass = nullptr;
  const bool keeps = flags == CameraClearFlags::Depth || flags == CameraClearFlags::Nothing;
  // A camera that draws over what is there cannot start from a multisampled copy of it.
  const int samples = camera.GetAllowMSAA() && !keeps && !probePass_ ? QualitySettings::GetAntiAliasing() : 0;
  const bool offscreen = postLayer || samples > 1 || fxaaPass;
  const bool depthOk = surface.depth || offscreen;

  work.camera = self;
  work.target = target;
  work.vx = vx, work.vy = vy, work.vw = vw, work.vh = vh;
  work.projection = projection;
  work.view = view;
  work.viewProjection = viewProjection;
  work.eye = eye;
  work.flags = flags;
  work.mask = mask;
  work.replacement = replacement;
  work.postLayer = postLayer;
  work.fxaaPass = fxaaPass;
  work.keeps = keeps;
  work.samples = samples;
  work.offscreen = offscreen;
  work.depthOk = depthOk;

  // The camera, its lights and probes, as the signature of its picture starts.
  Signer& g = work.sign;
  g.Id(camera.GetId()), g.Int(surface.width), g.Int(surface.height);
  g.Int(vx), g.Int(vy), g.Int(vw), g.Int(vh), g.Matrix(projection), g.Matrix(view), g.Vec(eye);
  g.Int(static_cast<int>(flags)), g.Col(camera.GetBackgroundColor()), g.Int(mask);
  g.Float(camera.GetNearClipPlane()), g.Float(camera.GetFarClipPlane()), g.Int(camera.GetOrthographic());
  g.Float(camera.GetFieldOfView()), g.Float(camera.GetOrthographicSize()), g.Int(camera.GetAllowHDR());
  g.Int(samples), g.Int(offscreen), g.Int(depthOk), g.Int(probePass_);
  g.Id(replacement ? replacement->GetId() : ObjectId{});
  g.Add(std::hash<std::string>{}(replacementTag));
  g.Int(static_cast<long long>(im.lights.size()));
  for (const LightData& l : im.lights) {
    g.Floats(l.position, 4), g.Floats(l.direction, 4), g.Floats(l.color, 4), g.Floats(l.params, 4);
    g.Int(l.cullingMask), g.Int(l.vertex);
    const Light& light = *l.light;
    const Quaternion turn = light.GetTransform().GetRotation();
    g.Id(light.GetId()), g.Int(static_cast<int>(light.GetType()));
    g.Int(static_cast<int>(light.GetShadows())), g.Float(light.GetShadowStrength()), g.Float(light.GetShadowBias());
    g.Float(light.GetShadowNormalBias()), g.Tex(light.GetCookie()), g.Float(light.GetCookieSize());
    g.Int(static_cast<int>(light.GetRenderMode())), g.Float(turn.x), g.Float(turn.y), g.Float(turn.z), g.Float(turn.w);
  }
  g.Int(static_cast<long long>(im.probes.size()));
  for (const Impl::ProbeUse& p : im.probes) {
    g.Int(p.texture), g.Vec(p.position), g.Vec(p.box.center), g.Vec(p.box.extents), g.Int(p.boxProjection);
    g.Float(p.intensity), g.Float(p.mips), g.Tex(p.custom);
  }

  // Collect what this camera sees, and what casts shadows.
  work.planes = GeometryUtility::CalculateFrustumPlanes(viewProjection);
  const std::array<Plane, 6>& planes = work.planes;
  std::vector<DrawItem>& opaque = work.opaque;
  std::vector<DrawItem>& transparent = work.transparent;
  std::vector<ColorList>& lines = work.lines;
  const bool linesJoined = mergingOn_;
  std::vector<Caster>& casters = work.casters;
  std::size_t order = 0;
  const LevelPick levels(camera, eye, vh, levelsOn_);
  for (Renderer* renderer : world_.FindObjectsOfType<Renderer>()) {
    if (!renderer->IsEnabled()) continue;
    const int layer = renderer->GetSceneObject().GetLayer();
    ShadowCastingMode casting = renderer->GetShadowCastingMode();
    if (replacement) casting = ShadowCastingMode::Off;
    const bool seen = (mask & (1 << layer)) && casting != ShadowCastingMode::ShadowsOnly &&
                      GeometryUtility::TestPlanesAABB(planes, renderer->GetBounds());
    if (!seen && casting == ShadowCastingMode::Off) continue;
    const std::vector<Material*> materials = renderer->GetSharedMaterials();

    if (auto* line = dynamic_cast<LineRenderer*>(renderer)) {
      if (!seen) continue;
      const auto& points = line->GetPositions();
      if (points.size() < 2) continue;
      ColorList list;
      list.state = detail::ReadMaterial(materials.empty() ? nullptr : materials[0]);
      list.state.lighting = detail::Lighting::Unlit;
      list.state.vertexColor = true;
      list.state.cull = 0;
      const Matrix4x4 toWorld = line->GetUseWorldSpace() ? Matrix4x4::Identity() : renderer->GetLocalToWorldMatrix();
      std::vector<Vector3> p;
      for (const Vector3& v : points) p.push_back(toWorld.MultiplyPoint3x4(v));
      if (line->GetLoop() && !line->GetSegments()) p.push_back(p.front());
      const float segments = static_cast<float>(p.size() - 1);
      const std::size_t step = line->GetSegments() ? 2 : 1;
      for (std::size_t i = 0; i + 1 < p.size(); i += step) {
        const float t0 = static_cast<float>(i) / segments, t1 = static_cast<float>(i + 1) / segments;
        const Vector3 dir = (p[i + 1] - p[i]).Normalized();
        const Vector3 toEye = (eye - (p[i] + p[i + 1]) * 0.5f).Normalized();
        Vector3 side = Vector3::Cross(dir, toEye).Normalized();
        if (side.SqrMagnitude() == 0) side = Vector3::Cross(dir, Vector3::Up()).Normalized();
        auto width = [&](float t) { return line->GetStartWidth() + (line->GetEndWidth() - line->GetStartWidth()) * t; };
        auto color = [&](float t) { return Color::Lerp(line->GetStartColor(), line->GetEndColor(), t); };
        const Vector3 a0 = p[i] - side * (width(t0) * 0.5f), a1 = p[i] + side * (width(t0) * 0.5f);
        const Vector3 b0 = p[i + 1] - side * (width(t1) * 0.5f), b1 = p[i + 1] + side * (width(t1) * 0.5f);
        const Color c0 = color(t0), c1 = color(t1);
        auto put = [&](const Vector3& v, const Color& c) {
          list.vertices.insert(list.vertices.end(), {v.x, v.y, v.z, c.r, c.g, c.b, c.a});
        };
        put(a0, c0), put(b0, c1), put(b1, c1), put(a0, c0), put(b1, c1), put(a1, c0);
      }
      list.state.blend = true;
      list.state.srcBlend = GL_SRC_ALPHA;
      list.state.dstBlend = GL_ONE_MINUS_SRC_ALPHA;
      g.Id(renderer->GetId());
      g.Mat(materials.empty() ? nullptr : materials[0]);
      g.List(list);
      // A line drawn alike to the one before joins its list: one draw of both, in the same order.
      if (linesJoined && !lines.empty() && SameMaterial(lines.back().state, list.state)) {
        lines.back().vertices.insert(lines.back().vertices.end(), list.vertices.begin(), list.vertices.end());
        continue;
      }
      lines.push_back(std::move(list));
      continue;
    }

    Mesh* mesh = nullptr;
    Matrix4x4 model = renderer->GetLocalToWorldMatrix();
    if (dynamic_cast<MeshRenderer*>(renderer)) {
      if (auto* filter = renderer->GetComponent<MeshFilter>()) mesh = filter->GetSharedMesh();
    } else if (auto* skin = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
      auto& baked = im.skinned[skin->GetId()];
      if (!baked.mesh) baked.mesh = std::make_unique<Mesh>("Skinned pose");
      if (baked.frame != frames_) {
        baked.frame = frames_;
        if (!skin->GetSharedMesh() || !skin->BakeMesh(baked.mesh.get())) baked.mesh->Clear(false);
      }
      mesh = baked.mesh.get();
    }
    if (!mesh) continue;
    const detail::GpuMesh* gpuMesh = im.gpu.GetMesh(*mesh, !dynamic_cast<SkinnedMeshRenderer*>(renderer));
    if (!gpuMesh) continue;
    if (dynamic_cast<SkinnedMeshRenderer*>(renderer)) g.sure = false;  // posed anew every frame
    const Bounds bounds = renderer->GetBounds();
    const float distance = (bounds.center - eye).SqrMagnitude();
    const int level = levels.For(*gpuMesh, model, bounds);
    const int count = std::min<int>(static_cast<int>(gpuMesh->subMeshes.size()), static_cast<int>(materials.size()));
    g.Id(renderer->GetId()), g.Id(mesh->GetId());
    g.Add(mesh->GetVersion()), g.Add(reinterpret_cast<std::uintptr_t>(gpuMesh)), g.Matrix(model);
    g.Vec(bounds.center), g.Vec(bounds.extents), g.Int(layer), g.Int(level), g.Int(seen);
    g.Int(static_cast<int>(casting)), g.Int(renderer->GetReceiveShadows()), g.Int(count);
    Caster caster{gpuMesh, {}, model, bounds, layer, casting == ShadowCastingMode::TwoSided, level};
    for (int s = 0; s < count; ++s) {
      if (!materials[s] || gpuMesh->subMeshes[s].count == 0) {
        g.Add(0);
        continue;
      }
      DrawItem item{gpuMesh, s, model, detail::ReadMaterial(materials[s]), distance, layer, order++,
                    renderer->GetReceiveShadows()};
      item.level = level;
      item.lights = im.LightsFor(layer, bounds);
      // The renderer's entry of the scene's lightmap set, unless its material brings its own.
      if (!item.state.lightmap)
        if (const Texture2D* baked = LightmapSettings::ColorAt(renderer->GetLightmapIndex())) {
          item.state.lightmap = baked;
          item.state.lightmapST = renderer->GetLightmapScaleOffset();
        }
      if (item.state.lighting == detail::Lighting::Standard || item.state.lighting == detail::Lighting::StandardSpecular)
        item.probe = im.ProbeFor(bounds);
      if (replacement && seen) {
        // Only materials whose tag matches the replacement's are drawn, by its program.
        if (!replacementTag.empty() &&
            materials[s]->GetTag(replacementTag, true) != replacement->GetTag(replacementTag)) {
          g.Add(1);
          continue;
        }
        item.state = detail::ReadReplaced(materials[s], replacement->GetName());
        casting = ShadowCastingMode::Off;
      }
      // Blended surfaces that write no depth (glass) let the light through.
      const bool see = item.state.lighting != detail::Lighting::Unlit && !(item.state.blend && !item.state.zWrite);
      const bool casts = casting != ShadowCastingMode::Off && see;
      g.Int(s), g.Mat(materials[s]), g.State(item.state), g.Int(item.lights), g.Int(item.probe), g.Int(casts);
      if (casts) caster.subMeshes.push_back(s);
      if (seen) (item.state.queue > 2500 ? transparent : opaque).push_back(std::move(item));
    }
    if (!caster.subMeshes.empty()) casters.push_back(std::move(caster));
  }
  // The post effects as they are now (drawn with these values).
  if (postLayer) {
    const ResolvedPostProcessing& p = work.post = PostProcessing::Resolve(*postLayer);
    g.Int(p.ambientOcclusion), g.Float(p.aoIntensity), g.Float(p.aoRadius), g.Col(p.aoColor), g.Int(p.aoSamples);
    g.Int(p.bloom), g.Float(p.bloomIntensity), g.Float(p.bloomThreshold), g.Float(p.bloomKnee), g.Col(p.bloomColor);
    g.Int(static_cast<int>(p.tonemapper)), g.Float(p.exposure), g.Float(p.saturation), g.Float(p.contrast);
    g.Col(p.colorFilter), g.Int(p.vignette), g.Col(p.vignetteColor), g.Float(p.vignetteCenter.x);
    g.Float(p.vignetteCenter.y), g.Float(p.vignetteIntensity), g.Float(p.vignetteSmoothness);
    g.Int(p.vignetteRounded), g.Float(p.chromaticAberration), g.Tex(p.lut), g.Float(p.lutContribution);
    g.Int(p.lutReplacesGrading), g.Int(p.depthOfField), g.Float(p.focusDistance), g.Float(p.aperture);
    g.Float(p.focalLength), g.Int(static_cast<int>(p.kernelSize));
    g.Int(static_cast<int>(postLayer->antialiasingMode)), g.Int(postLayer->fastApproximateAntialiasing.fastMode);
    // A temporal effect blends each frame with the ones before: never the same picture twice.
    if (postLayer->antialiasingMode == AntialiasingMode::TemporalAntialiasing) g.sure = false;
  } else {
    g.Add(0);
  }
  g.Int(fxaaPass != nullptr), g.Int(fxaaPass && fxaaPass->fastMode);

  work.lights = im.lights;
  work.probes = im.probes;
  if (probePass_) return true;
  // The frame's immediate lists; with recordCallbacks the camera's callbacks now, their lists and
  // outlines kept for the draw (where they would have drawn them).
  work.frameLists = ListsOf(GL::TakeBatches(false), viewProjection, vw, vh, depthOk);
  SignLists(g, work.frameLists);
  if (!recordCallbacks) return true;
  GL::SetCameraScope(true);
  im.pass.Begin(0, 0, 0, vw, vh, viewProjection, mask);
  im.pass.recording = true;
  im.pass.outlines.clear();
  renderObject_.Invoke(&camera);
  postRender_.Invoke(&camera);
  im.pass.active = im.pass.recording = false;
  GL::SetCameraScope(false);
  work.recorded = true;
  work.outlines = std::move(im.pass.outlines);
  im.pass.outlines.clear();
  work.cameraLists = ListsOf(GL::TakeBatches(true), viewProjection, vw, vh, depthOk);
  SignLists(g, work.cameraLists);
  g.Int(static_cast<long long>(work.outlines.size()));
  for (const Impl::Pass::Outline& o : work.outlines) {
    g.Col(o.color), g.Float(o.width), g.Int(static_cast<long long>(o.renderers.size()));
    for (const Handle<Renderer>& h : o.renderers) {
      Renderer* renderer = h.Get();
      if (!renderer) {
        g.Add(0);
        continue;
      }
      g.Id(renderer->GetId()), g.Int(renderer->IsEnabled());
      g.Int(renderer->GetSceneObject().GetLayer()), g.Matrix(renderer->GetLocalToWorldMatrix());
      const Mesh* mesh = nullptr;
      if (dynamic_cast<MeshRenderer*>(renderer)) {
        if (auto* filter = renderer->GetComponent<MeshFilter>()) mesh = filter->GetSharedMesh();
      } else {
        g.sure = false;  // a skinned outline follows its pose
      }
      g.Id(mesh ? mesh->GetId() : ObjectId{}), g.Add(mesh ? mesh->GetVersion() : 0);
    }
  }
  if (!self.Exists()) g.sure = false;
  return true;
}

void RenderSystem::DrawCamera(CameraWork& work) {
  Camera* drawn = work.camera.Get();
  if (!drawn) return;
  Camera& camera = *drawn;
  context_.MakeCurrent();
  Impl& im = *impl_;
  const Surface surface = im.Of(work.target);
  const int vx = work.vx, vy = work.vy, vw = work.vw, vh = work.vh;
  const Matrix4x4& projection = work.projection;
  const Matrix4x4& view = work.view;
  const Matrix4x4& viewProjection = work.viewProjection;
  const Vector3 eye = work.eye;
  const CameraClearFlags flags = work.flags;
  const int mask = work.mask;
  const Shader* replacement = work.replacement;
  PostProcessLayer* postLayer = work.postLayer;
  const FullScreenFxaa* fxaaPass = work.fxaaPass;
  const bool keeps = work.keeps;
  const int samples = work.samples;
  const bool offscreen = work.offscreen;
  const bool depthOk = work.depthOk;
  std::vector<DrawItem>& opaque = work.opaque;
  std::vector<DrawItem>& transparent = work.transparent;
  const std::vector<ColorList>& lines = work.lines;
  // Each camera draws from the full mesh program first; the variants take its uniforms when used.
  im.mesh = &im.meshFull;
  ++im.cameraEpoch;
  im.lights = work.lights;
  im.uploadedLights = ~0u;
  im.ResetTextureUnits();
  im.BindCookies();
  im.probes = work.probes;
  im.uploadedProbe = -2;

  // Shadow maps only for a camera that shows something they can fall on.
  const bool receivers = std::any_of(opaque.begin(), opaque.end(), [](const DrawItem& i) {
    return i.receiveShadows && i.state.lighting != detail::Lighting::Unlit && i.state.lighting != detail::Lighting::Error;
  });
  im.RenderShadows(receivers ? work.casters : std::vector<Caster>{}, viewProjection, camera);

  GLuint drawFbo = surface.framebuffer;
  int ox = vx, oy = vy;
  if (offscreen) {
    if (!im.post) im.post = std::make_unique<detail::PostStack>();
    drawFbo = im.post->Begin(vw, vh, postLayer && camera.GetAllowHDR(), samples);
    ox = oy = 0;
    if (keeps) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFbo);
      glDisable(GL_SCISSOR_TEST);
      glBlitFramebuffer(vx, vy, vx + vw, vy + vh, 0, 0, vw, vh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
  }
  im.lastCameraPost = offscreen;
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
  glViewport(ox, oy, vw, vh);
  glScissor(ox, oy, vw, vh);
  glEnable(GL_SCISSOR_TEST);

  // Clear.
  Material* skybox = RenderSettings::GetSkybox();
  glDepthMask(GL_TRUE);
  if (flags == CameraClearFlags::SolidColor || (flags == CameraClearFlags::Skybox && !skybox)) {
    const Color bg = camera.GetBackgroundColor();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (flags == CameraClearFlags::Skybox) {
    glClear(GL_DEPTH_BUFFER_BIT);
    // With a depth buffer the sky comes after the opaque draws, only where they left the far depth.
    if (!depthOk) im.DrawSky(viewProjection, *skybox, false);
  } else if (flags == CameraClearFlags::Depth || offscreen) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.state.queue != b.state.queue) return a.state.queue < b.state.queue;
    return a.distance < b.distance;
  });
  std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.state.queue != b.state.queue) return a.state.queue < b.state.queue;
    return a.distance > b.distance;
  });

  glUseProgram(im.mesh->id);
  {
    Impl::CameraUniforms& u = im.cam;
    u.viewProjection = viewProjection;
    u.eye = eye;
    const Vector3 forward = camera.GetTransform().GetForward();
    const float invFar = 1.0f / std::max(camera.GetFarClipPlane(), 1e-4f);
    const float f[4] = {forward.x, forward.y, forward.z, invFar};
    std::copy_n(f, 4, u.forward);
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) u.rotation[c * 3 + r] = view(r, c);
    glUniformMatrix4fv(im.mesh->viewProjection, 1, GL_FALSE, viewProjection.m);
    im.UploadEnvironment(eye);
    glUniform4fv(im.mesh->cameraForward, 1, u.forward);
    glUniformMatrix3fv(im.mesh->viewRotation, 1, GL_FALSE, u.rotation);
    im.mesh->epoch = im.cameraEpoch;
  }
  // What the camera's lights and settings ask of each draw's program.
  const bool shadowsLive = std::any_of(im.lights.begin(), im.lights.end(),
                                       [](const LightData& l) { return !l.vertex && l.shadow >= 0; });
  const bool cookiesLive = std::any_of(im.lights.begin(), im.lights.end(),
                                       [](const LightData& l) { return !l.vertex && l.cookie >= 0; });
  const bool fog = RenderSettings::GetFog();
  glVertexAttrib4f(3, 1, 1, 1, 1);
  // The program of an item's features (and `extra` ones), its state, material, lights and probe.
  auto prepare = [&](const DrawItem& item, unsigned extra) {
    const MeshProgram* before = im.mesh;
    im.UseMesh(im.FeaturesOf(item, shadowsLive, cookiesLive, fog) | extra);
    if (im.mesh != before) ++stats_.programSwitches;
    im.ApplyState(item.state, depthOk, item.model.Determinant() < 0);
    im.UploadMaterial(item.state);
    glUniform1i(im.mesh->receiveShadows, item.receiveShadows ? 1 : 0);
    im.UploadLights(item.lights);
    im.UploadProbe(item.probe);
  };
  const bool perspective = !camera.GetOrthographic();
  std::vector<std::uint32_t>& keptIndices = im.keptIndices;
  std::vector<Vector3>& eyesInMesh = im.eyesInMesh;
  std::vector<MeshPlane>& planesInMesh = im.planesInMesh;
  // A draw that culls back faces leaves out the runs of a dense mesh's triangles that every copy
  // drawn (`models`, `copies` of them) shows the eye only from behind or has wholly outside the
  // view: the rest go out as one list uploaded for this draw. False when the draw goes out whole
  // (no runs, a flat or broken matrix, or too little left out to be worth the upload).
  auto drawFacingRuns = [&](const DrawItem& item, const detail::GpuSubMesh& sub, const Matrix4x4* models,
                            GLsizei copies) {
    const std::vector<detail::FacingCluster>* facing =
        facingOn_ && perspective && item.state.cull == 2 && sub.mode == GL_TRIANGLES ? sub.FacingAt(item.level) : nullptr;
    if (!facing || copies <= 0) return false;
    eyesInMesh.clear();
    planesInMesh.clear();
    for (GLsizei k = 0; k < copies; ++k) {
      const Matrix4x4& model = models[k];
      const float det = model.Determinant();
      if (!std::isfinite(det) || std::abs(det) <= 1e-12f) return false;
      eyesInMesh.push_back(model.Inverse().MultiplyPoint3x4(eye));
      // The view's planes in the mesh's units: n.(M p) + d = (M^T n).p + n.t + d.
      const Matrix4x4 turned = model.Transpose();
      const Vector3 origin = model.MultiplyPoint3x4(Vector3::Zero());
      for (const Plane& plane : work.planes) {
        const Vector3 n = turned.MultiplyVector(plane.normal);
        planesInMesh.push_back({n, plane.GetDistanceToPoint(origin), std::sqrt(Vector3::Dot(n, n))});
      }
    }
    // A run is left out when every copy sees it only from behind or has it wholly outside its view.
    auto hiddenInCopy = [&](const detail::FacingCluster& c, std::size_t k) {
      if (detail::FacesAway(c, eyesInMesh[k])) return true;
      for (std::size_t p = 6 * k; p < 6 * k + 6; ++p) {
        const MeshPlane& plane = planesInMesh[p];
        if (Vector3::Dot(plane.normal, c.center) + plane.distance < -(c.radius * 1.001f + 1e-5f) * plane.length)
          return true;
      }
      return false;
    };
    const std::uint32_t* all = item.mesh->indices.data();
    keptIndices.clear();
    std::size_t away = 0;
    for (const detail::FacingCluster& c : *facing) {
      bool hidden = true;
      for (std::size_t k = 0; hidden && k < eyesInMesh.size(); ++k) hidden = hiddenInCopy(c, k);
      if (hidden)
        away += c.count;
      else
        keptIndices.insert(keptIndices.end(), all + c.first, all + c.first + c.count);
    }
    if (away * 10 < static_cast<std::size_t>(sub.At(item.level).count)) return false;
    stats_.facingAway += static_cast<std::int64_t>(away / 3) * copies;
    stats_.triangles += static_cast<std::int64_t>(keptIndices.size() / 3) * copies;
    if (keptIndices.empty()) return true;
    ++stats_.facingRuns;
    const GLuint buffer =
        im.indexStreams.Upload(keptIndices.data(), static_cast<GLsizeiptr>(keptIndices.size() * sizeof(std::uint32_t)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    if (copies == 1)
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(keptIndices.size()), GL_UNSIGNED_INT, nullptr);
    else
      glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(keptIndices.size()), GL_UNSIGNED_INT, nullptr, copies);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, item.mesh->ebo);
    return true;
  };
  auto draw = [&](const DrawItem& item) {
    prepare(item, 0);
    glUniformMatrix4fv(im.mesh->model, 1, GL_FALSE, item.model.m);
    float normal[9];
    NormalMatrix(item.model, normal);
    glUniformMatrix3fv(im.mesh->normalMatrix, 1, GL_FALSE, normal);
    glBindVertexArray(item.mesh->vao);
    glVertexAttrib4f(3, 1, 1, 1, 1);
    const detail::GpuSubMesh& sub = item.mesh->subMeshes[item.subMesh];
    const detail::GpuRange range = sub.At(item.level);
    ++stats_.draws;
    ++stats_.items;
    if (drawFacingRuns(item, sub, &item.model, 1)) return;
    glDrawElements(sub.mode, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.offset));
    if (sub.mode == GL_TRIANGLES) stats_.triangles += range.count / 3;
  };
  // Opaque draws that differ only in their model matrix go out as one instanced draw, at the
  // place of the nearest of them in the front-to-back order (so early depth still rejects most
  // of what lies behind). `follows[i]` is the next item drawn with item i, `merged[i]` marks the
  // items drawn with an earlier one.
  const bool merging = mergingOn_ && im.variantsAllowed && im.variantsOn && !replacement;
  constexpr std::size_t kNone = ~std::size_t{0};
  std::vector<std::size_t> follows(opaque.size(), kNone);
  std::vector<char> merged(opaque.size(), 0);
  if (merging) {
    std::vector<char> mirrored(opaque.size(), 0);
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> heads;  // by mesh, submesh and level
    std::vector<std::size_t> last(opaque.size(), kNone);                 // a head's last member
    for (std::size_t i = 0; i < opaque.size(); ++i) {
      const DrawItem& item = opaque[i];
      mirrored[i] = item.model.Determinant() < 0 ? 1 : 0;
      if (!item.state.zWrite || item.state.blend) continue;
      const std::uint64_t key = (reinterpret_cast<std::uintptr_t>(item.mesh) * 1315423911u) ^
                                (static_cast<std::uint64_t>(item.subMesh) << 40) ^
                                (static_cast<std::uint64_t>(item.level + 1) << 52);
      std::vector<std::size_t>& list = heads[key];
      bool joined = false;
      for (std::size_t h : list)
        if (Mergeable(opaque[h], item, mirrored[h] != 0, mirrored[i] != 0)) {
          follows[last[h]] = i;
          last[h] = i;
          merged[i] = 1;
          joined = true;
          break;
        }
      if (!joined) {
        list.push_back(i);
        last[i] = i;
      }
    }
  }
  auto drawMerged = [&](std::size_t head) {
    if (follows[head] == kNone) return draw(opaque[head]);
    const DrawItem& item = opaque[head];
    prepare(item, kMeshInstanced);
    std::vector<float>& data = im.instanceData;
    data.clear();
    std::vector<Matrix4x4>& models = im.instanceModels;
    models.clear();
    GLsizei copies = 0;
    for (std::size_t i = head; i != kNone; i = follows[i], ++copies) {
      const Matrix4x4& model = opaque[i].model;
      models.push_back(model);
      data.insert(data.end(), model.m, model.m + 16);
      float normal[9];
      NormalMatrix(model, normal);
      data.insert(data.end(), normal, normal + 9);
    }
    glBindVertexArray(item.mesh->vao);
    im.streams.Upload(data.data(), static_cast<GLsizeiptr>(data.size() * sizeof(float)));
    constexpr GLsizei stride = 25 * sizeof(float);
    for (GLuint c = 0; c < 4; ++c) {
      glEnableVertexAttribArray(detail::kModelAttribute + c);
      glVertexAttribPointer(detail::kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(c * 4 * sizeof(float)));
      glVertexAttribDivisor(detail::kModelAttribute + c, 1);
    }
    for (GLuint c = 0; c < 3; ++c) {
      glEnableVertexAttribArray(detail::kNormalMatrixAttribute + c);
      glVertexAttribPointer(detail::kNormalMatrixAttribute + c, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>((16 + c * 3) * sizeof(float)));
      glVertexAttribDivisor(detail::kNormalMatrixAttribute + c, 1);
    }
    glVertexAttrib4f(3, 1, 1, 1, 1);
    const detail::GpuSubMesh& sub = item.mesh->subMeshes[item.subMesh];
    const detail::GpuRange range = sub.At(item.level);
    ++stats_.draws;
    stats_.items += copies;
    if (drawFacingRuns(item, sub, models.data(), copies)) return;
    glDrawElementsInstanced(sub.mode, range.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(range.offset), copies);
    if (sub.mode == GL_TRIANGLES) stats_.triangles += static_cast<std::int64_t>(range.count / 3) * copies;
  };
  // The sky fills what the opaque draws that write depth left empty, so its pixels behind them
  // are never shaded; it goes in before any draw that leaves no depth (which it would cover).
  bool skyDue = flags == CameraClearFlags::Skybox && skybox && depthOk;
  auto sky = [&] {
    if (!skyDue) return;
    skyDue = false;
    im.DrawSky(viewProjection, *skybox, true);
    glUseProgram(im.mesh->id);
  };
  for (std::size_t i = 0; i < opaque.size(); ++i) {
    if (merged[i]) continue;
    if (!opaque[i].state.zWrite || opaque[i].state.blend) sky();
    drawMerged(i);
  }
  sky();
  for (const DrawItem& item : transparent) draw(item);
  // Line renderers in world space, each list with the program variant its material needs (the
  // full program reads every sampler unit, so a draw from it waits for whatever was drawn into a
  // texture still bound to one); immediate lists and the camera's callbacks with the full program.
  for (const ColorList& list : lines) {
    im.UseMesh(merging ? Impl::FeaturesOf(list.state, fog) : kMeshFull);
    glUniform1i(im.mesh->lightCount, 0);
    glUniform1i(im.mesh->vertexLightCount, 0);
    im.uploadedLights = ~0u;
    im.DrawColorList(list, depthOk);
    ++stats_.lineDraws;
  }
  im.UseMesh(kMeshFull);
  glUniform1i(im.mesh->lightCount, 0);
  glUniform1i(im.mesh->vertexLightCount, 0);
  im.uploadedLights = ~0u;

  auto drawLists = [&](const std::vector<ListDraw>& lists) {
    for (const ListDraw& d : lists) {
      glUniformMatrix4fv(im.mesh->viewProjection, 1, GL_FALSE, d.viewProjection.m);
      im.DrawColorList(d.list, d.depth);
    }
    glUniformMatrix4fv(im.mesh->viewProjection, 1, GL_FALSE, viewProjection.m);
  };
  if (probePass_) {
    // A probe sees the scene only: no immediate lists, callbacks or post-processing.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    return;
  }
  // The scene's draws go to the rasterisers now, so they fill the picture while this thread
  // builds the immediate lists, runs the callbacks and lays out the interface; otherwise they
  // would start only when the frame is read back or shown.
  glFlush();
  drawLists(work.frameLists);
  im.pass.Begin(drawFbo, ox, oy, vw, vh, viewProjection, mask);
  if (work.recorded) {
    // The callbacks ran while the camera was gathered: their outlines are drawn here, in order.
    std::vector<Renderer*> renderers;
    for (const Impl::Pass::Outline& o : work.outlines) {
      renderers.clear();
      for (const Handle<Renderer>& h : o.renderers)
        if (Renderer* renderer = h.Get()) renderers.push_back(renderer);
      DrawOutline(renderers, o.color, o.width);
    }
    im.pass.active = false;
  } else {
    GL::SetCameraScope(true);
    renderObject_.Invoke(&camera);
    postRender_.Invoke(&camera);
    im.pass.active = false;
    GL::SetCameraScope(false);
    work.cameraLists = ListsOf(GL::TakeBatches(true), viewProjection, vw, vh, depthOk);
  }
  context_.MakeCurrent();
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
  glViewport(ox, oy, vw, vh);
  glScissor(ox, oy, vw, vh);
  glUseProgram(im.mesh->id);
  drawLists(work.cameraLists);

  if (offscreen) {
    const ResolvedPostProcessing& post = work.post;
    AntialiasingMode aa = postLayer ? postLayer->antialiasingMode : AntialiasingMode::None;
    bool fastFxaa = postLayer && postLayer->fastApproximateAntialiasing.fastMode;
    // The separate pass runs only where the layer draws no anti-aliasing of its own.
    if (fxaaPass && aa == AntialiasingMode::None) {
      aa = AntialiasingMode::FastApproximateAntialiasing;
      fastFxaa = fxaaPass->fastMode;
    }
    GLuint lut = 0;
    int lutSize = 0;
    if (post.lut) {
      // A strip of size² × size, or nothing (said once per table).
      const int w = post.lut->GetWidth(), h = post.lut->GetHeight();
      if (h >= 2 && w == h * h) {
        lut = im.gpu.GetTexture(post.lut);
        lutSize = h;
      } else if (im.badLuts.insert(post.lut->GetId()).second) {
        Log::Error("Colour grading: the look-up table \"" + post.lut->GetName() + "\" is " + std::to_string(w) + " x " +
                   std::to_string(h) + ", not a strip of size² x size; grading without it");
      }
    }
    im.post->End(surface.framebuffer, vx, vy, vw, vh, post, aa, fastFxaa, projection, lut, lutSize);
  }
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
}


void RenderSystem::RenderProbes() {
  // One probe per frame: requests first, then probes never drawn, then those drawn every frame
  // in turn.
  std::vector<ReflectionProbe*> found = world_.FindObjectsOfType<ReflectionProbe>(true);
  Impl& im = *impl_;
  // Cube maps of probes that are gone.
  if (!im.probeCubes.empty()) {
    std::unordered_set<ObjectId> live;
    for (ReflectionProbe* p : found) live.insert(p->GetId());
    for (auto it = im.probeCubes.begin(); it != im.probeCubes.end();)
      if (live.count(it->first)) {
        ++it;
      } else {
        Impl::FreeProbeCube(it->second);
        it = im.probeCubes.erase(it);
      }
  }
  const bool realtime = QualitySettings::GetRealtimeReflectionProbes();
  std::vector<ReflectionProbe*> drawable, everyFrame;
  for (ReflectionProbe* p : found) {
    if (!p->IsEnabled() || !p->GetSceneObject().ActiveInHierarchy() || p->GetMode() == ReflectionProbeMode::Custom)
      continue;
    if (p->GetMode() == ReflectionProbeMode::Realtime && !realtime) continue;
    drawable.push_back(p);
  }
  if (drawable.empty()) return;
  ReflectionProbe* chosen = nullptr;
  for (ReflectionProbe* p : drawable)
    if (p->HasPendingRequest()) {
      chosen = p;
      break;
    }
  if (!chosen)
    for (ReflectionProbe* p : drawable) {
      const bool drawn = im.probeCubes.count(p->GetId()) > 0;
      const bool onFirstSight = p->GetMode() == ReflectionProbeMode::Baked ||
                                p->GetRefreshMode() != ReflectionProbeRefreshMode::ViaScripting;
      if (!drawn && onFirstSight) {
        chosen = p;
        break;
      }
      if (p->GetMode() == ReflectionProbeMode::Realtime && p->GetRefreshMode() == ReflectionProbeRefreshMode::EveryFrame)
        everyFrame.push_back(p);
    }
  if (!chosen && !everyFrame.empty()) chosen = everyFrame[im.probeTurn++ % everyFrame.size()];
  if (chosen) {
    CaptureProbe(*chosen);
    ++stats_.probeCaptures;
  }
}

void RenderSystem::CaptureProbe(ReflectionProbe& probe) {
  Impl& im = *impl_;
  const int size = std::clamp(probe.GetResolution(), 16, 2048);
  Impl::ProbeCube& cube = im.CubeFor(probe, size);
  const GLuint texture = cube.texture, framebuffer = cube.framebuffer;
  // A cube render texture named by the request gets each face too, at its own size.
  auto* requested = dynamic_cast<RenderTexture*>(probe.GetRequestedTarget());
  if (requested && !requested->IsCube()) requested = nullptr;
  GLuint requestedTexture = 0;
  int requestedSize = 0;
  if (requested) {
    const detail::GpuTarget& t = im.gpu.GetTarget(*requested);
    requestedTexture = t.color;
    requestedSize = t.width;
  }
  RenderTexture* target = RenderTexture::GetTemporary(size, size, 24);
  // A camera of its own for the six views, gone again before any other camera draws.
  SceneObject* eye = SceneObject::Create("Reflection Probe Camera");
  eye->SetHideFlags(HideFlags::HideAndDontSave);
  eye->GetTransform().SetPosition(probe.GetTransform().GetPosition());
  Camera* camera = eye->AddComponent<Camera>();
  camera->SetFieldOfView(90);
  camera->SetAspect(1);
  camera->SetNearClipPlane(std::max(probe.GetNearClipPlane(), 0.01f));
  camera->SetFarClipPlane(std::max(probe.GetFarClipPlane(), camera->GetNearClipPlane() + 0.01f));
  camera->SetCullingMask(probe.GetCullingMask());
  camera->SetClearFlags(probe.GetClearFlags() == ReflectionProbeClearFlags::Skybox ? CameraClearFlags::Skybox
                                                                                     : CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(probe.GetBackgroundColor());
  camera->SetAllowMSAA(false);
  camera->SetAllowHDR(false);
  // Each face looks along its axis with the up that makes the picture, flipped top to bottom,
  // match GL's cube-map lookup (the orientation Cubemap faces use too).
  const Vector3 views[6][2] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, -1}},
                               {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}};
  probePass_ = true;
  for (int face = 0; face < 6; ++face) {
    eye->GetTransform().SetRotation(Quaternion::LookRotation(views[face][0], views[face][1]));
    RenderCamera(*camera, target);
    context_.MakeCurrent();
    const Surface from = im.Of(target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, texture, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size, size, 0, size, size, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (requestedTexture) {
      glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face,
                             requestedTexture, 0);
      glBlitFramebuffer(0, 0, size, size, 0, requestedSize, requestedSize, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
  }
  probePass_ = false;
  Object::DestroyImmediate(eye);
  RenderTexture::ReleaseTemporary(target);
  glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
  glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  probe.MarkRendered();
}

void RenderSystem::RenderCanvases(RenderTexture* target) {
  context_.MakeCurrent();
  const Surface surface = impl_->Of(target);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.width, surface.height);
  impl_->ui.Draw(world_, impl_->gpu, surface.width, surface.height, std::max(1, Camera::GetScreenWidth()),
                 std::max(1, Camera::GetScreenHeight()));
}

void RenderSystem::RenderWorldCanvases(Camera& camera, RenderTexture* target) {
  context_.MakeCurrent();
  const Surface surface = impl_->Of(target);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(0, 0, surface.width, surface.height);
  impl_->ui.Draw(world_, impl_->gpu, surface.width, surface.height, std::max(1, Camera::GetScreenWidth()),
                 std::max(1, Camera::GetScreenHeight()), &camera);
}

std::vector<Color32> RenderSystem::ReadScreen() {
  return ReadPixels(nullptr, 0, 0, std::max(1, Camera::GetScreenWidth()), std::max(1, Camera::GetScreenHeight()));
}

std::vector<Color32> RenderSystem::ReadPixels(RenderTexture* target, int x, int y, int width, int height) {
  context_.MakeCurrent();
  const Surface surface = impl_->Of(target);
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > surface.width || y + height > surface.height)
    return {};
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

std::vector<Color32> RenderSystem::ReadCubeFace(RenderTexture& cube, CubemapFace face) {
  if (!cube.IsCube()) return {};
  context_.MakeCurrent();
  const detail::GpuTarget& t = impl_->gpu.GetTarget(cube);
  const int size = t.width;
  std::vector<Color32> pixels(static_cast<std::size_t>(size) * size);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<int>(face),
                         t.color, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  // GL counts cube-map rows from the top of each face; Cubemap rows start at the bottom.
  std::vector<Color32> flipped(pixels.size());
  for (int y = 0; y < size; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * size, size,
                flipped.begin() + static_cast<std::ptrdiff_t>(size - 1 - y) * size);
  return flipped;
}

bool RenderSystem::ReadPixels(RenderTexture* source, int x, int y, int width, int height, Texture2D& destination,
                              int destX, int destY) {
  const std::vector<Color32> block = ReadPixels(source, x, y, width, height);
  if (block.empty() || destX < 0 || destY < 0 || destX + width > destination.GetWidth() ||
      destY + height > destination.GetHeight()) {
    Log::Error("ReadPixels: the block " + std::to_string(width) + " x " + std::to_string(height) + " at " +
               std::to_string(x) + ", " + std::to_string(y) + " does not fit the source or the texture");
    return false;
  }
  std::vector<Color> colors;
  colors.reserve(block.size());
  for (const Color32& c : block) colors.push_back(c.ToColor());
  return destination.SetPixels(destX, destY, width, height, colors);
}

void RenderSystem::Blit(Texture* source, RenderTexture* destination) {
  context_.MakeCurrent();
  Impl& im = *impl_;
  const Surface to = im.Of(destination);
  auto* sourceTarget = dynamic_cast<RenderTexture*>(source);
  if (!source || sourceTarget) {
    const Surface from = im.Of(sourceTarget);
    if (from.framebuffer == to.framebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    return;
  }
  const GLuint texture = im.gpu.GetTexture(source);
  glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
  glViewport(0, 0, to.width, to.height);
  im.ui.DrawFullScreen(texture);
}

void RenderSystem::DrawOutline(const std::vector<Renderer*>& renderers, const Color& color, float width) {
  Impl& im = *impl_;
  if (!im.pass.active || renderers.empty() || width <= 0) return;
  if (im.pass.recording) {
    Impl::Pass::Outline& outline = im.pass.outlines.emplace_back();
    outline.renderers.assign(renderers.begin(), renderers.end());
    outline.color = color;
    outline.width = width;
    return;
  }
  context_.MakeCurrent();
  const int w = im.pass.width, h = im.pass.height;
  if (w != im.maskWidth || h != im.maskHeight || !im.maskFbo) {
    if (im.maskFbo) glDeleteFramebuffers(1, &im.maskFbo);
    if (im.maskTexture) glDeleteTextures(1, &im.maskTexture);
    im.maskWidth = w;
    im.maskHeight = h;
    glGenTextures(1, &im.maskTexture);
    glBindTexture(GL_TEXTURE_2D, im.maskTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &im.maskFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, im.maskFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, im.maskTexture, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, im.maskFbo);
  glViewport(0, 0, w, h);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(im.maskProgram);
  glUniformMatrix4fv(glGetUniformLocation(im.maskProgram, "uViewProjection"), 1, GL_FALSE, im.pass.viewProjection.m);
  const GLint model = glGetUniformLocation(im.maskProgram, "uModel");
  for (Renderer* renderer : renderers) {
    if (!renderer || !renderer->IsEnabled()) continue;
    if (!(im.pass.mask & (1 << renderer->GetSceneObject().GetLayer()))) continue;
    Mesh* mesh = nullptr;
    if (dynamic_cast<MeshRenderer*>(renderer)) {
      if (auto* filter = renderer->GetComponent<MeshFilter>()) mesh = filter->GetSharedMesh();
    } else if (auto* skin = dynamic_cast<SkinnedMeshRenderer*>(renderer)) {
      auto it = im.skinned.find(skin->GetId());
      if (it != im.skinned.end()) mesh = it->second.mesh.get();
    }
    const detail::GpuMesh* gpuMesh = mesh ? im.gpu.GetMesh(*mesh) : nullptr;
    if (!gpuMesh) continue;
    glUniformMatrix4fv(model, 1, GL_FALSE, renderer->GetLocalToWorldMatrix().m);
    glBindVertexArray(gpuMesh->vao);
    for (const detail::GpuSubMesh& sub : gpuMesh->subMeshes)
      if (sub.mode == GL_TRIANGLES) glDrawElements(sub.mode, sub.count, GL_UNSIGNED_INT, reinterpret_cast<void*>(sub.offset));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, im.pass.framebuffer);
  glViewport(im.pass.x, im.pass.y, w, h);
  glScissor(im.pass.x, im.pass.y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(im.outlineProgram);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, im.maskTexture);
  glUniform1i(glGetUniformLocation(im.outlineProgram, "uMask"), 0);
  glUniform2f(glGetUniformLocation(im.outlineProgram, "uTexel"), 1.0f / w, 1.0f / h);
  glUniform1f(glGetUniformLocation(im.outlineProgram, "uWidth"), std::min(width, 16.0f));
  glUniform4f(glGetUniformLocation(im.outlineProgram, "uColor"), color.r, color.g, color.b, color.a);
  glBindVertexArray(im.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glUseProgram(im.mesh->id);
}

void RenderSystem::SetMeshVariants(bool on) { impl_->variantsOn = on; }
void RenderSystem::SetMeshLevels(bool on) { levelsOn_ = on; }
void RenderSystem::SetFacingRuns(bool on) { facingOn_ = on; }
void RenderSystem::SetDrawMerging(bool on) { mergingOn_ = on; }
RenderSystem::CanvasStats RenderSystem::LastCanvasStats() const {
  return CanvasStats{impl_->ui.LastDraws(), impl_->ui.LastVertices()};
}

void RenderSystem::SetSeparateStreams(bool on) {
  impl_->streams.SetSeparate(on);
  impl_->indexStreams.SetSeparate(on);
  impl_->ui.SetSeparateBuffers(on);
}

void RenderSystem::SetReplacementShader(Camera& camera, Shader* shader, std::string_view replacementTag) {
  if (!shader) {
    replacements_.erase(camera.GetId());
    return;
  }
  replacements_[camera.GetId()] = {Handle<Shader>(shader), std::string(replacementTag)};
}

void RenderSystem::RenderWithShader(Camera& camera, RenderTexture* target, Shader* shader,
                                    std::string_view replacementTag) {
  replacementShader_ = shader;
  replacementTag_ = std::string(replacementTag);
  RenderCamera(camera, target);
  replacementShader_ = nullptr;
  replacementTag_.clear();
}

std::vector<float> RenderSystem::ReadLastCameraImage() {
  context_.MakeCurrent();
  if (!impl_->lastCameraPost || !impl_->post) return {};
  return impl_->post->ReadImage();
}

bool RenderSystem::LastCameraImageIsHdr() const { return impl_->lastCameraPost && impl_->post && impl_->post->IsHdr(); }

void RenderSystem::Blit(Texture* source, RenderTexture* destination, Material* material) {
  const Shader* shader = material ? material->GetShader() : nullptr;
  if (!shader || shader->GetName() != "Hidden/EdgeLines") {
    Blit(source, destination);
    return;
  }
  context_.MakeCurrent();
  Impl& im = *impl_;
  const Surface to = im.Of(destination);
  Texture* depthNormals = material->GetTexture("_DepthNormalTexture");
  const GLuint program = im.edgeLines;
  auto u = [&](const char* n) { return glGetUniformLocation(program, n); };
  glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
  glViewport(0, 0, to.width, to.height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(program);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, im.gpu.GetTexture(depthNormals));
  glUniform1i(u("uDepthNormals"), 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, source ? im.gpu.GetTexture(source) : im.screenColor);
  glUniform1i(u("uScene"), 1);
  glActiveTexture(GL_TEXTURE0);
  const int w = depthNormals ? std::max(1, depthNormals->GetWidth()) : to.width;
  const int h = depthNormals ? std::max(1, depthNormals->GetHeight()) : to.height;
  glUniform2f(u("uTexel"), 1.0f / w, 1.0f / h);
  SetColor(u("uBackground"), material->GetColor("_BGColor"));
  glUniform1i(u("uAugment"), material->GetFloat("_AugmentSceneColor") != 0 ? 1 : 0);
  glUniform4f(u("uSilhouette"), material->GetFloat("_SILineEnable"), material->GetFloat("_SILineThickness"),
              material->GetFloat("_SILineThreshold"), 0);
  SetColor(u("uSilhouetteColor"), material->GetColor("_SILineColor"));
  glUniform4f(u("uCrease"), material->GetFloat("_CRLineEnable"), material->GetFloat("_CRLineThickness"),
              material->GetFloat("_CRLineThreshold"), 0);
  SetColor(u("uCreaseColor"), material->GetColor("_CRLineColor"));
  glBindVertexArray(im.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glUseProgram(0);
}

Texture2D* RenderSystem::CaptureScreenshotAsTexture(TextureFormat format) {
  const int w = std::max(1, Camera::GetScreenWidth()), h = std::max(1, Camera::GetScreenHeight());
  const std::vector<Color32> pixels = ReadScreen();
  Texture2D* texture = Texture2D::Create(w, h, format, false);
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return texture;
}

std::vector<std::uint8_t> RenderSystem::Screenshot(Camera& camera, int width, int height, bool withUi) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    Log::Error("Screenshot: bad size " + std::to_string(width) + " x " + std::to_string(height));
    return {};
  }
  RenderTexture* target = RenderTexture::GetTemporary(width, height, 24);
  {
    context_.MakeCurrent();
    const Surface surface = impl_->Of(target);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  RenderCamera(camera, target);
  if (withUi) RenderCanvases(target);
  const std::vector<Color32> pixels = ReadPixels(target, 0, 0, width, height);
  RenderTexture::ReleaseTemporary(target);
  Texture2D image(width, height, TextureFormat::RGB24, false);
  if (!image.SetPixels32(pixels)) return {};
  return image.EncodeToPNG();
}

}  // namespace engine
