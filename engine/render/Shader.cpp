#include "engine/render/Shader.h"
#include "engine/render/ShaderRegistry.h"

#include <map>

#include "engine/render/Assets.h"

namespace engine {

namespace {

using T = ShaderPropertyType;

ShaderProperty Col(const char* n, Vector4 d = {1, 1, 1, 1}) { return {n, T::Color, d}; }
ShaderProperty Flt(const char* n, float d) { return {n, T::Float, {d, 0, 0, 0}}; }
ShaderProperty Tex(const char* n) { return {n, T::Texture, {}}; }
ShaderProperty Vec(const char* n, Vector4 d) { return {n, T::Vector, d}; }

std::vector<ShaderProperty> StandardProperties(bool specular) {
  std::vector<ShaderProperty> p = {
      Col("_Color"), Tex("_MainTex"), Flt("_Cutoff", 0.5f), Flt("_Glossiness", 0.5f), Flt("_GlossMapScale", 1.0f),
      Flt("_SmoothnessTextureChannel", 0.0f), Flt("_SpecularHighlights", 1.0f), Flt("_GlossyReflections", 1.0f),
      Flt("_BumpScale", 1.0f), Tex("_BumpMap"), Flt("_Parallax", 0.02f), Tex("_ParallaxMap"),
      Flt("_OcclusionStrength", 1.0f), Tex("_OcclusionMap"), Col("_EmissionColor", {0, 0, 0, 1}), Tex("_EmissionMap"),
      Tex("_DetailMask"), Tex("_DetailAlbedoMap"), Flt("_DetailNormalMapScale", 1.0f), Tex("_DetailNormalMap"),
      Flt("_UVSec", 0.0f), Flt("_Mode", 0.0f), Flt("_SrcBlend", 1.0f), Flt("_DstBlend", 0.0f), Flt("_ZWrite", 1.0f)};
  if (specular) {
    p.push_back(Col("_SpecColor", {0.2f, 0.2f, 0.2f, 1}));
    p.push_back(Tex("_SpecGlossMap"));
  } else {
    p.push_back(Flt("_Metallic", 0.0f));
    p.push_back(Tex("_MetallicGlossMap"));
  }
  return p;
}

// Besides the shaders the header lists: "Cubemap/EquirectangularUnlit" (the inside of a sphere,
// unlit, its main texture an equirectangular picture laid by the sphere's longitude and latitude
// as the viewer at the centre sees it), "Unlit/Transparent", the sky boxes "Skybox/Procedural", "Skybox/6 Sided" and
// "Skybox/Cubemap", the phone group "Mobile/Diffuse", "Mobile/Transparent", "Mobile/Transparent
// Cutout" and "Mobile/Reflective Cubemap", the gizmo lines "Custom/GLShader", the replacement
// shaders of depth passes, "Hidden/EdgeLines" for full-screen
// edge lines, and "Hidden/InternalErrorShader" (drawn magenta, as materials whose shader the
// renderer cannot draw are).
std::map<std::string, ShaderDefinition, std::less<>>& Definitions() {
  static auto* defs = [] {
    auto* d = new std::map<std::string, ShaderDefinition, std::less<>>();
    auto add = [d](ShaderDefinition def) { (*d)[def.name] = std::move(def); };
    const std::vector<std::pair<std::string, std::string>> opaque = {{"RenderType", "Opaque"}};
    const std::vector<std::pair<std::string, std::string>> transparent = {{"RenderType", "Transparent"},
                                                                          {"Queue", "Transparent"}};
    add({"Standard", StandardProperties(false), kRenderQueueGeometry, opaque});
    add({"Standard (Specular setup)", StandardProperties(true), kRenderQueueGeometry, opaque});
    add({"Diffuse", {Col("_Color"), Tex("_MainTex")}, kRenderQueueGeometry, opaque});
    add({"Transparent", {Col("_Color"), Tex("_MainTex")}, kRenderQueueTransparent, transparent});
    // A Lambert surface lit by its own lightmap image: "_CustomLightmap" placed by
    // "_CustomLightmap_ST" over the second texture coordinates, times "_LightmapAttenuation".
    add({"Custom/RotatingTextureLightmap",
         {Col("_Color"), Tex("_MainTex"), Tex("_CustomLightmap"), Vec("_CustomLightmap_ST", {1, 1, 0, 0}),
          Flt("_LightmapAttenuation", 2.5f)},
         kRenderQueueGeometry,
         opaque});
    add({"Unlit/Color", {Col("_Color")}, kRenderQueueGeometry, opaque});
    add({"Unlit/Texture", {Tex("_MainTex")}, kRenderQueueGeometry, opaque});
    add({"Unlit/Transparent", {Col("_Color"), Tex("_MainTex")}, kRenderQueueTransparent, transparent});
    add({"Cubemap/EquirectangularUnlit", {Tex("_MainTex"), Flt("_Cull", 1.0f)}, kRenderQueueGeometry, opaque});
    // Sky boxes: the procedural sky, six images, or one cube map.
    add({"Skybox/Procedural",
         {Col("_SkyTint", {0.5f, 0.5f, 0.5f, 1}), Col("_GroundColor", {0.369f, 0.349f, 0.341f, 1}),
          Flt("_AtmosphereThickness", 1.0f), Flt("_Exposure", 1.3f), Flt("_SunSize", 0.04f)},
         1000,
         {{"RenderType", "Background"}, {"Queue", "Background"}}});
    add({"Skybox/6 Sided",
         {Col("_Tint", {0.5f, 0.5f, 0.5f, 1}), Flt("_Exposure", 1.0f), Flt("_Rotation", 0.0f), Tex("_FrontTex"),
          Tex("_BackTex"), Tex("_LeftTex"), Tex("_RightTex"), Tex("_UpTex"), Tex("_DownTex")},
         1000,
         {{"RenderType", "Background"}, {"Queue", "Background"}}});
    add({"Skybox/Cubemap",
         {Col("_Tint", {0.5f, 0.5f, 0.5f, 1}), Flt("_Exposure", 1.0f), Flt("_Rotation", 0.0f), Tex("_Tex")},
         1000,
         {{"RenderType", "Background"}, {"Queue", "Background"}}});
    // Replacement shaders of depth passes: the depth along the view axis over the far distance
    // (red, green and blue), and view normals with that depth (normal x, y in red and green,
    // depth in blue and alpha as a 16-bit fraction).
    add({"Occlusion/DepthTexture", {Tex("_MainTex")}, kRenderQueueGeometry, opaque});
    add({"Hidden/Camera-DepthTexture", {Tex("_MainTex")}, kRenderQueueGeometry, opaque});
    add({"Hidden/Camera-DepthNormalTexture", {Tex("_MainTex")}, kRenderQueueGeometry, opaque});
    // Full-screen edge lines from a depth-and-normals image (RenderSystem::Blit with a material).
    add({"Hidden/EdgeLines",
         {Tex("_MainTex"), Tex("_DepthNormalTexture"), Col("_BGColor", {0.75f, 0.75f, 0.75f, 1}),
          Flt("_AugmentSceneColor", 0), Flt("_SILineEnable", 1), Flt("_SILineThickness", 2),
          Flt("_SILineThreshold", 0.1f), Col("_SILineColor", {0.5f, 0.5f, 0.5f, 1}), Flt("_CRLineEnable", 1),
          Flt("_CRLineThickness", 2), Flt("_CRLineThreshold", 0.1f), Col("_CRLineColor", {0.5f, 0.5f, 0.5f, 1})},
         kRenderQueueGeometry,
         opaque});
    // The phone shader group: simple lit diffuse, alpha-blended, alpha-tested and cube-map
    // reflective (the reflection is a tint here), all drawn by the renderer's diffuse family.
    add({"Mobile/Diffuse", {Col("_Color"), Tex("_MainTex")}, kRenderQueueGeometry, opaque});
    // The transparent ones keep the blend values a premultiplied set-up writes.
    add({"Mobile/Transparent",
         {Col("_Color"), Tex("_MainTex"), Flt("_Mode", 2.0f), Flt("_SrcBlend", 5.0f), Flt("_DstBlend", 10.0f),
          Flt("_ZWrite", 0.0f)},
         kRenderQueueTransparent,
         transparent});
    add({"Mobile/Transparent Cutout",
         {Col("_Color"), Tex("_MainTex"), Flt("_Cutoff", 0.5f), Flt("_Mode", 1.0f), Flt("_SrcBlend", 1.0f),
          Flt("_DstBlend", 0.0f), Flt("_ZWrite", 1.0f)},
         2450,
         {{"RenderType", "TransparentCutout"}, {"Queue", "AlphaTest"}}});
    add({"Mobile/Reflective Cubemap",
         {Col("_Color"), Tex("_MainTex"), Tex("_Cube"), Col("_ReflectColor", {1, 1, 1, 0.5f})},
         kRenderQueueGeometry,
         opaque});
    // Immediate-mode lines in the vertex colour times "_Color", unlit.
    add({"Custom/GLShader", {Col("_Color")}, kRenderQueueGeometry, opaque});
    // What a material shows when its shader cannot be drawn.
    add({"Hidden/InternalErrorShader", {}, kRenderQueueGeometry, opaque});
    add({"Hidden/Internal-Colored",
         {Col("_Color"), Flt("_SrcBlend", 5.0f), Flt("_DstBlend", 10.0f), Flt("_Cull", 2.0f), Flt("_ZWrite", 1.0f),
          Flt("_ZTest", 4.0f)},
         kRenderQueueGeometry,
         opaque});
    return d;
  }();
  return *defs;
}

}  // namespace

Shader::Shader(ShaderDefinition definition) : Asset(definition.name), definition_(std::move(definition)) {}

Shader* Shader::Find(std::string_view name) {
  auto& defs = Definitions();
  auto it = defs.find(name);
  if (it == defs.end()) return nullptr;
  if (Shader* made = Assets::FindNamed<Shader>(name)) return made;
  return Assets::Create<Shader>(it->second);
}

void Shader::Register(ShaderDefinition definition) {
  std::string name = definition.name;
  Definitions()[name] = std::move(definition);
  // Shaders already handed out take the new definition too.
  for (Shader* s : Assets::FindAllNamed<Shader>(name)) s->definition_ = Definitions()[name];
}

std::optional<ShaderDefinition> UnregisterShader(std::string_view name) {
  auto& defs = Definitions();
  auto it = defs.find(name);
  if (it == defs.end()) return std::nullopt;
  ShaderDefinition definition = std::move(it->second);
  defs.erase(it);
  return definition;
}

const ShaderProperty* Shader::FindProperty(std::string_view name) const {
  for (const ShaderProperty& p : definition_.properties)
    if (p.name == name) return &p;
  return nullptr;
}

std::string Shader::GetTag(std::string_view tag) const {
  for (const auto& [k, v] : definition_.tags)
    if (k == tag) return v;
  return {};
}

}  // namespace engine
