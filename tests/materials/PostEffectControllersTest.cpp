// The post-effect controllers over a volume whose profile holds every effect: stored levels at
// creation, the level operations, exact parameters with override flags, and the menu bindings.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/postprocessing/AmbientOcclusionController.h"
#include "materials/postprocessing/AntiAliasingController.h"
#include "materials/postprocessing/BloomController.h"
#include "materials/postprocessing/ColorCorrectionController.h"
#include "materials/postprocessing/FieldOfViewController.h"
#include "materials/postprocessing/LensAbberationController.h"
#include "materials/postprocessing/MotionBlurController.h"
#include "materials/postprocessing/ScreenSpaceReflectionController.h"
#include "materials/postprocessing/VignetteController.h"
#include "materials/settings/GraphicMenu.h"

namespace {

using namespace DuduverudIzeriv;

// Checks effect controllers through what they write into the settings of a shared profile, into
// the stored settings and into the engine's quality settings. The fixture builds an in-memory
// store and a volume whose profile holds the effects, and keeps pointers to them for the checks.
// Controllers are created through Make, because they read their stored level while being created
// and so need their key and menu beforehand. Afterwards a test drives one by level, by exact
// parameters or through a menu control, and reads the effect back directly.
class PostEffectControllersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty store in memory keeps levels saved by one test, or on the machine, from deciding
    // how the next controller starts.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::QualitySettings::Reset();
    profile = engine::PostProcessProfile::Create();
    ao = &profile->AddSettings<engine::AmbientOcclusion>();
    bloom = &profile->AddSettings<engine::Bloom>();
    grading = &profile->AddSettings<engine::ColorGrading>();
    ssr = &profile->AddSettings<engine::ScreenSpaceReflections>();
    aberration = &profile->AddSettings<engine::ChromaticAberration>();
    dof = &profile->AddSettings<engine::DepthOfField>();
    vignette = &profile->AddSettings<engine::Vignette>();
    blur = &profile->AddSettings<engine::MotionBlur>();
    engine::SceneObject::Create("Global Volume")->AddComponent<engine::PostProcessVolume>()->SetProfile(profile);
  }
  // The quality settings are global to the process, so changes such as the anti-aliasing test's
  // would otherwise reach tests that run later.
  void TearDown() override { engine::QualitySettings::Reset(); }

  // A controller made as the start scene makes it: its key and menu set before its creation step.
  template <typename T>
  T* Make(const std::string& key, GraphicMenu* menu = nullptr) {
    engine::SceneObject* object = engine::SceneObject::Create(key);
    // While the object is inactive, adding the component does not run its creation step. Switching
    // it on after key and menu are set does; with an active object the controller would look up
    // its level under the wrong key.
    object->SetActive(false);
    T* controller = object->AddComponent<T>();
    controller->postProccessName = key;
    controller->graphicMenu = menu;
    object->SetActive(true);
    return controller;
  }
  // Makes a bare slider with no range set; a test that needs whole levels sets the range itself.
  static engine::ui::Slider* Slider(const char* name) {
    return engine::ui::CreateUIObject(name, nullptr).AddComponent<engine::ui::Slider>();
  }

  engine::World world;
  engine::PostProcessProfile* profile = nullptr;
  engine::AmbientOcclusion* ao = nullptr;
  engine::Bloom* bloom = nullptr;
  engine::ColorGrading* grading = nullptr;
  engine::ScreenSpaceReflections* ssr = nullptr;
  engine::ChromaticAberration* aberration = nullptr;
  engine::DepthOfField* dof = nullptr;
  engine::Vignette* vignette = nullptr;
  engine::MotionBlur* blur = nullptr;
};

