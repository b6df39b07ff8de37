// Post-processing through the program itself (its start scene, headless): the custom profile's
// tab opened from the light settings window puts the custom profile on the volume when the user
// switches an effect and keeps the value for the program started again; screenshots reach the
// profiles through the program's post-processing service.
#include <gtest/gtest.h>

#include <string>

#include "core/base/Provider.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "materials/postprocessing/PostProcessCustomSettingsView.h"
#include "materials/postprocessing/PostProcessProfilesManager.h"
#include "materials/postprocessing/PostProcessV2CustomSettings.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "views/Screenshot.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_post_processing_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

// Gives the click as an input script; nothing happens in the program until the text is handed to
// Play.
std::string ClickAt(const engine::SceneObject& object) { return testing_support::ClickShown(object); }

// Returns a reference, so callers pass the result straight to ClickAt without a null check. The
// path is relative to the canvas, with slashes between child names, as in
// "LightSettingsPanel/Настроить".
engine::SceneObject& InCanvas(const std::string& path) { return testing_support::FoundUnder("TexturesCanvas", path); }

// Two runs of the program share one data folder: the first switches the vignette on by clicks
// alone, the second only reads what was kept. The inner block ends the first run before the second
// is built on the same folder.
TEST(PostProcessingRoad, AnEffectSwitchedOnInTheCustomTabPutsTheCustomProfileOnTheVolumeAndIsKept) {
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    // This search leaves out inactive objects, while the searches for the tab pass true, because
    // the tab can still be closed when it is looked up.
    auto* volume = program.World().FindObjectOfType<engine::PostProcessVolume>();
    ASSERT_NE(volume, nullptr);
    // Kept only for comparison: after the click the volume must hold a different profile object,
    // not the same one with changed values.
    engine::PostProcessProfile* working = volume->GetProfile();
    program.Play(ClickAt(InCanvas("Освещение")));
    program.Play(ClickAt(InCanvas("LightSettingsPanel/Настроить")));
    auto* tab = program.World().FindObjectOfType<PostProcessCustomSettingsView>(true);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->GetSceneObject().ActiveInHierarchy()) << "the button opens the tab";
    // Opening the tab fills its controls, and that must not count as a change by the user. The
    // check has to stand before the click below, which is meant to store a value.
    EXPECT_FALSE(engine::Settings::HasKey(PostProcessV2CustomSettings::kSettingsKey)) << "filling wrote nothing";
    // One click flips the switch, so finding it on afterwards also shows that the new data folder
    // started with it off.
    program.Play(ClickAt(tab->viEnabled->GetSceneObject()));
    EXPECT_TRUE(tab->viEnabled->GetIsOn());
    engine::PostProcessProfile* onVolume = volume->GetProfile();
    ASSERT_NE(onVolume, working) << "the custom profile is on the volume";
    ASSERT_NE(onVolume->Get<engine::Vignette>(), nullptr);
    EXPECT_TRUE(onVolume->Get<engine::Vignette>()->enabled.value);
    EXPECT_EQ(PostProcessProfilesManager::Instance()->GetCurrentSelectedPostProcessProfileName(), "Пользовательский");
  }
  StartSceneFixture again(data.Path());
  ASSERT_TRUE(again.Built()) << again.Error();
  again.Frames(3);
  // The tab is never opened in this run, so it is searched for among inactive objects too, and its
  // switch must already show the stored value.
  auto* tab = again.World().FindObjectOfType<PostProcessCustomSettingsView>(true);
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(tab->viEnabled->GetIsOn()) << "the stored value shows in the tab of the program started again";
}

// No picture is taken here: the test calls the service's copy, begin and end steps itself and
// looks at the camera and the profile between them.
TEST(PostProcessingRoad, ScreenshotsTakeTheMainCamerasLayerAndMotionBlurIsOffOnlyDuringTheShot) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(3);
  IScreenshotPostEffects* effects = Provider<IScreenshotPostEffects>::Get();
  ASSERT_NE(effects, nullptr) << "the program hands its screenshots' post-processing";
  engine::Camera* main = engine::Camera::GetMain();
  ASSERT_NE(main, nullptr);
  // The main camera gets its layer and mode before the copy, so the same mode on the new camera,
  // which was created without a layer, can only have come through CopyPostEffects.
  auto* layer = main->GetSceneObject().AddComponent<engine::PostProcessLayer>();
  layer->antialiasingMode = engine::AntialiasingMode::SubpixelMorphologicalAntialiasing;
  engine::SceneObject* shotObject = engine::SceneObject::Create("ScreenshotCamera");
  auto* shot = shotObject->AddComponent<engine::Camera>();
  // The camera that receives the effects comes first, the one they are taken from second.
  effects->CopyPostEffects(*shot, *main, false);
  auto* copied = shotObject->GetComponent<engine::PostProcessLayer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->antialiasingMode, engine::AntialiasingMode::SubpixelMorphologicalAntialiasing);
  EXPECT_FALSE(copied->fog.enabled);

  engine::PostProcessProfile* profile = program.World().FindObjectOfType<engine::PostProcessVolume>()->GetProfile();
  engine::MotionBlur* blur = profile ? profile->Get<engine::MotionBlur>() : nullptr;
  ASSERT_NE(blur, nullptr) << "the standard profile holds motion blur";
  // Switched on by hand so that both checks mean something: off after the begin call is then its
  // doing, and on after the end call is a value given back.
  blur->enabled.value = true;
  effects->OnScreenshotBegin();
  EXPECT_FALSE(blur->enabled.value);
  effects->OnScreenshotEnd();
  EXPECT_TRUE(blur->enabled.value);
}

}  // namespace

}  // namespace app_post_processing_road_test_file
