// The post-processing profiles over a volume in a bare world: the working profile shares the
// chosen profile's effects, the custom profile goes on the volume itself, and the screenshot
// steps switch motion blur and copy a camera's layer.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/postprocessing/PostProcessProfilesManager.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// Warm and cold hold different effects, so a test can tell which one is in use by asking the
// working profile for Bloom or Vignette. No test selects a profile before its first checks, so
// warm, at index 0, is the one chosen at start.
class PostProcessProfilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    warm->AddSettings<engine::Bloom>().intensity.Override(2);
    warm->AddSettings<engine::MotionBlur>();
    cold->AddSettings<engine::Vignette>().intensity.Override(0.4f);
    volume = engine::SceneObject::Create("Volume")->AddComponent<engine::PostProcessVolume>();
    engine::SceneObject& root = *engine::SceneObject::Create("Profiles");
    engine::SceneObject& child = *engine::SceneObject::Create("V2");
    child.GetTransform().SetParent(&root.GetTransform());
    // Kept inactive while its profiles are assigned, so that the first selection at start already
    // finds the full list.
    child.SetActive(false);
    v2 = child.AddComponent<PostProcessProfilesManagerV2>();
    v2->_workingProfile = working;
    // The desktop and the mobile slot get the same profile, so the screenshot test expects the
    // same result whichever of the two is used.
    v2->_hightQualityProfile = high;
    v2->_mobileHightQualityprofile = high;
    // Each entry holds an identifier, the name shown to the user and the profile. Lookups by text
    // in these tests use the shown name, and the indices run from 0 to 2.
    v2->profiles = {{"warm", "Тёплый", warm}, {"cold", "Холодный", cold}, {"Custom", "Свой", custom}};
    child.SetActive(true);
    // Added last, when the child with the V2 component is already active. The fixture passes it no
    // pointer to v2.
    manager = root.AddComponent<PostProcessProfilesManager>();
  }

  // Members are initialised in the order they are declared, so the world exists before the
  // profiles below are created.
  engine::World world;
  engine::PostProcessProfile* warm = engine::PostProcessProfile::Create();
  engine::PostProcessProfile* cold = engine::PostProcessProfile::Create();
  engine::PostProcessProfile* custom = engine::PostProcessProfile::Create();
  engine::PostProcessProfile* working = engine::PostProcessProfile::Create();
  engine::PostProcessProfile* high = engine::PostProcessProfile::Create();
  engine::PostProcessVolume* volume = nullptr;
  PostProcessProfilesManagerV2* v2 = nullptr;
  PostProcessProfilesManager* manager = nullptr;
};

// The working profile holds the very effect objects of the chosen profile. A value written through
// it therefore changes the chosen profile too, and a new selection must take the old effects out
// as well as put the new ones in.
TEST_F(PostProcessProfilesTest, TheWorkingProfileOnTheVolumeSharesTheChosenProfilesEffects) {
  EXPECT_EQ(volume->GetProfile(), working);
  EXPECT_EQ(manager->GetCurrentSelectedPostProcessProfileName(), "Тёплый");
  EXPECT_EQ(manager->GetAvailablePrifilesNames(), (std::vector<std::string>{"Тёплый", "Холодный", "Свой"}));
  ASSERT_NE(working->Get<engine::Bloom>(), nullptr);
  working->Get<engine::Bloom>()->intensity.Override(5);
  EXPECT_FLOAT_EQ(warm->Get<engine::Bloom>()->intensity.value, 5) << "shared, not copied";

  manager->SelectProfile(1);
  EXPECT_EQ(manager->CurrentPostProcessProfileIndex, 1);
  // Bloom belongs to warm only, so its absence shows that the earlier effects were removed.
  EXPECT_EQ(working->Get<engine::Bloom>(), nullptr);
  ASSERT_NE(working->Get<engine::Vignette>(), nullptr);
  EXPECT_EQ(manager->GetCurrentSelectedPostProcessProfileName(), "Холодный");
  EXPECT_EQ(manager->CurrentProfileIndex(), 1);
}

TEST_F(PostProcessProfilesTest, IndicesOutOfRangeAndUnknownNamesChangeNothingAndAreNeverStored) {
  // Moving to 1 first makes a silent fall back to 0 visible in the checks below.
  manager->SelectProfile(1);
  testing_support::LogCapture log;
  // With three profiles the valid indices are 0 to 2, so -1 and 3 are the nearest values outside
  // on either side.
  for (int index : {-1, 3, 100}) {
    manager->SelectProfile(index);
    EXPECT_EQ(manager->CurrentPostProcessProfileIndex, 1) << index;
    EXPECT_EQ(manager->GetCurrentSelectedPostProcessProfileName(), "Холодный") << index;
  }
  // An unknown name is reported in the log, unlike the bad indices above, for which only the
  // unchanged selection is checked.
  manager->SelectProfile(std::string("Нет такого"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "[PostProcessProfilesManagerV2]No profile Нет такого"));
  EXPECT_EQ(manager->GetCurrentSelectedPostProcessProfileName(), "Холодный");
}

