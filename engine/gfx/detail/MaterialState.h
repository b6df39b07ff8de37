#pragma once
// MaterialState: how a material draws — lighting model, colours, main texture, blending, depth
// and culling — read from its shader's name and its property values.
#include <epoxy/gl.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::detail {

// Values match the mesh program's lighting models.
enum class Lighting { Unlit = 0, Diffuse = 1, Standard = 2, StandardSpecular = 3, Error = 4, DepthImage = 5,
                      DepthNormals = 6, Mask = 7 };

struct MaterialState {
  Lighting lighting = Lighting::Standard;
  bool vertexColor = false;
  Color color = Color::White();
  const Texture* mainTexture = nullptr;
  Vector4 mainST{1, 1, 0, 0};
  float metallic = 0, glossiness = 0.5f;
  Color specColor{0.2f, 0.2f, 0.2f, 1};
  // Metallic in red, smoothness in alpha; normal map in tangent space; occlusion in green.
  const Texture* metallicGlossMap = nullptr;
  float glossMapScale = 1;
  const Texture* bumpMap = nullptr;
  float bumpScale = 1;
  const Texture* occlusionMap = nullptr;
  float occlusionStrength = 1;
  // Emission counts only with the "_EMISSION" keyword on the physically based shaders.
  Color emission{0, 0, 0, 0};
  const Texture* emissionMap = nullptr;
  // Baked light: the diffuse colour is multiplied by this image (at the second texture
  // coordinates placed by lightmapST) times lightmapScale, in place of the ambient light. Set by a
  // material's "_CustomLightmap" or by the renderer's entry of the scene's lightmap set.
  const Texture* lightmap = nullptr;
  Vector4 lightmapST{1, 1, 0, 0};
  float lightmapScale = 1;
  bool blend = false;
  GLenum srcBlend = GL_ONE, dstBlend = GL_ZERO;
  bool zWrite = true;
  GLenum zTest = GL_LEQUAL;
  int cull = 2;  // 0 off, 1 front, 2 back
  bool alphaTest = false;
  float cutoff = 0.5f;
  bool premultiply = false;
  int queue = 2000;
  // Section cut: fragments farther than clipOffset from sectionPoint along sectionNormal are
  // dropped; a zero normal cuts nothing ("_SectionPlane", "_SectionPoint", "_ClipOffset").
  Vector4 sectionNormal;
  Vector4 sectionPoint;
  float clipOffset = 0;
};

// A null material draws as the default white "Standard"; a shader the renderer cannot draw gives
// the error shader (a warning naming it is logged once per shader name).
MaterialState ReadMaterial(const Material* material);
// The lighting model a shader name draws with (Error for names the renderer cannot draw).
Lighting LightingOf(const std::string& shaderName);
// The state of `material` drawn by a replacement shader: the material's values, the replacement's
// program, opaque for the depth programs.
MaterialState ReadReplaced(const Material* material, const std::string& replacementName);
// The blend factor of a saved blend-mode number (an unknown one gives GL_ONE).
GLenum BlendFactor(int mode);
// The depth comparison of a saved compare-function number (0 disables the test: GL_ALWAYS).
GLenum DepthFunction(int function);

}  // namespace engine::detail
