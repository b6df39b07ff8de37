// The light settings window through the program itself (its start scene, headless): its
// top-panel button opens it, and switching the room point lights on lights the default room
// from its ceiling and keeps "True" in the settings store, which the program started again reads.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Settings.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "materials/lighting/LightSettings.h"
#include "materials/lighting/LightsManager.h"
#include "plan/PlanRoomMono.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_light_settings_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

std::string Click(const std::string& path) { return testing_support::ClickUnder("TexturesCanvas", path); }

float Brightness(const engine::Color& c) { return c.r + c.g + c.b; }

TEST(LightSettingsRoad, TheRoomPointLightsSwitchedOnInTheWindowLightTheRoomFromItsCeilingAndAreKept) {
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    std::vector<PlanRoomMono*> rooms = program.World().FindObjectsOfType<PlanRoomMono>(true);
    ASSERT_FALSE(rooms.empty()) << "the default room";
    EXPECT_EQ(rooms.front()->PointLight(), nullptr) << "no room light at start";
    const engine::Texture2D before = program.Shot();

    program.Play(Click("Освещение"));
    auto* panel = program.World().FindObjectOfType<LightSettingsPanel>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShown()) << "the top-panel button opens the window";
    auto* view = program.World().FindObjectOfType<LightSettingsView>(true);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->ambientLightMode.Get(), nullptr);
    EXPECT_EQ(view->ambientLightMode->options.size(), 2u);
    EXPECT_EQ(view->skyboxes->options.front().text, "Стандартное");
    EXPECT_EQ(view->postprocessProfiles->options.size(), 3u);

    program.Play(Click("LightSettingsPanel/Свет в комнатах"), 3);
    engine::Light* light = rooms.front()->PointLight();
    ASSERT_NE(light, nullptr) << "the room got its ceiling point light";
    EXPECT_TRUE(light->IsEnabled());
    EXPECT_EQ(engine::Settings::GetString(LightsManager::kDefaultPointsLightsKey), "True");
    program.Play(Click("Освещение"));
    EXPECT_FALSE(panel->IsShown());
    program.Frames(2);
    const engine::Texture2D lit = program.Shot();
    // The room seen from above: its floor is brighter under the ceiling light.
    const float b0 = Brightness(testing_support::MeanColor(before, 560, 300, 1360, 1020));
    const float b1 = Brightness(testing_support::MeanColor(lit, 560, 300, 1360, 1020));
    EXPECT_GT(b1, b0 + 0.05f) << b0 << " " << b1;
  }
  // The program started again reads the switch from its settings file.
  StartSceneFixture again(data.Path());
  ASSERT_TRUE(again.Built()) << again.Error();
  EXPECT_EQ(engine::Settings::GetString(LightsManager::kDefaultPointsLightsKey), "True");
  PlanRoomMono::AutoPointLight = false;  // the rooms' shared flag outlives the program in this process
}

}  // namespace

}  // namespace app_light_settings_road_test_file
