// A device's sensor menu in the side panel as a person uses it: two «Лампа RGB» lamps set down
// from «Умный дом»; the first one's brightness typed into its row moves its badge; its
// «Добавить слушателя» opens the choice of objects, ticking the other lamp makes it a listener
// that follows the typed brightness; a time window the clock lies outside of stops it following,
// and the listener with its window comes back after saving and opening the project again. The
// request row sends the brightness to the device's address only after the one question about
// that address. A lamp of the catalog «Свет» is given a wall switch in its side panel's smart-home
// section, with its power and channel, which the project keeps when it is opened and saved again;
// opened again, the switch's badge stands above the lamp, which a click still selects.
#include <chrono>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

const char* const kLamp = "Лампа RGB";
constexpr int kFirstX = 520, kSecondX = 780, kFloorY = 340;

// The shown badges' texts of the lamps, left to right by their place on the screen.
std::vector<const person::UiBox*> LampBadges(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox* t : person::DeviceBadgeTexts(boxes, "SensorRGB"))
    if (t->text.find('%') != std::string::npos) out.push_back(t);
  std::sort(out.begin(), out.end(), [](const person::UiBox* a, const person::UiBox* b) { return a->Seen().x < b->Seen().x; });
  return out;
}

std::string LampTexts(const person::UiBoxes& boxes) {
  std::string out;
  for (const person::UiBox* t : LampBadges(boxes)) out += "'" + t->text + "' ";
  return out;
}

// The two lamps' badges read `first` and `second`.
bool LampsRead(const person::UiBoxes& boxes, const std::string& first, const std::string& second) {
  const std::vector<const person::UiBox*> lamps = LampBadges(boxes);
  return lamps.size() == 2 && lamps[0]->text == first && lamps[1]->text == second;
}

// The shown box named `name` inside the sensor menu whose path also holds `within`.
const person::UiBox* MenuBox(const person::UiBoxes& boxes, const std::string& within, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find("SensorMenu") != std::string::npos && b.path.find(within) != std::string::npos &&
        !b.Seen().Empty())
      return &b;
  return nullptr;
}

// Drops both lamps and waits for their badges.
void PlaceTwoLamps(person::PersonSession& session) {
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText(kLamp, 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  ASSERT_TRUE(person::DragCardByCaption(session, kLamp, kFirstX, kFloorY));
  ASSERT_FALSE(session.WaitForBoxes([](const person::UiBoxes& b) { return LampBadges(b).size() == 1; }, 90s).Empty());
  ASSERT_TRUE(session.WaitForText(kLamp, 30s));
  ASSERT_TRUE(person::DragCardByCaption(session, kLamp, kSecondX, kFloorY));
  const person::UiBoxes placed = session.WaitForBoxes([](const person::UiBoxes& b) { return LampsRead(b, "80 %", "80 %"); }, 90s);
  ASSERT_TRUE(LampsRead(placed, "80 %", "80 %")) << LampTexts(placed) << "\n" << session.Log();
}

// Right-clicks the first lamp's badge: the side panel shows that lamp's sensor menu.
void SelectFirstLamp(person::PersonSession& session) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* badge = nullptr;
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Background" && b.path.find("SensorRGB") != std::string::npos && !b.Seen().Empty() &&
        (!badge || b.Seen().x < badge->Seen().x))
      badge = &b;
  ASSERT_NE(badge, nullptr) << LampTexts(boxes);
  // A right click on a badge selects its device.
  session.Click(badge->Seen().CenterX(), badge->Seen().CenterY(), 3);
  const person::UiBoxes menu = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return MenuBox(b, "MaterialInputRow", "Input") != nullptr; }, 30s);
  ASSERT_NE(MenuBox(menu, "MaterialInputRow", "Input"), nullptr) << "the lamp's brightness row\n" << session.Log();
}

// Types `value` into the shown lamp's brightness row.
void TypeBrightness(person::PersonSession& session, const std::string& value) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* input = MenuBox(boxes, "MaterialInputRow", "Input");
  ASSERT_NE(input, nullptr);
  person::TypeIntoField(session, boxes, *input, value);
}

// A time of day the program's clock (the computer's local time at start) lies well outside of.
int HourOutsideNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour < 10 || local.tm_hour > 16 ? 13 : 4;
}

