#include "engine/gfx/detail/MaterialState.h"

#include <string>

#include "engine/render/Material.h"

namespace engine::detail {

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

MaterialState ReadMaterial(const Material* material) {
  MaterialState s;
  if (!material) return s;
  const Shader* shader = material->GetShader();
  const std::string name = shader ? shader->GetName() : std::string("Standard");
  s.queue = material->GetRenderQueue();
  auto has = [&](const char* property) { return material->HasProperty(property); };

  if (name == "Unlit/Color" || name == "Unlit/Texture" || name == "Hidden/Internal-Colored" ||
      name.rfind("Unlit/", 0) == 0 || name.rfind("UI/", 0) == 0 || name.rfind("Sprites/", 0) == 0)
    s.lighting = Lighting::Unlit;
  else if (name == "Diffuse" || name == "Transparent")
    s.lighting = Lighting::Diffuse;
  s.vertexColor = name == "Hidden/Internal-Colored";

  s.color = has("_Color") ? material->GetColor("_Color") : Color::White();
  if (has("_MainTex")) {
    s.mainTexture = material->GetTexture("_MainTex");
    const Vector2 scale = material->GetTextureScale("_MainTex");
    const Vector2 offset = material->GetTextureOffset("_MainTex");
    s.mainST = {scale.x, scale.y, offset.x, offset.y};
  }
  if (has("_Metallic")) s.metallic = material->GetFloat("_Metallic");
  if (has("_Glossiness")) s.glossiness = material->GetFloat("_Glossiness");
  if (s.lighting == Lighting::Diffuse) s.glossiness = 0;
  if (has("_EmissionColor")) s.emission = material->GetColor("_EmissionColor");
  // Values set on any material count, declared by its shader or not.
  s.sectionNormal = material->GetVector("_SectionPlane");
  s.sectionPoint = material->GetVector("_SectionPoint");
  s.clipOffset = material->GetFloat("_ClipOffset");

  if (name == "Transparent") {
    s.blend = true;
    s.srcBlend = GL_SRC_ALPHA;
    s.dstBlend = GL_ONE_MINUS_SRC_ALPHA;
    s.zWrite = false;
  }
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
  if (has("_Cutoff")) s.cutoff = material->GetFloat("_Cutoff");
  s.premultiply = material->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
  return s;
}

}  // namespace engine::detail
