// Linked smart-home devices as a person meets them in a project: a relay and a colour lamp set
// down from «Умный дом» and saved; the stored project is then given what the sensor menu would
// write (the relay's first channel dims in steps of 10 and passes its value to the lamp's
// brightness while it is above 45, within a time window). Opened again, the restore links them:
// the relay's minus arrow leaves the lamp as it was, its plus arrow past 45 brings the lamp's
// brightness along. Saved again, the record keeps the link, the condition with its window and the
// values the arrows left.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/SettingsStore.h"
#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/StoredProjects.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

const char* const kRelay = "Умное реле";
const char* const kLamp = "Лампа RGB";
constexpr int kRelayX = 560, kLampX = 740, kFloorY = 340;

using testing_support::EachFurniture;
using testing_support::StoredProject;

// The furniture records of the devices of that name in a stored project.
std::vector<Json> DeviceRecords(const std::string& project, const std::string& device) {
  std::vector<Json> out;
  Json parsed = Json::parse(project, nullptr, false);
  if (parsed.is_discarded()) return out;
  EachFurniture(parsed, [&](Json& f) {
    if (f["sensorData"].value("name", "") == device) out.push_back(f);
    return false;
  });
  return out;
}

// The device model's first float parameter in a device record's model text.
Json FirstChannel(const Json& furniture) {
  const Json model = Json::parse(furniture["sensorData"].value("json", ""), nullptr, false);
  if (model.is_discarded() || !model.contains("values") || model["values"].empty()) return Json();
  return model["values"][0];
}

const Json kWindow = {{"Enabled", true}, {"MinHours", 0}, {"MinMinutes", 0}, {"MaxHours", 23}, {"MaxMinutes", 59}};

// What the sensor menu writes for the relay: the first channel a dimmer starting at 40, linked to
// the lamp's first parameter while above 45, in a window of the whole day; the lamp at 20.
std::string LinkDevices(const std::string& project, const std::string& lampId) {
  Json parsed = Json::parse(project);
  EachFurniture(parsed, [&](Json& f) {
    Json& record = f["sensorData"];
    const std::string name = record.value("name", "");
    Json model = Json::parse(record.value("json", "{}"));
    if (name == kLamp) {
      model["values"][0]["floatValue"] = 20;
    } else if (name == kRelay) {
      Json& channel = model["values"][0];
      channel["floatValue"] = 40;
      channel["minValue"] = 0;
      channel["maxValue"] = 100;
      channel["step"] = 10;
      const std::string param = channel.value("name", "");
      record["sensorToSensorParamSerializeData"] =
          Json::array({{{"paramName", param}, {"listenersNames", {lampId}}, {"listenerParamIndex", {0}}}});
      record["listenerConditions"] = Json::array({{{"predicate", 3},  // More
                                                   {"paramName", ""},
                                                   {"paramValue", -1},
                                                   {"predicateValue", 45},
                                                   {"listenerId", lampId},
                                                   {"paramToListen", param},
                                                   {"timeCondition", kWindow}}});
    } else {
      return false;
    }
    record["json"] = model.dump();
    return true;
  });
  return parsed.dump();
}

bool BadgeShows(const person::UiBoxes& boxes, const std::string& look, const std::string& text) {
  for (const person::UiBox* t : person::DeviceBadgeTexts(boxes, look))
    if (t->text == text) return true;
  return false;
}

std::string BadgeTextList(const person::UiBoxes& boxes, const std::string& look) {
  std::string out;
  for (const person::UiBox* t : person::DeviceBadgeTexts(boxes, look)) out += "'" + t->text + "' ";
  return out;
}

// Clicks the relay badge's arrow ("+" or "−"); false when it is not shown.
bool ClickArrow(person::PersonSession& session, const std::string& arrow) {
  const person::UiBoxes boxes = session.Boxes();
  for (const person::UiBox* t : person::DeviceBadgeTexts(boxes, "SensorControl"))
    if (t->text == arrow) {
      session.Click(t->Seen().CenterX(), t->Seen().CenterY());
      session.WaitFrames(10);
      return true;
    }
  return false;
}

