// The smart-home estimate as a person reaches it in the real program on the demo server: two
// «Умное реле» and a «Датчик протечки» dragged from the «Умный дом» catalog onto the floor, the
// estimate window's «Оборудование» tab asks the demo server's equipment prices and lists a row per
// model with its amount, devices price and work, and the total row.
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

TEST(SmartHomeEquipmentPersonTest, TheEquipmentTabListsThePricedDevicesAndTheirTotal) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Умный дом", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Умное реле", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Умное реле", 560, 400));
  session.WaitFrames(30);
  ASSERT_TRUE(person::DragCardByCaption(session, "Умное реле", 660, 420));
  session.WaitFrames(30);
  ASSERT_TRUE(person::DragCardByCaption(session, "Датчик протечки", 760, 440));
  session.WaitFrames(30);

  ASSERT_TRUE(session.WaitForText("Смета", 30s));
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Оборудование", 30s));
  ASSERT_TRUE(session.ClickText("Оборудование"));
  // Two relays: 2 × 1990 of devices and 2 × 500 of work; the leak sensor 1490 and 500.
  const person::UiBoxes tab = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return b.FindText("4980", true) && b.FindText("Цена работ", true); }, 60s);
  session.Screenshot(session.WorkDir() / "smart-home-equipment.png");
  ASSERT_NE(tab.FindText("4980", true), nullptr) << "the relays' row\n" << session.Log();
  EXPECT_NE(tab.FindText("3980", true), nullptr) << "two relays";
  EXPECT_NE(tab.FindText("1000", true), nullptr) << "their work";
  EXPECT_NE(tab.FindText("1490", true), nullptr) << "the leak sensor";
  EXPECT_NE(tab.FindText("Умное реле", true), nullptr);
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
