// Tests of the handle placement presets: the built-in set, placing a pivot by anchor and
// overhangs, the preset filters and the nearest choice, the scaling by facade size and the
// handle-size correction, and registering loaded handles with the module configuration.

#include <gtest/gtest.h>

#include <memory>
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

using Config = ScalePreserverConfig::HandleConfig;
using Name = HandleConfigPresetName;
using testing::FacadePoint;
using testing_support::ExpectNear;

// The bound size is the facade size for which the two overhangs hold.
// ApplyNearestHandleConfigPreset compares it with the real facade when it scales them.
HandleConfigPreset Preset(Name name, float top, float left, float boundX, float boundY) {
  HandleConfigPreset p;
  p.handleConfigPresetName = name;
  p.topOverhang = top;
  p.leftOverhang = left;
  p.boundSizeX = boundX;
  p.boundSizeY = boundY;
  return p;
}

class HandlePresetsTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::SceneObject* facade = nullptr;
  engine::SceneObject* pivot = nullptr;

  void SetUp() override {
    facade = engine::SceneObject::Create("Фасад");
    facade->AddComponent<FacadePoint>();
    // The facade is centred on the origin, so its edges are at x = ±0.3 and y = ±0.36 and its
    // front is at z = 0.01. Left is the positive x side, which gives the expected positions below
    // their signs.
    facade->GetTransform().SetLocalScale({0.6f, 0.72f, 0.02f});
    pivot = engine::SceneObject::Create("Handle");
  }
  // The provider is global to the process. Clearing it keeps a test's local configuration from
  // being reached by later tests.
  void TearDown() override { Provider<IConstructorConfigs>::Set(nullptr); }

  // Fills a config and applies it at once, which moves the shared pivot as a side effect.
  // ApplyConfig comes last because it reads the fields set before it. The returned config still
  // points at the same facade, pivot and preset list.
  Config Placed(Config::Anchor anchor, float top, float left, std::vector<HandleConfigPreset> presets = {}) {
    Config c;
    c.m_anchor = anchor;
    c.m_topOverhang = top;
    c.m_leftOverhang = left;
    c.m_boundObject = facade;
    c.m_handle = pivot;
    c.m_presets = std::make_shared<std::vector<HandleConfigPreset>>(std::move(presets));
    c.ApplyConfig();
    return c;
  }
};

TEST_F(HandlePresetsTest, TheBuiltInPresetsAreTheNineOfTheTableInOrder) {
  const std::vector<HandleConfigPreset> p = HandleConfigPreset::CreateHandlesConfigPressets();
  // The order is part of the contract checked here, and the indexed checks below rely on it: entry
  // 3 is the top centre and entry 8 the middle right.
  const Name order[] = {Name::BottomRight, Name::BottomLeft,   Name::BottomCenter, Name::TopCenter, Name::TopRight,
                        Name::TopLeft,     Name::MiddleCenter, Name::MiddleLeft,   Name::MiddleRight};
  ASSERT_EQ(p.size(), 9u);
  for (std::size_t i = 0; i < p.size(); ++i) {
    EXPECT_EQ(p[i].handleConfigPresetName, order[i]) << i;
    EXPECT_EQ(p[i].anchor, HandleConfigAnchor::Topleft);
    EXPECT_FALSE(p[i].Tag().has_value());
    EXPECT_FALSE(p[i].disableHandle);
  }
  EXPECT_FLOAT_EQ(p[0].boundSizeX, 0.3999994f);
  EXPECT_FLOAT_EQ(p[3].boundSizeY, 0.5846223f);
  EXPECT_FLOAT_EQ(p[5].leftOverhang, 0.0155f);
  EXPECT_FLOAT_EQ(p[6].boundSizeY, 0.1393765f);
  EXPECT_FLOAT_EQ(p[8].leftOverhang, 0.595f);
  EXPECT_FLOAT_EQ(p[8].boundSizeX, 0.7990234f);
}

