// The custom post-processing values: the stored record, the tab filled from it without writing
// back, each change applied to the custom profile through its controller and saved whole.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonUtility.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "materials/postprocessing/AmbientOcclusionController.h"
#include "materials/postprocessing/BloomController.h"
#include "materials/postprocessing/ColorCorrectionController.h"
#include "materials/postprocessing/PostProcessCustomSettingsView.h"
#include "materials/postprocessing/PostProcessProfilesManager.h"
#include "materials/postprocessing/PostProcessV2CustomSettingsManager.h"
#include "materials/postprocessing/VignetteController.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// The fixture stands up the scene by hand: a volume, a standard and a custom profile, and the V2
// manager that switches between them. A test that needs a stored record must write it before
// calling Make, because the settings manager reads the store while it starts.
class PostProcessCustomSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new in-memory store for each test means no key survives from the test before, which the
    // checks for a missing key depend on.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    volume = engine::SceneObject::Create("Global Volume")->AddComponent<engine::PostProcessVolume>();
    standard = engine::PostProcessProfile::Create();
    standard->AddSettings<engine::Vignette>();
    custom = engine::PostProcessProfile::Create();
    customVignette = &custom->AddSettings<engine::Vignette>();
    customAo = &custom->AddSettings<engine::AmbientOcclusion>();
    custom->AddSettings<engine::ColorGrading>();
    custom->AddSettings<engine::Bloom>();
    engine::SceneObject& v2Object = *engine::SceneObject::Create("V2");
    // The object stays inactive until its volume, working profile and list are filled in, so that
    // nothing in the component runs against half-set fields when it is switched on.
    v2Object.SetActive(false);
    v2 = v2Object.AddComponent<PostProcessProfilesManagerV2>();
    v2->postProcessVolume = volume;
    v2->_workingProfile = engine::PostProcessProfile::Create();
    // The order of this list sets the indices: 0 is the standard profile and 1 the custom one,
    // which is what SelectProfile(1) picks further down.
    v2->profiles = {{"Standard", "Стандартный", standard}, {CustomPostProcessingProfile::kCustomId, "Свой", custom}};
    v2Object.SetActive(true);
  }

  // The tab, the controllers and the manager, made as the start scene makes them.
  void Make() {
    engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    view = &CreatePostProcessCustomSettingsTab(canvas);
    manager = engine::SceneObject::Create("Custom")->AddComponent<PostProcessV2CustomSettingsManager>();
    manager->PostProcessProfilesManagerV2 = v2;
    manager->postProcessCustomSettingsView = view;
    manager->vignetteController = engine::SceneObject::Create("Vignette")->AddComponent<VignetteController>();
    manager->aoCon = engine::SceneObject::Create("AO")->AddComponent<AmbientOcclusionController>();
    manager->bloomController = engine::SceneObject::Create("Bloom")->AddComponent<BloomController>();
    manager->colorCorCon = engine::SceneObject::Create("Grading")->AddComponent<ColorCorrectionController>();
    // The tab is shown only after the manager has its view and all four controllers, so start-up
    // finds every reference in place.
    view->GetSceneObject().SetActive(true);
    // One frame lets the components just added start and fill the tab before a test reads it.
    world.StepFrames(1);
  }
  // Parses the saved text afresh on each call, so a check made through it sees what was really
  // written and not what the manager holds in memory.
  PostProcessV2CustomSettings Stored() const {
    return engine::JsonUtility::FromJson<PostProcessV2CustomSettings>(
        engine::Settings::GetString(PostProcessV2CustomSettings::kSettingsKey));
  }

  // The pointers below are raw, and the fixture never deletes what they point to.
  engine::World world;
  engine::PostProcessVolume* volume = nullptr;
  engine::PostProcessProfile* standard = nullptr;
  engine::PostProcessProfile* custom = nullptr;
  engine::Vignette* customVignette = nullptr;
  engine::AmbientOcclusion* customAo = nullptr;
  PostProcessProfilesManagerV2* v2 = nullptr;
  PostProcessCustomSettingsView* view = nullptr;
  PostProcessV2CustomSettingsManager* manager = nullptr;
};

