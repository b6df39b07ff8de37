// The smart-home devices of the demo factory as a person meets them in the real program: the
// «Умный дом» catalog in the catalog browser opens on the cards of its eight devices, the estimate
// window offers its «Оборудование» tab, and the «Датчики» button waits for its panel.
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"

namespace {

using namespace std::chrono_literals;

const char* const kDevices[] = {"Датчик протечки", "Умное реле",      "Датчик климата",  "Лампа RGB",
                                "Центр управления", "Датчик открытия", "Датчик движения", "Видеокамера"};

TEST(SmartHomePersonTest, TheCatalogShowsTheDevicesAndTheEstimateItsEquipmentTab) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << "the catalog list offers the smart-home devices\n" << session.Log();
  EXPECT_EQ(session.Boxes().FindText("Датчики", true), nullptr) << "«Датчики» has no panel yet";

  ASSERT_TRUE(session.ClickText("Умный дом"));
  // The cards of the one subcatalog, each with its device's name.
  const person::UiBoxes cards = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return b.FindText("Датчик протечки") && b.FindText("Центр управления"); }, 30s);
  int shown = 0;
  for (const char* device : kDevices) shown += cards.FindText(device) ? 1 : 0;
  EXPECT_GE(shown, 6) << "the devices' cards are shown";
  session.Screenshot(session.WorkDir() / "smart-home-catalog.png");

  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Итого по смете", 30s));
  ASSERT_TRUE(session.WaitForText("Оборудование", 10s)) << "the estimate offers its equipment tab";
  // It stands right after the shown tabs, with no room left for the hidden one.
  const person::UiBoxes estimate = session.Boxes();
  const person::UiBox* constructors = estimate.FindText("Конструкторы", true);
  const person::UiBox* equipment = estimate.FindText("Оборудование", true);
  ASSERT_TRUE(constructors && equipment);
  EXPECT_LT(equipment->Seen().x - constructors->Seen().Right(), 30) << constructors->Seen() << " " << equipment->Seen();
  EXPECT_NEAR(equipment->Seen().y, constructors->Seen().y, 3);
  session.Screenshot(session.WorkDir() / "smart-home-estimate.png");
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
