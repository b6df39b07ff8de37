// Tests of the module resize configuration's legs placement and presets, the apron offset, the
// tabletop overhangs, the cornices handed to the kitchen set, the tags and the shelf switches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/resize/ScalePreserverConfig.h"
#include "tests/furniture/ResizeTestSupport.h"
#include "tests/support/VectorExpect.h"

namespace DuduverudIzeriv {
namespace {

using Anchor = LegsConfigAnchor;
using testing_support::ExpectNear;

// Checks where legs end up under a bound object, and what else a module's resize configuration
// does when it is activated or asked. A leg's start position picks its anchor, the anchor picks
// which preset offsets apply, and ApplyConfig measures them inwards from the bound's edges,
// leaving the height alone. Tests that depend on activation work add the component to an inactive
// module, fill its fields and only then activate it. LegsPreset gives the four sides different
// offsets, so that a mixed-up side shows in the resulting position.
LegsConfigPreset LegsPreset(int count, const std::string& module = {}) {
  LegsConfigPreset p;
  p.legsCount = count;
  p.moduleName = module;
  p.leftOffset = 0.05f;
  p.rightOffset = 0.06f;
  p.backOffset = 0.04f;
  p.forwardOffset = 0.03f;
  return p;
}

// The world is declared before bound because members are built in that order and the cube needs a
// world to be made in. With half sizes of 0.3 in x and 0.25 in z, the expected leg positions can
// be worked out by hand.
class LegsConfigTest : public ::testing::Test {
 protected:
  engine::World world;
  // A bound object 0.6 wide, 0.8 high and 0.5 deep, centred at the origin.
  engine::SceneObject* bound = testing::Cube("Корпус", {0.6f, 0.8f, 0.5f});

  // The provider outlives a test, and one test registers a lambda that refers to its own local
  // configs. Clearing it here keeps later tests from calling into an object that is gone.
  void TearDown() override { Provider<IConstructorConfigs>::Set(nullptr); }

