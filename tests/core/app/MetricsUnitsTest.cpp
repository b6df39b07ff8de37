/*
 * Checks unit conversion, texts in the current unit, and how a stored global unit reaches the size
 * inputs of a canvas. The first two tests call static functions directly. The fixture then builds
 * two length inputs and an angle input; a manager reads the stored unit on the next frame and
 * passes it to the length inputs, MetricsUnits and MetricsUnitsSettings. The setting therefore has
 * to be stored before that frame is stepped.
 */
#include <gtest/gtest.h>

#include "core/app/GlobalUnitsManager.h"
#include "core/base/MetricsUnits.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/toolkit/SizeValueInput.h"
#include "views/metrics/MetricsUnitsSettings.h"

namespace {

using namespace DuduverudIzeriv;
using U = Units;

TEST(MetricsUnits, ConversionsMultiplyOrDivideExactly) {
  struct Case {
    float value;
    U from, to;
    float expected;
  };
  // Expected values are written with the same operation the conversion must use, for example 7 /
  // 100.0f, because the comparison allows no rounding difference. Degrees are not a length, so 90
  // passes through unchanged.
  const Case cases[] = {
      {2.5f, U::Meter, U::Millimeter, 2500},   {2500, U::Millimeter, U::Centimeter, 250},
      {90, U::Degrees, U::Meter, 90},          {0.3f, U::Meter, U::Centimeter, 0.3f * 100.0f},
      {7, U::Centimeter, U::Meter, 7 / 100.0f}, {3, U::Millimeter, U::Meter, 3 / 1000.0f},
      {1.5f, U::Centimeter, U::Millimeter, 15}, {4, U::Meter, U::Meter, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Exact: a division is not a multiplication by the inverse.
    EXPECT_EQ(MetricsUnits::UnitsTransiction(c.value, c.from, c.to), c.expected);
  }
  const engine::Vector2 v = MetricsUnits::UnitsTransiction(engine::Vector2{1, 2}, U::Meter, U::Centimeter);
  EXPECT_EQ(v.x, 100);
  EXPECT_EQ(v.y, 200);
  EXPECT_FLOAT_EQ(MetricsUnits::GetMultiply(U::Millimeter, U::Centimeter), 0.1f);
  EXPECT_FLOAT_EQ(MetricsUnits::GetMultiply(U::Meter, U::Meter), 1.0f);
  EXPECT_FLOAT_EQ(MetricsUnits::GetMultiply(U::Degrees, U::Centimeter), 1.0f);
}

TEST(MetricsUnits, CurrentUnitTextsAndSymbols) {
  // The current unit is static and shared by the whole process, so it is put back below.
  const U saved = MetricsUnits::currentActiveUnits;
  MetricsUnits::currentActiveUnits = U::Millimeter;
  // The argument is in metres: 1.25 becomes 1250 in millimetres. The metre text below uses a comma
  // as its decimal sign.
  EXPECT_EQ(MetricsUnits::GetCuurentValueWithUnits(1.25f), "1250 mm");
  MetricsUnits::currentActiveUnits = U::Meter;
  EXPECT_EQ(MetricsUnits::GetCuurentValueWithUnits(2.7f), "2,7 m");
  MetricsUnits::currentActiveUnits = U::Centimeter;
  // These two are inverses: 0.5 metres reads as 50 centimetres, and 50 centimetres goes back to
  // 0.5.
  EXPECT_FLOAT_EQ(MetricsUnits::GetCurrentValue(0.5f), 50);
  EXPECT_FLOAT_EQ(MetricsUnits::GetCurrentValueInMeters(50), 0.5f);
  MetricsUnits::currentActiveUnits = saved;
  EXPECT_EQ(MetricsUnits::GetUnitsSymbol(U::Degrees), "°");
  EXPECT_EQ(MetricsUnits::GetUnitsSymbol(U::Centimeter), "cm");
}

class GlobalUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::DeleteAll();
    world.Step(0.02f);
    canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject& o = engine::ui::CreateUIObject("Size" + std::to_string(i), &canvas->GetTransform());
      inputs.push_back(o.AddComponent<SizeValueInput>());
      inputs.back()->units = engine::ui::CreateUIObject("Units", &o.GetTransform()).AddComponent<engine::ui::Text>();
    }
    inputs[1]->GetSceneObject().SetActive(false);  // inactive ones are updated too
    angle = engine::ui::CreateUIObject("Angle", &canvas->GetTransform()).AddComponent<SizeValueInput>();
    // An angle input must keep its degrees whatever length unit is chosen.
    angle->currentUnits = U::Degrees;
    savedUnits = MetricsUnits::currentActiveUnits;
    MetricsUnitsSettings::SetCurrentUnits(U::Meter);
  }
  void TearDown() override {
    MetricsUnits::currentActiveUnits = savedUnits;
    MetricsUnitsSettings::SetCurrentUnits(U::Meter);
    engine::Settings::DeleteAll();
  }
  // Call it after the setting is stored and before the world is stepped: the canvas has to be
  // assigned by the time the manager restores the unit.
  GlobalUnitsManager* Manager() {
    auto* m = engine::SceneObject::Create("Units")->AddComponent<GlobalUnitsManager>();
    m->canvas = canvas;
    return m;
  }
  engine::World world;
  engine::ui::Canvas* canvas = nullptr;
  std::vector<SizeValueInput*> inputs;
  SizeValueInput* angle = nullptr;
  U savedUnits{};
};

