/*
 * Checks three services in a live scene: the price router, the company colour preset and the
 * sliding fullscreen window. Each test starts with an empty in-memory settings store and its own
 * world, creates the components it needs and steps frames where they have to find each other or
 * animate.
 */
#include <gtest/gtest.h>

#include "core/app/FullscreenWindowView.h"
#include "core/app/ProgramConfigurationManager.h"
#include "core/app/ProjectManager.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/input/InputDriver.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "prices/ApiPriceConvertingController.h"
#include "prices/ApiPriceNetController.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/ShowHideAnimation.h"
#include "ui/theme/UiColorController.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

class FrameServices : public ::testing::Test {
 protected:
  FrameServices() { engine::Settings::SetStore(engine::SettingsStore::OpenInMemory()); }
  engine::World world;
  testing_support::LogCapture log;
};

// The second call must find the router made by the first, so the scene still holds exactly one.
// The router also has to end up with the price client already in the scene.
TEST_F(FrameServices, PriceRouterIsMadeOnceWithItsTimeoutAndPriceClient) {
  auto* prices = SceneObject::Create("prices")->AddComponent<ApiPriceNetController>();
  auto* switcher = SceneObject::Create("modes")->AddComponent<ProjectManager>();
  switcher->CreatePriceRouter();
  ApiPriceConvertingController* router = ApiPriceConvertingController::Instance();
  ASSERT_NE(router, nullptr);
  EXPECT_EQ(router->GetSceneObject().GetName(), "ApiPriceConvertingController");
  EXPECT_FLOAT_EQ(router->m_requestPricesTimeout, 10.0f);
  EXPECT_EQ(router->apiPriceNetController, prices);
  switcher->CreatePriceRouter();
  EXPECT_EQ(world.FindObjectsOfType<ApiPriceConvertingController>().size(), 1u);
}

// A stored 0 counts as no choice, just like a missing key, so the company's preset 1 wins in both
// cases; a stored 2 stays. The winning index is also what the settings hold afterwards.
TEST_F(FrameServices, CompanyColourPresetOnlyWhileTheUserChoseNone) {
  struct Case {
    const char* name;
    int stored;  // -1: no "CurrentPreset"
    int presetAfter;
  };
  const Case cases[] = {{"nothing stored", -1, 1}, {"stored 0", 0, 1}, {"the user chose 2", 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    if (c.stored >= 0) engine::Settings::SetInt("CurrentPreset", c.stored);
    auto* colours = SceneObject::Create("colours")->AddComponent<UiColorController>();
    colours->availablePresets = {{"Светлая", {}}, {"Тёмная", {}}, {"Синяя", {}}};
    auto* program = SceneObject::Create("program")->AddComponent<ProgramConfigurationManager>();
    world.Step(0.02f);  // finds the colour controller
    ProgramSettingsConfig settings;
    settings.uiColorPresetIndex = 1;
    program->SetConfiguration(&settings);
    EXPECT_EQ(colours->CurrentPresetId(), c.presetAfter);
    EXPECT_EQ(engine::Settings::GetInt("CurrentPreset", -1), c.presetAfter);
    // Both objects go before the next case, so its program manager cannot find the colour
    // controller of this one.
    engine::Object::DestroyImmediate(&colours->GetSceneObject());
    engine::Object::DestroyImmediate(&program->GetSceneObject());
  }
}

TEST_F(FrameServices, FullscreenWindowSlidesInAtStartAndOutOnClose) {
  engine::InputDriver drive;
  drive.SetScreen(1280, 720);
  world.Step(0.02f);
  SceneObject& o = engine::ui::CreateUIObject("fullscreen", nullptr);
  engine::ui::RectTransform& rect = engine::ui::EnsureRectTransform(o);
  rect.SetSizeDelta({300, 100});
  // The resting place is set before the components are added. Twenty steps of 0.02 give the slide
  // 0.4 seconds, after which x must be back at exactly 50.
  rect.SetAnchoredPosition({50, 40});
  auto* slide = o.AddComponent<ShowHideAnimation>();
  auto* view = o.AddComponent<FullscreenWindowView>();
  for (int i = 0; i < 20; ++i) world.Step(0.02f);
  EXPECT_TRUE(slide->IsShown());
  EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().x, 50);
  view->Close();
  for (int i = 0; i < 20; ++i) world.Step(0.02f);
  EXPECT_FALSE(slide->IsShown());
  EXPECT_NE(rect.GetAnchoredPosition().x, 50);

  // Without a slide component the window reports an error that names its object.
  SceneObject::Create("bare")->AddComponent<FullscreenWindowView>();
  world.Step(0.02f);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "no slide animation on bare"));
}

}  // namespace