TEST_F(PostEffectControllersTest, AControllerStartsAtTheLevelStoredUnderItsKey) {
  struct Case {
    const char* what;
    bool stored;
    int level;
    bool bloomOn;
  } cases[] = {{"nothing stored", false, 0, false}, {"level 0", true, 0, false}, {"level 1", true, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rounds share one store, so the key is removed first. Otherwise a level written by the
    // round before would count as stored.
    engine::Settings::DeleteKey("Bloom");
    if (c.stored) engine::Settings::SetInt("Bloom", c.level);
    auto* menu = engine::SceneObject::Create("Menu")->AddComponent<GraphicMenu>();
    // The toggle has to be on the menu before the controller is made, since creation is what
    // brings it to the stored state.
    menu->bloom = engine::ui::CreateUIObject("Bloom", nullptr).AddComponent<engine::ui::Toggle>();
    BloomController* controller = Make<BloomController>("Bloom", menu);
    EXPECT_EQ(controller->CurrentLevel(), c.level);
    EXPECT_EQ(bloom->enabled.value, c.bloomOn);
    EXPECT_EQ(menu->bloom->GetIsOn(), c.bloomOn);
    // The fallback -5 is no level, so reading 0 in the first round shows that the controller wrote
    // its starting level and not merely that the key is missing.
    EXPECT_EQ(engine::Settings::GetInt("Bloom", -5), c.level);
  }
}

TEST_F(PostEffectControllersTest, LevelsAreTruncatedAndUnmappedLevelsOnlyBecomeCurrent) {
  AmbientOcclusionController* controller = Make<AmbientOcclusionController>("AmbientOcclusion");
  // The fraction is cut off, not rounded: 2.7 becomes 2, where rounding would give 3.
  controller->SetQuality(2.7f);
  EXPECT_EQ(controller->CurrentLevel(), 2);
  EXPECT_EQ(engine::Settings::GetInt("AmbientOcclusion"), 2);
  // No operation exists for level 7. It becomes the current level, but the store keeps the 2 from
  // before, so a restart would not begin at a level that does nothing.
  controller->SetQuality(7);
  EXPECT_EQ(controller->CurrentLevel(), 7);
  EXPECT_EQ(engine::Settings::GetInt("AmbientOcclusion"), 2) << "not stored";
  // Switching on leads back to a level with an operation. Level 2 had set the quality to High, so
  // Medium can only come from the operation run now.
  controller->SetEnable(true);
  controller->ResetToCurrentQuality();
  EXPECT_EQ(ao->quality.value, engine::AmbientOcclusionQuality::Medium) << "level 1 runs the low operation";
}

TEST_F(PostEffectControllersTest, AmbientOcclusionLevelsTwoAndThreeGiveTheSameSettings) {
  AmbientOcclusionController* controller = Make<AmbientOcclusionController>("AmbientOcclusion");
  int raised = 0;
  bool last = false;
  // Added after the controller was created, so whatever creation raises is not counted.
  controller->onEnableAmbientOcclusion.Add([&](bool on) { ++raised, last = on; });
  struct Case {
    int level;
    bool enabled;
    // Runs 1, 2, 3 and then 0. The last row still expects High because switching off leaves the
    // quality that level 3 had set.
    engine::AmbientOcclusionQuality quality;
  } cases[] = {{1, true, engine::AmbientOcclusionQuality::Medium},
               {2, true, engine::AmbientOcclusionQuality::High},
               {3, true, engine::AmbientOcclusionQuality::High},
               {0, false, engine::AmbientOcclusionQuality::High}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    controller->SetQuality(static_cast<float>(c.level));
    EXPECT_EQ(ao->enabled.value, c.enabled);
    EXPECT_EQ(controller->Enabled(), c.enabled);
    EXPECT_EQ(ao->quality.value, c.quality);
    EXPECT_EQ(ao->mode.value, engine::AmbientOcclusionMode::ScalableAmbientObscurance);
  }
  // The event marks a change of state, not a change of level: going from 1 to 2 to 3 stays on and
  // raises nothing.
  EXPECT_EQ(raised, 2) << "on at level 1, off at level 0";
  EXPECT_FALSE(last);
}

TEST_F(PostEffectControllersTest, AmbientOcclusionParametersSetOverridesByMode) {
  AmbientOcclusionController* controller = Make<AmbientOcclusionController>("AmbientOcclusion");
  int raised = 0;
  controller->onEnableAmbientOcclusion.Add([&](bool) { ++raised; });
  // The last two arguments are quality and mode: 4 selects Ultra, and mode 0 is the scalable one,
  // which uses quality and radius.
  controller->SetParams(true, 0.7f, 0.4f, 4, 0);
  EXPECT_TRUE(ao->enabled.overrideState && ao->enabled.value);
  EXPECT_TRUE(ao->quality.overrideState);
  EXPECT_EQ(ao->quality.value, engine::AmbientOcclusionQuality::Ultra);
  EXPECT_FLOAT_EQ(ao->intensity.value, 0.7f);
  EXPECT_FLOAT_EQ(ao->radius.value, 0.4f);
  EXPECT_EQ(raised, 1);
  // Cleared by hand so the next call would be noticed if it set the flag again. Without this the
  // true from the first call would remain and tell nothing.
  ao->quality.overrideState = false;
  controller->SetParams(true, 0.2f, 0.1f, 1, 1);
  EXPECT_EQ(ao->mode.value, engine::AmbientOcclusionMode::MultiScaleVolumetricObscurance);
  EXPECT_FALSE(ao->quality.overrideState) << "no quality in the multi-scale mode";
  // Mode 5 does not exist. Intensity stays at the 0.2 of the call before instead of taking the 9.
  controller->SetParams(true, 9, 9, 1, 5);
  EXPECT_FLOAT_EQ(ao->intensity.value, 0.2f) << "an unknown mode sets only the flag";
  // Parameters write to the effect and raise the event, yet Enabled() follows the levels only, so
  // the two may differ after this call.
  EXPECT_FALSE(controller->Enabled()) << "the parameters leave the controller's own state";
}

TEST_F(PostEffectControllersTest, ReflectionLevelsNeedTheDevicesReflectionShader) {
  ScreenSpaceReflectionController* controller = Make<ScreenSpaceReflectionController>("ScreenSpaceReflection");
  // 5 is a value none of the levels sets, so it reveals any write to the preset while the shader
  // is absent.
  ssr->preset.value = 5;
  for (int level : {1, 2, 3}) {
    controller->SetQuality(static_cast<float>(level));
    EXPECT_FALSE(ssr->enabled.value) << level;
    EXPECT_EQ(ssr->preset.value, 5) << level;
  }
  // The controller made before the registration is used on. Its levels work from now on, so the
  // shader is looked up when a level is set and not once at creation.
  engine::Shader::Register({engine::PostProcessResources::kScreenSpaceReflectionsShader, {}, 2000, {}});
  // Levels map to every second preset: 1 to 0, 2 to 2 and 3 to 4.
  for (auto [level, preset] : {std::pair{1, 0}, {2, 2}, {3, 4}}) {
    controller->SetQuality(static_cast<float>(level));
    EXPECT_TRUE(ssr->enabled.value) << level;
    EXPECT_EQ(ssr->preset.value, preset) << level;
  }
  controller->SetQuality(0);
  EXPECT_FALSE(ssr->enabled.value);
  controller->SetParams(true, 40, 9);
  EXPECT_TRUE(ssr->preset.overrideState && ssr->maximumMarchDistance.overrideState);
  // A preset beyond the range is limited to the highest one and not passed on to the effect.
  EXPECT_EQ(ssr->preset.value, 6) << "the stack's presets end at 6";
}

TEST_F(PostEffectControllersTest, AntiAliasingOffStoresMinusOneAndOnAppliesThePreviousLevelAgain) {
  // The camera with its tag and layer has to exist before the controller, which finds the main
  // camera at creation and adds its separate pass there.
  engine::SceneObject* eye = engine::SceneObject::Create("Camera");
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  auto* layer = eye->AddComponent<engine::PostProcessLayer>();
  engine::QualitySettings::SetQualityLevel(3);
  // Starts with 4 samples, so the 0 read after choosing level 3 shows that multisampling was
  // switched off for the layer's own method.
  engine::QualitySettings::SetAntiAliasing(4);
  AntiAliasingController* controller = Make<AntiAliasingController>("Antialising");
  ASSERT_TRUE(controller->fXAA.Exists()) << "the separate pass is added to the main camera";
  controller->SetQuality(3);
  EXPECT_EQ(layer->antialiasingMode, engine::AntialiasingMode::SubpixelMorphologicalAntialiasing);
  EXPECT_EQ(layer->subpixelMorphologicalAntialiasing.quality, engine::SmaaQuality::Medium);
  EXPECT_EQ(engine::QualitySettings::GetAntiAliasing(), 0);
  EXPECT_FALSE(camera->GetAllowMSAA());
  // The separate pass is decided before the layer's mode is set, so it stays on for the moment
  // although the layer now smooths as well.
  EXPECT_TRUE(controller->fXAA->IsEnabled()) << "judged while the layer drew none";
  controller->SetEnable(false);
  // Off is stored as -1, not as 0, so a saved off state can be told from level 0.
  EXPECT_EQ(engine::Settings::GetInt("Antialising"), -1);
  EXPECT_EQ(controller->Mode(), 0);
  EXPECT_FALSE(controller->fXAA->IsEnabled());
  EXPECT_TRUE(controller->IsAllowMSAA());
  // The level before switching off was 3, and it is applied and stored again, with the layer back
  // at mode 2.
  controller->SetEnable(true);
  EXPECT_EQ(controller->Mode(), 2) << "the previous level again";
  EXPECT_EQ(engine::Settings::GetInt("Antialising"), 3);
  controller->SetQuality(1);
  EXPECT_EQ(layer->antialiasingMode, engine::AntialiasingMode::FastApproximateAntialiasing);
  // The update judges the separate pass anew. The layer already runs fast approximate smoothing at
  // level 1, and a second pass would smooth the picture twice.
  controller->OnUpdatePostProccess();
  EXPECT_FALSE(controller->fXAA->IsEnabled()) << "the layer draws it";
  // Sets the pass directly and overrides what the last update had decided.
  controller->SetActiveFXAA(true);
  EXPECT_TRUE(controller->fXAA->IsEnabled());
  controller->SetActiveFXAA(false);
  EXPECT_FALSE(controller->fXAA->IsEnabled());
}

TEST_F(PostEffectControllersTest, ColourCorrectionDisabledOnlySwitchesTheGradingOff) {
  ColorCorrectionController* controller = Make<ColorCorrectionController>("ToneMapping");
  // The fourth component is set to 0.9 on purpose: later the colour part must be kept and only
  // this offset reset to 0.
  grading->gain.value = engine::Vector4(0.5f, 0.6f, 0.7f, 0.9f);
  // Full parameters are passed although the effect is off. Only the enabled flag may be written,
  // so the tonemapper keeps its override flag cleared.
  controller->SetParams(false, 2, engine::Color(0.1f, 0.2f, 0.3f, 1), engine::Color(0.4f, 0.5f, 0.6f, 1), 0.8f, 10, 20,
                        1.5f, 30);
  EXPECT_TRUE(grading->enabled.overrideState);
  EXPECT_FALSE(grading->enabled.value);
  EXPECT_FALSE(grading->tonemapper.overrideState);
  controller->SetParams(true, 2, engine::Color(0.1f, 0.2f, 0.3f, 1), engine::Color(0.4f, 0.5f, 0.6f, 1), 0.8f, 10, 20,
                        1.5f, 30);
  EXPECT_TRUE(grading->enabled.value);
  EXPECT_EQ(grading->tonemapper.value, engine::Tonemapper::ACES);
  EXPECT_EQ(grading->gradingMode.value, engine::GradingMode::HighDefinitionRange);
  EXPECT_FLOAT_EQ(grading->lift.value.w, 0);
  // The single 0.8 goes into the fourth component of gamma, while lift and gain get 0 there.
  EXPECT_FLOAT_EQ(grading->gamma.value.w, 0.8f);
  EXPECT_FLOAT_EQ(grading->gain.value.x, 0.5f);
  EXPECT_FLOAT_EQ(grading->gain.value.w, 0);
  EXPECT_FLOAT_EQ(grading->postExposure.value, 1.5f);
  EXPECT_FLOAT_EQ(grading->temperature.value, 30);
  controller->SetEnable(false);
  EXPECT_FALSE(grading->enabled.value);
}

TEST_F(PostEffectControllersTest, ParametersOfTheOtherEffectsCarryTheirOverrideFlags) {
  Make<LensAbberationController>("LensAbbetration")->SetParams(false, 0.9f);
  EXPECT_TRUE(aberration->enabled.overrideState);
  EXPECT_FALSE(aberration->intensity.overrideState) << "no intensity when disabled";
  // The focus distance is the exception: its value is written but its override flag is left off,
  // so the profile does not impose it. The focal length is flagged even though the effect is
  // disabled.
  Make<FieldOfViewController>("DepthOfField")->SetParams(false, 3, 2.8f, 35);
  EXPECT_FALSE(dof->focusDistance.overrideState);
  EXPECT_FLOAT_EQ(dof->focusDistance.value, 3);
  EXPECT_TRUE(dof->focalLength.overrideState);
  Make<VignetteController>("Vignette")->SetParams(true, 0.4f);
  EXPECT_TRUE(vignette->intensity.overrideState);
  EXPECT_FLOAT_EQ(vignette->intensity.value, 0.4f);
  Make<MotionBlurController>("MotionBlur")->SetParams(false);
  EXPECT_TRUE(blur->enabled.overrideState);
  EXPECT_FALSE(blur->enabled.value);
  Make<BloomController>("Bloom")->SetParams(true, 2);
  EXPECT_TRUE(bloom->intensity.overrideState);
}

TEST_F(PostEffectControllersTest, AMenuSliderRaisesTheMenusUpdateAfterTheControllerAppliedTheLevel) {
  auto* menu = engine::SceneObject::Create("Menu")->AddComponent<GraphicMenu>();
  menu->ambientOcclusionSlider = Slider("Occlusion");
  // The range is set before the controller is linked, so that level 3 lies inside it and is not
  // cut off by the slider.
  menu->ambientOcclusionSlider->SetRange(0, 3);
  AmbientOcclusionController* controller = Make<AmbientOcclusionController>("AmbientOcclusion", menu);
  bool onWhenRaised = false;
  int raised = 0;
  // Records the effect's state at the moment of the event, since a check after SetValue could not
  // show which came first.
  menu->onUpdateGraphic.Add([&] { ++raised, onWhenRaised = ao->enabled.value; });
  menu->ambientOcclusionSlider->SetValue(3);
  EXPECT_EQ(controller->CurrentLevel(), 3);
  // One movement of the slider gives one update, even though both the controller and the menu
  // react to it.
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(onWhenRaised);
}

TEST_F(PostEffectControllersTest, TheQualitySettingsApplyTheStoredLevelsAgainAfterAProfileIsChosen) {
  auto* quality = engine::SceneObject::Create("Quality")->AddComponent<GraphicQualitySettings>();
  quality->ambientOcclusion = Make<AmbientOcclusionController>("AmbientOcclusion");
  quality->bloom = Make<BloomController>("Bloom");
  quality->ambientOcclusion->SetQuality(3);
  quality->bloom->SetQuality(1);
  // Another profile's effects on the volume: the levels are written into them.
  engine::PostProcessProfile* other = engine::PostProcessProfile::Create();
  engine::AmbientOcclusion& otherAo = other->AddSettings<engine::AmbientOcclusion>();
  engine::Bloom& otherBloom = other->AddSettings<engine::Bloom>();
  // Off beforehand, so finding it on later proves that level 1 was written into this profile.
  otherBloom.enabled.value = false;
  world.FindObjectOfType<engine::PostProcessVolume>()->SetProfile(other);
  // The controllers have to reach the profile that is on the volume now. Had they kept the effects
  // found at creation, the levels would go into the old profile and these checks would fail.
  quality->UpdatePostEffectCurrentLevel();
  EXPECT_EQ(otherAo.quality.value, engine::AmbientOcclusionQuality::High);
  EXPECT_TRUE(otherBloom.enabled.value);
}

}  // namespace