TEST(SmartHomeLinksPersonTest, ARestoredLinkBringsTheLampAlongUnderItsConditionAndComesBackSaved) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  {
    person::SessionOptions options;
    options.dataDir = data.Path();
    PERSON_SESSION_OR_SKIP(session, options);
    ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
    ASSERT_TRUE(session.ClickText("Умный дом"));
    ASSERT_TRUE(session.WaitForText(kLamp, 60s)) << session.Log();
    person::PersonSession::Wait(2s);
    ASSERT_TRUE(person::DragCardByCaption(session, kRelay, kRelayX, kFloorY));
    ASSERT_FALSE(session.WaitForBoxes([](const person::UiBoxes& b) { return !person::DeviceBadgeTexts(b, "SensorControl").empty(); }, 90s)
                     .boxes.empty());
    ASSERT_TRUE(session.WaitForText(kLamp, 30s));
    ASSERT_TRUE(person::DragCardByCaption(session, kLamp, kLampX, kFloorY));
    const person::UiBoxes placed =
        session.WaitForBoxes([](const person::UiBoxes& b) { return BadgeShows(b, "SensorRGB", "80 %"); }, 90s);
    ASSERT_TRUE(BadgeShows(placed, "SensorRGB", "80 %")) << "the lamp is set down with its badge\n" << session.Log();
    ASSERT_FALSE(person::DeviceBadgeTexts(placed, "SensorControl").empty()) << "the relay keeps its badge";
    session.Screenshot(session.WorkDir() / "devices-placed.png");
    ASSERT_TRUE(person::SaveProjectAs(session, "Umnyi")) << session.Log();
    EXPECT_EQ(session.Stop(), 0) << session.Log();
  }

  // The link and its condition written into the stored project, as the sensor menu writes them.
  std::string key;
  const std::string saved = StoredProject(data.Path(), "Umnyi", &key);
  ASSERT_FALSE(saved.empty()) << "the project is stored";
  const std::vector<Json> lamps = DeviceRecords(saved, kLamp);
  ASSERT_EQ(lamps.size(), 1u);
  ASSERT_EQ(DeviceRecords(saved, kRelay).size(), 1u);
  const std::string lampId = lamps[0].value("guid", "");
  ASSERT_FALSE(lampId.empty());
  {
    auto store = engine::SettingsStore::Open(data.Path() / "settings.sqlite");
    ASSERT_TRUE(store->SetString(key, LinkDevices(saved, lampId)));
  }

  person::SessionOptions options;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  session.WaitFrames(20);
  ASSERT_TRUE(person::OpenProjectFromWindow(session, "Umnyi")) << session.Log();
  // The project opens in the plan, where the devices' pieces are not shown: the room's view.
  ASSERT_TRUE(session.ClickText("3D"));
  session.WaitFrames(30);
  person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return BadgeShows(b, "SensorRGB", "20 %") && BadgeShows(b, "SensorControl", "+"); },
      60s);
  ASSERT_TRUE(BadgeShows(boxes, "SensorRGB", "20 %")) << BadgeTextList(boxes, "SensorRGB") << "\n" << session.Log();
  ASSERT_TRUE(BadgeShows(boxes, "SensorControl", "+")) << "the dimming relay shows its arrows: "
                                                        << BadgeTextList(boxes, "SensorControl");
  session.Screenshot(session.WorkDir() / "opened.png");

  // Down to 30: below the condition, the lamp stays.
  ASSERT_TRUE(ClickArrow(session, "−"));
  session.WaitFrames(20);
  boxes = session.Boxes();
  EXPECT_TRUE(BadgeShows(boxes, "SensorRGB", "20 %")) << BadgeTextList(boxes, "SensorRGB");
  // Up to 50: past 45, the lamp's brightness follows.
  ASSERT_TRUE(ClickArrow(session, "+"));
  session.WaitFrames(10);
  ASSERT_TRUE(ClickArrow(session, "+"));
  boxes = session.WaitForBoxes([](const person::UiBoxes& b) { return BadgeShows(b, "SensorRGB", "50 %"); }, 20s);
  EXPECT_TRUE(BadgeShows(boxes, "SensorRGB", "50 %")) << "the lamp follows the relay past 45: "
                                                       << BadgeTextList(boxes, "SensorRGB") << "\n"
                                                       << BadgeTextList(boxes, "SensorControl");
  session.Screenshot(session.WorkDir() / "lamp-follows.png");

  // Saved again: the relay's record keeps the link, the condition and its window.
  ASSERT_TRUE(person::SaveOpenedProject(session)) << session.Log();
  const std::string again = StoredProject(session.DataDir(), "Umnyi");
  ASSERT_FALSE(again.empty());
  const std::vector<Json> relays = DeviceRecords(again, kRelay);
  ASSERT_EQ(relays.size(), 1u);
  const Json& record = relays[0]["sensorData"];
  const std::string channel = FirstChannel(relays[0]).value("name", "");
  ASSERT_TRUE(record.contains("sensorToSensorParamSerializeData")) << record.dump(1);
  const Json expectedLink = Json::array({{{"paramName", channel}, {"listenersNames", {lampId}}, {"listenerParamIndex", {0}}}});
  EXPECT_EQ(record["sensorToSensorParamSerializeData"], expectedLink) << record.dump(1);
  ASSERT_EQ(record["listenerConditions"].size(), 1u) << record.dump(1);
  const Json& condition = record["listenerConditions"][0];
  EXPECT_EQ(condition.value("predicate", 0), 3);
  EXPECT_EQ(condition.value("predicateValue", 0.0), 45.0);
  EXPECT_EQ(condition.value("listenerId", ""), lampId);
  EXPECT_EQ(condition.value("paramToListen", ""), channel);
  EXPECT_EQ(condition["timeCondition"], kWindow) << condition.dump(1);
  EXPECT_EQ(FirstChannel(relays[0]).value("floatValue", 0.0), 50.0);
  EXPECT_EQ(FirstChannel(DeviceRecords(again, kLamp).at(0)).value("floatValue", 0.0), 50.0);
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
