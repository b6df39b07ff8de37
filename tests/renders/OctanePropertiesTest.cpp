// The outside renderer's presets: the quality index and the resolution text of an order mapped to
// a preset name and a picture size, the preset looked up by its exact name, the sky material
// chosen only when the ambient light comes from the sky, and the plug-in adapter, which has no
// plug-in to reach in this build and says so.

#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/RenderSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "renders/orders/OctaneProperties.h"
#include "tests/support/LogCapture.h"

namespace {

// The world comes first among the members because the manager's scene object is created in it. The
// destructor resets the render settings, which are shared and would carry a sky or an ambient mode
// into the next test.
struct OctanePresetsScene {
  engine::World world;
  OctanePropertiesManager* manager = nullptr;
  OctanePresetsScene() { manager = engine::SceneObject::Create("Octane")->AddComponent<OctanePropertiesManager>(); }
  ~OctanePresetsScene() { engine::RenderSettings::Reset(); }
};

TEST(OctanePropertiesManager, QualityNamesThePresetAndAnUnknownIndexKeepsIt) {
  OctanePresetsScene scene;
  EXPECT_EQ(scene.manager->startProperties, "Low");
  // The order of the rows matters: 5 and -1 come right after 1, so "Medium" there means that the
  // name was kept.
  const struct {
    int quality;
    const char* preset;
  } cases[] = {{2, "High"}, {3, "SuperHigh"}, {1, "Medium"}, {5, "Medium"}, {-1, "Medium"}, {0, "Low"}, {4, "Low"}};
  for (const auto& c : cases) {
    // A new capture for each row keeps an earlier row's message from counting. The message is
    // logged at error level for known indexes too.
    testing_support::LogCapture log;
    scene.manager->SetQuality(c.quality);
    EXPECT_EQ(scene.manager->startProperties, c.preset) << c.quality;
    EXPECT_TRUE(log.Has(engine::LogType::Error, "SetQuality " + std::to_string(c.quality))) << c.quality;
  }
  // Applying changes nothing, whatever the name.
  scene.manager->startProperties.clear();
  scene.manager->ApplyCurrentProperties();
  // The name was cleared above, so any preset written by either call would show.
  scene.manager->ApplySuperHighProperties();
  EXPECT_EQ(scene.manager->startProperties, "");
}

TEST(OctanePropertiesManager, ResolutionIsReadOnlyFromTwoNumbersJoinedByALowerCaseX) {
  OctanePresetsScene scene;
  // A zero on one side gives zero for both, as in "0x500" and "500x0". In "800x600x2" the first
  // two numbers count and the third part is ignored.
  const struct {
    const char* text;
    int width, height;
  } cases[] = {{"3000x1500", 3000, 1500}, {"2000x1000", 2000, 1000}, {"1920*1080", 0, 0}, {"0x500", 0, 0},
               {"500x0", 0, 0},           {"1000X500", 0, 0},       {"", 0, 0},          {"x", 0, 0},
               {"12ax40", 0, 0},          {"800x600x2", 800, 600}};
  for (const auto& c : cases) {
    // Starts from 77, so that an expected 0 proves the method wrote it and did not merely leave
    // the old value.
    scene.manager->resolutionWidth = scene.manager->resolutionHeight = 77;
    scene.manager->SetResolution(c.text);
    EXPECT_EQ(scene.manager->resolutionWidth, c.width) << c.text;
    EXPECT_EQ(scene.manager->resolutionHeight, c.height) << c.text;
  }
}

TEST(OctanePropertiesConfig, FindsThePresetByItsExactName) {
  OctanePropertiesConfig config;
  // "High" is listed twice, and the lookup returns the first of the two. Case counts, so "high"
  // finds nothing.
  config.octanePropertiesXmls = {{"Low", "<low/>"}, {"High", "<high/>"}, {"High", "<second/>"}};
  ASSERT_TRUE(config.GetProperties("High").has_value());
  EXPECT_EQ(config.GetProperties("High")->xml, "<high/>");
  EXPECT_FALSE(config.GetProperties("high").has_value());
  EXPECT_FALSE(config.GetProperties("Medium").has_value());
}

TEST(OctanePropertiesManager, TheSkyMaterialIsChosenOnlyForSkyLight) {
  OctanePresetsScene scene;
  engine::Shader* shader = engine::Shader::Find("Standard");
  engine::Material* sceneSky = engine::Material::Create(shader);
  sceneSky->SetName("Evening");
  engine::Material* known = engine::Material::Create(shader);
  // The same name as the scene's sky but a different object: the match goes by name, and the
  // result is the manager's own material.
  known->SetName("Evening");
  engine::Material* other = engine::Material::Create(shader);
  other->SetName("Noon");
  engine::Material* fallback = engine::Material::Create(shader);
  scene.manager->skyboxes = {other, known};
  scene.manager->defaulSkybox = fallback;

  engine::RenderSettings::SetSkybox(nullptr);
  EXPECT_EQ(scene.manager->InitSkybox(), nullptr) << "no scene sky";
  engine::RenderSettings::SetSkybox(sceneSky);
  EXPECT_EQ(scene.manager->InitSkybox(), known);
  // The scene's sky is still set here, so the flat ambient mode alone is what makes the result
  // null.
  engine::RenderSettings::SetAmbientMode(engine::AmbientMode::Flat);
  EXPECT_EQ(scene.manager->InitSkybox(), nullptr) << "flat ambient light, no render target";
  // With this flag on, the sky is chosen by name again although the ambient light is still flat.
  scene.manager->enviromentRenderTarget = true;
  EXPECT_EQ(scene.manager->InitSkybox(), known);
  // No listed material is called "Night", so the default one is returned in place of null.
  sceneSky->SetName("Night");
  EXPECT_EQ(scene.manager->InitSkybox(), fallback);
}

TEST(OctaneReflectionAPI, EveryCallAnswersFalseAfterItsError) {
  using Call = bool (*)(const std::string&);
  // The six calls share one signature, so a table of function pointers puts each through the same
  // check.
  const Call calls[] = {&OctaneReflectionAPI::OpenRenderWindow,     &OctaneReflectionAPI::CloseRenderWindow,
                        &OctaneReflectionAPI::FocusRenderWindow,    &OctaneReflectionAPI::IsRenderWindowOpened,
                        &OctaneReflectionAPI::LoadOctane,           &OctaneReflectionAPI::IsInitialized};
  for (Call call : calls) {
    // Captured anew for each call, so every one of them has to log the error itself.
    testing_support::LogCapture log;
    EXPECT_FALSE(call("2023.1"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Fail to load Octane Assembly, check version 2023.1"));
  }
  // Checks that the name holds both parts, without fixing how they are put together.
  EXPECT_NE(OctaneReflectionAPI::GetEditorAssemblyName("2023.1").find("Editor"), std::string::npos);
  EXPECT_NE(OctaneReflectionAPI::GetEditorAssemblyName("2023.1").find("2023.1"), std::string::npos);
}

}  // namespace
