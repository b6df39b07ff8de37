// The sky box download through the bundle loader: the address, the progress shown, the bundle
// held and released, what a bundle without a material does, and the manager's choices.
#include <gtest/gtest.h>

#include "content/BundlesLoader.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/render/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/lighting/AutoIntensity.h"
#include "materials/lighting/SkyBoxLoader.h"
#include "materials/lighting/SkyBoxManager.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/SmallLoader.h"

namespace {

using namespace DuduverudIzeriv;

// Drives a sky box download from request to scene with a stand-alone bundle queue that the tests
// feed by hand. A name or index goes to the manager, the loader queues an address, and the test
// then reports progress, delivers an asset or fails the bundle. Work moves on with the frames, so
// each step is followed by StepFrames before anything is checked. Render settings are static and
// are therefore reset both before and after a test.
class SkyBoxLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RenderSettings::Reset();
    engine::SceneObject* sun = engine::SceneObject::Create("Directional light");
    sun->AddComponent<AutoIntensity>()->mainLight = sun->AddComponent<engine::Light>();
    engine::SceneObject* small = engine::SceneObject::Create("SmallLoader");
    auto* smallLoader = small->AddComponent<SmallLoader>();
    smallLoader->text = engine::ui::CreateUIObject("Text", &small->GetTransform()).AddComponent<engine::ui::Text>();
    engine::SceneObject* object = engine::SceneObject::Create("SkyBoxManager");
    loader = object->AddComponent<SkyBoxLoader>();
    loader->skyboxURL = "https://content.example/Skyboxes";
    manager = object->AddComponent<SkyBoxManager>();
    // Order matters: index 0 is the evening sky and index 1 the morning one. The chosen name is
    // also the last part of the requested address, after the loader's base address and a slash.
    manager->skyboxes = {"Вечер", "Утро"};
    // Gives the new components their first frame before a test asks them for anything.
    world.StepFrames(1);
  }
  void TearDown() override { engine::RenderSettings::Reset(); }

  static engine::Material* Sky(const char* name) {
    engine::Material* m = engine::Material::Create(engine::Shader::Find("Skybox/Procedural"));
    m->SetName(name);
    return m;
  }

  engine::World world;
  SkyBoxLoader* loader = nullptr;
  SkyBoxManager* manager = nullptr;
};

TEST_F(SkyBoxLoaderTest, ASkyBoxIsAskedForInItsFolderWithItsProgressShownAndPutOnTheScene) {
  int loaded = 0;
  manager->AddSkyboxLoadedCallback([&] { ++loaded; });
  manager->LoadSkyBox(0);
  // The request is looked for only after a frame has passed, not straight after the call.
  world.StepFrames(1);
  BundlesLoader* bundles = BundlesLoader::Instance();
  const std::string url = "https://content.example/Skyboxes/Вечер";
  ASSERT_EQ(bundles->QueuedBundles(), std::vector<std::string>{url});
  // The fraction is shown as a percentage: 0.5 must appear as 50, next to the name of the sky box.
  bundles->SetBundleProgress(url, 0.5f);
  world.StepFrames(1);
  EXPECT_TRUE(SmallLoader::IsShowen());
  EXPECT_NE(SmallLoader::Instance()->CurrentText().find("Вечер"), std::string::npos);
  EXPECT_NE(SmallLoader::Instance()->CurrentText().find("50"), std::string::npos);
  engine::Material* evening = Sky("Evening");
  bundles->DeliverBundleAsset(url, evening);
  world.StepFrames(2);
  EXPECT_FALSE(SmallLoader::IsShowen());
  EXPECT_EQ(engine::RenderSettings::GetSkybox(), evening);
  EXPECT_EQ(engine::RenderSettings::GetAmbientMode(), engine::AmbientMode::Skybox);
  EXPECT_EQ(manager->CurrentSkybox, "Вечер");
  EXPECT_EQ(loaded, 1);
  // The loader keeps the container after the sky is on the scene; it is let go when another sky
  // box is loaded.
  ASSERT_NE(loader->container, nullptr);
  EXPECT_TRUE(loader->container->persistent);
}

TEST_F(SkyBoxLoaderTest, LoadingASecondSkyBoxReleasesTheFirstBundleBeforeTheSecondIsAskedFor) {
  BundlesLoader* bundles = BundlesLoader::Instance();
  manager->LoadSkyBox(0);
  world.StepFrames(1);
  bundles->DeliverBundleAsset("https://content.example/Skyboxes/Вечер", Sky("Evening"));
  world.StepFrames(2);
  ASSERT_NE(bundles->FindContainer("https://content.example/Skyboxes/Вечер"), nullptr);
  // Loaded by name this time, where the first was loaded by index; both ways lead to the same kind
  // of request.
  manager->LoadSkyBox("Утро");
  world.StepFrames(1);
  // At this point the second bundle is only queued, so the first is gone before the second has
  // arrived and the two are not held together.
  EXPECT_EQ(bundles->FindContainer("https://content.example/Skyboxes/Вечер"), nullptr);
  EXPECT_EQ(bundles->QueuedBundles(), std::vector<std::string>{"https://content.example/Skyboxes/Утро"});
}

