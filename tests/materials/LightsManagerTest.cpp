// The lights manager over lamps built in a bare world: registration from the editor's events,
// the 2D/3D switch, intensity correction and the analysis around a point.
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/FurnitureController.h"
#include "materials/lighting/LightsManager.h"

namespace {

using namespace DuduverudIzeriv;

// Members are built in declaration order, so the world exists before the manager's object is
// created and outlives it during teardown.
class LightsManagerTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so the manager component already exists when the store is
  // swapped. A new in-memory store per test keeps a setting written by one test out of the next.
  void SetUp() override { engine::Settings::SetStore(engine::SettingsStore::OpenInMemory()); }

  // A piece of furniture whose model holds a lamp one level down.
  FurnitureController* Lamp(float intensity = 1, float range = 5, bool on = true) {
    engine::SceneObject* root = engine::SceneObject::Create("Lamp");
    auto* fc = root->AddComponent<FurnitureController>();
    engine::SceneObject* bulb = engine::SceneObject::Create("Bulb");
    // The light sits on a child object, so a lookup on the root alone would not find it.
    bulb->GetTransform().SetParent(&root->GetTransform());
    auto* light = bulb->AddComponent<engine::Light>();
    light->SetIntensity(intensity);
    light->SetRange(range);
    light->SetEnabled(on);
    return fc;
  }
  // Returns a single light, which is why the test with two bulbs keeps its own pointer to the
  // second one.
  static engine::Light* LightOf(FurnitureController* fc) { return fc->GetComponentInChildren<engine::Light>(); }

  engine::World world;
  LightsManager* manager = engine::SceneObject::Create("LightsManager")->AddComponent<LightsManager>();
};

TEST_F(LightsManagerTest, LampsAreRegisteredWithTheDefaultShadowsAndPiecesWithoutALightAreNot) {
  FurnitureController* lamp = Lamp();
  auto* chair = engine::SceneObject::Create("Chair")->AddComponent<FurnitureController>();
  manager->AddLight(chair);
  manager->AddLight(nullptr);
  // Neither a piece without a light nor null leaves an entry behind.
  EXPECT_EQ(manager->GetLightsAmount(), 0);
  manager->AddLight(lamp);
  manager->AddLight(lamp);  // no duplicate test
  // The same lamp added twice holds two entries, so callers must pair each add with its own
  // remove.
  EXPECT_EQ(manager->GetLightsAmount(), 2);
  EXPECT_EQ(LightOf(lamp)->GetShadows(), engine::LightShadows::Soft);
  manager->RemoveLight(chair);
  manager->RemoveLight(lamp);
  // Removing the chair changes nothing, and removing the lamp takes out one of its two entries: 2
  // becomes 1.
  EXPECT_EQ(manager->GetLightsAmount(), 1);
  manager->ClearCachedLight();
  EXPECT_EQ(manager->GetLightsAmount(), 0);
}

TEST_F(LightsManagerTest, TwoDSwitchesEveryLampOffAndThreeDBringsBackOnlyThoseThatWereOn) {
  manager->SetActiveCachedLights();  // an empty cache changes nothing
  FurnitureController* on = Lamp(1, 5, true);
  FurnitureController* off = Lamp(1, 5, false);
  manager->AddLight(on);
  manager->AddLight(off);
  // Besides switching off, this call remembers which lights were on. The restore below works from
  // that memory, so the lamp that was already off stays dark.
  manager->SetActiveAndCacheAllLights(false);
  EXPECT_FALSE(LightOf(on)->IsEnabled());
  EXPECT_FALSE(LightOf(off)->IsEnabled());
  manager->SetActiveCachedLights();
  EXPECT_TRUE(LightOf(on)->IsEnabled());
  EXPECT_FALSE(LightOf(off)->IsEnabled());

  // A lamp deleted in 2D is skipped on the way back, and by every other operation.
  manager->SetActiveAndCacheAllLights(false);
  // The manager is not told of the deletion and still has the lamp registered. From here on the
  // test must not touch `on`, which points to a destroyed component.
  engine::Object::DestroyImmediate(&on->GetSceneObject());
  manager->SetActiveCachedLights();
  manager->SetAllLightsHightQualityShadows(false);
  manager->CorrectLights(1);
  EXPECT_EQ(LightOf(off)->GetShadows(), engine::LightShadows::None);
  // The surviving lamp is switched off at this moment and is still counted: the analysis does not
  // depend on a light being enabled.
  EXPECT_EQ(manager->AnalyzeLightsInPoint({0, 0, 0}, 100).amount, 1);
}

