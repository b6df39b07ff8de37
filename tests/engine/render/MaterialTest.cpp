/*
 * Checks shader lookup, the values a material holds and falls back on, and when a renderer stops
 * sharing a material and gets one of its own. Materials are created from shaders found by name: a
 * value not set on the material comes from the shader's declaration. Renderers start from shared
 * materials and switch to their own instance on the first GetMaterial call. All of it runs in a
 * world that the fixture makes anew for each test.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class MaterialTest : public ::testing::Test {
 protected:
  World world;
};

TEST_F(MaterialTest, ShadersAreFoundByExactName) {
  // For names that are not found the queue and render type are placeholders and go unchecked.
  // "standard" shows that the lookup respects case.
  struct Case {
    const char* name;
    bool found;
    int queue;
    const char* renderType;
  } cases[] = {
      {"Standard", true, 2000, "Opaque"},
      {"Diffuse", true, 2000, "Opaque"},
      {"Transparent", true, 3000, "Transparent"},
      {"Unlit/Color", true, 2000, "Opaque"},
      {"standard", false, 0, ""},
      {"Custom/Unknown", false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shader* s = Shader::Find(c.name);
    ASSERT_EQ(s != nullptr, c.found);
    if (!s) continue;
    // A second lookup has to give the same object, not another shader with the same name.
    EXPECT_EQ(s, Shader::Find(c.name));
    EXPECT_EQ(s->GetName(), c.name);
    EXPECT_EQ(s->GetRenderQueue(), c.queue);
    EXPECT_EQ(s->GetTag("RenderType"), c.renderType);
  }
  // A registered shader can be found by name from then on, along with the properties it declares.
  Shader::Register({"Custom/GLShader", {{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}}}, 2000, {}});
  ASSERT_NE(Shader::Find("Custom/GLShader"), nullptr);
  EXPECT_TRUE(Shader::Find("Custom/GLShader")->HasProperty("_Color"));
}

TEST_F(MaterialTest, PropertiesKeywordsTagsAndQueue) {
  Material* m = Material::Create(Shader::Find("Standard"));
  EXPECT_TRUE(m->HasProperty("_EmissionColor"));
  EXPECT_TRUE(m->HasProperty("_Metallic"));
  EXPECT_FALSE(m->HasProperty("_SpecColor"));
  EXPECT_FALSE(Material::Create(Shader::Find("Diffuse"))->HasProperty("_EmissionColor"));

  EXPECT_EQ(m->GetColor(), Color::White());           // shader default
  EXPECT_EQ(m->GetFloat("_Glossiness"), 0.5f);        // shader default
  // A property that neither the material nor its shader knows reads as 0 and is not an error.
  EXPECT_EQ(m->GetFloat("_NotDeclared"), 0.0f);

  // The transparent set-up the callers use.
  m->SetOverrideTag("RenderType", "Transparent");
  m->SetFloat("_Mode", 3);
  m->SetInt("_SrcBlend", 1);
  m->SetInt("_DstBlend", 10);
  m->SetInt("_ZWrite", 0);
  m->DisableKeyword("_ALPHATEST_ON");
  m->DisableKeyword("_ALPHABLEND_ON");
  m->EnableKeyword("_ALPHAPREMULTIPLY_ON");
  // Enabled a second time on purpose: the keyword list checked below must hold it once.
  m->EnableKeyword("_ALPHAPREMULTIPLY_ON");
  m->SetRenderQueue(3000);
  EXPECT_EQ(m->GetTag("RenderType", false), "Transparent");
  EXPECT_EQ(m->GetInt("_DstBlend"), 10);
  EXPECT_EQ(m->GetShaderKeywords(), (std::vector<std::string>{"_ALPHAPREMULTIPLY_ON"}));
  EXPECT_EQ(m->GetRenderQueue(), 3000);
  // -1 drops the material's own queue, so the shader's 2000 applies again.
  m->SetRenderQueue(-1);
  EXPECT_EQ(m->GetRenderQueue(), 2000);
  m->SetOverrideTag("RenderType", "");
  // With false the lookup stays with the material and returns the fallback passed in; with true it
  // goes on to the shader's own tag.
  EXPECT_EQ(m->GetTag("RenderType", false, "none"), "none");
  EXPECT_EQ(m->GetTag("RenderType", true), "Opaque");

  Texture2D* tex = Texture2D::Create(2, 2);
  m->SetMainTexture(tex);
  m->SetMainTextureScale({2, 3});
  m->SetTextureOffset("_BumpMap", {0.5f, 0});
  EXPECT_EQ(m->GetMainTexture(), tex);
  EXPECT_EQ(m->GetMainTextureScale(), Vector2(2, 3));
  // Offset and scale are kept separately, so setting the offset leaves the scale at its default of
  // (1, 1). Neither needs a texture to be assigned.
  EXPECT_EQ(m->GetTextureScale("_BumpMap"), Vector2(1, 1));
  EXPECT_EQ(m->GetTextureOffset("_BumpMap"), Vector2(0.5f, 0));
  Object::DestroyImmediate(tex);
  EXPECT_EQ(m->GetMainTexture(), nullptr);  // a destroyed texture is not seen
  EXPECT_TRUE(m->GetTexturePropertyNames().empty());
}

TEST_F(MaterialTest, RenderersGetTheirOwnNamedInstanceOnFirstUse) {
  Material* shared = Material::Create(Shader::Find("Standard"));
  shared->SetName("Wood");
  shared->SetColor(Color::Red());
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  auto* ra = a->AddComponent<MeshRenderer>();
  auto* rb = b->AddComponent<MeshRenderer>();
  ra->SetSharedMaterials({shared, shared});
  rb->SetSharedMaterial(shared);

  // The first call makes the instance, copies the shared values into it and puts it in the
  // renderer's slots. Later calls return the same one.
  Material* own = ra->GetMaterial();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->GetName(), "Wood (Instance)");
  EXPECT_EQ(own->GetColor(), Color::Red());
  EXPECT_EQ(ra->GetMaterial(), own);                      // made once
  EXPECT_EQ(ra->GetSharedMaterials()[1], own);            // the same material in both slots
  own->SetColor(Color::Blue());
  EXPECT_EQ(shared->GetColor(), Color::Red());
  EXPECT_EQ(rb->GetSharedMaterial(), shared);

  // A copied object shares the instance but does not own it.
  SceneObject* copy = SceneObject::Instantiate(*a);
  auto* rc = copy->GetComponent<MeshRenderer>();
  EXPECT_EQ(rc->GetSharedMaterial(), own);
  // The copied renderer does not own the instance it was given, so asking for its material makes
  // an instance of the instance, and the suffix is added a second time.
  Material* copyOwn = rc->GetMaterial();
  EXPECT_NE(copyOwn, own);
  EXPECT_EQ(copyOwn->GetName(), "Wood (Instance) (Instance)");

  // A material set as the renderer's own is used as it is.
  Material* mine = Material::Create(Shader::Find("Diffuse"));
  // No instance is made of a material assigned this way, so `mine` comes back as the same object.
  rb->SetMaterial(mine);
  EXPECT_EQ(rb->GetMaterial(), mine);

  // A direct copy keeps the plain name; the "(Instance)" suffix comes from renderers.
  Material* copied = Material::Create(*shared);
  EXPECT_EQ(copied->GetName(), "Wood");
  EXPECT_EQ(copied->GetColor(), Color::Red());
  EXPECT_EQ(Material::GetDefault()->GetName(), "Default-Material");
  EXPECT_EQ(Material::GetDefault()->GetShader(), Shader::Find("Standard"));
}

}  // namespace