TEST(SmartHomeSensorMenuPersonTest, ALampListeningToAnotherFollowsItsBrightnessUntilItsWindowClosesAndComesBackSaved) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  const int hour = HourOutsideNow();
  {
    person::SessionOptions options;
    options.dataDir = data.Path();
    PERSON_SESSION_OR_SKIP(session, options);
    PlaceTwoLamps(session);
    if (HasFatalFailure()) return;
    SelectFirstLamp(session);
    if (HasFatalFailure()) return;
    session.Screenshot(session.WorkDir() / "lamp-menu.png");

    // Its brightness typed into its row: its badge follows, the other lamp is left alone.
    TypeBrightness(session, "30");
    person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return LampsRead(b, "30 %", "80 %"); }, 20s);
    ASSERT_TRUE(LampsRead(boxes, "30 %", "80 %")) << LampTexts(boxes);
    // Text that is no number changes nothing and the row shows the value again.
    TypeBrightness(session, "abc");
    boxes = session.Boxes();
    EXPECT_TRUE(LampsRead(boxes, "30 %", "80 %")) << LampTexts(boxes);
    EXPECT_NE(boxes.FindText("30", true), nullptr) << "the row reads the kept value";

    // «Добавить слушателя»: the choice of objects lists the other lamp; ticked, it listens.
    ASSERT_TRUE(session.ClickText("Добавить слушателя"));
    boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return person::FinderCellToggle(b, kLamp) != nullptr; }, 30s);
    const person::UiBox* toggle = person::FinderCellToggle(boxes, kLamp);
    ASSERT_NE(toggle, nullptr) << "the other lamp is offered\n" << session.Log();
    session.Screenshot(session.WorkDir() / "listener-choice.png");
    session.Click(toggle->Seen().CenterX(), toggle->Seen().CenterY());
    session.WaitFrames(10);
    ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
    boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return MenuBox(b, "SensorSubscriberPanel", "Title") != nullptr; }, 30s);
    const person::UiBox* title = MenuBox(boxes, "SensorSubscriberPanel", "Title");
    ASSERT_NE(title, nullptr) << "the listener's item\n" << session.Log();
    EXPECT_EQ(title->text, kLamp);
    EXPECT_FALSE(title->textCut);
    session.Screenshot(session.WorkDir() / "listener-added.png");

    // Without a condition the listening lamp follows.
    TypeBrightness(session, "40");
    boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return LampsRead(b, "40 %", "40 %"); }, 20s);
    ASSERT_TRUE(LampsRead(boxes, "40 %", "40 %")) << "the listener follows: " << LampTexts(boxes);

    // A predicate: above 10.
    const person::UiBox* predicates = MenuBox(boxes, "SensorSubscriberPanel", "PredicatesDropdown");
    ASSERT_NE(predicates, nullptr);
    session.Click(predicates->Seen().CenterX(), predicates->Seen().CenterY());
    session.WaitFrames(5);
    ASSERT_TRUE(session.ClickText("Больше"));
    boxes = session.WaitForBoxes(
        [](const person::UiBoxes& b) { return MenuBox(b, "SensorSubscriberPanel", "PredicatesInput") != nullptr; }, 20s);
    const person::UiBox* above = MenuBox(boxes, "SensorSubscriberPanel", "PredicatesInput");
    ASSERT_NE(above, nullptr) << "the predicate's value shows";
    person::TypeIntoField(session, boxes, *above, "10");

    // The window: on, from `hour`:00 to `hour`:30, while the clock lies outside it.
    boxes = session.Boxes();
    const person::UiBox* windowSwitch = MenuBox(boxes, "SensorSubscriberPanel", "EnableTimerCondition");
    ASSERT_NE(windowSwitch, nullptr) << "the window switch";
    session.Click(windowSwitch->Seen().x + 10, windowSwitch->Seen().CenterY());
    boxes = session.WaitForBoxes(
        [](const person::UiBoxes& b) { return MenuBox(b, "TimerConditionView", "MaxMinutes") != nullptr; }, 20s);
    const char* const fields[4] = {"MinHours", "MinMinutes", "MaxHours", "MaxMinutes"};
    const std::string values[4] = {std::to_string(hour), "0", std::to_string(hour), "30"};
    for (int i = 0; i < 4; ++i) {
      boxes = session.Boxes();
      const person::UiBox* field = MenuBox(boxes, "TimerConditionView", fields[i]);
      ASSERT_NE(field, nullptr) << fields[i] << "\n" << session.Log();
      person::TypeIntoField(session, boxes, *field, values[i]);
    }
    session.Screenshot(session.WorkDir() / "listener-window.png");

    // Outside the window the listener stays as it was.
    TypeBrightness(session, "60");
    session.WaitFrames(20);
    boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return LampBadges(b).size() == 2 && LampBadges(b)[0]->text == "60 %"; }, 20s);
    EXPECT_TRUE(LampsRead(boxes, "60 %", "40 %")) << "outside its window the listener stays: " << LampTexts(boxes);
    ASSERT_TRUE(person::SaveProjectAs(session, "Lampy")) << session.Log();
    EXPECT_EQ(session.Stop(), 0) << session.Log();
  }

  // Opened again: the listener, its predicate and its window are there and still hold it back.
  person::SessionOptions options;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(person::OpenProjectFromWindow(session, "Lampy")) << session.Log();
  ASSERT_TRUE(session.ClickText("3D"));
  person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return LampsRead(b, "60 %", "40 %"); }, 60s);
  ASSERT_TRUE(LampsRead(boxes, "60 %", "40 %")) << LampTexts(boxes) << "\n" << session.Log();
  SelectFirstLamp(session);
  if (HasFatalFailure()) return;
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return MenuBox(b, "TimerConditionView", "MaxMinutes") != nullptr; }, 30s);
  const person::UiBox* title = MenuBox(boxes, "SensorSubscriberPanel", "Title");
  ASSERT_NE(title, nullptr) << "the listener's item comes back\n" << session.Log();
  // Reopened, the item is titled with the listening lamp's name, as before saving.
  EXPECT_EQ(title->text, kLamp);
  const person::UiBox* from = MenuBox(boxes, "TimerConditionView", "MinHours");
  ASSERT_NE(from, nullptr) << "the window comes back open";
  bool hourShown = false;
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == std::to_string(hour) && t->Within(*from)) hourShown = true;
  EXPECT_TRUE(hourShown) << "the window starts at " << hour;
  EXPECT_NE(boxes.FindText("Больше", true), nullptr) << "the predicate comes back";
  session.Screenshot(session.WorkDir() / "reopened-menu.png");
  TypeBrightness(session, "90");
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return LampBadges(b).size() == 2 && LampBadges(b)[0]->text == "90 %"; }, 20s);
  EXPECT_TRUE(LampsRead(boxes, "90 %", "40 %")) << "the window still holds the listener back: " << LampTexts(boxes);
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

