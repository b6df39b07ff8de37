// The materials manager's shader sets: a delivered model's re-binding, the whole scene to the phone
// group and back, the primitives' material, emission, the colour cache and the user's local
// textures in the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/model/MaterialTexture.h"
#include "content/IBundleCallback.h"
#include "content/TextureContainer.h"
#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/MaterialsManager.h"
#include "scene/materials/FurnitureMaterialContainers.h"
#include "scene/materials/MaterialContainer.h"

namespace {

using namespace DuduverudIzeriv;
using engine::Color;
using engine::Material;
using engine::Shader;

// Checks how materials are moved between shader sets by building small models in a live scene,
// calling the manager and reading shader names, properties and textures back through the test's
// own material pointers. The world is a member, so it exists before the constructor body creates
// the manager's object in it. Most tests hand a model to UpdateShaders, while others go through
// the bundle hook, the whole-scene switches or the static colour and emission calls. The choice of
// shader set hangs on static switches shared by all tests, so a test that turns one on relies on
// the destructor to turn it off.
class ShaderBindingTest : public ::testing::Test {
 protected:
  ShaderBindingTest() {
    engine::SceneObject* go = engine::SceneObject::Create("MaterialsManager");
    manager = go->AddComponent<MaterialsManager>();
    // The values are matched by position: the group's name, then the opaque, transparent,
    // reflective and cutout shaders. Swapping two of them would still compile and would bind the
    // wrong shader.
    manager->mobileShaders = {"Mobile", Shader::Find("Mobile/Diffuse"), Shader::Find("Mobile/Transparent"),
                              Shader::Find("Mobile/Reflective Cubemap"), Shader::Find("Mobile/Transparent Cutout")};
  }
  // The switches are static and outlive the fixture. Resetting them here rather than at the end of
  // a test also covers a test that an ASSERT ends early.
  ~ShaderBindingTest() override {
    GraphicQualitySettings::UseDiffuseShaders = false;
    MaterialSettings::ApplyColorCorrection = false;
  }
  // A model with one renderer per material.
  engine::SceneObject* Model(const std::vector<Material*>& materials, const char* name = "Model") {
    engine::SceneObject* model = engine::SceneObject::Create(name);
    // Parts are added in the order of the list, so the renderer at index i shows the material at
    // index i; the shadow checks rely on this.
    for (Material* m : materials) {
      engine::SceneObject* part = engine::SceneObject::Create(m->GetName().empty() ? "Part" : m->GetName());
      part->GetTransform().SetParent(&model->GetTransform());
      part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(m);
    }
    return model;
  }
  // The defaults give a matte surface, and the alpha of the colour is what makes it see-through.
  // The mode property is not set here, so a test that needs one sets it itself.
  static Material* Standard(const Color& c, float metallic = 0, float gloss = 0) {
    Material* m = Material::Create(Shader::Find("Standard"));
    m->SetColor(c);
    m->SetFloat("_Metallic", metallic);
    m->SetFloat("_Glossiness", gloss);
    return m;
  }

