// A lamp's light panel, cookie list and switch over lights built in a bare world: binding by
// type, one undo step per burst of changes, snapshots as JSON, cookies and the lamp's glow.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/base/Provider.h"
#include "core/undo/IObjectCommands.h"
#include "engine/core/JsonUtility.h"
#include "engine/gfx/GL.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "furniture/LightSnapshot.h"
#include "materials/lighting/GLRuntimeGizmos.h"
#include "materials/lighting/LightAnimation.h"
#include "materials/lighting/LightOptions.h"
#include "materials/lighting/PointLightRuntimeGizmo.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;

// Stands in for the undo history and only keeps what it is given. It does not execute a command on
// arrival, so the tests decide when a step is undone or redone.
struct RecordedCommands : IObjectCommands {
  void CreateCommand(engine::SceneObject*) override {}
  void DestroyCommand(engine::SceneObject*, const engine::Vector3&) override {}
  bool AddCommand(std::shared_ptr<ICommnad> command) override {
    commands.push_back(std::move(command));
    return true;
  }
  std::vector<std::shared_ptr<ICommnad>> commands;
};

// Binds a real options panel to lights in an empty world and catches the undo steps it produces.
// Tests change the panel's widgets, let frames pass so that its undo timer can run out, and then
// look at the light and the recorded commands.
class LightObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Provider<IObjectCommands>::Set([this]() -> IObjectCommands* { return &recorded; });
    engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    panel = &CreateLightOptionsPanel(canvas);
    // Shown, as when a lamp is selected: its undo timer runs.
    panel->GetSceneObject().SetActive(true);
  }
  // The provider's function captures this fixture, so it must be cleared before the fixture is
  // destroyed.
  void TearDown() override { Provider<IObjectCommands>::Set(nullptr); }

  // Every lamp starts with intensity 1 and range 4, the values the undo tests expect to get back.
  engine::Light* Lamp(engine::LightType type) {
    engine::SceneObject* bulb = engine::SceneObject::Create("Bulb");
    auto* light = bulb->AddComponent<engine::Light>();
    light->SetType(type);
    light->SetIntensity(1);
    light->SetRange(4);
    return light;
  }
  // Counts 60 frames to the second. The extra frame covers the fraction lost in the cast, so a
  // wait never falls short: 0.2 seconds gives 13 frames, 0.6 gives 37.
  void Seconds(float s) { world.StepFrames(static_cast<int>(s * 60) + 1); }

  // Declared first and therefore destroyed last, so the recorded commands go before the world that
  // holds the lights they restore.
  engine::World world;
  RecordedCommands recorded;
  LightOptions* panel = nullptr;
};