  // Leaves the preset unset, so a test that adds none exercises the path that reads the offsets
  // from the leg's present place.
  ScalePreserverConfig::LegsConfig Leg(engine::SceneObject* leg) {
    ScalePreserverConfig::LegsConfig c;
    c.m_legObject = leg;
    c.m_boundObject = bound;
    return c;
  }
};

TEST_F(LegsConfigTest, DefineAnchorWithItsDeadZone) {
  struct Row {
    float x, z;
    Anchor anchor;
  };
  // Positive x is left and positive z is forward. Values up to 0.009 from the middle count as
  // centred on that axis, each axis on its own: {0.005, -0.2} is centred in x only and gives
  // CenterBack.
  const Row rows[] = {{-0.2f, -0.2f, Anchor::BackRight},    {-0.2f, 0.2f, Anchor::ForwardRight}, {0.2f, -0.2f, Anchor::Backleft},
                      {0.2f, 0.2f, Anchor::ForwardLeft},    {0.005f, -0.2f, Anchor::CenterBack}, {0, 0.2f, Anchor::CenterForward},
                      {-0.2f, 0.009f, Anchor::CenterRight}, {0.2f, 0, Anchor::CenterLeft},       {0.009f, -0.009f, Anchor::Center}};
  for (const Row& r : rows) EXPECT_EQ(ScalePreserverConfig::LegsConfig::DefineAnchor(r.x, r.z), r.anchor) << r.x << "," << r.z;
}

TEST_F(LegsConfigTest, APresetPlacesLegsByTheirAnchorsAtTheirOldHeight) {
  struct Row {
    engine::Vector3 start;
    engine::Vector3 expected;
  };
  // Back left: x = 0.3 - 0.05 = 0.25 and z = -0.25 + 0.04 = -0.21. Forward right: x = -0.3 + 0.06
  // = -0.24 and z = 0.25 - 0.03 = 0.22. The centred leg snaps from 0.005 to 0 and takes no back
  // offset.
  const Row rows[] = {
      {{0.2f, -0.45f, -0.2f}, {0.25f, -0.45f, -0.21f}},   // back left: 0.05 from the left, 0.04 from the back
      {{-0.2f, -0.45f, 0.2f}, {-0.24f, -0.45f, 0.22f}},   // forward right
      {{0.005f, -0.5f, -0.2f}, {0, -0.5f, -0.25f}},       // centre back: on the middle of the back edge
  };
  for (const Row& r : rows) {
    engine::SceneObject* leg = engine::SceneObject::Create("Ножка");
    leg->GetTransform().SetPosition(r.start);
    ScalePreserverConfig::LegsConfig c = Leg(leg);
    c.legsConfigPreset = LegsPreset(4);
    c.ApplyConfig();
    ExpectNear(leg->GetTransform().GetPosition(), r.expected);
    EXPECT_TRUE(c.m_inited);
  }
}

TEST_F(LegsConfigTest, ADefaultPositionPresetLeavesTheLegAndNoPresetKeepsItsPlace) {
  engine::SceneObject* leg = engine::SceneObject::Create("Ножка");
  leg->GetTransform().SetPosition({0.2f, -0.4f, -0.1f});
  ScalePreserverConfig::LegsConfig c = Leg(leg);
  c.legsConfigPreset = LegsPreset(4);
  c.legsConfigPreset->useDefaultPosition = true;
  c.ApplyConfig();
  ExpectNear(leg->GetTransform().GetPosition(), {0.2f, -0.4f, -0.1f});
  EXPECT_FALSE(c.m_inited);

  // Without a preset the present place becomes the offsets, so a wider bound keeps the distances.
  ScalePreserverConfig::LegsConfig d = Leg(leg);
  d.ApplyConfig();
  ExpectNear(leg->GetTransform().GetPosition(), {0.2f, -0.4f, -0.1f});
  EXPECT_TRUE(d.m_inited);
  // The distances run from the leg to the nearest edges: 0.3 - 0.2 = 0.1 in x and 0.25 - 0.1 =
  // 0.15 in z.
  EXPECT_NEAR(d.m_fXOffset, 0.1f, 1e-5f);
  EXPECT_NEAR(d.m_fZOffset, 0.15f, 1e-5f);
  // The half width grows to 0.5, so the kept distance of 0.1 puts the leg at x = 0.4. The second
  // call must use the stored offsets; measuring again would leave the leg at 0.2.
  bound->GetTransform().SetLocalScale({1.0f, 0.8f, 0.5f});
  d.ApplyConfig();
  ExpectNear(leg->GetTransform().GetPosition(), {0.4f, -0.4f, -0.1f});
}

TEST_F(LegsConfigTest, TheModulesPresetForTheLegCountAndNoneForAnotherCount) {
  engine::SceneObject* module = engine::SceneObject::Create("Модуль");
  module->SetActive(false);
  auto* config = module->AddComponent<ScalePreserverConfig>();
  config->CurrentModuleName = "Тумба 60";
  LegsConfigPreset generic = LegsPreset(4);
  generic.leftOffset = 0.1f;
  LegsConfigPreset own = LegsPreset(4, "Тумба 60");
  // The generic preset comes first and has the same leg count, so taking the first match by count
  // would return the wrong one. The differing left offset, 0.1 against 0.05, tells them apart once
  // the module name no longer matches.
  config->m_legsConfigsPresets = {generic, own};
  EXPECT_EQ(config->GetLegsPreset(4)->moduleName, "Тумба 60");
  EXPECT_EQ(config->GetLegsPreset(3), nullptr);
  config->CurrentModuleName = "Другая";
  EXPECT_FLOAT_EQ(config->GetLegsPreset(4)->leftOffset, 0.1f);
}

TEST_F(LegsConfigTest, ApplyLegsConfigTakesTheModelsLegsAndPlacesThemOnTheModule) {
  engine::SceneObject* module = testing::Cube("Модуль", {0.6f, 0.8f, 0.5f}, {2, 0, 0});
  module->SetActive(false);
  auto* config = module->AddComponent<ScalePreserverConfig>();
  std::vector<engine::SceneObject*> legs;
  const engine::Vector3 starts[] = {{2.2f, -0.45f, -0.2f}, {2.2f, -0.45f, 0.2f}, {1.8f, -0.45f, -0.2f}, {1.8f, -0.45f, 0.2f}};
  for (const engine::Vector3& s : starts) {
    engine::SceneObject* leg = engine::SceneObject::Create("Ножка");
    leg->GetTransform().SetPosition(s);
    // Keeps the world position; otherwise the module's place and scale would be applied on top of
    // the start values.
    leg->GetTransform().SetParent(&module->GetTransform(), true);
    config->m_legs.emplace_back(leg);
    legs.push_back(leg);
  }
  config->m_legsConfigsPresets = {LegsPreset(4)};
  // Activation tags the legs, so m_legs has to be filled before it.
  module->SetActive(true);
  EXPECT_EQ(legs[0]->GetTag(), "LegsCGO");
  config->ApplyLegsConfig();
  ASSERT_EQ(config->m_legsConfigs.size(), 4u);
  // Offsets are measured from the module's centre at x = 2: 2 + 0.3 - 0.05 = 2.25 here, and 2 -
  // 0.3 + 0.06 = 1.76 for the forward right leg.
  ExpectNear(legs[0]->GetTransform().GetPosition(), {2.25f, -0.45f, -0.21f});
  ExpectNear(legs[3]->GetTransform().GetPosition(), {1.76f, -0.45f, 0.22f});
  config->ApplyLegsConfig();  // known legs are not added twice
  EXPECT_EQ(config->m_legsConfigs.size(), 4u);
}

TEST_F(LegsConfigTest, AKitchenSetsLegsAreBoundToTheSetAndRemovedByIdentity) {
  engine::SceneObject* set = testing::Cube("Кухня", {2, 0.8f, 0.6f});
  auto* kitchen = set->AddComponent<testing::FakeKitchenSet>();
  engine::SceneObject* module = engine::SceneObject::Create("Модуль");
  module->GetTransform().SetParent(&set->GetTransform(), false);
  auto* config = module->AddComponent<ScalePreserverConfig>();
  // Only the addresses of these elements serve as leg identities; their values are never read, so
  // they need no initialising.
  int ids[2];
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* leg = engine::SceneObject::Create("Ножка");
    leg->GetTransform().SetPosition({i == 0 ? 0.9f : -0.9f, -0.45f, -0.2f});
    kitchen->legs.push_back({&ids[i], leg});
  }
  config->m_legsConfigsPresets = {LegsPreset(2)};
  config->ApplyLegsConfig();
  ASSERT_EQ(config->m_legsConfigs.size(), 2u);
  EXPECT_EQ(config->m_legsConfigs[0].m_boundObject.Get(), set);
  // Measured on the set's half sizes of 1 and 0.3: x = 1 - 0.05 = 0.95 and z = -0.3 + 0.04 =
  // -0.26.
  ExpectNear(kitchen->legs[0].go->GetTransform().GetPosition(), {0.95f, -0.45f, -0.26f});
  config->RemoveLegsConfigs({&ids[0]});
  ASSERT_EQ(config->m_legsConfigs.size(), 1u);
  EXPECT_EQ(config->m_legsConfigs[0].leg, &ids[1]);
}

TEST_F(LegsConfigTest, PresetsAndTheApronOffsetComeFromTheFactoryThenTheCompany) {
  testing::FakeConstructorConfigs configs;
  configs.legs[""] = {LegsPreset(4)};
  configs.legs["Фабрика"] = {};
  configs.aprons["Фабрика"] = ArpronConfigPreset();
  configs.aprons["Фабрика"].arpronFwdOffset = 0.02f;
  Provider<IConstructorConfigs>::Set([&] { return &configs; });
  engine::SceneObject* module = engine::SceneObject::Create("Модуль");
  module->SetActive(false);
  auto* config = module->AddComponent<ScalePreserverConfig>();
  // Set while the module is inactive, because the presets are fetched on activation and depend on
  // the factory.
  config->CurrentParentFurnitureFactory = "Фабрика";
  module->SetActive(true);
  // The factory's empty legs list falls back to the company's.
  EXPECT_EQ(config->m_legsConfigsPresets.size(), 1u);
  EXPECT_FLOAT_EQ(config->GetArpronOffset(), 0.02f);
  EXPECT_TRUE(config->m_apronConfigInited);

  engine::SceneObject* unknown = engine::SceneObject::Create("Без фабрики");
  auto* other = unknown->AddComponent<ScalePreserverConfig>();
  EXPECT_FLOAT_EQ(other->GetArpronOffset(), 0);
  EXPECT_FALSE(other->m_apronConfigInited);  // asked again next time
}

// Notes which overhangs were set and in what order, and drops the amounts, so the test does not
// depend on the default sizes.
class RecordingTabletop : public IKitchenTabletop {
 public:
  std::vector<std::string> set;
  void ForwardOverhang(float) override { set.push_back("forward"); }
  void BackOverhang(float) override { set.push_back("back"); }
  void LeftOverhang(float) override { set.push_back("left"); }
  void RightOverhang(float) override { set.push_back("right"); }
};

TEST_F(LegsConfigTest, TabletopPartitionsCornicesTagsAndShelves) {
  ScalePreserverConfig::TabletopConfig tabletop;
  EXPECT_TRUE(tabletop.HaveOverhang());
  RecordingTabletop recorded;
  tabletop.SetupTabletop(&recorded);
  // A default configuration sets the front and back only; the left and right setters must not be
  // called at all.
  EXPECT_EQ(recorded.set, (std::vector<std::string>{"forward", "back"}));
  tabletop.SetupTabletop(nullptr);
  EXPECT_FALSE((ScalePreserverConfig::TabletopConfig{0, 0, 0, 0}).HaveOverhang());

  engine::SceneObject* set = engine::SceneObject::Create("Кухня");
  auto* kitchen = set->AddComponent<testing::FakeKitchenSet>();
  engine::SceneObject* module = engine::SceneObject::Create("Модуль");
  module->SetActive(false);
  // Parented before activation, as that is when the module hands its cornices to the kitchen set
  // above it. Sides without a cornice arrive as null and keep their place in the list.
  module->GetTransform().SetParent(&set->GetTransform(), false);
  auto* config = module->AddComponent<ScalePreserverConfig>();
  engine::SceneObject* cornice = engine::SceneObject::Create("Карниз");
  engine::SceneObject* top = engine::SceneObject::Create("Столешница");
  engine::SceneObject* topChild = engine::SceneObject::Create("Кромка");
  topChild->GetTransform().SetParent(&top->GetTransform(), false);
  config->m_topBaguettes.m_forward = cornice;
  config->m_tabletop = top;
  // A back wall alone does not count as a partition, while the left wall set next does.
  config->m_backWall = cornice;
  EXPECT_TRUE(config->NoPartitions());
  config->m_leftWall = cornice;
  EXPECT_FALSE(config->NoPartitions());
  module->SetActive(true);
  EXPECT_EQ(kitchen->baguettes, (std::vector<engine::SceneObject*>{cornice, nullptr, nullptr}));
  EXPECT_EQ(topChild->GetTag(), "Tabletop");

  engine::SceneObject* a = engine::SceneObject::Create("Полка 1");
  engine::SceneObject* b = engine::SceneObject::Create("Полка 2");
  config->m_shelfConfigs = {{"Одна", {a}}, {"Две", {b}}};
  EXPECT_FALSE(config->SwitchShelfConfig(nullptr));
  // The argument points into the config's own list, so the list must not be resized while it is in
  // use. Choosing the second entry shows its shelf and hides the first entry's.
  EXPECT_TRUE(config->SwitchShelfConfig(&config->m_shelfConfigs[1]));
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
  config->SetActiveShelfs(false);
  EXPECT_FALSE(b->ActiveSelf());
}

}  // namespace
}  // namespace DuduverudIzeriv
