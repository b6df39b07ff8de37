// The smart-home devices of the demo factory as a person meets them in the real program: the
// «Умный дом» catalog in the catalog browser opens on the cards of its nine devices, the estimate
// window offers its «Оборудование» tab, and the toolbar offers «Датчики»; the clock
// panel at the lower left shows the local time paused, takes a typed time and runs on «Пуск».
#include <ctime>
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
  EXPECT_TRUE(session.WaitForText("Датчики", 30s)) << "the toolbar offers the sensors panel";

  ASSERT_TRUE(session.ClickText("Умный дом"));
  // The cards of the one subcatalog, each with its device's name.
  const person::UiBoxes cards = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return b.FindText("Датчик протечки") && b.FindText("Центр управления"); }, 90s);
  int shown = 0;
  for (const char* device : kDevices) shown += cards.FindText(device) ? 1 : 0;
  EXPECT_GE(shown, 6) << "the devices' cards are shown";
  session.Screenshot(session.WorkDir() / "smart-home-catalog.png");

  ASSERT_TRUE(session.WaitForText("Смета", 30s));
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

// The three time fields' texts of the clock panel, "HH:MM:SS"; empty when the panel is not shown.
std::string ShownClock(const person::UiBoxes& boxes) {
  std::string shown;
  for (const char* name : {"Hours", "Minutes", "Seconds"}) {
    const person::UiBox* field = boxes.FindName(name);
    if (!field) return "";
    std::string text;
    for (const person::UiBox& b : boxes.boxes)
      if (b.IsText() && b.Within(*field) && !b.text.empty()) text = b.text;
    shown += (shown.empty() ? "" : ":") + text;
  }
  return shown;
}

int MinutesOfDay(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2)); }

TEST(SmartHomePersonTest, TheClockPanelShowsTheLocalTimeTakesATypedTimeAndRuns) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  const person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return !ShownClock(b).empty(); }, 30s);
  const std::string shown = ShownClock(boxes);
  ASSERT_EQ(shown.size(), 8u) << "the clock panel shows hours, minutes and seconds: '" << shown << "'";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const int nowMinutes = local.tm_hour * 60 + local.tm_min;
  const int difference = (MinutesOfDay(shown) - nowMinutes + 1440) % 1440;
  EXPECT_TRUE(difference <= 2 || difference >= 1438) << "the local time " << shown << " at " << local.tm_hour << ":" << local.tm_min;
  const person::UiBox* panel = boxes.FindName("TimeOfDayPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_LT(panel->Seen().x, 320) << "at the left, beside the catalog column";
  EXPECT_GT(panel->Seen().Bottom(), boxes.screenHeight - 40) << "at the bottom";
  // The catalog's search button stands at the right edge of its column.
  const person::UiBox* search = boxes.FindText("Найти", true);
  ASSERT_NE(search, nullptr);
  EXPECT_GE(panel->Seen().x, search->Seen().Right()) << "it covers nothing of the catalog column";
  session.WaitFrames(40);
  EXPECT_EQ(ShownClock(session.Boxes()).substr(0, 5), shown.substr(0, 5)) << "paused at start";

  // A typed hour beyond the day is corrected; the minutes field takes 7 and shows "07".
  const person::UiBox* hours = boxes.FindName("Hours");
  const person::UiBox* minutes = boxes.FindName("Minutes");
  ASSERT_TRUE(hours && minutes);
  session.Click(hours->Seen().CenterX(), hours->Seen().CenterY());
  for (int i = 0; i < 3; ++i) session.Key("BackSpace");
  session.Type("25");
  session.Key("Return");
  session.Click(minutes->Seen().CenterX(), minutes->Seen().CenterY());
  for (int i = 0; i < 3; ++i) session.Key("BackSpace");
  session.Type("7");
  session.Key("Return");
  const person::UiBoxes typed =
      session.WaitForBoxes([](const person::UiBoxes& b) { return ShownClock(b).substr(0, 5) == "23:07"; }, 10s);
  EXPECT_EQ(ShownClock(typed).substr(0, 5), "23:07");
  session.Screenshot(session.WorkDir() / "smart-home-clock.png");

  // Played, it moves on about a second of simulated time a real second.
  const std::string before = ShownClock(typed);
  ASSERT_TRUE(session.ClickText("Пуск"));
  const person::UiBoxes running =
      session.WaitForBoxes([&](const person::UiBoxes& b) { const std::string s = ShownClock(b); return !s.empty() && s != before; }, 10s);
  EXPECT_NE(ShownClock(running), before) << "the clock runs after «Пуск»";
  EXPECT_EQ(ShownClock(running).substr(0, 5), "23:07");
  ASSERT_TRUE(session.ClickText("Пауза"));
  session.WaitFrames(10);
  const std::string paused = ShownClock(session.Boxes());
  session.Wait(2500ms);
  EXPECT_EQ(ShownClock(session.Boxes()), paused) << "«Пауза» stops it";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