TEST_F(HandlePresetsTest, ScaleVectorsOffsetDirectionsAndOverhangsByAnchor) {
  struct Row {
    Name name;
    engine::Vector2 scale, direction;
  };
  // In the scale vector, 1 means that the overhang on that axis grows with the facade and 0 that
  // it keeps its distance; x stands for the left overhang and y for the top. The direction gives
  // the sign of the handle-size correction per axis. Both middle side presets share the direction
  // {-1, 0}.
  const Row rows[] = {{Name::TopCenter, {1, 0}, {0, 1}},     {Name::TopRight, {0, 0}, {-1, 1}},
                      {Name::TopLeft, {0, 0}, {1, 1}},       {Name::BottomCenter, {1, 0}, {0, 1}},
                      {Name::BottomRight, {0, 0}, {-1, 1}},  {Name::BottomLeft, {0, 0}, {1, 1}},
                      {Name::MiddleCenter, {1, 1}, {0, 0}},  {Name::MiddleRight, {1, 1}, {-1, 0}},
                      {Name::MiddleLeft, {1, 1}, {-1, 0}},   {Name::None, {0, 0}, {0, 0}}};
  for (const Row& r : rows) {
    HandleConfigPreset p;
    p.handleConfigPresetName = r.name;
    ExpectNear(p.GetScaleVector(), r.scale);
    ExpectNear(p.GetHandleOffsetDirection(), r.direction);
  }
  HandleConfigPreset p = Preset(Name::BottomRight, 0.65f, 0.38f, 0.4f, 0.72f);
  p.anchor = HandleConfigAnchor::BottomRight;
  // Overhangs from the far sides are the bound size minus the stored ones: 0.4 - 0.38 = 0.02 from
  // the right and 0.72 - 0.65 = 0.07 from the bottom. The call also stores the bottom value, so
  // the field is read after it.
  ExpectNear(p.GetOverhangByAnchor(), {0.02f, 0.07f});
  EXPECT_NEAR(p.bottomOverhang, 0.07f, 1e-6f);
  // 0.72 - 0.9 would be -0.18 and is held at 0. The left overhang needs no conversion for a
  // bottom-left anchor and stays 0.38.
  p.topOverhang = 0.9f;  // never below 0
  p.anchor = HandleConfigAnchor::BottomLeft;
  ExpectNear(p.GetOverhangByAnchor(), {0.38f, 0});
}

TEST_F(HandlePresetsTest, ApplyConfigPutsThePivotOnTheFrontFaceByItsAnchor) {
  struct Row {
    Config::Anchor anchor;
    engine::Vector3 position;
    engine::Vector2 boundSize;
  };
  // For the top-left anchor, x = 0.3 - 0.05 = 0.25 and y = 0.36 - 0.1 = 0.26. The other anchors
  // mirror these values, and the stored bound size turns negative in x for right anchors and in y
  // for bottom ones.
  const Row rows[] = {{Config::Anchor::Topleft, {0.25f, 0.26f, 0.01f}, {0.6f, 0.72f}},
                      {Config::Anchor::BottomLeft, {0.25f, -0.26f, 0.01f}, {0.6f, -0.72f}},
                      {Config::Anchor::TopRight, {-0.25f, 0.26f, 0.01f}, {-0.6f, 0.72f}},
                      {Config::Anchor::BottomRight, {-0.25f, -0.26f, 0.01f}, {-0.6f, -0.72f}}};
  for (const Row& r : rows) {
    const Config c = Placed(r.anchor, 0.1f, 0.05f);
    ExpectNear(pivot->GetTransform().GetPosition(), r.position);
    ExpectNear(c.m_boundSize, r.boundSize);
    EXPECT_TRUE(c.m_inited);
  }
}

TEST_F(HandlePresetsTest, WithoutOverhangsTheyAreMeasuredOnceFromThePivot) {
  // From this position the measured values are 0.36 - 0.2 = 0.16 from the top and 0.3 - 0.1 = 0.2
  // from the left. Two zero overhangs are what asks for the measuring.
  pivot->GetTransform().SetPosition({0.1f, 0.2f, 0});
  Config c = Placed(Config::Anchor::Topleft, 0, 0);
  EXPECT_NEAR(c.m_topOverhang, 0.16f, 1e-5f);
  EXPECT_NEAR(c.m_leftOverhang, 0.2f, 1e-5f);
  ExpectNear(pivot->GetTransform().GetPosition(), {0.1f, 0.2f, 0.01f});
  // Moving the pivot away shows which side wins on the second call: the stored overhangs bring it
  // back, and the new position is not measured.
  pivot->GetTransform().SetPosition({0, 0, 0});
  c.ApplyConfig();  // measured already: the stored values stay
  ExpectNear(pivot->GetTransform().GetPosition(), {0.1f, 0.2f, 0.01f});
}

