// The smart-home devices of the demo factory as a person meets them in the real program: the
// «Умный дом» catalog in the catalog browser opens on the cards of its nine devices, the estimate
// window offers its «Оборудование» tab, and the toolbar offers «Датчики»; the clock
// panel at the lower left shows the local time paused, takes a typed time and runs on «Пуск»; with
// «Свет» on the typed time of day is handed to the sky, and the single-piece view hides the
// panel until the person goes back to the room.
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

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

// Types "HH" and "MM" into the clock's hour and minute fields.
void TypeClock(person::PersonSession& session, const std::string& hours, const std::string& minutes) {
  const person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return !ShownClock(b).empty(); }, 20s);
  const person::UiBox* hourField = boxes.FindName("Hours");
  ASSERT_NE(hourField, nullptr);
  person::TypeIntoField(session, boxes, *hourField, hours);
  const person::UiBoxes again = session.Boxes();
  const person::UiBox* minuteField = again.FindName("Minutes");
  ASSERT_NE(minuteField, nullptr);
  person::TypeIntoField(session, again, *minuteField, minutes);
  session.WaitForBoxes([&](const person::UiBoxes& b) { return ShownClock(b).substr(0, 5) == hours + ":" + minutes; }, 10s);
  session.WaitFrames(20);
}

// The shown clock's time of day in seconds; -1 when the panel shows none.
int ShownSeconds(const person::UiBoxes& boxes) {
  const std::string shown = ShownClock(boxes);
  if (shown.size() != 8) return -1;
  return std::stoi(shown.substr(0, 2)) * 3600 + std::stoi(shown.substr(3, 2)) * 60 + std::stoi(shown.substr(6, 2));
}

// The log has a line that ends with the number `seconds` (the light sync writes the seconds it
// hands to the sky).
bool LoggedSeconds(const std::string& log, int seconds) {
  const std::string number = " " + std::to_string(seconds);
  for (std::size_t at = log.find(number); at != std::string::npos; at = log.find(number, at + 1)) {
    const std::size_t end = at + number.size();
    if (end == log.size() || log[end] == '\n' || log[end] == '\r') return true;
  }
  return false;
}

TEST(SmartHomePersonTest, WithLightSyncTheSkyTakesTheTypedTimeAndThePieceViewHidesThePanel) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  // Without «Свет» a typed time is not handed to the sky.
  TypeClock(session, "12", "00");
  if (HasFatalFailure()) return;
  const int noon = ShownSeconds(session.Boxes());
  ASSERT_GE(noon, 12 * 3600);
  session.Screenshot(session.WorkDir() / "noon-unsynced.png");
  EXPECT_FALSE(LoggedSeconds(session.Log(), noon)) << "the light does not follow the clock while «Свет» is off";
  {
    // The panel's own «Свет» (the toolbar and the catalogs' strip have one too).
    const person::UiBoxes boxes = session.Boxes();
    const person::UiBox* sync = nullptr;
    for (const person::UiBox* t : boxes.Texts())
      if (t->text == "Свет" && t->path.find("TimeOfDayPanel") != std::string::npos && !t->Seen().Empty()) sync = t;
    ASSERT_NE(sync, nullptr) << "the clock panel's «Свет»";
    session.Click(sync->Seen().CenterX(), sync->Seen().CenterY());
    session.WaitFrames(10);
  }
  // With it on, the typed time goes to the sky.
  TypeClock(session, "23", "30");
  if (HasFatalFailure()) return;
  const int night = ShownSeconds(session.Boxes());
  ASSERT_GE(night, 23 * 3600 + 30 * 60);
  session.Screenshot(session.WorkDir() / "night.png");
  EXPECT_TRUE(LoggedSeconds(session.Log(), night)) << "the light took the clock's " << night << " seconds\n" << session.Log();

  // A card's «Вид» shows the piece alone: the clock panel is gone until «Назад в комнату».
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Умное реле", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  const person::UiBoxes cards = session.Boxes();
  const person::UiBox* view = nullptr;
  for (const person::UiBox* t : cards.Texts())
    if (t->text == "Вид" && t->path.find("/Cards/") != std::string::npos && !t->Seen().Empty() && !view) view = t;
  ASSERT_NE(view, nullptr) << "a card's «Вид»";
  session.Click(view->Seen().CenterX(), view->Seen().CenterY());
  const person::UiBoxes alone = session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Назад в комнату") != nullptr; }, 60s);
  session.Screenshot(session.WorkDir() / "piece-view.png");
  ASSERT_NE(alone.FindText("Назад в комнату"), nullptr) << session.Log();
  EXPECT_TRUE(ShownClock(session.Boxes()).empty()) << "the clock panel is hidden in the piece's view";
  ASSERT_TRUE(session.ClickText("Назад в комнату"));
  const person::UiBoxes back = session.WaitForBoxes([](const person::UiBoxes& b) { return !ShownClock(b).empty(); }, 30s);
  EXPECT_FALSE(ShownClock(back).empty()) << "back in the room the clock panel shows again";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