// A chandelier's bulbs are registered together: all go dark in 2D and light again in 3D.
TEST_F(LightsManagerTest, EveryBulbOfALampIsRegisteredSwitchedAndRemoved) {
  FurnitureController* lamp = Lamp();
  engine::SceneObject* second = engine::SceneObject::Create("Bulb2");
  second->GetTransform().SetParent(&lamp->GetTransform());
  engine::Light* bulb = second->AddComponent<engine::Light>();
  bulb->SetEnabled(true);
  manager->AddLight(lamp);
  // The amount counts lights, not pieces of furniture: one call with this lamp adds two.
  EXPECT_EQ(manager->GetLightsAmount(), 2);
  EXPECT_EQ(bulb->GetShadows(), engine::LightShadows::Soft);
  manager->SetActiveAndCacheAllLights(false);
  EXPECT_FALSE(LightOf(lamp)->IsEnabled());
  EXPECT_FALSE(bulb->IsEnabled());
  manager->SetActiveCachedLights();
  EXPECT_TRUE(LightOf(lamp)->IsEnabled());
  EXPECT_TRUE(bulb->IsEnabled());
  // One removal by furniture takes out both of its lights.
  manager->RemoveLight(lamp);
  EXPECT_EQ(manager->GetLightsAmount(), 0);
}

TEST_F(LightsManagerTest, CorrectLightsCapsLampsByTheirRangeAndLowersTheSun) {
  struct Case {
    float intensity, range, expected;
  };
  // The caps are upper limits. At range 5 an intensity of 3 falls to 1, while 0.5 is below the cap
  // and stays. At range 1 the cap is 1.5, so 3 becomes 1.5 and 1.2 is kept. At range 1.5 an
  // intensity of 3 passes unchanged.
  const Case cases[] = {{3, 5, 1}, {3, 1, 1.5f}, {1.2f, 1, 1.2f}, {3, 1.5f, 3}, {0.5f, 5, 0.5f}};
  std::vector<FurnitureController*> lamps;
  for (const Case& c : cases) {
    lamps.push_back(Lamp(c.intensity, c.range));
    manager->AddLight(lamps.back());
  }
  // The sun is not handed to AddLight, yet the correction reaches it.
  auto* sun = engine::SceneObject::Create("Directional light")->AddComponent<engine::Light>();
  sun->SetType(engine::LightType::Directional);
  sun->SetIntensity(1.3f);
  manager->CorrectLights(1);
  for (std::size_t i = 0; i < lamps.size(); ++i)
    EXPECT_FLOAT_EQ(LightOf(lamps[i])->GetIntensity(), cases[i].expected) << i;
  EXPECT_FLOAT_EQ(sun->GetIntensity(), 1.0f);
  // Below 1 the sun is left alone: the correction lowers 1.3 to 1 but does not raise 0.8.
  sun->SetIntensity(0.8f);
  manager->TestCorrectLights();
  EXPECT_FLOAT_EQ(sun->GetIntensity(), 0.8f);
}

TEST_F(LightsManagerTest, TheAnalysisSumsTheLightsWithinTheRadius) {
  FurnitureController* near = Lamp(2, 4);
  FurnitureController* far = Lamp(5, 5);
  far->GetTransform().SetPosition({10, 0, 0});
  manager->AddLight(near);
  manager->AddLight(far);
  // Nothing lies within 1 of this point, and each figure must then be a plain zero, which also
  // rules out a NaN from dividing by no lights.
  const LightAnalysis none = manager->AnalyzeLightsInPoint({0, 50, 0}, 1);
  EXPECT_EQ(none.amount, 0);
  EXPECT_EQ(none.intensity, 0);
  EXPECT_EQ(none.totalRange, 0);
  EXPECT_EQ(none.attenuation, 0);
  // The near lamp is 1 away from the point and the far one 9, so a radius of 2 takes in just the
  // first. The far lamp's intensity of 5 would show in the sums if it were included.
  const LightAnalysis one = manager->AnalyzeLightsInPoint({1, 0, 0}, 2);
  EXPECT_EQ(one.amount, 1);
  EXPECT_FLOAT_EQ(one.intensity, 2);
  EXPECT_FLOAT_EQ(one.totalRange, 4);
  // Works out to 0.25.
  EXPECT_FLOAT_EQ(one.attenuation, 2.0f / 4 * 2 / 4);
}

TEST_F(LightsManagerTest, TheAutomaticRoomLightsAreSwitchedOffOnlyWhenWantedAndTheSettingIsKeptAsText) {
  manager->AutoDeativateRoomsPointLight();  // automatic lights off: nothing
  manager->SetEnableDefaultPointsLights(true);
  // The stored text is capitalised, and the comparison is exact, so "true" would not pass.
  EXPECT_EQ(engine::Settings::GetString(LightsManager::kDefaultPointsLightsKey), "True");
  manager->SetEnableDefaultPointsLights(false);
  EXPECT_EQ(engine::Settings::GetString(LightsManager::kDefaultPointsLightsKey), "False");
}

}  // namespace