  engine::World world;
  MaterialsManager* manager = nullptr;
};

TEST_F(ShaderBindingTest, ATransparentStandardMaterialGoesPremultipliedAtQueue3000AndItsRendererCastsNoShadow) {
  // Needed for the opaque material at the end, whose metallic and gloss start at 0 and must come
  // back as the correction's constants.
  MaterialSettings::ApplyColorCorrection = true;
  Material* glass = Standard({0.2f, 0.4f, 0.6f, 0.4f});
  Material* wood = Standard({0.5f, 0.3f, 0.1f, 1});
  engine::SceneObject* model = Model({glass, wood});
  manager->UpdateShaders(model, true, false);
  EXPECT_EQ(glass->GetShader()->GetName(), "Mobile/Transparent");
  EXPECT_EQ(glass->GetRenderQueue(), 3000);
  EXPECT_FLOAT_EQ(glass->GetFloat("_Mode"), 3);
  EXPECT_EQ(glass->GetInt("_SrcBlend"), 1);
  EXPECT_EQ(glass->GetInt("_DstBlend"), 10);
  EXPECT_EQ(glass->GetInt("_ZWrite"), 0);
  EXPECT_TRUE(glass->IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
  EXPECT_FALSE(glass->IsKeywordEnabled("_ALPHABLEND_ON"));
  EXPECT_EQ(glass->GetTag("RenderType", false), "Transparent");
  // The alpha of 0.4 is rewritten to 0.15 but red stays at 0.2. The stored colour is therefore not
  // premultiplied, which would have given 0.2 x 0.4 = 0.08.
  EXPECT_FLOAT_EQ(glass->GetColor().a, 0.15f);
  EXPECT_FLOAT_EQ(glass->GetColor().r, 0.2f);
  const auto renderers = model->GetComponentsInChildren<engine::MeshRenderer>(true);
  EXPECT_EQ(renderers[0]->GetShadowCastingMode(), engine::ShadowCastingMode::Off);
  EXPECT_EQ(renderers[1]->GetShadowCastingMode(), engine::ShadowCastingMode::On);
  // The opaque matte one: the phone standard shader and the correction's surface values.
  EXPECT_EQ(wood->GetShader()->GetName(), "Mobile/Diffuse");
  EXPECT_FLOAT_EQ(wood->GetFloat("_Metallic"), MaterialSettings::ColorCorrectionMetallic);
  EXPECT_FLOAT_EQ(wood->GetFloat("_Glossiness"), MaterialSettings::ColorCorrectionSmoothness);
}

TEST_F(ShaderBindingTest, ANearMirrorTakesTheCubeMapShaderOnlyWhenTheCubeMapMaterialIsSet) {
  // Metallic and gloss are both 0.95, yet with no cube map material set the mirror gets the plain
  // opaque shader.
  Material* mirror = Standard({1, 1, 1, 1}, 0.95f, 0.95f);
  manager->UpdateShaders(Model({mirror}), false, false);
  EXPECT_EQ(mirror->GetShader()->GetName(), "Mobile/Diffuse");

  Material* cube = Material::Create(Shader::Find("Mobile/Reflective Cubemap"));
  // An unusual reflection colour, so that finding 0.3 on the second mirror shows it was taken from
  // this material.
  cube->SetColor("_ReflectColor", {0.3f, 0.3f, 0.3f, 1});
  manager->simpleDiffuseCubemapMaterial = cube;
  // A fresh material is needed, because the first mirror has already left the Standard shader and
  // would not enter the choice in the same state.
  Material* second = Standard({1, 1, 1, 1}, 0.95f, 0.95f);
  manager->UpdateShaders(Model({second}), false, false);
  EXPECT_EQ(second->GetShader()->GetName(), "Mobile/Reflective Cubemap");
  EXPECT_FLOAT_EQ(second->GetColor("_ReflectColor").r, 0.3f);
}

TEST_F(ShaderBindingTest, UnknownShadersFallBackByModeAndAnUnresolvedOneOnlyWarns) {
  struct Case {
    const char* what;
    const char* shader;  // null: no shader at all
    bool diffuse, forceStandard;
    const char* expected;
  };
  // The two specular rows differ only in the diffuse switch, so the switch alone turns Standard
  // into Mobile/Diffuse. A material without a shader gets the phone's opaque one even with the
  // switch off. No row forces standard; that path is tried at the end of the test.
  const Case cases[] = {
      {"no shader, desktop", nullptr, false, false, "Mobile/Diffuse"},
      {"specular on desktop", "Standard (Specular setup)", false, false, "Standard"},
      {"specular on the phone", "Standard (Specular setup)", true, false, "Mobile/Diffuse"},
      {"a known other shader stays", "Unlit/Color", true, false, "Unlit/Color"},
  };
  for (const Case& c : cases) {
    GraphicQualitySettings::UseDiffuseShaders = c.diffuse;
    Material* m = Material::Create(c.shader ? Shader::Find(c.shader) : nullptr);
    m->SetColor({0.5f, 0.5f, 0.5f, 1});
    manager->UpdateShaders(Model({m}), false, c.forceStandard);
    // An ASSERT, since the next line dereferences the shader. It ends the whole test, so the cases
    // after a failing one do not run.
    ASSERT_TRUE(m->GetShader()) << c.what;
    EXPECT_EQ(m->GetShader()->GetName(), c.expected) << c.what;
  }
  // Without a phone group, a Standard material on the phone has nothing to take: the warning,
  // and the next material is still bound.
  GraphicQualitySettings::UseDiffuseShaders = true;
  // Empties the group, so every shader in it is null. The lost material must then keep the shader
  // it has instead of being given a null one.
  manager->mobileShaders = {};
  testing_support::LogCapture log;
  Material* lost = Standard({0.5f, 0.5f, 0.5f, 1});
  lost->SetName("Lost");
  Material* next = Material::Create(Shader::Find("Unlit/Texture"));
  manager->UpdateShaders(Model({lost, next}), false, false);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "unable to refresh shader: Standard in material Lost"));
  EXPECT_EQ(lost->GetShader()->GetName(), "Standard");
  EXPECT_EQ(next->GetShader()->GetName(), "Unlit/Texture");
  // Forced to standard, the same material resolves.
  manager->UpdateShaders(Model({lost}), false, true);
  EXPECT_EQ(lost->GetShader()->GetName(), "Standard");
}

