// The light record's helpers against the lighting services.

#include <string>

#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scene/RoomManager.h"
#include "tests/scene/room/RoomRecordFixture.h"

namespace {

using namespace room_record_testing;
using Serialization::LightData;
using Serialization::SerializeLight;

// Returns fixed values for writing and, for reading, packs what it receives into one string that a
// single comparison can check.
struct FakeDayPhase : IDayPhaseController {
  float phase = 0.4f;
  bool update = true;
  int resets = 0;
  std::string got;
  float Phase() const override { return phase; }
  bool UpdatePhase() const override { return update; }
  void ForceResetLightSettings() override { ++resets; }
  void DeserializeFromJson(float p, const engine::Vector3& euler, bool u, const engine::Color& c,
                           const engine::Color& a) override {
    // Numbers are cut to a few characters to keep float noise out: 0.75 prints as "0.750000" and
    // the first 4 give "0.75". The angle is rounded by adding a half before the cast, so 89.99
    // gives 90.
    got = std::to_string(p).substr(0, 4) + (u ? " on " : " off ") + std::to_string(static_cast<int>(euler.y + 0.5f)) +
          " " + std::to_string(c.r).substr(0, 3) + " " + std::to_string(a.b).substr(0, 3);
  }
};
struct FakePost : IPostProcessProfiles {
  // The selected index starts at -1, so a call that never came cannot look like a chosen profile.
  int current = 2, selected = -1;
  int CurrentProfileIndex() const override { return current; }
  void SelectProfile(int i) override { selected = i; }
};
struct FakeSky : ISkyboxManager {
  std::string loaded;
  void LoadSkybox(const std::string& name) override { loaded = name; }
};
// Serves both directions: its starting values are what writing must pick up, and SetAmbient
// overwrites them when a record is read.
struct FakeAmbient : ISceneAmbient {
  engine::Color color{0.1f, 0.2f, 0.3f, 1};
  int mode = 3;
  engine::Color AmbientSkyColor() const override { return color; }
  int AmbientMode() const override { return mode; }
  std::string SkyMaterialName() const override { return "Небо_Day"; }
  void SetAmbient(const engine::Color& c, int m) override {
    color = c;
    mode = m;
  }
};

TEST(LightDataHelpers, WritingTakesTheLightThePhaseTheProfileAndTheAmbient) {
  engine::World world;
  FakeAmbient ambient;
  // The ambient is not an argument of SerializeLight, so it is supplied as a service. It is
  // declared after the fake and therefore goes away before it.
  Provide<ISceneAmbient> p(&ambient);
  auto* light = engine::SceneObject::Create("Sun")->AddComponent<engine::Light>();
  light->SetColor({1, 0.9f, 0.8f, 1});
  light->SetRange(25);
  light->GetTransform().SetPositionAndRotation({1, 8, 2}, engine::Quaternion::Euler(50, 30, 0));
  FakeDayPhase phase;
  FakePost post;
  const LightData d = SerializeLight(light, &phase, &post, true);
  EXPECT_FLOAT_EQ(d.position.y, 8);
  EXPECT_FLOAT_EQ(d.range, 25);
  EXPECT_FLOAT_EQ(d.color.g, 0.9f);
  EXPECT_FLOAT_EQ(d.phase, 0.4f);
  EXPECT_TRUE(d.updatePhase);
  EXPECT_EQ(d.postprocessPreset, 2);
  // The fake reports mode 3, which the record names Flat.
  EXPECT_EQ(d.ambientMode, LightData::AmbientMode::Flat);
  EXPECT_EQ(d.skyBoxName, "Небо_Day");
  EXPECT_TRUE(d.ceilShadow);

  // Each missing source is tolerated. Without a day phase the record holds -1, outside the range
  // of the phases used here.
  const LightData none = SerializeLight(nullptr, nullptr, nullptr, false);
  EXPECT_FLOAT_EQ(none.phase, -1);
  EXPECT_FLOAT_EQ(none.ambientColor.b, 0.3f);  // the ambient is always written
}

TEST(LightDataHelpers, ReadingGivesEachServiceItsPartAndSaysWhetherOneWasThere) {
  engine::World world;
  LightData d;
  d.position = {3, 4, 5};
  d.rotation = engine::Quaternion::Euler(0, 90, 0);
  d.intensity = 1.2f;
  d.color = {0.5f, 0.5f, 0.5f, 1};
  d.range = 9;
  d.lightType = LightData::LightKind::Spot;
  d.phase = 0.75f;
  d.updatePhase = false;
  d.skyBoxName = "Sky_EVENING";
  d.postprocessPreset = 4;
  d.ambientColor = {0, 0, 0.6f, 1};
  d.ambientMode = LightData::AmbientMode::Trilight;

  // The result tells whether there was a light to apply the record to; null is no error.
  EXPECT_FALSE(DeserializeLight(d, nullptr));
  auto* light = engine::SceneObject::Create("Sun")->AddComponent<engine::Light>();
  EXPECT_TRUE(DeserializeLight(d, light));
  EXPECT_FLOAT_EQ(light->GetIntensity(), 1.2f);
  EXPECT_FLOAT_EQ(light->GetRange(), 9);
  EXPECT_EQ(light->GetType(), engine::LightType::Spot);
  EXPECT_FLOAT_EQ(light->GetTransform().GetPosition().z, 5);
  // A kind the engine's light lacks does not fail the read: it still returns true, and the light
  // keeps Spot from the read before.
  d.lightType = LightData::LightKind::Disc;  // no such light here: the kind stays
  EXPECT_TRUE(DeserializeLight(d, light));
  EXPECT_EQ(light->GetType(), engine::LightType::Spot);

  FakeDayPhase phase;
  EXPECT_FALSE(DeserizlizePhase(d, nullptr));
  EXPECT_TRUE(DeserizlizePhase(d, &phase));
  // The 90 is the record's rotation about y, passed on as Euler angles; "off" is the update flag,
  // 0.5 the light's red and 0.6 the ambient's blue.
  EXPECT_EQ(phase.got, "0.75 off 90 0.5 0.6");

  FakeSky sky;
  EXPECT_FALSE(DeserializeSkybox(d, nullptr));
  EXPECT_TRUE(DeserializeSkybox(d, &sky));
  // The name is lowered to small letters before loading: "Sky_EVENING" is asked for as
  // "sky_evening".
  EXPECT_EQ(sky.loaded, "sky_evening");
  LightData noSky;
  // The service is there but the record names no sky, so nothing is loaded and the answer is
  // false.
  EXPECT_FALSE(DeserializeSkybox(noSky, &sky));

  FakePost post;
  DeserializePostProcessProfile(d, &post);
  EXPECT_EQ(post.selected, 4);
  FakePlanSettings plan;
  d.ceilShadow = false;
  DeserializeCeilShadows(d, &plan);
  EXPECT_FALSE(plan.ceil);
  DeserializeCeilShadows(d, nullptr);  // nothing without a plan

  FakeAmbient ambient;
  Provide<ISceneAmbient> p(&ambient);
  DeserializeGlobalSettings(d);
  EXPECT_FLOAT_EQ(ambient.color.b, 0.6f);
  // Trilight goes out as the number 1, the reverse of the way 3 was read as Flat when writing.
  EXPECT_EQ(ambient.mode, 1);
}

TEST(LightDataHelpers, TheGlobalLightIsTheStoredOneElseTheFirstFound) {
  engine::World world;
  // The stored light is static and outlives a test, so it is cleared first; with no light in the
  // world either, the result is null.
  RoomManager::SetGlobalLight(nullptr);
  EXPECT_EQ(RoomManager::GlobalLight(), nullptr);
  auto* sun = engine::SceneObject::Create("Sun")->AddComponent<engine::Light>();
  EXPECT_EQ(RoomManager::GlobalLight(), sun);
  auto* lamp = engine::SceneObject::Create("Lamp")->AddComponent<engine::Light>();
  // The first lookup stored the sun, so a second light in the world does not change the answer.
  EXPECT_EQ(RoomManager::GlobalLight(), sun);  // kept
  RoomManager::SetGlobalLight(lamp);
  EXPECT_EQ(RoomManager::GlobalLight(), lamp);
  // Destroying the stored light must not leave it in use: the next lookup searches again and finds
  // the sun, the one light left.
  engine::Object::DestroyImmediate(&lamp->GetSceneObject());
  EXPECT_EQ(RoomManager::GlobalLight(), sun);
}

}  // namespace