TEST_F(SkyBoxLoaderTest, ABundleWithoutAMaterialOrAFailedOneEndsSilentlyAndTheSkyStays) {
  engine::Material* before = engine::RenderSettings::GetSkybox();
  int loaded = 0;
  manager->AddSkyboxLoadedCallback([&] { ++loaded; });
  testing_support::LogCapture log;
  BundlesLoader* bundles = BundlesLoader::Instance();
  manager->LoadSkyBox(0);
  world.StepFrames(1);
  // The download itself succeeds here but brings a texture, so this covers the wrong kind of
  // asset, while the second load covers a failed download.
  bundles->DeliverBundleAsset("https://content.example/Skyboxes/Вечер", engine::Texture2D::Create(2, 2));
  world.StepFrames(2);
  // Starting again right after the first attempt came to nothing also shows that such an ending
  // does not block the next load.
  manager->LoadSkyBox(1);
  world.StepFrames(1);
  bundles->FailBundle("https://content.example/Skyboxes/Утро", "404");
  world.StepFrames(2);
  EXPECT_EQ(engine::RenderSettings::GetSkybox(), before);
  EXPECT_EQ(loaded, 0);
  EXPECT_FALSE(SmallLoader::IsShowen());
  EXPECT_FALSE(log.Has(engine::LogType::Error));
}

TEST_F(SkyBoxLoaderTest, DefaultNamesAreOnlyRecordedAndTheDefaultSkyComesBackWithFlatAmbientLight) {
  // The last name shows that the word is found inside a longer name and whatever its case. Such
  // names become the current one without a request being queued.
  for (const char* name : {"", "Default", "my_DEFAULT_sky"}) {
    manager->LoadSkyBox(name);
    world.StepFrames(1);
    EXPECT_EQ(manager->CurrentSkybox, name);
    EXPECT_TRUE(BundlesLoader::Instance()->QueuedBundles().empty()) << name;
  }
  // The list has two entries, so only 0 and 1 are valid. The index is ignored and the name from
  // the loop's last round stays.
  manager->LoadSkyBox(5);  // outside the list
  EXPECT_EQ(manager->CurrentSkybox, "my_DEFAULT_sky");
  // Another sky is set first, so that getting the default back is a real change.
  engine::RenderSettings::SetSkybox(Sky("Other"));
  manager->SetDefaultSkybox();
  EXPECT_EQ(engine::RenderSettings::GetSkybox(), loader->defaultSkyBox.Get());
  EXPECT_EQ(engine::RenderSettings::GetAmbientMode(), engine::AmbientMode::Flat);
}

TEST_F(SkyBoxLoaderTest, SkyMaterialsGetTheirShaderAgainByName) {
  engine::Material* standard = engine::Material::Create(engine::Shader::Find("Standard"));
  SkyBoxLoader::UpdateShaders(standard);
  EXPECT_EQ(standard->GetShader()->GetName(), "Diffuse");
  engine::Material* glass = engine::Material::Create(engine::Shader::Find("Standard"));
  // Both materials start on Standard, so the alpha of 0.5 is what leads to Transparent instead of
  // Diffuse.
  glass->SetColor(engine::Color(1, 1, 1, 0.5f));
  SkyBoxLoader::UpdateShaders(glass);
  EXPECT_EQ(glass->GetShader()->GetName(), "Transparent");
  // A shader the engine does not know by name (made here, never registered).
  engine::Shader* unknown = engine::Assets::Create<engine::Shader>(engine::ShaderDefinition{"Sky/Gone", {}, 2000, {}});
  engine::Material* odd = engine::Material::Create(unknown);
  odd->SetName("Odd");
  testing_support::LogCapture log;
  SkyBoxLoader::UpdateShaders(odd);
  // A failed lookup leaves the old shader in place, so the material does not end up with none.
  EXPECT_EQ(odd->GetShader(), unknown);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "unable to refresh shader: Sky/Gone in material Odd"));
  // Nothing is checked afterwards: the call only has to return when given null.
  SkyBoxLoader::UpdateShaders(nullptr);
}

// Uses no fixture, so it needs a world of its own before it can create the object.
TEST(GlobalIlluminationManager, ThePresetsAreNoneAndOnlyTheFlagsAreKept) {
  engine::World world;
  auto* gi = engine::SceneObject::Create("GI")->AddComponent<GlobalIlluminationManager>();
  EXPECT_TRUE(gi->Presets().empty());
  gi->EnableGi(true);
  gi->SetAcitveGi(true);
  EXPECT_TRUE(gi->_enableGi && gi->_activeGi);
  EXPECT_EQ(GlobalIlluminationManager::GetTexture2D(0), nullptr);
}

}  // namespace