TEST_F(GlobalUnits, StoredUnitIsRestoredOnEveryInput) {
  engine::Settings::SetInt("GlobalUnits", 1);
  int changes = 0;
  auto sub = MetricsUnitsSettings::onUnitsChanged.Subscribe([&](U) { ++changes; });
  GlobalUnitsManager* m = Manager();
  world.Step(0.02f);
  EXPECT_EQ(m->GlobalUnits, U::Centimeter);
  for (SizeValueInput* input : inputs) {
    EXPECT_EQ(input->currentUnits, U::Centimeter);
    EXPECT_EQ(input->units->GetText(), "cm");
  }
  EXPECT_EQ(angle->currentUnits, U::Degrees);
  EXPECT_EQ(MetricsUnits::currentActiveUnits, U::Centimeter);
  EXPECT_EQ(MetricsUnitsSettings::CurrentUnits(), U::Centimeter);
  // One event for the whole change, not one for each input.
  EXPECT_EQ(changes, 1);
}

TEST_F(GlobalUnits, StoredValuesOutOfRangeAreIgnored) {
  // Valid numbers are 0 for metres, 1 for centimetres and 2 for millimetres, so 3 is the first one
  // past the end and -2 lies below the start.
  for (int stored : {3, 7, -2}) {
    SCOPED_TRACE(stored);
    engine::Settings::SetInt("GlobalUnits", stored);
    // Millimetres serve as a marker: had the manager fallen back to applying metres, this value
    // would have changed.
    MetricsUnits::currentActiveUnits = U::Millimeter;
    GlobalUnitsManager* m = Manager();
    world.Step(0.02f);
    EXPECT_EQ(m->GlobalUnits, U::Meter);
    EXPECT_EQ(MetricsUnits::currentActiveUnits, U::Millimeter);
    EXPECT_EQ(inputs[0]->currentUnits, U::Meter);
    EXPECT_EQ(MetricsUnitsSettings::CurrentUnits(), U::Meter);
    // Removed so that the next stored value is read by a single manager.
    engine::Object::DestroyImmediate(&m->GetSceneObject());
  }
}

// A stored 0 equals the manager's start unit, yet the restore must still write the labels. After
// that, setting the same unit again is skipped, which the replaced label text reveals, while 2
// goes through and writes "mm".
TEST_F(GlobalUnits, RestoreAppliesEvenTheStartUnitThenRepeatsDoNothing) {
  engine::Settings::SetInt("GlobalUnits", 0);
  GlobalUnitsManager* m = Manager();
  world.Step(0.02f);
  EXPECT_EQ(inputs[0]->units->GetText(), "m");
  EXPECT_EQ(MetricsUnits::currentActiveUnits, U::Meter);
  inputs[0]->units->SetText("untouched");
  m->SetGlobalUnits(0);
  EXPECT_EQ(inputs[0]->units->GetText(), "untouched");
  m->SetGlobalUnits(2);
  EXPECT_EQ(inputs[0]->units->GetText(), "mm");
}

}  // namespace