TEST_F(PostProcessProfilesTest, TheCustomProfileGoesOnTheVolumeUntilANormalProfileIsChosen) {
  int raised = 0;
  v2->onSelectCustomProfile.Add([&raised] { ++raised; });
  manager->SelectProfile(std::string("Свой"));
  // The custom profile itself is on the volume here, not its effects shared into the working
  // profile as for the others.
  EXPECT_EQ(volume->GetProfile(), custom);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(manager->GetCurrentSelectedPostProcessProfileName(), "Свой");
  manager->SelectProfile(0);
  EXPECT_EQ(volume->GetProfile(), working);
  EXPECT_EQ(manager->GetCurrentSelectedPostProcessProfileName(), "Тёплый");
}

// The states to restore are those from before the first switch-off. If the second call recorded
// them again, it would remember both effects as off, and occlusion would not return. Reflections
// start off, so switching back on must leave them off.
TEST_F(PostProcessProfilesTest, OcclusionAndReflectionsSwitchedOffTwiceComeBackAsTheyWereBeforeTheFirst) {
  // The effects are added straight to the working profile, and no profile is selected afterwards,
  // since a selection would replace what it holds.
  auto& ao = working->AddSettings<engine::AmbientOcclusion>();
  auto& ssr = working->AddSettings<engine::ScreenSpaceReflections>();
  ssr.enabled.value = false;
  manager->SetEnableOcclusionAndSSR(false);
  manager->SetEnableOcclusionAndSSR(false);
  EXPECT_FALSE(ao.enabled.value);
  manager->SetEnableOcclusionAndSSR(true);
  EXPECT_TRUE(ao.enabled.value);
  EXPECT_FALSE(ssr.enabled.value);
}

TEST_F(PostProcessProfilesTest, MotionBlurIsOffForTheScreenshotAndAsItWasAfter) {
  // This is the effect stored in warm, which the working profile shares, so switching it through
  // the manager shows up here.
  engine::MotionBlur& blur = *warm->Get<engine::MotionBlur>();
  // Both starting states are tried, because simply switching the blur on afterwards would pass
  // with only the first.
  for (bool before : {true, false}) {
    blur.enabled.value = before;
    manager->OnBeforeScreenshot();
    EXPECT_FALSE(blur.enabled.value);
    manager->OnAfterScreenshot();
    EXPECT_EQ(blur.enabled.value, before);
  }
}

// The three source states are tried in turn on the same pair of cameras: no layer, a disabled
// layer, an enabled one. Only the last may create a layer on the target, so the earlier checks for
// null have to come first.
TEST_F(PostProcessProfilesTest, AScreenshotCameraTakesTheLayerOnlyFromACameraWithAnEnabledLayer) {
  auto* from = engine::SceneObject::Create("Main")->AddComponent<engine::Camera>();
  auto* to = engine::SceneObject::Create("Shot")->AddComponent<engine::Camera>();
  manager->CopySettingsFromCameraToCamera(from, to, false);
  EXPECT_EQ(to->GetSceneObject().GetComponent<engine::PostProcessLayer>(), nullptr);
  auto* layer = from->GetSceneObject().AddComponent<engine::PostProcessLayer>();
  layer->antialiasingMode = engine::AntialiasingMode::SubpixelMorphologicalAntialiasing;
  layer->volumeLayer = 5;
  layer->SetEnabled(false);
  manager->CopySettingsFromCameraToCamera(from, to, false);
  EXPECT_EQ(to->GetSceneObject().GetComponent<engine::PostProcessLayer>(), nullptr);
  layer->SetEnabled(true);
  // The multisampling flag belongs to the camera and not to the layer, so it has to be copied
  // separately.
  from->SetAllowMSAA(false);
  manager->CopySettingsFromCameraToCamera(from, to, false);
  auto* copy = to->GetSceneObject().GetComponent<engine::PostProcessLayer>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->antialiasingMode, engine::AntialiasingMode::SubpixelMorphologicalAntialiasing);
  EXPECT_EQ(copy->volumeLayer, 5);
  // Fog is switched off on the copy.
  EXPECT_FALSE(copy->fog.enabled);
  EXPECT_FALSE(to->GetAllowMSAA());

  // With the high-quality profile: temporal anti-aliasing, and the high profile on the volume
  // with the working profile's colours.
  manager->CopySettingsFromCameraToCamera(from, to, true);
  // The pointer is still the one from the first copy: a second call updates the existing layer
  // instead of adding another.
  EXPECT_EQ(copy->antialiasingMode, engine::AntialiasingMode::TemporalAntialiasing);
  EXPECT_EQ(volume->GetProfile(), high);
  // Copying with the high-quality profile also changed the shared volume, so the working profile
  // has to be put back after the shot or the main view would keep the high one.
  manager->ApplyWorkingProfile();
  EXPECT_EQ(volume->GetProfile(), working);
}

// Here the scene has only a V1 component, on an object of its own, and the manager has nothing to
// pass its calls to.
TEST(PostProcessProfilesManager, WithoutAProfileManagerEveryCallDoesNothing) {
  engine::World world;
  auto* manager = engine::SceneObject::Create("Profiles")->AddComponent<PostProcessProfilesManager>();
  engine::SceneObject::Create("V1")->AddComponent<PostProcessProfilesManagerV1>();
  manager->SelectProfile(2);
  EXPECT_EQ(manager->CurrentPostProcessProfileIndex, 0);
  EXPECT_TRUE(manager->GetAvailablePrifilesNames().empty());
  EXPECT_EQ(manager->GetCurrentSelectedPostProcessProfileName(), "");
  // Neither of these two calls has a result to check; the test passes if they return.
  manager->OnBeforeScreenshot();
  manager->ApplyCustomProfile();
}

}  // namespace