TEST(SmartHomeSensorMenuPersonTest, TheRequestRowSendsTheValueOnlyAfterTheAddressWasConfirmed) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::LocalHttpServer device;
  std::mutex mutex;
  std::vector<std::string> levels;  // the "level" of each request, as the device reads it
  device.Routes().Get("/lamp", [&](const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      levels.push_back(req.has_param("level") ? req.get_param_value("level") : "(none)");
    }
    res.set_content("ok", "text/plain");
  });
  device.Start();
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText(kLamp, 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  ASSERT_TRUE(person::DragCardByCaption(session, kLamp, kFirstX, kFloorY));
  // The dropped lamp is selected: its menu shows its rows.
  person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return MenuBox(b, "SensorParamRequesView", "UrlField") != nullptr; }, 90s);
  const person::UiBox* url = MenuBox(boxes, "SensorParamRequesView", "UrlField");
  ASSERT_NE(url, nullptr) << "the request row\n" << session.Log();
  // The address carries the query parameter the value goes into.
  person::TypeIntoField(session, boxes, *url, device.HttpUrl() + "/lamp?level=0");
  boxes = session.Boxes();
  const person::UiBox* query = MenuBox(boxes, "SensorParamRequesView", "ParamNameField");
  ASSERT_NE(query, nullptr);
  person::TypeIntoField(session, boxes, *query, "level");
  TypeBrightness(session, "30");
  session.Screenshot(session.WorkDir() / "request-row.png");

  // The first press asks about the address; «Отмена» sends nothing.
  const std::string host = "127.0.0.1:" + device.HttpUrl().substr(device.HttpUrl().rfind(':') + 1);
  // The question's text may be wrapped before the address.
  const std::string question = "«" + host + "»?";
  ASSERT_TRUE(session.ClickText("Со значением"));
  ASSERT_TRUE(session.WaitForText(question, 20s)) << session.Log();
  EXPECT_NE(session.Boxes().FindText("Отправить запрос устройству по адресу"), nullptr);
  session.Screenshot(session.WorkDir() / "request-question.png");
  ASSERT_TRUE(session.ClickText("Отмена"));
  session.WaitFrames(30);
  EXPECT_TRUE(device.Requests().empty()) << "nothing goes before the address is confirmed";

  // Asked again and confirmed: one GET with the value.
  ASSERT_TRUE(session.ClickText("Со значением"));
  ASSERT_TRUE(session.WaitForText(question, 20s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Отправить"));
  ASSERT_TRUE(person::WaitUntil([&] { return !device.Requests().empty(); }, 20s)) << session.Log();
  std::vector<testing_support::LocalHttpServer::Received> got = device.Requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "GET");
  EXPECT_EQ(got[0].path, "/lamp");
  {
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(levels, std::vector<std::string>{"30"});
  }
  ASSERT_TRUE(session.WaitForLog("SmartHomeRequest Ok", 20s)) << session.Log();

  // The address once confirmed is not asked about again.
  ASSERT_TRUE(session.ClickText("Запрос"));
  ASSERT_TRUE(person::WaitUntil([&] { return device.Requests().size() == 2; }, 20s)) << session.Log();
  {
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(levels.size(), 2u);
  }
  EXPECT_EQ(session.Boxes().FindText(question), nullptr);
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// «Настольный светильник»: its card shows the name on two lines.
const char* const kDeskLamp = "Настольный";
constexpr int kLampX = 640, kLampY = 320;  // on the room's floor

// The shown box named `name` inside the furniture's sensor section of the side panel.
const person::UiBox* LampMenuBox(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find("FurnitureSensorMenu") != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The shown disk of the wall switch's badge; null when it is not shown.
const person::UiBox* SwitchDisk(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == "Background" && b.path.rfind("SensorControl", 0) == 0 && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The text shown inside the box `within`; empty when none.
std::string TextWithin(const person::UiBoxes& boxes, const person::UiBox& within) {
  for (const person::UiBox* t : boxes.Texts())
    if (!t->text.empty() && t->Within(within)) return t->text;
  return {};
}

// The lamp's light panel opens with its side panel, over it: closed by its own «Закрыть» (the
// rightmost; the ring has one too).
void CloseLightPanel(person::PersonSession& session) {
  if (!session.WaitForText("Дальность", 10s)) return;
  ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
  const person::UiBoxes boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Дальность") == nullptr; }, 10s);
  ASSERT_EQ(boxes.FindText("Дальность"), nullptr) << "the light panel stays";
}

// The side panel's title shows the lamp's whole name beside its picture, and «Цена:» its price.
void ExpectTitleAndPrice(const person::UiBoxes& boxes) {
  const person::UiBox* title = nullptr;
  const person::UiBox* price = nullptr;
  for (const person::UiBox* t : boxes.Texts()) {
    if (t->path.find("DescriptionMenu/Title") != std::string::npos && !t->Seen().Empty()) title = t;
    if (t->path.find("OrderInformation/PricePanel/Price") != std::string::npos && !t->Seen().Empty()) price = t;
  }
  ASSERT_NE(title, nullptr) << "the side panel's title";
  std::string name = title->text;
  std::replace(name.begin(), name.end(), '\n', ' ');
  EXPECT_EQ(name, "Настольный светильник");
  EXPECT_FALSE(title->textCut);
  for (const person::UiBox& b : boxes.boxes) {
    if (b.path.find("DescriptionMenu/ObjectIcon") == std::string::npos || b.name != "Icon" || b.Seen().Empty()) continue;
    EXPECT_FALSE(b.Seen().Overlaps(title->Seen())) << "the picture beside the title: " << b.Seen() << " " << title->Seen();
  }
  ASSERT_NE(price, nullptr) << "the price line";
  EXPECT_EQ(price->text, "Цена: 30760 руб.");
  EXPECT_FALSE(price->textCut);
}

// Opens the catalog «Свет» from the catalogs' strip.
void OpenLightsCatalog(person::PersonSession& session) {
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* tab = nullptr;
  for (const person::UiBox* t : boxes.Texts())
    if (t->text == "Свет" && t->path.find("/CategoryTab") != std::string::npos) tab = t;
  ASSERT_NE(tab, nullptr) << "no «Свет» in the catalogs' strip";
  session.Click(tab->Seen().CenterX(), tab->Seen().CenterY());
  const bool shown = session.WaitForText(kDeskLamp, 90s);
  session.Screenshot(session.WorkDir() / "lights-catalog.png");
  ASSERT_TRUE(shown) << session.Log();
  person::PersonSession::Wait(2s);
}

// A lamp of the catalog «Свет» carries its light: selected, its side panel has the smart-home
// section; «Добавить устройство» offers the devices that can drive a light, the wall switch picked is
// set down and attached and the section names it; the power and channel typed and chosen are the
// lamp's own, stored with the project, and the switch comes back when it is opened again.
TEST(SmartHomeSensorMenuPersonTest, ALampIsGivenASwitchAndItsPowerAndChannelInItsSmartHomeSection) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  {
    person::SessionOptions options;
    options.dataDir = data.Path();
    PERSON_SESSION_OR_SKIP(session, options);
    OpenLightsCatalog(session);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(person::DragCardByCaption(session, kDeskLamp, kLampX, kLampY));
    session.WaitFrames(30);
    session.Screenshot(session.WorkDir() / "lamp-dropped.png");
    // A click on the lamp opens its ring, whose «Редактировать» opens its side panel.
    session.Click(kLampX, kLampY - 6);
    ASSERT_TRUE(session.WaitForText("Редактировать", 30s)) << session.Log();
    ASSERT_TRUE(person::ClickNamed(session, "SettingsButton"));
    const bool section = session.WaitForText("Добавить устройство", 60s);
    session.Screenshot(session.WorkDir() / "lamp-selected.png");
    ASSERT_TRUE(section) << "the lamp's smart-home section\n" << session.Log();
    CloseLightPanel(session);
    person::UiBoxes boxes = session.Boxes();
    EXPECT_EQ(boxes.FindText("Убрать устройство"), nullptr);
    ASSERT_NE(LampMenuBox(boxes, "PowerInput"), nullptr) << "a light has its power";
    ASSERT_NE(LampMenuBox(boxes, "ChannelDropdown"), nullptr);
    session.Screenshot(session.WorkDir() / "lamp-section.png");

    // The devices that can drive a light; the wall switch picked is attached.
    ASSERT_TRUE(session.ClickText("Добавить устройство"));
    ASSERT_TRUE(session.WaitForText("Умный выключатель", 30s)) << session.Log();
    boxes = session.Boxes();
    EXPECT_EQ(boxes.FindText("Датчик протечки"), nullptr) << "a leak sensor drives no light";
    session.Screenshot(session.WorkDir() / "lamp-devices.png");
    ASSERT_TRUE(session.ClickText("Умный выключатель"));
    boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return b.FindText("Убрать устройство") != nullptr; }, 60s);
    ASSERT_NE(boxes.FindText("Убрать устройство"), nullptr) << session.Log();
    // Selected again, the lamp's light panel opens over its side panel once more.
    CloseLightPanel(session);
    if (HasFatalFailure()) return;
    boxes = session.Boxes();
    const person::UiBox* attached = LampMenuBox(boxes, "AttachedSensorName");
    ASSERT_NE(attached, nullptr) << "the attached device is named";
    EXPECT_EQ(attached->text.rfind("Умный выключатель", 0), 0u) << attached->text;
    EXPECT_EQ(boxes.FindText("Добавить устройство"), nullptr);
    session.Screenshot(session.WorkDir() / "lamp-switch.png");
    // The side panel's title and the price the lamp's card shows are read whole.
    ExpectTitleAndPrice(boxes);

    // Its power and channel.
    const person::UiBox* power = LampMenuBox(boxes, "PowerInput");
    ASSERT_NE(power, nullptr);
    person::TypeIntoField(session, boxes, *power, "60");
    boxes = session.Boxes();
    const person::UiBox* channel = LampMenuBox(boxes, "ChannelDropdown");
    ASSERT_NE(channel, nullptr);
    session.Click(channel->Seen().CenterX(), channel->Seen().CenterY());
    session.WaitFrames(10);
    session.Screenshot(session.WorkDir() / "lamp-channels.png");
    boxes = session.Boxes();
    const person::UiBox* five = nullptr;
    for (const person::UiBox* t : boxes.Texts())
      if (t->text == "5" && t->path.find("ChannelDropdown") != std::string::npos && !t->Seen().Empty()) five = t;
    ASSERT_NE(five, nullptr) << "the channel list";
    session.Click(five->Seen().CenterX(), five->Seen().CenterY());
    session.WaitFrames(10);
    boxes = session.Boxes();
    channel = LampMenuBox(boxes, "ChannelDropdown");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(TextWithin(boxes, *channel), "5");
    session.Screenshot(session.WorkDir() / "lamp-set.png");
    ASSERT_TRUE(person::SaveProjectAs(session, "Svetilnik")) << session.Log();
    EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
    EXPECT_EQ(session.Stop(), 0) << session.Log();
  }

  // The stored project holds the lamp's power and channel with the switch's id.
  std::string stored;
  std::filesystem::path project;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
    if (entry.is_regular_file())
      if (std::optional<std::string> text = person::ReadFileIfAny(entry.path());
          text && text->find("channelNumber") != std::string::npos) {
        stored = *text;
        project = entry.path();
      }
  ASSERT_FALSE(stored.empty()) << "no stored project names a channel";
  const std::size_t at = stored.find("channelNumber");
  const std::string near = stored.substr(at > 300 ? at - 300 : 0, 600);
  EXPECT_NE(near.find("power"), std::string::npos) << near;
  EXPECT_NE(near.find("60"), std::string::npos) << "the typed power: " << near;
  EXPECT_NE(near.find("5"), std::string::npos) << "the chosen channel: " << near;

  // Opened again, the switch is there, its badge standing above the lamp: a click on the lamp
  // selects the lamp, whose section names the switch with the lamp's power and channel.
  person::SessionOptions options;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(person::OpenProjectFromWindow(session, "Svetilnik")) << session.Log();
  ASSERT_TRUE(session.ClickText("3D"));
  person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return !person::DeviceBadgeTexts(b, "SensorControl").empty() && SwitchDisk(b); }, 60s);
  session.WaitFrames(20);
  boxes = session.Boxes();
  session.Screenshot(session.WorkDir() / "reopened.png");
  EXPECT_FALSE(person::DeviceBadgeTexts(boxes, "SensorControl").empty()) << "the switch comes back";
  const person::UiBox* disk = SwitchDisk(boxes);
  ASSERT_NE(disk, nullptr) << "the switch's badge";
  EXPECT_LT(disk->Seen().Bottom(), kLampY - 6) << "the badge stands above the lamp: " << disk->Seen();
  EXPECT_LT(std::abs(disk->Seen().CenterX() - kLampX), 40) << "over the lamp: " << disk->Seen();
  session.Click(kLampX, kLampY - 6);
  ASSERT_TRUE(session.WaitForText("Редактировать", 30s)) << "the click reaches the lamp\n" << session.Log();
  ASSERT_TRUE(person::ClickNamed(session, "SettingsButton"));
  const bool section = session.WaitForText("Убрать устройство", 60s);
  session.Screenshot(session.WorkDir() / "reopened-selected.png");
  ASSERT_TRUE(section) << "the lamp's smart-home section with its device\n" << session.Log();
  CloseLightPanel(session);
  if (HasFatalFailure()) return;
  boxes = session.Boxes();
  const person::UiBox* attached = LampMenuBox(boxes, "AttachedSensorName");
  ASSERT_NE(attached, nullptr) << "the attached device is named";
  EXPECT_EQ(attached->text.rfind("Умный выключатель", 0), 0u) << attached->text;
  const person::UiBox* power = LampMenuBox(boxes, "PowerInput");
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(TextWithin(boxes, *power), "60") << "the lamp's power";
  const person::UiBox* channel = LampMenuBox(boxes, "ChannelDropdown");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(TextWithin(boxes, *channel), "5") << "the lamp's channel";
  session.Screenshot(session.WorkDir() / "reopened-section.png");
  // Saved again as it was opened, the record keeps the lamp's power and channel.
  const auto savedAt = std::filesystem::last_write_time(project);
  ASSERT_TRUE(person::SaveOpenedProject(session)) << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
  EXPECT_NE(std::filesystem::last_write_time(project), savedAt) << "the project was written again: " << project;
  const std::string again = person::ReadWholeFile(project);
  const std::size_t written = again.find("channelNumber");
  ASSERT_NE(written, std::string::npos) << "the saved project names the channel";
  const std::string record = again.substr(written > 300 ? written - 300 : 0, 600);
  EXPECT_NE(again.substr(written, 40).find('5'), std::string::npos) << "the channel: " << again.substr(written, 40);
  EXPECT_NE(record.find("60"), std::string::npos) << "the power: " << record;
}

}  // namespace
