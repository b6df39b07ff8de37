/*
 * Flattens a material into the MaterialState that draws use, so that drawing needs no property
 * lookups by name. The shader's name picks the lighting model, and declared properties and
 * keywords fill in the rest. ReadReplaced builds on ReadMaterial and then swaps the lighting for
 * that of a replacement shader. A name that LightingOf doesn't know ends as Lighting::Error and is
 * logged once through WarnOnce.
 */
#include "engine/gfx/detail/MaterialState.h"

#include <set>
#include <string>

#include "engine/core/Log.h"

#include "engine/render/Material.h"

namespace engine::detail {

namespace {

// With a start position of 0, rfind can match only at the front, so the rest of the name isn't
// searched.
bool Starts(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

}  // namespace

// The order of the tests matters, as the first match wins. "Unlit/Transparent" is caught by its
// prefix and stays Unlit, though the later search for "Transparent" would make it Diffuse.
// Matching is case sensitive.
Lighting LightingOf(const std::string& name) {
  if (name == "Occlusion/DepthTexture" || name == "Hidden/Camera-DepthTexture") return Lighting::DepthImage;
  if (name == "Hidden/Camera-DepthNormalTexture") return Lighting::DepthNormals;
  if (name == "Standard") return Lighting::Standard;
  if (name == "Standard (Specular setup)") return Lighting::StandardSpecular;
  if (name == "Hidden/InternalErrorShader") return Lighting::Error;
  if (name == "Hidden/Internal-Colored" || name == "Custom/GLShader" || Starts(name, "Unlit/") ||
      name == "Cubemap/EquirectangularUnlit" || Starts(name, "UI/") ||
      Starts(name, "Sprites/") || Starts(name, "Skybox/"))
    return Lighting::Unlit;
  // The simple lit families, desktop and phone.
  if (name == "Custom/RotatingTextureLightmap") return Lighting::Diffuse;
  if (name == "Diffuse" || name == "Transparent" || Starts(name, "Legacy Shaders/") || Starts(name, "Mobile/") ||
      name.find("Diffuse") != std::string::npos || name.find("Transparent") != std::string::npos)
    return Lighting::Diffuse;
  return Lighting::Error;
}

namespace {

// The set lives as long as the process and is shared by all callers without a lock. The insert
// fails for a name already told, which keeps a material read again and again from flooding the
// log. The error shader itself is passed over, since showing it is no surprise.
void WarnOnce(const std::string& name) {
  static std::set<std::string> told;
  if (name == "Hidden/InternalErrorShader" || !told.insert(name).second) return;
  Log::Warning("The renderer cannot draw shader \"" + name + "\"; its materials show the error shader");
}

}  // namespace

// Maps a material's blend number to GL; 5 and 10 together give ordinary alpha blending. A number
// outside 0 to 10 counts as GL_ONE.
GLenum BlendFactor(int mode) {
  switch (mode) {
    case 0: return GL_ZERO;
    case 1: return GL_ONE;
    case 2: return GL_DST_COLOR;
    case 3: return GL_SRC_COLOR;
    case 4: return GL_ONE_MINUS_DST_COLOR;
    case 5: return GL_SRC_ALPHA;
    case 6: return GL_ONE_MINUS_SRC_COLOR;
    case 7: return GL_DST_ALPHA;
    case 8: return GL_ONE_MINUS_DST_ALPHA;
    case 9: return GL_SRC_ALPHA_SATURATE;
    case 10: return GL_ONE_MINUS_SRC_ALPHA;
    default: return GL_ONE;
  }
}

// 0, 8 and unknown numbers all fall to GL_ALWAYS, so the depth test then rejects nothing.
GLenum DepthFunction(int function) {
  switch (function) {
    case 1: return GL_NEVER;
    case 2: return GL_LESS;
    case 3: return GL_EQUAL;
    case 4: return GL_LEQUAL;
    case 5: return GL_GREATER;
    case 6: return GL_NOTEQUAL;
    case 7: return GL_GEQUAL;
    default: return GL_ALWAYS;
  }
}

// A null material gives the default state, and a material without a shader is read as "Standard".
// Properties are mostly read only if declared, so the others keep MaterialState's defaults. Later
// steps override earlier ones, so the order of the blend and depth steps is part of the result.
MaterialState ReadMaterial(const Material* material) {
  MaterialState s;
  if (!material) return s;
  const Shader* shader = material->GetShader();
  const std::string name = shader ? shader->GetName() : std::string("Standard");
  s.queue = material->GetRenderQueue();
  auto has = [&](const char* property) { return material->HasProperty(property); };

  s.lighting = LightingOf(name);
  s.vertexColor = name == "Hidden/Internal-Colored" || name == "Custom/GLShader";
  // Only the queue, lighting and vertexColor are filled in by now; textures, blending and culling
  // stay at their defaults.
  if (s.lighting == Lighting::Error) {
    WarnOnce(name);
    return s;
  }

  s.color = has("_Color") ? material->GetColor("_Color") : Color::White();
  if (has("_MainTex")) {
    s.mainTexture = material->GetTexture("_MainTex");
    const Vector2 scale = material->GetTextureScale("_MainTex");
    const Vector2 offset = material->GetTextureOffset("_MainTex");
    // Scale in the first two, offset in the last two. In the mirrored case below, scale 1 and
    // offset 0 give -1 and 1 for u, so u = 0.25 reads the picture at 0.75.
    s.mainST = {scale.x, scale.y, offset.x, offset.y};
    // Seen from inside, the sphere's longitude runs the other way: the picture is mirrored back.
    if (name == "Cubemap/EquirectangularUnlit") s.mainST = {-scale.x, scale.y, offset.x + scale.x, offset.y};
  }
  if (has("_Metallic")) s.metallic = material->GetFloat("_Metallic");
  if (has("_Glossiness")) s.glossiness = material->GetFloat("_Glossiness");
  if (has("_SpecColor")) s.specColor = material->GetColor("_SpecColor");
  // Must come after the read above, or a declared _Glossiness would give a diffuse material a
  // highlight.
  if (s.lighting == Lighting::Diffuse) s.glossiness = 0;
  const bool standard = s.lighting == Lighting::Standard || s.lighting == Lighting::StandardSpecular;
  if (standard) {
    auto texture = [&](const char* property) { return has(property) ? material->GetTexture(property) : nullptr; };
    // One slot serves both setups; the lighting value tells which kind of map it holds.
    s.metallicGlossMap = texture(s.lighting == Lighting::Standard ? "_MetallicGlossMap" : "_SpecGlossMap");
    if (has("_GlossMapScale")) s.glossMapScale = material->GetFloat("_GlossMapScale");
    s.bumpMap = texture("_BumpMap");
    if (has("_BumpScale")) s.bumpScale = material->GetFloat("_BumpScale");
    s.occlusionMap = texture("_OcclusionMap");
    if (has("_OcclusionStrength")) s.occlusionStrength = material->GetFloat("_OcclusionStrength");
    // The standard shaders emit only with the keyword on, even if a colour is set; other shaders
    // need just the property.
    if (material->IsKeywordEnabled("_EMISSION")) {
      if (has("_EmissionColor")) s.emission = material->GetColor("_EmissionColor");
      s.emissionMap = texture("_EmissionMap");
    }
  } else if (has("_EmissionColor")) {
    s.emission = material->GetColor("_EmissionColor");
  }
  if (has("_CustomLightmap")) {
    s.lightmap = material->GetTexture("_CustomLightmap");
    if (has("_CustomLightmap_ST")) s.lightmapST = material->GetVector("_CustomLightmap_ST");
    if (has("_LightmapAttenuation")) s.lightmapScale = material->GetFloat("_LightmapAttenuation");
  }
  // Values set on any material count, declared by its shader or not.
  s.sectionNormal = material->GetVector("_SectionPlane");
  s.sectionPoint = material->GetVector("_SectionPoint");
  s.clipOffset = material->GetFloat("_ClipOffset");

  // A starting point taken from the name alone; declared factors and _ZWrite below can still
  // replace it.
  if (name.find("Transparent") != std::string::npos) {
    s.blend = true;
    s.srcBlend = GL_SRC_ALPHA;
    s.dstBlend = GL_ONE_MINUS_SRC_ALPHA;
    s.zWrite = false;
  }
  // Both factors must be declared. One and zero (1, 0) simply replace the target's colour, so
  // blending is turned off, even where the name had turned it on.
  if (has("_SrcBlend") && has("_DstBlend")) {
    const int src = material->GetInt("_SrcBlend");
    const int dst = material->GetInt("_DstBlend");
    s.blend = !(src == 1 && dst == 0);
    s.srcBlend = BlendFactor(src);
    s.dstBlend = BlendFactor(dst);
  }
  if (has("_ZWrite")) s.zWrite = material->GetFloat("_ZWrite") != 0.0f;
  if (has("_ZTest")) s.zTest = DepthFunction(material->GetInt("_ZTest"));
  if (has("_Cull")) s.cull = material->GetInt("_Cull");
  s.alphaTest = material->IsKeywordEnabled("_ALPHATEST_ON");
  // "_ALPHABLEND_ON" without blend factors of its own: ordinary alpha blending.
  if (material->IsKeywordEnabled("_ALPHABLEND_ON") && !(has("_SrcBlend") && has("_DstBlend"))) {
    s.blend = true;
    s.srcBlend = GL_SRC_ALPHA;
    s.dstBlend = GL_ONE_MINUS_SRC_ALPHA;
  }
  if (has("_Cutoff")) s.cutoff = material->GetFloat("_Cutoff");
  s.premultiply = material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
  return s;
}

// Keeps the original material's colours, textures, culling and alpha test, so that cut-out shapes
// keep their holes under the replacement. An original with an unknown shader brings little more
// than its queue, as ReadMaterial returns early for it.
MaterialState ReadReplaced(const Material* material, const std::string& replacementName) {
  MaterialState s = ReadMaterial(material);
  const Lighting lighting = LightingOf(replacementName);
  if (lighting == Lighting::Error) WarnOnce(replacementName);
  s.lighting = lighting;
  s.vertexColor = replacementName == "Hidden/Internal-Colored" || replacementName == "Custom/GLShader";
  // These passes write depth or normals as colour, so blending or added emission would corrupt the
  // values. Transparent materials are made to write depth here too, so that the nearest surface
  // wins.
  if (lighting == Lighting::DepthImage || lighting == Lighting::DepthNormals) {
    s.blend = false;
    s.zWrite = true;
    s.zTest = GL_LEQUAL;
    s.premultiply = false;
    s.emission = Color(0, 0, 0, 0);
    s.emissionMap = nullptr;
  }
  return s;
}

}  // namespace engine::detail