TEST_F(PostProcessCustomSettingsTest, WithNothingStoredTheTabShowsTheInitialValuesAndFillingItWritesNothing) {
  Make();
  EXPECT_FALSE(view->aoEnabled->GetIsOn());
  EXPECT_FLOAT_EQ(view->aoIntensity->GetValue(), 0.4f);
  EXPECT_FLOAT_EQ(view->aoRadius->GetValue(), 1);
  EXPECT_FLOAT_EQ(view->aoQuality->GetValue(), 0);
  EXPECT_FALSE(view->coEnabled->GetIsOn());
  EXPECT_EQ(view->coColorGamma->GetColor(), engine::Color::White());
  EXPECT_EQ(view->coColorLift->GetColor(), engine::Color::White());
  // This has to stop the test on failure, since the next line indexes the third item.
  ASSERT_EQ(view->coType->options.size(), 3u);
  EXPECT_EQ(view->coType->options[2].text, "Кинематографичный");
  EXPECT_FLOAT_EQ(manager->postProcessV2CustomSettings.bloomCustomSettings.threshould, 0.5f);
  // Filling the controls moves the same toggles and sliders a user moves. If that counted as a
  // change, the record would be saved here and the key would exist.
  EXPECT_FALSE(engine::Settings::HasKey(PostProcessV2CustomSettings::kSettingsKey));
  // With a stored record or without one, starting up leaves the working profile on the volume; the
  // custom one replaces it only on a change or a choice.
  EXPECT_EQ(volume->GetProfile(), v2->_workingProfile.Get()) << "the custom profile waits for a change";
  manager->Init();  // filled again: the tone-mapping list keeps its three items
  EXPECT_EQ(view->coType->options.size(), 3u);
}

// Only vignette controls are touched, but the record is saved as one text. The bloom values stored
// beforehand must therefore pass through loading and saving unharmed, or changing one effect would
// wipe the settings of the others.
TEST_F(PostProcessCustomSettingsTest, ChangingOnlyTheVignetteAppliesTheCustomProfileAndStoresTheWholeRecord) {
  PostProcessV2CustomSettings before;
  before.bloomCustomSettings.intensity = 3;
  before.bloomCustomSettings.rotation = 45;  // read by nothing, kept
  before.SaveToPlayerPrefs();
  Make();
  view->viEnabled->SetIsOn(true);
  view->viIntensity->SetValue(0.6f);
  // Nobody selected the custom profile here: changing a control is enough to put it on the volume.
  EXPECT_EQ(volume->GetProfile(), custom);
  EXPECT_TRUE(customVignette->enabled.value);
  EXPECT_FLOAT_EQ(customVignette->intensity.value, 0.6f);
  const PostProcessV2CustomSettings stored = Stored();
  EXPECT_TRUE(stored.vignetteCustomSettings.enabled);
  EXPECT_FLOAT_EQ(stored.vignetteCustomSettings.intensity, 0.6f);
  EXPECT_FLOAT_EQ(stored.bloomCustomSettings.intensity, 3);
  EXPECT_FLOAT_EQ(stored.bloomCustomSettings.rotation, 45);
  // This field was never set by the test, so 0.4 is the record's own initial value, carried
  // through both saves.
  EXPECT_FLOAT_EQ(stored.ambientOcclusionCustomSettings.intensity, 0.4f);
}