TEST_F(ShaderBindingTest, ADeliveredModelIsReboundByItsContainerAndSoIsEveryHeldModel) {
  Material* m = Standard({0.4f, 0.4f, 0.4f, 1});
  engine::SceneObject* model = Model({m});
  // Creating the manager in the fixture is what filled this static hook. The ASSERT stops the test
  // before an empty hook is called.
  ASSERT_TRUE(BundleContainer::onModelLoaded);
  BundleContainer::onModelLoaded(*model);
  EXPECT_EQ(m->GetShader()->GetName(), "Standard") << "the desktop set in force: the model keeps its shaders";
  GraphicQualitySettings::UseDiffuseShaders = true;
  // The same model goes through the same hook and only the switch has changed, so the shader set
  // is chosen at each delivery and not when the hook was installed.
  BundleContainer::onModelLoaded(*model);
  EXPECT_EQ(m->GetShader()->GetName(), "Mobile/Diffuse");
  // Destruction has to be immediate, as no frame is stepped before the hook is checked. The
  // manager pointer dangles from here on and must not be used again.
  engine::Object::DestroyImmediate(&manager->GetSceneObject());
  EXPECT_FALSE(BundleContainer::onModelLoaded) << "a gone manager binds nothing";
}

TEST_F(ShaderBindingTest, TheSceneGoesToThePhoneGroupAndBackKeepingTheWallFinishMapping) {
  Material* plain = Standard({0.5f, 0.5f, 0.5f, 1});
  Material* see = Standard({0.5f, 0.5f, 0.5f, 0.5f});
  // An alpha of 0.5 alone would suggest the transparent shader; mode 1 makes it the cutout one.
  see->SetFloat("_Mode", 1);
  Material* wall = Material::Create(Shader::Find("Mobile/Diffuse"));
  wall->SetName("Отделка стен 1");
  // After the phone pass the plain material and the wall both use Mobile/Diffuse, yet they return
  // to different shaders: Standard for the plain one, the preset's desktop shader for the wall.
  // The shader alone therefore cannot decide the way back.
  DefaultMaterialPreset preset;
  preset.name = "Mobile/Diffuse";
  preset.mobileShader = Shader::Find("Mobile/Diffuse");
  preset.pcShader = Shader::Find("Standard (Specular setup)");
  manager->defaultMaterials = {preset};
  engine::SceneObject* arrow = Model({Standard({0.1f, 0.1f, 0.1f, 1})}, "Dims");
  // Model names a part after its material, so the arrow's name has to be given afterwards, before
  // the scene is switched.
  arrow->GetTransform().GetChild(0)->GetSceneObject().SetName("ArrowHead");
  // The returned model is not kept: the scene-wide calls take no argument and must find these
  // renderers by themselves.
  Model({plain, see, wall});
  manager->SetMobileShaders();
  EXPECT_EQ(plain->GetShader()->GetName(), "Mobile/Diffuse");
  EXPECT_EQ(see->GetShader()->GetName(), "Mobile/Transparent Cutout");
  Material* arrowMaterial = arrow->GetComponentInChildren<engine::MeshRenderer>()->GetSharedMaterial();
  EXPECT_EQ(arrowMaterial->GetShader()->GetName(), "Standard") << "dimension arrows keep theirs";
  manager->SetPcShaders();
  EXPECT_EQ(plain->GetShader()->GetName(), "Standard");
  EXPECT_EQ(see->GetShader()->GetName(), "Mobile/Transparent Cutout") << "only the group's plain shaders go back";
  EXPECT_EQ(wall->GetShader()->GetName(), "Standard (Specular setup)") << "the wall finish keeps its preset";
}