TEST_F(HandlePresetsTest, PreserveZKeepsTheLocalXAndZOfThePivot) {
  pivot->GetTransform().SetPosition({0.05f, 0, -0.3f});
  // The config is built by hand because Placed applies it at once, and preserveZ has to be set
  // before that.
  Config c;
  c.m_boundObject = facade;
  c.m_handle = pivot;
  c.m_topOverhang = 0.1f;
  c.m_leftOverhang = 0.05f;
  c.preserveZ = true;
  c.ApplyConfig();
  // Only y follows the overhang, 0.36 - 0.1 = 0.26. Without preserveZ the left overhang would have
  // put x at 0.25 and the front face z at 0.01.
  ExpectNear(pivot->GetTransform().GetPosition(), {0.05f, 0.26f, -0.3f});
}

TEST_F(HandlePresetsTest, ACentrePresetScalesTheLeftOverhangWithTheFacadeWidthOnly) {
  Config c = Placed(Config::Anchor::Topleft, 0.1f, 0.1f, {Preset(Name::TopCenter, 0.034f, 0.15f, 0.3f, 0.5846223f)});
  c.ApplyNearestHandleConfigPreset(std::string(), std::string());
  // The facade is twice as wide as the preset's bound, so 0.15 * 0.6 / 0.3 = 0.3, exactly the
  // middle. The top overhang keeps 0.034 although the heights differ too.
  EXPECT_NEAR(c.m_leftOverhang, 0.3f, 1e-5f);
  EXPECT_NEAR(c.m_topOverhang, 0.034f, 1e-6f);
  ExpectNear(pivot->GetTransform().GetPosition(), {0, 0.36f - 0.034f, 0.01f});
  ASSERT_NE(c.CurrentPreset(), nullptr);
  EXPECT_EQ(c.CurrentPreset()->handleConfigPresetName, Name::TopCenter);
}

TEST_F(HandlePresetsTest, ABottomRightAnchoredPresetPlacesThePivotAboveTheBottomSide) {
  HandleConfigPreset p = Preset(Name::BottomRight, 0.65f, 0.38f, 0.4f, 0.72f);
  p.anchor = HandleConfigAnchor::BottomRight;
  Config c = Placed(Config::Anchor::Topleft, 0.65f, 0.38f, {p});
  c.ApplyNearestHandleConfigPreset(std::string(), std::string());
  EXPECT_EQ(c.m_anchor, Config::Anchor::BottomRight);
  // The bottom overhang is taken from the preset's own bound, 0.72 - 0.65 = 0.07, and measured up
  // from the bottom edge at -0.36.
  EXPECT_NEAR(pivot->GetTransform().GetPosition().y, -0.36f + 0.07f, 1e-5f);
  // From the right it is 0.4 - 0.38 = 0.02, counted from the edge at -0.3. The wider facade does
  // not scale it, because this is a corner preset.
  EXPECT_NEAR(pivot->GetTransform().GetPosition().x, 0.02f - 0.3f, 1e-5f);
}

TEST_F(HandlePresetsTest, TheFiltersAndTheNearestChoice) {
  // The bound equals the test facade, so scaling leaves the overhangs alone and the distances can
  // be read straight from the numbers.
  auto generic = [](Name n, float top, float left) { return Preset(n, top, left, 0.6f, 0.72f); };
  struct Case {
    const char* what;
    std::vector<HandleConfigPreset> presets;
    Name expected;
  };
  HandleConfigPreset forModule = generic(Name::BottomLeft, 0.6f, 0.02f);
  forModule.moduleName = "Шкаф 60";
  HandleConfigPreset otherFurniture = generic(Name::TopRight, 0.1f, 0.05f);
  otherFurniture.furnitureName = "Другая кухня";
  HandleConfigPreset ownFurniture = generic(Name::TopCenter, 0.5f, 0.3f);
  ownFurniture.furnitureName = "Кухня";
  HandleConfigPreset ownTagged = generic(Name::MiddleLeft, 0.4f, 0.4f);
  ownTagged.furnitureName = "Кухня";
  // The tag equals the name of the pivot object, which makes this preset one for this particular
  // handle.
  ownTagged.handleConfigTag = "Handle";
  const Case cases[] = {
      {"the nearest generic preset", {generic(Name::TopLeft, 0.1f, 0.06f), generic(Name::BottomLeft, 0.6f, 0.05f)}, Name::TopLeft},
      {"the module's preset even when another is nearer", {generic(Name::TopLeft, 0.1f, 0.05f), forModule}, Name::BottomLeft},
      {"another furniture's preset is skipped", {otherFurniture, generic(Name::BottomLeft, 0.6f, 0.05f)}, Name::BottomLeft},
      {"a generic preset yields to the furniture's untagged one", {generic(Name::TopCenter, 0.1f, 0.05f), ownFurniture}, Name::TopCenter},
      {"the furniture's preset for this handle wins at once", {generic(Name::TopLeft, 0.1f, 0.05f), ownTagged}, Name::MiddleLeft},
  };
  for (const Case& k : cases) {
    Config c = Placed(Config::Anchor::Topleft, 0.1f, 0.05f, k.presets);
    // The module name matches only when the last preset of the case asks for it, and is another
    // module otherwise. A case with a module preset must therefore list it last, and no case may
    // have an empty list.
    c.ApplyNearestHandleConfigPreset(std::string("Кухня"), std::string("Шкаф 60") == k.presets.back().moduleName
                                                               ? std::string("Шкаф 60")
                                                               : std::string("Шкаф 40"));
    ASSERT_NE(c.CurrentPreset(), nullptr) << k.what;
    EXPECT_EQ(c.CurrentPreset()->handleConfigPresetName, k.expected) << k.what;
  }
  // The generic preset of the furniture-case chain is skipped, so the farther one is taken.
  Config c = Placed(Config::Anchor::Topleft, 0.1f, 0.05f, {generic(Name::TopCenter, 0.1f, 0.05f), ownFurniture});
  c.ApplyNearestHandleConfigPreset(std::string("Кухня"), std::string("Шкаф 40"));
  // Both presets in this list are called TopCenter, so the furniture name is what tells which one
  // was taken.
  EXPECT_EQ(c.CurrentPreset()->furnitureName, "Кухня");
}