TEST_F(LightObjectsTest, ASpotLightShowsItsAngleRowAndARangeUpTo100AndAPointLightUpTo50) {
  struct Case {
    engine::LightType type;
    float maxRange;
    bool angleRow;
    // This is the position in the panel's dropdown, where a point light is 0 and a spot light 1.
    // The lightType number in a snapshot is counted differently: there 0 is a spot light.
    int typeIndex;
  } cases[] = {{engine::LightType::Spot, 100, true, 1}, {engine::LightType::Point, 50, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    engine::Light* light = Lamp(c.type);
    // The same panel is bound again on the second pass, so going from spot to point must also hide
    // the angle row and lower the maximum range from 100 to 50.
    panel->SetLightOptions(light);
    EXPECT_FLOAT_EQ(panel->range->GetMaxValue(), c.maxRange);
    EXPECT_EQ(panel->angleRoot->ActiveSelf(), c.angleRow);
    EXPECT_EQ(panel->dropdownLight->GetValue(), c.typeIndex);
    EXPECT_FLOAT_EQ(panel->intensity->GetValue(), 1);
  }
  // Binding fills the same widgets that the user moves, and filling them must not be taken for an
  // edit.
  EXPECT_TRUE(recorded.commands.empty()) << "binding records nothing";
}

TEST_F(LightObjectsTest, ThreeChangesWithinHalfASecondMakeOneUndoStepThatRestoresTheValuesBeforeTheFirst) {
  engine::Light* light = Lamp(engine::LightType::Point);
  panel->SetLightOptions(light);
  panel->intensity->SetValue(2);
  Seconds(0.2f);
  panel->intensity->SetValue(3);
  Seconds(0.2f);
  panel->range->SetValue(9);
  // By now about 0.7 seconds have passed since the first change but only 0.3 since the last, so an
  // empty list shows that each change starts the wait anew. The next 0.3 seconds take the pause
  // past the half second.
  Seconds(0.3f);
  EXPECT_TRUE(recorded.commands.empty()) << "still within half a second of the last change";
  Seconds(0.3f);
  ASSERT_EQ(recorded.commands.size(), 1u);
  // The light already has its new values when the step is recorded; Execute is needed only to redo
  // them after an undo.
  EXPECT_FLOAT_EQ(light->GetIntensity(), 3);
  // The one step covers both properties and goes back to before the first change: intensity 1
  // rather than the 2 in between, and range 4.
  recorded.commands[0]->UnExecute();
  EXPECT_FLOAT_EQ(light->GetIntensity(), 1);
  EXPECT_FLOAT_EQ(light->GetRange(), 4);
  EXPECT_FLOAT_EQ(panel->intensity->GetValue(), 1) << "the panel shows the restored light";
  recorded.commands[0]->Execute();
  EXPECT_FLOAT_EQ(light->GetIntensity(), 3);
  EXPECT_FLOAT_EQ(light->GetRange(), 9);
}

TEST_F(LightObjectsTest, AnEditAfterAnUndoUndoesBackToWhatWasShown) {
  engine::Light* light = Lamp(engine::LightType::Point);
  panel->SetLightOptions(light);
  panel->intensity->SetValue(2);
  Seconds(0.6f);
  // Undoing must also move the panel's starting point for the next step. If that stayed at
  // intensity 2, undoing the range edit below would bring the 2 back instead of the 1 that was
  // shown.
  recorded.commands[0]->UnExecute();  // intensity 1 again
  panel->range->SetValue(7);
  Seconds(0.6f);
  ASSERT_EQ(recorded.commands.size(), 2u);
  recorded.commands[1]->UnExecute();
  EXPECT_FLOAT_EQ(light->GetIntensity(), 1);
  EXPECT_FLOAT_EQ(light->GetRange(), 4);
}

TEST_F(LightObjectsTest, AnotherLampsFirstStepStartsFromThatLamp) {
  engine::Light* first = Lamp(engine::LightType::Point);
  engine::Light* second = Lamp(engine::LightType::Point);
  second->SetIntensity(5);
  panel->SetLightOptions(first);
  panel->intensity->SetValue(2);
  // Lets the first lamp's step be recorded before the panel is bound to the other one.
  Seconds(0.6f);
  panel->SetLightOptions(second);
  panel->intensity->SetValue(6);
  Seconds(0.6f);
  ASSERT_EQ(recorded.commands.size(), 2u);
  // The second step must start from the second lamp's own intensity 5, not from a value kept for
  // the first. The first lamp keeps its 2, since a step touches only the light it was made for.
  recorded.commands[1]->UnExecute();
  EXPECT_FLOAT_EQ(second->GetIntensity(), 5);
  EXPECT_FLOAT_EQ(first->GetIntensity(), 2);
}

TEST_F(LightObjectsTest, SnapshotsKeepShadowsWhenTheirShadowTypeIsMinusOneAndBrokenTextChangesNothing) {
  engine::Light* light = Lamp(engine::LightType::Point);
  light->SetShadows(engine::LightShadows::Hard);
  panel->SetLightOptions(light);
  // Starts from the light's own values, so only the three fields set below can make a difference.
  Serialization::LightProperties p = LightPropertiesOf(*light);
  // Minus one means that the snapshot says nothing about shadows, so the light keeps its hard
  // ones.
  p.shadowsIndex = -1;
  p.intensicty = 2.5f;
  // Zero is a spot light here, although position 0 of the dropdown is the point light; mixing the
  // two numberings would swap the types.
  p.lightType = 0;
  panel->FromJson(engine::JsonUtility::ToJson(p));
  EXPECT_EQ(light->GetShadows(), engine::LightShadows::Hard);
  EXPECT_FLOAT_EQ(light->GetIntensity(), 2.5f);
  EXPECT_EQ(light->GetType(), engine::LightType::Spot);
  EXPECT_TRUE(panel->angleRoot->ActiveSelf());
  testing_support::LogCapture log;
  // Text cut off in the middle, valid JSON that is not an object, and no JSON at all. Each one
  // logs a single exception that does not leave FromJson, and the light keeps 2.5.
  for (const char* broken : {"{\"intensicty\": ", "[1, 2]", "not json"}) {
    panel->FromJson(broken);
    EXPECT_FLOAT_EQ(light->GetIntensity(), 2.5f) << broken;
  }
  EXPECT_EQ(log.Count(engine::LogType::Exception), 3);
  const Serialization::LightProperties written =
      engine::JsonUtility::FromJson<Serialization::LightProperties>(panel->ToJson());
  EXPECT_FALSE(written.enabled) << "enabled and position stay at their defaults";
  // Index 1 stands for hard shadows, the same number as in the shadow dropdown, where 0 is none
  // and 2 is soft.
  EXPECT_EQ(written.shadowsIndex, 1);
}

TEST_F(LightObjectsTest, ShadowChoicesOutsideTheThreeAreIgnoredAndRecordNothing) {
  engine::Light* light = Lamp(engine::LightType::Point);
  light->SetShadows(engine::LightShadows::Soft);
  panel->SetLightOptions(light);
  ASSERT_EQ(panel->shadows->options.size(), 3u);
  EXPECT_EQ(panel->shadows->options[1].text, "Жесткие тени");
  EXPECT_EQ(panel->shadows->GetValue(), 2);
  panel->shadows->SetValue(0);
  EXPECT_EQ(light->GetShadows(), engine::LightShadows::None);
  // Called directly because the dropdown has only the positions 0 to 2; 3 is the first value
  // outside.
  panel->SelectShadows(3);
  EXPECT_EQ(light->GetShadows(), engine::LightShadows::None);
  Seconds(0.6f);
  // This covers the valid choice 0 as well: the light's shadows did change, yet the pause passed
  // without a step, so a shadow choice on the panel leaves nothing to undo.
  EXPECT_TRUE(recorded.commands.empty());
}

TEST_F(LightObjectsTest, TheCookieListEndsWithNoneAndChoosingNoneRemovesTheCookie) {
  auto* cookies = panel->GetComponent<LightCoockiesContainer>();
  ASSERT_NE(cookies, nullptr);
  engine::Texture2D* star = engine::Texture2D::Create(4, 4);
  star->SetName("Звезда");
  cookies->coockies.emplace_back(star);  // two textures, no empty entry
  // Drops the null entries so that exactly two textures remain; with the closing entry for no
  // cookie the dropdown then has three options.
  std::erase_if(cookies->coockies, [](const auto& c) { return c.IsNull(); });
  // The options are read only after a few frames (4 here), so that the dropdown can follow the
  // edited list.
  Seconds(0.05f);
  ASSERT_EQ(panel->lightCookies->options.size(), 3u);
  EXPECT_EQ(panel->lightCookies->options[0].text, "Круг");
  EXPECT_EQ(panel->lightCookies->options[1].text, "Звезда");
  EXPECT_EQ(panel->lightCookies->options[2].text, "Нет");
  engine::Light* light = Lamp(engine::LightType::Spot);
  panel->SetLightOptions(light);
  panel->lightCookies->SetValue(1);
  EXPECT_EQ(light->GetCookie(), star);
  // An index past the end is ignored and is not treated as the choice of no cookie, so the star
  // stays.
  cookies->SelectCoockie(7);
  EXPECT_EQ(light->GetCookie(), star);
  // The entry for no cookie sits right after the textures, at an index equal to their number, here
  // 2. It moves when a texture is added, so the index must not be fixed in code.
  panel->lightCookies->SetValue(2);
  EXPECT_EQ(light->GetCookie(), nullptr);
}

TEST_F(LightObjectsTest, TheShownLightCarriesTheGizmoOfItsTypeWhileThePanelIsShown) {
  engine::Light* light = Lamp(engine::LightType::Point);
  panel->InitLightOption(light);
  EXPECT_TRUE(panel->IsShown());
  EXPECT_NE(light->GetComponent<PointLightRuntimeGizmo>(), nullptr);
  // Changing the type swaps the gizmo at once: no frame passes between this call and the checks,
  // so a removal put off to the end of the frame would fail here.
  panel->SetLightType(1);
  EXPECT_EQ(light->GetComponent<PointLightRuntimeGizmo>(), nullptr);
  EXPECT_NE(light->GetComponent<SpotLightRuntimeGizmo>(), nullptr);
  // Binding to no light hides the panel and takes the gizmo off the light shown before, so none is
  // left on a lamp that is no longer selected.
  panel->InitLightOption(nullptr);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(light->GetComponent<SpotLightRuntimeGizmo>(), nullptr);
}

/* THE LAMP SWITCH */

class LampSwitchTest : public ::testing::Test {
 protected:
  // A lamp whose shade glows (or has no emission at all) around a light.
  LightAnimation* Lamp(bool withEmission) {
    engine::SceneObject* lamp = engine::SceneObject::Create("Торшер");
    engine::SceneObject* shade = engine::SceneObject::Create("Shade");
    shade->GetTransform().SetParent(&lamp->GetTransform());
    auto* renderer = shade->AddComponent<engine::MeshRenderer>();
    engine::Material* material = engine::Material::Create(engine::Shader::Find(withEmission ? "Standard" : "Unlit/Color"));
    if (withEmission) material->SetColor("_EmissionColor", engine::Color(1, 0.8f, 0.5f, 1));
    renderer->SetSharedMaterial(material);
    engine::SceneObject* bulb = engine::SceneObject::Create("Bulb");
    bulb->GetTransform().SetParent(&lamp->GetTransform());
    bulb->AddComponent<engine::Light>();
    // Added last, when the shade and the bulb already hang under the lamp, so that the component
    // can find them from its first moment on.
    return lamp->AddComponent<LightAnimation>();
  }

  engine::World world;
};

TEST_F(LampSwitchTest, TheSwitchTurnsTheLightAndTheShadesGlowOffAndOnAndReportsIt) {
  LightAnimation* lamp = Lamp(true);
  // One frame lets the component start up before the switch is used.
  world.StepFrames(1);
  EXPECT_TRUE(lamp->turnOn);
  std::vector<int> reported;
  // The event is static and shared by all lamps, so the subscription is held in a local variable
  // for the length of the test.
  const engine::Subscription listening =
      ILightAnimation::onAnimation.Subscribe([&](const AnimationSync& s) { reported.push_back(s.animationType); });
  lamp->SwtichLight();
  engine::Light* light = lamp->GetComponentInChildren<engine::Light>(true);
  EXPECT_FALSE(light->IsEnabled());
  auto* renderer = lamp->GetComponentInChildren<engine::MeshRenderer>();
  // The glow is switched off by setting the color to black, so the lamp must remember the original
  // color; the second switch has to bring back exactly 1, 0.8, 0.5.
  EXPECT_EQ(renderer->GetMaterial()->GetColor("_EmissionColor"), engine::Color::Black());
  lamp->SwtichLight();
  EXPECT_TRUE(light->IsEnabled());
  EXPECT_EQ(renderer->GetMaterial()->GetColor("_EmissionColor"), engine::Color(1, 0.8f, 0.5f, 1));
  // Each switch reports the new state, 0 for off and then 1 for on.
  EXPECT_EQ(reported, (std::vector<int>{0, 1}));
}

TEST_F(LampSwitchTest, ALampWithoutEmissionStillSwitchesAndAReceivedSwitchIsNotReportedAgain) {
  LightAnimation* lamp = Lamp(false);
  world.StepFrames(1);
  int reported = 0;
  const engine::Subscription listening = ILightAnimation::onAnimation.Subscribe([&](const AnimationSync&) { ++reported; });
  engine::Light* light = lamp->GetComponentInChildren<engine::Light>(true);
  lamp->SwtichLight();
  EXPECT_FALSE(light->IsEnabled());
  EXPECT_EQ(reported, 1);
  AnimationSync on;
  on.animationType = 1;
  // A switch that arrives from elsewhere changes the light but raises no event. If it did, two
  // lamps kept in step would go on answering each other.
  lamp->SyncLight(on);
  EXPECT_TRUE(light->IsEnabled());
  AnimationSync other;
  // Only 0 and 1 are switch states; another animation type must leave the light as it is.
  other.animationType = 4;
  lamp->SyncLight(other);
  EXPECT_TRUE(light->IsEnabled());
  EXPECT_EQ(reported, 1);
}

// The radius is multiplied by the largest scale by absolute value: of 1, 3 and -2 that is 3, so
// radius 2 becomes 6.
TEST(LightGizmos, APointLightOfRadiusTwoOnAnObjectScaledOneThreeMinusTwoDrawsASphereOfRadiusSix) {
  engine::World world;
  engine::SceneObject* bulb = engine::SceneObject::Create("Bulb");
  bulb->GetTransform().SetLocalScale(engine::Vector3(1, 3, -2));
  // Drawn batches are collected globally, so earlier ones are dropped before the single batch is
  // counted.
  engine::GL::ClearFrame();
  GLRuntimeGizmos::DrawPointLightGizmo(nullptr, &bulb->GetTransform(), 2, engine::Vector3::Zero(), engine::Color::White());
  std::vector<engine::GL::Batch> batches = engine::GL::TakeBatches(false);
  ASSERT_EQ(batches.size(), 1u);
  float farthest = 0;
  // The bulb was never moved from the origin, so the length of a position is its distance from the
  // light's center.
  for (const engine::Vector3& p : batches[0].positions) farthest = std::max(farthest, p.Magnitude());
  EXPECT_NEAR(farthest, 6, 1e-3f);
  // Each circle is 64 separate segments of two end points, which makes 3 * 64 * 2 = 384 positions.
  EXPECT_EQ(batches[0].positions.size(), 3u * 64 * 2) << "three circles without a camera";
}

}  // namespace