TEST_F(ShaderBindingTest, ThePrimitivesShareOneMaterialAndEmissionScalesByPowersOfTwo) {
  Material* first = MaterialsManager::GetPrimitiveMaterial();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetShader()->GetName(), "Standard");
  EXPECT_EQ(MaterialsManager::GetPrimitiveMaterial(), first);

  engine::SceneObject* ceiling = Model({Standard({1, 1, 1, 1})});
  engine::SceneObject* part = &ceiling->GetTransform().GetChild(0)->GetSceneObject();
  // Intensity 2 multiplies the colour by 4, so red goes from 0.5 to 2. Alpha is left out of the
  // scaling and stays 0.7.
  MaterialsManager::SetEmissionMaterial(part, {0.5f, 0.25f, 0.1f, 0.7f}, 2);
  Material* lit = part->GetComponent<engine::MeshRenderer>()->GetMaterial();
  EXPECT_TRUE(lit->IsKeywordEnabled("_EMISSION"));
  EXPECT_FLOAT_EQ(lit->GetColor("_EmissionColor").r, 2);
  EXPECT_FLOAT_EQ(lit->GetColor("_EmissionColor").a, 0.7f);
  // Intensity 1 gives the colour unchanged. Red falls from 2 back to 0.5, so the scaling starts
  // from the colour passed in and not from the stored one, and the material fetched earlier must
  // be the one edited again.
  MaterialsManager::SetEmissionMaterial(part, {0.5f, 0.25f, 0.1f, 1}, 1);
  EXPECT_FLOAT_EQ(lit->GetColor("_EmissionColor").r, 0.5f);
  MaterialsManager::SetEmissionMaterial(nullptr, {1, 1, 1, 1}, 1);  // nothing to light
}

TEST_F(ShaderBindingTest, PassingAThousandColoursDropsTheCacheButNotATextureAMaterialStillShows) {
  manager->replaceColorWithTexture = true;
  Material* shown = Material::Create(Shader::Find("Standard"));
  // Puts the material on a renderer in the scene, which is what makes its texture one that is
  // still shown.
  engine::SceneObject* model = Model({shown});
  (void)model;
  ASSERT_TRUE(manager->ReplaceMaterialColorWithTexture(shown, {0.001f, 0, 0, 1}));
  // A handle can still be asked whether its texture exists after a release, which a raw pointer
  // could not answer.
  const engine::Handle<engine::Texture> kept(shown->GetMainTexture());
  Material scratch(Shader::Find("Standard"));
  std::vector<engine::Handle<engine::Texture>> unused;
  // Adds 999 greens from 0.001 to 0.999, which with the shown colour makes 1000. The steps are
  // finer than 1/255, so the count holds only if colours are told apart more finely than in 8
  // bits.
  for (int i = 1; i < 1000; ++i) {
    // Each round starts without a picture, so the texture collected below belongs to this round's
    // colour.
    scratch.SetMainTexture(nullptr);
    manager->ReplaceMaterialColorWithTexture(&scratch, {0, 0.001f * i, 0, 1});
    unused.emplace_back(scratch.GetMainTexture());
  }
  EXPECT_EQ(manager->ReplacedColorsCount(), 1000u);
  scratch.SetMainTexture(nullptr);
  manager->ReplaceMaterialColorWithTexture(&scratch, {0, 0, 0.5f, 1});  // the 1001st
  // The count is 0 and not 1: the colour that passes the limit empties the cache and is not
  // counted itself.
  EXPECT_EQ(manager->ReplacedColorsCount(), 0u);
  // Lets a frame pass before the handles are asked, so that a destruction put off to the frame's
  // end has happened.
  world.StepFrames(1);
  EXPECT_TRUE(kept.Exists()) << "a shown colour texture lives on";
  EXPECT_EQ(shown->GetMainTexture(), kept.Get());
  EXPECT_FALSE(unused.front().Exists()) << "the others are released";
}