TEST_F(HandlePresetsTest, WithNoPresetPassingTheFallbackKeepsTheOverhangsAndTakesTopleft) {
  HandleConfigPreset other = Preset(Name::TopRight, 0.3f, 0.3f, 0.6f, 0.72f);
  other.furnitureName = "Другая кухня";
  // Starts from the bottom-right anchor so that the change to Topleft is visible. The only preset
  // belongs to another furniture and is filtered out.
  Config c = Placed(Config::Anchor::BottomRight, 0.12f, 0.07f, {other});
  c.ApplyNearestHandleConfigPreset(std::string("Кухня"), std::string("Шкаф"));
  // The fallback is still a preset object and not null; the name None is how it can be recognised.
  EXPECT_EQ(c.CurrentPreset()->handleConfigPresetName, Name::None);
  EXPECT_EQ(c.m_anchor, Config::Anchor::Topleft);
  EXPECT_NEAR(c.m_topOverhang, 0.12f, 1e-6f);
  EXPECT_NEAR(c.m_leftOverhang, 0.07f, 1e-6f);
}

TEST_F(HandlePresetsTest, ALargerHandleMovesInwardAndCornersSwapTheCorrection) {
  HandleConfigPreset p = Preset(Name::TopLeft, 0.07f, 0.05f, 0.6f, 0.72f);
  p.handleSizeX = 0.1f;
  p.handleSizeY = 0.02f;
  engine::SceneObject* model = testing::Cube("Модель ручки", {0.12f, 0.02f, 0.02f});
  Config c = Placed(Config::Anchor::Topleft, 0.07f, 0.05f, {p});
  // The model is attached after the first placement and before the preset is applied, because the
  // correction compares its size with the handle size stored in the preset.
  c.m_handleBound = model;
  c.ApplyNearestHandleConfigPreset(std::string(), std::string());
  // The model is 0.02 longer in x than the preset's handle, and half of that, 0.01, is added: 0.07
  // becomes 0.08. For a corner preset the x excess goes to the top overhang. The y sizes are
  // equal, so the left overhang keeps 0.05.
  EXPECT_NEAR(c.m_topOverhang, 0.08f, 1e-4f);
  EXPECT_NEAR(c.m_leftOverhang, 0.05f, 1e-4f);
}

