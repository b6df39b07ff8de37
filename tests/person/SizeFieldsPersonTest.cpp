// The size fields as a person uses them: the plan's «Высота стен» steps up with its + button and
// down with its − button, and the settings' «Единицы» turns the number and its unit to
// centimetres at once.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// A shown box whose path runs through `row` and ends in `tail`.
const person::UiBox* InRow(const person::UiBoxes& boxes, const std::string& row, const std::string& tail) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.path.find("/" + row + "/") != std::string::npos && b.path.size() >= tail.size() &&
        b.path.compare(b.path.size() - tail.size(), tail.size(), tail) == 0 && !b.Seen().Empty())
      return &b;
  return nullptr;
}

std::optional<std::string> FieldText(const person::UiBoxes& boxes) {
  const person::UiBox* text = InRow(boxes, "WallsHeight", "/Input/Text");
  if (!text) return std::nullopt;
  return text->text;
}

std::string UnitsText(const person::UiBoxes& boxes) {
  const person::UiBox* units = InRow(boxes, "WallsHeight", "/Units");
  return units ? units->text : "";
}

// The number a field's text reads (a decimal comma or point); none for what is not a number.
std::optional<double> Number(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  std::string t = *text;
  for (char& c : t)
    if (c == ',') c = '.';
  try {
    std::size_t used = 0;
    const double value = std::stod(t, &used);
    if (used != t.size()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool Near(std::optional<double> a, double b) { return a && std::abs(*a - b) < 1e-3; }

// Waits until the field shows `value`; returns what it shows at last.
std::string WaitForField(person::PersonSession& session, double value) {
  const person::UiBoxes boxes =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return Near(Number(FieldText(b)), value); }, 10s);
  return FieldText(boxes).value_or("(no field)");
}

TEST(SizeFieldsPersonTest, ThePlusAndMinusButtonsStepAWallHeightAndTheUnitsFollowTheSettings) {
  person::SessionOptions options;
  options.screenWidth = 1280;
  options.screenHeight = 720;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  ASSERT_TRUE(person::ClickRightmostText(session, "2D"));
  const person::UiBoxes plan = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return FieldText(b) && !FieldText(b)->empty(); }, 20s);
  session.Screenshot(session.WorkDir() / "plan-size-fields.png");
  const std::optional<std::string> start = FieldText(plan);
  ASSERT_TRUE(start.has_value()) << "the plan's «Высота стен» field";
  // The step is 0.1 m, shown in the unit the company set by default.
  const std::string unit = UnitsText(plan);
  const double perMetre = unit == "mm" ? 1000 : unit == "cm" ? 100 : 1;
  ASSERT_TRUE(unit == "m" || unit == "cm" || unit == "mm") << unit;
  const person::UiBox* plus = InRow(plan, "WallsHeight", "/Add(Plus)");
  const person::UiBox* minus = InRow(plan, "WallsHeight", "/Remove(Minus)");
  const person::UiBox* field = InRow(plan, "WallsHeight", "/Input");
  ASSERT_NE(plus, nullptr) << "the + button";
  ASSERT_NE(minus, nullptr) << "the − button";
  ASSERT_NE(field, nullptr);
  // The − left of the field, the + right of it, on its line, neither over it.
  EXPECT_LE(minus->rect.Right(), field->rect.x);
  EXPECT_GE(plus->rect.x, field->rect.Right());
  EXPECT_NEAR(plus->rect.CenterY(), field->rect.CenterY(), 2);
  EXPECT_FALSE(plus->rect.Overlaps(field->rect));

  ASSERT_TRUE(Number(start).has_value()) << *start;
  const double height = *Number(start) / perMetre;
  session.Click(plus->Seen().CenterX(), plus->Seen().CenterY());
  EXPECT_TRUE(Near(Number(WaitForField(session, (height + 0.1) * perMetre)), (height + 0.1) * perMetre)) << "after +, from " << *start;
  session.Screenshot(session.WorkDir() / "after-plus.png");
  session.Click(minus->Seen().CenterX(), minus->Seen().CenterY());
  session.Click(minus->Seen().CenterX(), minus->Seen().CenterY());
  EXPECT_TRUE(Near(Number(WaitForField(session, (height - 0.1) * perMetre)), (height - 0.1) * perMetre)) << "after − twice, from " << *start;

  // «Единицы» → "cm": the same height in centimetres, the label with it.
  ASSERT_TRUE(person::ClickRightmostText(session, "Настройки"));
  ASSERT_TRUE(session.WaitForText("Единицы", 20s));
  const person::UiBoxes settings = session.Boxes();
  const person::UiBox* units = nullptr;
  for (const person::UiBox& b : settings.boxes)
    if (b.path.find("/SettingsPanel/") != std::string::npos && b.name == "Units" && !b.Seen().Empty()) units = &b;
  ASSERT_NE(units, nullptr) << "the units list";
  session.Click(units->Seen().CenterX(), units->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("cm", 10s));
  session.Screenshot(session.WorkDir() / "units-list.png");
  ASSERT_TRUE(person::ClickRightmostText(session, "cm"));
  const person::UiBoxes after = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return UnitsText(b) == "cm"; }, 10s);
  session.Screenshot(session.WorkDir() / "units-cm.png");
  EXPECT_EQ(UnitsText(after), "cm");
  EXPECT_TRUE(Near(Number(FieldText(after)), (height - 0.1) * 100)) << "the height in centimetres: "
                                                                    << FieldText(after).value_or("(no field)");
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