TEST_F(ShaderBindingTest, RepaintingAColourTexturedMaterialShowsTheNewColourNotATintOfTheOld) {
  manager->replaceColorWithTexture = true;
  Material* wall = Material::Create(Shader::Find("Standard"));
  Material* other = Material::Create(Shader::Find("Standard"));
  MaterialsManager::SetColorWithCorrection(wall, {0.8f, 0.2f, 0.2f, 1});
  // The red texture from the first call must be replaced. If it stayed and were only tinted, green
  // would show as 0.2 x 0.6 = 0.12 instead of 0.6.
  MaterialsManager::SetColorWithCorrection(wall, {0.1f, 0.6f, 0.1f, 1});
  MaterialsManager::SetColorWithCorrection(other, {0.1f, 0.6f, 0.1f, 1});
  EXPECT_EQ(wall->GetMainTexture(), other->GetMainTexture()) << "one texture per colour";
  EXPECT_FLOAT_EQ(wall->GetColor().g, 1) << "white under the colour texture";
  auto* picture = static_cast<engine::Texture2D*>(wall->GetMainTexture());
  EXPECT_NEAR(picture->GetPixel(0, 0).g, 0.6f, 0.01f);
  // A real picture is kept and tinted as before.
  engine::Texture2D* photo = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
  // This picture was not made by the manager, which must tell it from its own colour textures:
  // here the colour goes into the tint and the picture stays.
  wall->SetMainTexture(photo);
  MaterialsManager::SetColorWithCorrection(wall, {0.3f, 0.3f, 0.3f, 1});
  EXPECT_EQ(wall->GetMainTexture(), photo);
  EXPECT_FLOAT_EQ(wall->GetColor().r, 0.3f);
}

TEST_F(ShaderBindingTest, TheUserLocalTexturesShownByFurnitureAreListedByObjectMaterialAndTexture) {
  engine::SceneObject* sofa = engine::SceneObject::Create("Sofa");
  auto* fc = sofa->AddComponent<FurnitureController>();
  engine::SceneObject* body = engine::SceneObject::Create("Body");
  body->GetTransform().SetParent(&sofa->GetTransform());
  Material* cloth = Material::Create(Shader::Find("Standard"));
  cloth->SetName("Cloth");
  body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(cloth);
  MaterialTexture local;
  local.name = "mine.png";
  local.isLocal = true;
  auto owned = std::make_unique<TextureContainer>("file:///tmp/mine.png");
  TextureContainer* tc = owned.get();
  // The container only points at the local record, so changing the record's flag later is seen
  // without wiring it up again.
  tc->textureData = &local;
  std::vector<MaterialContainer*> containers = FurnitureMaterialContainers::Of(*fc).GetMaterials(true);
  ASSERT_FALSE(containers.empty());
  containers.front()->textureContainer = tc;
  const auto used = manager->GetUsedLocalTextures();
  ASSERT_EQ(used.size(), 1u);
  // The key starts with the object that carries the controller, not with the child that has the
  // renderer. The material's name is read from the container, so the check holds even if that
  // material is not the one created above.
  EXPECT_EQ(used.begin()->first, "Sofa_" + containers.front()->material->GetName() + "_mine.png");
  EXPECT_EQ(used.begin()->second, tc);
  // The flag is read on each call, so the texture drops out of the list although it is still
  // shown.
  local.isLocal = false;
  EXPECT_TRUE(manager->GetUsedLocalTextures().empty());
  // The texture container is a local and dies before the fixture's world, so the link is cut while
  // both ends still exist.
  containers.front()->textureContainer.Reset();
}

}  // namespace
