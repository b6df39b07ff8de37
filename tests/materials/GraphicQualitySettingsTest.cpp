// The graphics quality settings: level → samples and the resolution-scaling wish, 0 samples under
// temporal anti-aliasing, stored shadows, the stored post-effect keys, the resolution list's
// indices, full screen, the 2D suppression of the effects, the shader choice's alert and the
// summary level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/postprocessing/AntiAliasingController.h"
#include "materials/postprocessing/BloomController.h"
#include "materials/settings/GraphicDpiManager.h"

namespace {

using namespace DuduverudIzeriv;

// The settings store and the quality settings are global, so the constructor replaces the first
// and resets the second before it creates any component; nothing stored by an earlier test can
// reach the one that runs now. The tests then drive the one settings component and read the
// results from the camera, the scaling manager, the store and the global quality settings.
class GraphicQualitySettingsTest : public ::testing::Test {
 protected:
  GraphicQualitySettingsTest() {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::QualitySettings::Reset();
    cameraObject = engine::SceneObject::Create("Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    quality = engine::SceneObject::Create("GraphicQualitySettings")->AddComponent<GraphicQualitySettings>();
    quality->camera = camera;
    dpi = engine::SceneObject::Create("Dpi")->AddComponent<GraphicDpiManager>();
    quality->graphicDpiManager = dpi;
  }
  // Undoes the global state that would outlive the fixture: the quality settings, the list of
  // display modes and the static shader flag, which the last test turns on. The store needs no
  // clearing here because the next constructor puts in a new one.
  ~GraphicQualitySettingsTest() override {
    engine::QualitySettings::Reset();
    engine::ScreenModes::SetDisplayModes({});
    GraphicQualitySettings::UseDiffuseShaders = false;
  }

  // Has to be a member, since members are built before the constructor body runs and that body
  // already creates scene objects. The raw pointers below are never deleted by the fixture.
  engine::World world;
  engine::SceneObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  GraphicQualitySettings* quality = nullptr;
  GraphicDpiManager* dpi = nullptr;
};

TEST_F(GraphicQualitySettingsTest, EachLevelGivesItsSamplesAndScalingWishAndTheStoredChoicesHold) {
  // One row per level: the samples go 0, 0, 2, 2, 4, 8, scaling is wished up to level 2, and the
  // skybox replaces the solid color from level 2 on. Level 2 is thus the only row with both
  // samples and scaling.
  struct Case {
    int level, samples;
    bool scaling;
    engine::CameraClearFlags clear;
  } cases[] = {{0, 0, true, engine::CameraClearFlags::SolidColor}, {1, 0, true, engine::CameraClearFlags::SolidColor},
               {2, 2, true, engine::CameraClearFlags::Skybox},     {3, 2, false, engine::CameraClearFlags::Skybox},
               {4, 4, false, engine::CameraClearFlags::Skybox},    {5, 8, false, engine::CameraClearFlags::Skybox}};
  for (const Case& c : cases) {
    quality->SetQualityLevel(c.level);
    EXPECT_EQ(engine::QualitySettings::GetAntiAliasing(), c.samples) << c.level;
    EXPECT_EQ(dpi->optimizationEnabled, c.scaling) << c.level;
    EXPECT_EQ(camera->GetClearFlags(), c.clear) << c.level;
    // The fallback -1 is no valid level, so a missing key cannot pass for a stored level 0.
    EXPECT_EQ(engine::Settings::GetInt("Quality", -1), c.level);
  }
  // Depends on the loop having ended at level 5: the 8 samples expected here are the ones that
  // level left behind.
  quality->SetQualityLevel(7);
  EXPECT_EQ(engine::QualitySettings::GetAntiAliasing(), 8) << "above 5 the samples stay";

  // The user switched scaling off: level 2 wishes it, but it stays off; switched on, level 4 has it.
  quality->SetEnableDpiOptimization(false);
  // The stored choice wins over the level's wish in both directions. Level 2 wishes scaling and is
  // refused, with the scale back at 1; level 4 below does not wish it and still gets it.
  quality->SetQualityLevel(2);
  EXPECT_FALSE(dpi->optimizationEnabled);
  EXPECT_FLOAT_EQ(dpi->currentDpi, 1);
  quality->SetEnableDpiOptimization(true);
  quality->SetQualityLevel(4);
  EXPECT_TRUE(dpi->optimizationEnabled);

  // Stored shadows off hold at every level.
  quality->SetEnableShadows(false);
  for (int level : {1, 3, 5}) {
    // Turns shadows on again before each level, so that Disable can only come from SetQualityLevel
    // itself and not from the pass before.
    engine::QualitySettings::SetShadows(engine::ShadowQuality::All);
    quality->SetQualityLevel(level);
    EXPECT_EQ(engine::QualitySettings::GetShadows(), engine::ShadowQuality::Disable) << level;
  }
}

TEST_F(GraphicQualitySettingsTest, TemporalAntiAliasingEndsEveryLevelWithNoSamples) {
  auto* layer = cameraObject->AddComponent<engine::PostProcessLayer>();
  layer->antialiasingMode = engine::AntialiasingMode::TemporalAntialiasing;
  engine::SceneObject& aaObject = *engine::SceneObject::Create("Antialising");
  // The object stays inactive until the controller has its key name and its layer, so whatever it
  // does on activation finds both set.
  aaObject.SetActive(false);
  auto* aa = aaObject.AddComponent<AntiAliasingController>();
  aa->postProccessName = "Antialising";
  aa->ppl = layer;
  aaObject.SetActive(true);
  quality->antialising = aa;
  // Set a second time because the controller is active by now and holds this layer; the loop needs
  // the temporal mode whatever the activation did to it.
  layer->antialiasingMode = engine::AntialiasingMode::TemporalAntialiasing;
  // Levels 2 to 5 are the telling ones: without the temporal mode they would give 2, 2, 4 and 8
  // samples, while 0 and 1 give none anyway.
  for (int level = 0; level <= 5; ++level) {
    quality->SetQualityLevel(level);
    EXPECT_EQ(engine::QualitySettings::GetAntiAliasing(), 0) << level;
  }
}

TEST_F(GraphicQualitySettingsTest, StoredEffectLevelsAreFoundUnderTheKeysTheControllersWrite) {
  EXPECT_FALSE(GraphicQualitySettings::HasProperties());
  for (const char* key : {"Bloom", "LensAbbetration", "ToneMapping", "ScreenSpaceReflection", "AmbientOcclusion",
                          "StaticReflectionProbe", "Antialising"}) {
    // Emptying the store on each pass makes the single key below the only possible reason for a
    // true result. Its value is 0, so it is the presence of the key that counts, not the level in
    // it.
    engine::Settings::DeleteAll();
    engine::Settings::SetInt(key, 0);
    EXPECT_TRUE(GraphicQualitySettings::HasProperties()) << key;
  }
  engine::Settings::DeleteAll();
  // Keys must match to the letter: LensAbbetration counts above and this spelling does not.
  // Tidying the spelling in one place only would leave stored levels unnoticed.
  engine::Settings::SetInt("LensAbberration", 1);  // a name no controller writes
  engine::Settings::SetInt("ColorCorrection", 1);
  EXPECT_FALSE(GraphicQualitySettings::HasProperties());
}

TEST_F(GraphicQualitySettingsTest, EveryIndexOfTheListAppliesAResolutionDifferingInEitherDimension) {
  // Neighbours differ in one dimension only: from index 0 to 1 the width changes, from 1 to 2 the
  // height. A comparison of just one dimension would take one of these steps for no change and
  // skip it.
  engine::ScreenModes::SetDisplayModes({{1280, 720, 60}, {1920, 720, 60}, {1920, 1080, 60}});
  quality->SetAvailableResolutions();
  ASSERT_EQ(quality->resolutions.size(), 3u);
  const engine::Resolution start = quality->CurrentResolution();
  // One below the range, the first index past the end (the list has 3 entries) and one far
  // outside; each must leave the resolution as it was.
  for (int bad : {-1, 3, 99}) {
    quality->SetResolution(bad);
    EXPECT_EQ(quality->CurrentResolution(), start) << bad;
  }
  quality->SetResolution(0);
  EXPECT_EQ(quality->CurrentResolution().width, 1280) << "index 0 is a resolution too";
  EXPECT_EQ(engine::Settings::GetInt("Resolution", -1), 0);
  quality->SetResolution(1);
  EXPECT_EQ(quality->CurrentResolution().width, 1920) << "only the width differs";
  EXPECT_EQ(engine::Settings::GetInt("Resolution", -1), 1);
  quality->SetResolution(2);
  EXPECT_EQ(quality->CurrentResolution().height, 1080) << "only the height differs";
  EXPECT_EQ(quality->GetIndexOfCurrentResolution(), 2);
  quality->SetResolution(2);
  EXPECT_EQ(engine::Settings::GetInt("Resolution", -1), 2);

  int raised = 0;
  // The handler counts through a reference to a local variable, so it may only be raised while
  // this test is running.
  quality->onUpdateFullScreen.Add([&](bool) { ++raised; });
  const bool was = engine::ScreenModes::IsFullScreen();
  quality->SwitchFullscreen(!was);
  quality->SwitchFullscreen(!was);
  EXPECT_EQ(raised, 1) << "the second time changes nothing";
  // If the screen started windowed, the switch stores 1; if it started in full screen, it stores
  // 0.
  EXPECT_EQ(engine::Settings::GetInt("Fullscreen", -1), was ? 0 : 1);
  // Puts back the mode and the size found at the start, because the fixture's destructor clears
  // only the list of display modes. This raises the event again, which is why the count is checked
  // before.
  quality->SwitchFullscreen(was);
  engine::ScreenModes::SetResolution(start.width, start.height, was);
}

TEST_F(GraphicQualitySettingsTest, TwoDSuppressesTheEffectsTheUserLeftOnAndThreeDBringsThemBack) {
  engine::SceneObject& bloomObject = *engine::SceneObject::Create("Bloom");
  bloomObject.SetActive(false);
  auto* bloom = bloomObject.AddComponent<BloomController>();
  bloom->postProccessName = "Bloom";
  bloomObject.SetActive(true);
  quality->bloom = bloom;
  bloom->SetEnable(true);  // stored 1
  // Suppression turns the effect off without forgetting the user's choice: the later call with
  // true brings bloom back with no new choice made after it.
  quality->EnableAllPostEffects(false);
  EXPECT_TRUE(quality->PostEffectsSuppressed());
  EXPECT_FALSE(bloom->Enabled());
  // A request made during suppression must not show at once, otherwise a settings panel used in 2D
  // would switch effects on there.
  quality->EnableBloom(true);
  EXPECT_FALSE(bloom->Enabled()) << "suppressed in 2D";
  quality->EnableAllPostEffects(true);
  EXPECT_TRUE(bloom->Enabled());
  // With a layer and a volume the volume is what is switched.
  cameraObject->AddComponent<engine::PostProcessLayer>();
  // The volume is created only now, so the checks above cover the path through the single
  // controllers and those below the path through the volume.
  auto* volume = engine::SceneObject::Create("Volume")->AddComponent<engine::PostProcessVolume>();
  quality->EnableAllPostEffects(false);
  EXPECT_FALSE(volume->IsEnabled());
  quality->EnableAllPostEffects(true);
  EXPECT_TRUE(volume->IsEnabled());
}

TEST_F(GraphicQualitySettingsTest, ChangingTheShaderChoiceShowsTheRestartAlertOnceAndTheSameChoiceNone) {
  // The dialog manager is one shared instance, so dialogs left open elsewhere would spoil the
  // counts below.
  engine::ui::DialogManager::Instance().HideAll();
  // Starts at 1 so that the 0 read at the end proves that the change of shaders wrote it.
  engine::Settings::SetInt("ActiveDefaultSkybox", 1);
  quality->SetDeffuseMaterialsAndReflectionWithMessage(true);
  EXPECT_TRUE(engine::ui::DialogManager::Instance().OpenDialogs().empty()) << "the stored choice again";
  // The argument and the static flag are opposites: false is stored as 0 under UseDiffuseShaders,
  // yet it sets the static UseDiffuseShaders to true. Code that reads the stored key must not take
  // it for the flag.
  quality->SetDeffuseMaterialsAndReflectionWithMessage(false);
  const std::vector<engine::ui::DialogAlert*> alerts = engine::ui::DialogManager::Instance().OpenDialogs();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->GetBody(), "Рекомендуется перезагрузить приложение!");
  EXPECT_TRUE(GraphicQualitySettings::UseDiffuseShaders);
  EXPECT_EQ(engine::Settings::GetInt("UseDiffuseShaders", -1), 0);
  EXPECT_EQ(engine::Settings::GetInt("ActiveDefaultSkybox", -1), 0);
  engine::ui::DialogManager::Instance().HideAll();

  // With renderMode on, the same argument false that set the flag a moment ago now leaves it
  // cleared. This call is also the variant without a message, so no dialog may open.
  quality->renderMode = true;  // a desktop scene: the phone set never stays in force
  quality->SetDeffuseMaterialsAndReflection(false);
  EXPECT_FALSE(GraphicQualitySettings::UseDiffuseShaders);
  EXPECT_TRUE(engine::ui::DialogManager::Instance().OpenDialogs().empty());
}

}  // namespace
