// The sun and sky controller: the day phase's ramps, gradients and wrap, the night lights, the
// plan's 2D and 3D light with the camera's background and a sky box held back in 2D, and the light
// records read from JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "core/base/Provider.h"
#include "materials/lighting/AutoIntensity.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// Sets up a directional sun, a camera and the controller that drives them, then checks the results
// on the light, the camera and the global render settings. The phase tests advance the controller
// by hand and compare intensity, colours and rotation with worked values. The plan tests switch
// between the 2D and the 3D light, where the controller must keep the 3D state aside and bring it
// back. The JSON tests pass records in and out through the same light. Render and quality settings
// are global, so whatever a test changes there has to be reset around it.
class AutoIntensityTest : public ::testing::Test {
 protected:
  AutoIntensityTest() {
    engine::RenderSettings::Reset();
    engine::SceneObject* object = engine::SceneObject::Create("Directional Light");
    sun = object->AddComponent<engine::Light>();
    sun->SetType(engine::LightType::Directional);
    // Intensity, colour and rotation are deliberately not defaults, so a 3D light brought back
    // from the cache can be told from a freshly made one.
    sun->SetColor(engine::Color(1, 0.9f, 0.8f, 1));
    sun->SetIntensity(1.2f);
    object->GetTransform().SetRotation(engine::Quaternion::Euler(50, -30, 0));
    light = object->AddComponent<AutoIntensity>();
    light->mainLight = sun;
    // The renderer's gamma colour space starts the sun at the minimum: the sun's own here.
    light->minIntensity = 1.2f;
    camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    light->mainCamera = camera;
    // A 2D light of zero intensity with flat white ambient differs from the 3D one in every value
    // the plan tests compare.
    light->lightSettings2d.intensity = 0;
    light->lightSettings2d.ambientColor = engine::Color::White();
    light->lightSettings2d.ambientMode = engine::AmbientMode::Flat;
  }
  // The render settings outlive the world, so they are cleared here as well as at the start, for
  // tests of other fixtures.
  ~AutoIntensityTest() override { engine::RenderSettings::Reset(); }

  // The height is the cosine between the sun's direction and straight down: 1 overhead, 0 at the
  // horizon, negative below it. At a pitch of 50 degrees it is sin 50, about 0.77.
  float Height() const { return engine::Vector3::Dot(sun->GetTransform().GetForward(), engine::Vector3::Down()); }

  engine::World world;
  engine::Light* sun = nullptr;
  AutoIntensity* light = nullptr;
  engine::Camera* camera = nullptr;
};