TEST_F(HandlePresetsTest, DisabledPresetsAreNeverChosenAndADisablingPresetHidesTheHandle) {
  Config c = Placed(Config::Anchor::Topleft, 0.1f, 0.05f, {Preset(Name::TopCenter, 0.03f, 0.15f, 0.3f, 0.58f)});
  // Set before the automatic choice runs, since it is what stops it.
  c.disablePresets = true;
  c.AutoApplyNearestHandleConfigPreset(std::string(), std::string());
  EXPECT_EQ(c.CurrentPreset(), nullptr);
  // Had the preset been applied, the left overhang would have been scaled to 0.15 * 0.6 / 0.3 =
  // 0.3.
  EXPECT_NEAR(c.m_leftOverhang, 0.05f, 1e-6f);

  HandleConfigPreset off = Preset(Name::TopCenter, 0.03f, 0.15f, 0.3f, 0.58f);
  // The same preset is now allowed to win, but it asks for no handle. Both the pivot and the
  // visible model must be switched off.
  off.disableHandle = true;
  engine::SceneObject* model = engine::SceneObject::Create("Модель");
  Config d = Placed(Config::Anchor::Topleft, 0.1f, 0.05f, {off});
  d.m_handleBound = model;
  d.AutoApplyNearestHandleConfigPreset(std::string(), std::string());
  EXPECT_FALSE(pivot->ActiveSelf());
  EXPECT_FALSE(model->ActiveSelf());
}

TEST_F(HandlePresetsTest, AddHandleConfigUsesTheBuiltInsWithoutAConstructorConfiguration) {
  engine::SceneObject* module = engine::SceneObject::Create("Модуль");
  auto* config = module->AddComponent<ScalePreserverConfig>();
  // The list is present right after the component is added to an active object, with no further
  // call.
  ASSERT_TRUE(config->m_handlesConfigsPresets);
  EXPECT_EQ(config->m_handlesConfigsPresets->size(), 9u);
  // The position has to be set before AddHandleConfig, which derives the overhangs from where the
  // pivot stands.
  pivot->GetTransform().SetPosition({0.25f, -0.29f, 0});
  config->AddHandleConfig(pivot, facade, nullptr);
  ASSERT_EQ(config->m_handlesConfigs.size(), 1u);
  ASSERT_NE(config->m_handlesConfigs[0].CurrentPreset(), nullptr);
  // Measured: 0.65 from the top, 0.05 from the left, nearest to the scaled bottom-left preset.
  EXPECT_EQ(config->m_handlesConfigs[0].CurrentPreset()->handleConfigPresetName, Name::BottomLeft);
  // A known pivot with a chosen preset is not placed again.
  pivot->GetTransform().SetPosition({0, 0, 0});
  // The pivot identifies the entry. Passing it again adds none and only replaces the bound model,
  // so the pivot stays at the origin where it was just put.
  config->AddHandleConfig(pivot, facade, module);
  EXPECT_EQ(config->m_handlesConfigs.size(), 1u);
  EXPECT_EQ(config->m_handlesConfigs[0].m_handleBound.Get(), module);
  ExpectNear(pivot->GetTransform().GetPosition(), {0, 0, 0});
  // A null pivot is ignored and leaves the existing entry alone.
  config->AddHandleConfig(nullptr, facade, nullptr);
  EXPECT_EQ(config->m_handlesConfigs.size(), 1u);
}

TEST_F(HandlePresetsTest, TheFactorysPresetListIsSharedAndNoListIsLeftWhenNoneIsFound) {
  testing::FakeConstructorConfigs configs;
  auto list = std::make_shared<std::vector<HandleConfigPreset>>(1, Preset(Name::TopLeft, 0.1f, 0.1f, 0.4f, 0.7f));
  configs.handles["Фабрика"] = list;
  // The provider returns the address of a local object, so it is usable only while this test runs;
  // TearDown clears it.
  Provider<IConstructorConfigs>::Set([&] { return &configs; });
  engine::SceneObject* module = engine::SceneObject::Create("Модуль");
  // The object is inactive while the component is added, so the preset lookup waits until the
  // factory name is set. Activating it then starts the lookup.
  module->SetActive(false);
  auto* config = module->AddComponent<ScalePreserverConfig>();
  config->CurrentParentFurnitureFactory = "Фабрика";
  module->SetActive(true);
  // Compares the pointers, not the contents: the module shares the factory's list and does not
  // copy it.
  EXPECT_EQ(config->m_handlesConfigsPresets, list);

  engine::SceneObject* other = engine::SceneObject::Create("Другой модуль");
  auto* none = other->AddComponent<ScalePreserverConfig>();
  // With a constructor configuration present but no list found for this module, the pointer stays
  // empty. The nine built-in presets are not used as a substitute here, unlike in the previous
  // test.
  EXPECT_FALSE(none->m_handlesConfigsPresets);
  EXPECT_EQ(configs.asked.front(), "handles:Фабрика");
}

}  // namespace
}  // namespace DuduverudIzeriv