TEST_F(PostProcessCustomSettingsTest, TheOcclusionQualitySliderSetsTheStacksQualityAndMode) {
  Make();
  // The cases share one manager and must run in this order. 5 gives Ultra, 0 then leaves that
  // Ultra standing, and 2 moves it to Low; with 0 placed first there would be no earlier choice
  // for it to keep.
  struct Case {
    float slider;
    engine::AmbientOcclusionQuality quality;
  } cases[] = {{5, engine::AmbientOcclusionQuality::Ultra},
               {0, engine::AmbientOcclusionQuality::Ultra},  // 0 keeps the previous one
               {2, engine::AmbientOcclusionQuality::Low}};
  view->aoEnabled->SetIsOn(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    view->aoQuality->SetValue(c.slider);
    const auto& ao = manager->postProcessV2CustomSettings.ambientOcclusionCustomSettings;
    EXPECT_EQ(ao.aoQuality, c.quality);
    EXPECT_EQ(ao.mode, engine::AmbientOcclusionMode::ScalableAmbientObscurance) << "no multi-scale shader";
    // The record and the effect in the custom profile are checked separately, because the
    // controller has to carry the value from one to the other.
    EXPECT_EQ(customAo->quality.value, c.quality);
  }
  // A device with the multi-scale shader uses it above quality 3.
  engine::Shader::Register({AmbientOcclusionCustomSettings::kMultiScaleShader, {}, 2000, {}});
  // The slider stands at 2 after the loop, so 5 is a real change and the mode is chosen again,
  // this time with the shader registered. The same 5 gave the scalable mode in the loop, which
  // shows that the shader decides and not the quality alone.
  view->aoQuality->SetValue(5);
  EXPECT_EQ(manager->postProcessV2CustomSettings.ambientOcclusionCustomSettings.mode,
            engine::AmbientOcclusionMode::MultiScaleVolumetricObscurance);
  EXPECT_EQ(customAo->mode.value, engine::AmbientOcclusionMode::MultiScaleVolumetricObscurance);
}

// Three kinds of bad text are tried: JSON cut off in the middle, valid JSON whose top level is an
// array and not an object, and plain words.
TEST_F(PostProcessCustomSettingsTest, AStoredTextThatCannotBeReadKeepsTheInitialValues) {
  for (const char* broken : {"{\"vignetteCustomSettings\": {\"intensity\": ", "[]", "text"}) {
    SCOPED_TRACE(broken);
    engine::Settings::SetString(PostProcessV2CustomSettings::kSettingsKey, broken);
    // Created anew on each pass, so every broken text has to log an exception of its own.
    testing_support::LogCapture log;
    // Each pass builds another tab and manager in the same world; view and manager then point at
    // the newest ones.
    Make();
    EXPECT_FLOAT_EQ(manager->postProcessV2CustomSettings.vignetteCustomSettings.intensity, 0);
    EXPECT_FLOAT_EQ(manager->postProcessV2CustomSettings.ambientOcclusionCustomSettings.intensity, 0.4f);
    EXPECT_TRUE(log.Has(engine::LogType::Exception));
    EXPECT_EQ(engine::Settings::GetString(PostProcessV2CustomSettings::kSettingsKey), broken) << "left as it was";
  }
}

// SetUp adds the vignette without giving it an intensity, so the 0.3 found at the end can only
// have come from the stored record, through the manager, when the custom profile was selected.
TEST_F(PostProcessCustomSettingsTest, ChoosingTheCustomProfileWritesEveryEffectIntoItAgain) {
  PostProcessV2CustomSettings stored;
  stored.vignetteCustomSettings.enabled = true;
  stored.vignetteCustomSettings.intensity = 0.3f;
  stored.SaveToPlayerPrefs();
  Make();
  v2->SelectProfile(1);
  EXPECT_EQ(volume->GetProfile(), custom);
  EXPECT_FLOAT_EQ(customVignette->intensity.value, 0.3f);
}

TEST(PostProcessCustomRecords, ReflectionQualitiesMapToTheStacksPresets) {
  // Up to 3 the preset equals the quality, 4 shares preset 3, and from 5 to 7 the preset is one
  // lower, as in 5 to 4 and 7 to 6. One record serves all the cases, so 8 and -1, which follow 7,
  // expect the 6 it left behind.
  struct Case {
    int quality;
    int preset;
  } cases[] = {{0, 0}, {3, 3}, {4, 3}, {5, 4}, {7, 6}, {8, 6}, {-1, 6}};
  ReflectionCustomSettings r;
  // Starting at 6 makes the first case, which expects 0, prove that the preset was really written.
  r.ssrQuality = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    r.quality = c.quality;
    r.OnUpdateQuality();
    EXPECT_EQ(r.ssrQuality, c.preset);
  }
}

}  // namespace