TEST(AutoIntensityColorSpace, TheEnginesColourSpaceChoosesThePresetAndTheGammaStartTakesItsMinimum) {
  struct Case {
    engine::ColorSpace space;
    ColorSpace expected;
    const char* preset;
    const char* logged;
    float intensity;  // of the sun after the start
  };
  // The gamma start takes the preset's minimum; the linear one keeps the sun's own intensity.
  const Case cases[] = {{engine::ColorSpace::Gamma, ColorSpace::Gamma, "gamma", "Current Color Space: Gamma", 0.7f},
                        {engine::ColorSpace::Linear, ColorSpace::Linear, "linear", "Current Color Space: Linear", 1.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    engine::World world;
    engine::RenderSettings::Reset();
    // Set before the controller starts, because the start is what reads the colour space and picks
    // the preset.
    engine::QualitySettings::SetActiveColorSpace(c.space);
    testing_support::LogCapture log;
    engine::SceneObject* object = engine::SceneObject::Create("Directional Light");
    // Kept inactive until the presets are filled in; the choice is made on activation and would
    // otherwise see an empty list.
    object->SetActive(false);
    auto* sun = object->AddComponent<engine::Light>();
    sun->SetType(engine::LightType::Directional);
    sun->SetIntensity(1.2f);
    auto* light = object->AddComponent<AutoIntensity>();
    light->mainLight = sun;
    LightSettingsPreset linear;
    linear.name = "linear";
    linear.platform = AutoIntensity::kRunningPlatform;
    linear.colorSpace = ColorSpace::Linear;
    linear.minIntensity = 0.2f;
    LightSettingsPreset gamma = linear;
    gamma.name = "gamma";
    gamma.colorSpace = ColorSpace::Gamma;
    gamma.minIntensity = 0.7f;
    // A copy of the gamma preset that differs in name and platform, placed first in the list: a
    // search by colour space alone would return it in the gamma case.
    LightSettingsPreset otherPlatform = gamma;
    otherPlatform.name = "phone";
    otherPlatform.platform = "Android";
    light->lightPressets = {otherPlatform, linear, gamma};
    object->SetActive(true);
    EXPECT_EQ(light->currentColorSpace, c.expected);
    ASSERT_NE(light->Preset(), nullptr);
    EXPECT_EQ(light->Preset()->name, c.preset);
    EXPECT_EQ(log.Count(engine::LogType::Log, c.logged), 1);
    // The intensity is checked after a frame, when the start has run; the preset itself is already
    // chosen on activation.
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(sun->GetIntensity(), c.intensity);
    // Reset inside the loop so that the second case does not begin with the first one's settings,
    // and so that the check after the loop sees the default colour space.
    engine::RenderSettings::Reset();
    engine::QualitySettings::Reset();
  }
  EXPECT_EQ(engine::QualitySettings::GetActiveColorSpace(), engine::ColorSpace::Gamma) << "gamma by default";
}

TEST_F(AutoIntensityTest, TheSunsShadowsSwitchedOnAreDrawnAtALevelThatDrewNone) {
  engine::QualitySettings::Reset();
  // The quality level starts without shadows, so a soft shadow set on the sun alone would still
  // not be drawn.
  engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
  light->SetActiveMainLightShadows(true);
  EXPECT_EQ(sun->GetShadows(), engine::LightShadows::Soft);
  EXPECT_EQ(engine::QualitySettings::GetShadows(), engine::ShadowQuality::All) << "the user's choice is drawn";
  // Switched off, the sun casts none; the level's shadows stay for the lamps.
  light->SetActiveMainLightShadows(false);
  EXPECT_EQ(sun->GetShadows(), engine::LightShadows::None);
  EXPECT_EQ(engine::QualitySettings::GetShadows(), engine::ShadowQuality::All);
  engine::QualitySettings::Reset();
}

TEST_F(AutoIntensityTest, TheSunsIntensityRisesOverItsHeightFromTheMinimumPoint) {
  light->minIntensity = 0.5f;
  light->maxIntensity = 3;
  // Without rotation the phase changes only where the test sets it.
  light->rotationSpeed = 0;
  struct Case {
    float pitch;     // the sun's Euler x
    // The ramp runs from h = -0.2 to h = 1, a span of 1.2. At the horizon (0 + 0.2) / 1.2 = 1/6 of
    // the range 2.5 is added to 0.5, about 0.917; a pitch of -30 gives h = -0.5, which is clamped
    // to the minimum.
    float expected;  // its intensity
  } cases[] = {
      {90, 3},                                   // straight down: h = 1
      {0, 0.5f + (0.2f / 1.2f) * 2.5f},          // horizontal: h = 0
      {-30, 0.5f},                               // below -0.2
  };
  float phase = 0.1f;
  for (const Case& c : cases) {
    sun->GetTransform().SetRotation(engine::Quaternion::Euler(c.pitch, 0, 0));
    light->phase = phase;  // a new phase, so the step is not skipped
    light->UpdatePhase(0);
    EXPECT_NEAR(sun->GetIntensity(), c.expected, 1e-4f) << c.pitch;
    phase += 0.1f;
  }
  // The same phase without rotation: nothing is evaluated again.
  sun->SetIntensity(7);
  light->UpdatePhase(0);
  EXPECT_FLOAT_EQ(sun->GetIntensity(), 7);
  EXPECT_TRUE(light->LightWasUpdated);
}

TEST_F(AutoIntensityTest, TheGradientsColourTheSunAndTheAmbientLightWithTheHdrTermAndThePhaseWraps) {
  // The two ends differ in blue, 0.5 against 1. An evaluation by the wrapped phase 0.05 would give
  // 0.525; the expected 1 shows that the sun's height chooses the colour.
  light->nightDayColor.keys = {{0, engine::Color(0, 0, 0.5f, 1)}, {1, engine::Color(1, 1, 1, 1)}};
  light->ambientNightDatColor.keys = {{0, engine::Color(0.1f, 0.1f, 0.1f, 0.5f)}, {1, engine::Color(0.3f, 0.3f, 0.3f, 0.5f)}};
  light->hdrKoef = 0.05f;
  light->minAmbient = 0.2f;
  light->maxAmbient = 1;
  engine::Material* sky = engine::Material::Create(engine::Shader::Find("Skybox/Procedural"));
  engine::RenderSettings::SetSkybox(sky);
  sun->GetTransform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  light->phase = 0.95f;
  light->rotationSpeed = 0.1f;
  // One second at a speed of 0.1 adds 0.1 to the phase. The rotation is then taken from the
  // wrapped value: 0.05 * 360 = 18 degrees.
  light->UpdatePhase(1);
  EXPECT_NEAR(light->phase, 0.05f, 1e-5f) << "0.95 + 0.1 wraps past 1";
  EXPECT_NEAR(light->_hRotation, 0.05f * 360, 1e-3f);
  EXPECT_NEAR(sun->GetColor().b, 1, 1e-5f) << "full day";
  const engine::Color ambient = engine::RenderSettings::GetAmbientLight();
  // Full day gives the last key's 0.3, plus the HDR term 0.05. The term goes to the colour
  // channels only, so alpha stays at 0.5.
  EXPECT_NEAR(ambient.r, 0.35f, 1e-5f);
  EXPECT_NEAR(ambient.a, 0.5f, 1e-5f) << "the alpha keeps the gradient's";
  EXPECT_NEAR(engine::RenderSettings::GetAmbientIntensity(), 1, 1e-5f);
  EXPECT_NEAR(sky->GetFloat("_AtmosphereThickness"), light->dayAtmosphereThickness, 1e-5f);

  ColorGradient empty;
  // A gradient without keys must give a neutral colour instead of reading a first key that is not
  // there.
  EXPECT_EQ(empty.Evaluate(0.3f), engine::Color::White());
  ColorGradient three;
  // Keys need not start at 0. Before the first one its colour holds; 0.4 lies halfway between 0.2
  // and 0.6, and 0.8 halfway between 0.6 and 1, so each gives 0.5 in the channel that changes.
  three.keys = {{0.2f, engine::Color(0, 0, 0, 1)}, {0.6f, engine::Color(1, 0, 0, 1)}, {1, engine::Color(1, 1, 0, 1)}};
  EXPECT_NEAR(three.Evaluate(0.0f).r, 0, 1e-6f) << "before the first key";
  EXPECT_NEAR(three.Evaluate(0.4f).r, 0.5f, 1e-6f);
  EXPECT_NEAR(three.Evaluate(0.8f).g, 0.5f, 1e-6f);
  FloatCurve curve;
  curve.keys = {{0, 2}, {1, 4}};
  // A quarter of the way from 2 to 4 is 2.5, and an argument beyond the last key holds that key's
  // value.
  EXPECT_NEAR(curve.Evaluate(0.25f), 2.5f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(3), 4, 1e-6f);
}

TEST_F(AutoIntensityTest, ThePhaseSwitchesTheNightLightsFromHalfAndIsReported) {
  engine::Light* lamp = engine::SceneObject::Create("Lamp")->AddComponent<engine::Light>();
  // The null entry stands for a lamp that is not there; switching the list must pass over it.
  light->nightLights = {lamp, nullptr};
  // No phase is negative, so -1 left here would mean the event was not raised.
  float reported = -1;
  light->PhaseChangedEvent = [&](float p) { reported = p; };
  // The limit belongs to the night side: 0.5 switches the lamp on, 0.49 switches it off.
  light->SetPhase(0.5f);
  EXPECT_TRUE(lamp->IsEnabled());
  EXPECT_FLOAT_EQ(reported, 0.5f);
  EXPECT_TRUE(light->IsUpdatePhase());
  light->SetPhase(0.49f);
  EXPECT_FALSE(lamp->IsEnabled());
  light->SetMainLightIntensity(2);
  EXPECT_FALSE(light->IsUpdatePhase()) << "a user change stops the phase";
}

TEST_F(AutoIntensityTest, TwoDimensionalLightCachesTheSunAndThreeDimensionalLightBringsItBackWithAWaitingSky) {
  // Entering 2D also disables the controller itself, so the running phase cannot turn the sun away
  // from straight down.
  light->Set2dLight();
  EXPECT_NEAR(Height(), 1, 1e-4f) << "straight down";
  EXPECT_FALSE(sun->IsEnabled());
  EXPECT_FALSE(light->IsEnabled());
  EXPECT_EQ(camera->GetBackgroundColor(), light->cameraBackgroundColor2d);
  EXPECT_EQ(engine::RenderSettings::GetAmbientMode(), engine::AmbientMode::Flat);
  EXPECT_TRUE(light->Is2dLight());
  engine::Material* sky = engine::Material::Create(engine::Shader::Find("Skybox/Procedural"));
  // The sky must not show up in the plan, nor be lost: it is held and becomes the skybox on the
  // return to 3D.
  light->ApplySkybox(sky);
  EXPECT_EQ(engine::RenderSettings::GetSkybox(), nullptr) << "a sky arriving in 2D waits";
  // If this call cached again, it would store the 2D light, and the sun would come back with
  // intensity 0 pointing straight down.
  light->Set2dLight();  // again: the cached 3D light stays

  light->Set3dLight();
  EXPECT_TRUE(sun->IsEnabled());
  EXPECT_TRUE(light->IsEnabled());
  EXPECT_NEAR(sun->GetIntensity(), 1.2f, 1e-5f);
  EXPECT_NEAR(sun->GetColor().g, 0.9f, 1e-5f);
  // Read back as Euler angles from a quaternion, hence the wider tolerance; the pitch of 50 tells
  // the cached rotation from the plan's 90.
  const engine::Vector3 euler = sun->GetTransform().GetEulerAngles();
  EXPECT_NEAR(euler.x, 50, 1e-2f);
  EXPECT_EQ(engine::RenderSettings::GetSkybox(), sky);
  EXPECT_EQ(engine::RenderSettings::GetAmbientMode(), engine::AmbientMode::Skybox);
  EXPECT_EQ(camera->GetBackgroundColor(), light->cameraBackgroundColor3d);
  EXPECT_FALSE(light->Is2dLight());
  EXPECT_TRUE(light->LightConfigLoaded()) << "the first 3D light asked for the server's (once)";
}

TEST_F(AutoIntensityTest, TheProjectsAmbientLightIsTheThreeDimensionalOneWhileThePlanShowsItsOwn) {
  const engine::Color saved(0.212f, 0.227f, 0.259f, 1), other(0.4f, 0.3f, 0.2f, 1);
  auto expectNear = [](const engine::Color& a, const engine::Color& b) {
    EXPECT_NEAR(a.r, b.r, 1e-6f);
    EXPECT_NEAR(a.g, b.g, 1e-6f);
    EXPECT_NEAR(a.b, b.b, 1e-6f);
  };
  // The mode is passed as the number stored with a project; 1 below has to show as the trilight
  // mode once 3D is back.
  light->SetAmbient(saved, 0);
  expectNear(light->AmbientSkyColor(), saved);
  EXPECT_EQ(light->AmbientMode(), 0);

  light->Set2dLight();
  EXPECT_EQ(engine::RenderSettings::GetAmbientMode(), engine::AmbientMode::Flat) << "the plan's own light";
  // While the plan is shown, the getters answer from the kept 3D light and not from the render
  // settings, so a project saved from 2D does not store the plan's flat light.
  expectNear(light->AmbientSkyColor(), saved);
  EXPECT_EQ(light->AmbientMode(), 0) << "what a save writes is the 3D light";
  // A project opened meanwhile hands its ambient light: the plan keeps its own.
  light->SetAmbient(other, 1);
  EXPECT_EQ(engine::RenderSettings::GetAmbientMode(), engine::AmbientMode::Flat);
  expectNear(light->AmbientSkyColor(), other);
  EXPECT_EQ(light->AmbientMode(), 1);

  light->Set3dLight();
  expectNear(engine::RenderSettings::GetAmbientSkyColor(), other);
  EXPECT_EQ(engine::RenderSettings::GetAmbientMode(), engine::AmbientMode::Trilight);
  expectNear(light->AmbientSkyColor(), other);
  EXPECT_EQ(light->AmbientMode(), 1);
}

TEST_F(AutoIntensityTest, ALightJsonSetsTheSunAndAPhaseOfMinusOneKeepsTheCurrentOne) {
  // A value the record does not contain, so that it can only remain if -1 is taken as "no phase"
  // rather than stored or clamped to 0.
  light->phase = 0.3f;
  light->SetLightSettingFromJson(
      R"({"ambientColor":{"r":0.2,"g":0.3,"b":0.4,"a":1},"ambientIntensity":0.7,"lightColor":{"r":1,"g":0.5,"b":0.25,"a":1},)"
      R"("intensity":2.5,"lightRotation":{"x":40,"y":120,"z":0},"phase":-1,"updatePhase":false})");
  EXPECT_FLOAT_EQ(light->phase, 0.3f);
  EXPECT_NEAR(sun->GetIntensity(), 2.5f, 1e-5f);
  EXPECT_NEAR(sun->GetColor().g, 0.5f, 1e-5f);
  EXPECT_NEAR(engine::RenderSettings::GetAmbientIntensity(), 0.7f, 1e-5f);
  EXPECT_NEAR(engine::RenderSettings::GetAmbientLight().b, 0.4f, 1e-5f);
  // The record's y rotation is also kept in the controller's own angle, from which later phase
  // updates can go on without a jump.
  EXPECT_NEAR(light->_vRotation, 120, 1e-4f);
  // The record goes into the cached 3D light too, so a later return from 2D brings back the loaded
  // values.
  EXPECT_NEAR(light->cachedLightSettings.lightColor.b, 0.25f, 1e-5f);
  EXPECT_TRUE(light->LightConfigLoaded());

  // Unreadable or wrongly typed: logged, the light unchanged.
  testing_support::LogCapture log;
  // The first text is cut off and does not parse; the second is valid JSON but an array, not a
  // record. Both must be refused before any value is applied, with one warning each.
  for (const char* bad : {"{\"intensity\":", "[1,2]"}) {
    light->SetLightSettingFromJson(bad);
    EXPECT_NEAR(sun->GetIntensity(), 2.5f, 1e-5f) << bad;
  }
  EXPECT_EQ(log.Count(engine::LogType::Warning, "[LoadLightSettingsFromServer]"), 2);
  // A readable record with one wrong field is not refused: the intensity falls back to 0, and the
  // phase beside it is still applied.
  light->SetLightSettingFromJson(R"({"intensity":"strong","phase":0.8})");
  EXPECT_NEAR(sun->GetIntensity(), 0, 1e-5f) << "a wrong type reads as the record's default";
  EXPECT_FLOAT_EQ(light->phase, 0.8f);
}

TEST_F(AutoIntensityTest, TheProjectsLightRecordRoundTripsThroughJsonAndHandsTheDayPhase) {
  // Setting the phase also turns its updating on, and that flag has to travel through the record
  // to the check after the reload.
  light->SetPhase(0.25f);
  sun->SetIntensity(1.7f);
  LightSerializationData data = light->CacheLightSettingsData();
  EXPECT_FLOAT_EQ(data.intensity, 1.7f);
  EXPECT_FLOAT_EQ(data.phase, 0.25f);
  const std::string json = AutoIntensity::LightToJson(data);
  EXPECT_NE(json.find("\"ambientColor\""), std::string::npos);
  // Comparing the positions of the first and a later key shows that keys are written in the
  // record's order, not sorted: sorted names would also put the light's rotation after the ambient
  // colour, but the order is part of the format.
  EXPECT_LT(json.find("\"ambientColor\""), json.find("\"lightRotation\"")) << "the record's key order";
  // Overwritten on purpose, so that 1.7 can come back only from the JSON text.
  sun->SetIntensity(0.1f);
  light->SetLightSettingFromJson(json);
  EXPECT_NEAR(sun->GetIntensity(), 1.7f, 1e-5f);
  EXPECT_TRUE(light->IsUpdatePhase());
  // One frame lets the controller start before the provider is asked; the pointer comparison then
  // shows that it hands out this very controller and not another one.
  world.StepFrames(1);
  IDayPhaseController* phase = Provider<IDayPhaseController>::Get();
  ASSERT_EQ(phase, light);
  EXPECT_TRUE(phase->UpdatePhase());
}

}  // namespace
