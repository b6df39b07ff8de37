// Device models: the JSON form of each kind, copies by write and read, default types, parameter
// lists, event wiring, control channels and summary, RGB, data readings, alarm, hubs, connection
// compatibility and conditions.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonError.h"
#include "engine/core/JsonUtility.h"
#include "smarthome/model/SensorModel.h"
#include "smarthome/model/sensors/AlertSensor.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/DataSensor.h"
#include "smarthome/model/sensors/SensorHub.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv::SensorModel {
namespace {

// ordered_json keeps the keys in the order they were written, while the plain json type sorts them
// by name, which would make the order checks in this file meaningless.
std::vector<std::string> TopKeys(const std::string& json) {
  std::vector<std::string> keys;
  const nlohmann::ordered_json object = nlohmann::ordered_json::parse(json);
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// The keys after the catalog item's own, in order.
std::vector<std::string> KeysAfterItem(const std::string& json) {
  // "guid" is the first key a device adds to the catalog item's keys. If it were absent, find
  // would return the end and the result would be an empty list, so the comparison fails cleanly.
  const std::vector<std::string> keys = TopKeys(json);
  const auto guid = std::find(keys.begin(), keys.end(), "guid");
  return {guid, keys.end()};
}

SensorFloatParam Channel(std::string name, float value, std::string group = "") {
  SensorFloatParam p;
  p.name = std::move(name);
  p.groupName = std::move(group);
  p.minValue = 0;
  p.maxValue = 100;
  p.step = 10;
  p.floatValue = value;
  // The fields are assigned directly, so building a channel raises no event, and a channel made
  // with 0 starts switched off. The step of 10 and the range 0 to 100 are what the TurnUp and
  // TurnDown figures below rest on.
  p.active = value > 0;
  return p;
}

// The order matters as well as the names: a kind's own keys are expected after sensorType, so a
// new device key belongs at its written place in this list.
const std::vector<std::string> kBaseKeys = {"guid",         "lookId",         "signalRaidus",   "maxWattage",
                                            "iconUrl",      "iconName",       "activeBackgroundColor",
                                            "sensorProtocol", "connectionType", "connectionsAmount",
                                            "conditions",   "hubTag",         "sensorGroup",    "sensorType"};

std::vector<std::string> With(std::vector<std::string> keys) {
  std::vector<std::string> all = kBaseKeys;
  all.insert(all.end(), keys.begin(), keys.end());
  return all;
}

TEST(SensorModelJson, EachKindWritesTheItemKeysThenTheDeviceKeysThenItsOwn) {
  struct Case {
    const char* kind;
    std::unique_ptr<BaseSensor> model;
    std::vector<std::string> keys;
  };
  // The models are held by unique_ptr, which cannot be copied, so the loops over such tables take
  // each case by reference.
  Case cases[] = {
      {"base", std::make_unique<BaseSensor>(), kBaseKeys},
      {"alert", std::make_unique<AlertSensor>(), With({"state", "values"})},
      {"motion", std::make_unique<MotionSensor>(),
       With({"state", "values", "noMotion", "lux", "notActive", "useNoMotion", "angle", "radius", "timeout", "period"})},
      {"open/close", std::make_unique<OpenCloseSensor>(), With({"state", "values", "opened", "closed"})},
      {"control", std::make_unique<ControlSensor>(), With({"values", "data"})},
      {"rgb", std::make_unique<ControlSensorRGB>(), With({"values", "data", "sensorColorParam"})},
      {"data", std::make_unique<DataSensor>(), With({"sensorParams"})},
      {"hub", std::make_unique<SensorHub>(),
       With({"radius", "supportedTags", "maxAttachedSensors", "values", "colors", "data", "hubType", "slots",
             "wiredAttachedControllers", "sensors"})},
  };
  // The item's keys are taken from a default Furniture instead of being listed here, so a key
  // added to the catalog item does not need a change in this test.
  const std::vector<std::string> itemKeys = TopKeys(engine::JsonUtility::ToJson(Furniture()));
  for (Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string json = c.model->Serialize();
    EXPECT_EQ(KeysAfterItem(json), c.keys);
    const std::vector<std::string> keys = TopKeys(json);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + static_cast<long>(itemKeys.size())), itemKeys);
  }
  // Enumerations as integers, the icon folder and the background by default.
  const auto base = nlohmann::json::parse(BaseSensor().Serialize());
  // A default model has the type None, which is written as 1 and not 0. Renumbering the
  // enumeration would change the meaning of saved texts.
  EXPECT_EQ(base["sensorType"], 1);
  EXPECT_EQ(base["iconUrl"], "SmartHomeIcons/");
  EXPECT_EQ(base["connectionsAmount"], 1);
  EXPECT_EQ(base["activeBackgroundColor"], nlohmann::json({{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}));
  EXPECT_EQ(base["sensorGroup"]["color"].size(), 5u);  // a, r, g, b, Color
}

// The model is filled in every part that has to survive: text outside ASCII, enumerations, a
// channel with its address, a colour and conditions. Comparing the text of the copy with the first
// text then covers fields that are not checked one by one.
TEST(SensorModelJson, ACopyByWriteAndReadIsOfTheKindAndWritesTheSameText) {
  ControlSensorRGB lamp;
  lamp.name = "Лампа RGB";
  lamp.price = 1990;
  lamp.sensorProtocol = SensorProtocol::ZigBee;
  lamp.hubTag = "zigbee";
  lamp.sensorGroup.sensorGroupName = "light";
  lamp.sensorGroup.sensorGroupType = SensorGroupType::Light;
  lamp.values = {Channel("Яркость", 40, "Свет")};
  lamp.sensorColorParam.colorValue = engine::Color(1, 0.5f, 0.25f, 1);
  lamp.values[0].httpRequest.url = "http://lamp/set?value=0";
  // Conditions point at the parameters they were made from, so they are created after `values` has
  // its final contents; assigning the vector later would leave those pointers dangling. The list
  // is one channel plus the colour, which gives the two conditions checked below.
  lamp.CreateConditions(lamp.GetSensorParams());
  const std::string json = lamp.Serialize();
  const std::unique_ptr<BaseSensor> copy = lamp.Deserialize(json);
  // The cast yields a plain pointer into the object that `copy` owns, so it is valid only as long
  // as `copy` is.
  auto* rgb = dynamic_cast<ControlSensorRGB*>(copy.get());
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(copy->Serialize(), json);
  EXPECT_EQ(rgb->sensorColorParam.colorValue, lamp.sensorColorParam.colorValue);
  EXPECT_EQ(rgb->conditions.size(), 2u);
  // Being wired is not part of the text: a copy starts unwired and needs its own Init before its
  // events reach anyone.
  EXPECT_FALSE(rgb->inited);
  EXPECT_EQ(rgb->price, 1990);
  // The copy is its own: changing it leaves the template alone.
  rgb->SetSensorValue(90);
  EXPECT_EQ(lamp.values[0].floatValue, 40);
  EXPECT_EQ(lamp.Serialize(), json);
}

// A camera has no class of its own on reading; what tells it from a motion sensor is the stored
// type. The outcome therefore depends on whether the type was asked for before writing.
TEST(SensorModelJson, ACameraReadsBackAsAMotionSensor) {
  CameraSensor camera;
  camera.name = "Камера";
  const std::unique_ptr<BaseSensor> unasked = camera.Deserialize(camera.Serialize());
  ASSERT_NE(dynamic_cast<MotionSensor*>(unasked.get()), nullptr);
  EXPECT_EQ(dynamic_cast<CameraSensor*>(unasked.get()), nullptr);
  EXPECT_EQ(unasked->GetSensorType(), SensorType::Motion);
  // This query is also a needed step: it stores Camera in the model, so the text written next
  // carries it. The first text was written while the field was still None, and its copy fell back
  // to the default of the motion sensor.
  EXPECT_EQ(camera.GetSensorType(), SensorType::Camera);
  const std::unique_ptr<BaseSensor> asked = camera.Deserialize(camera.Serialize());
  EXPECT_EQ(asked->GetSensorType(), SensorType::Camera);
}

TEST(SensorModelJson, AHubWritesItsDevicesAsPlainModels) {
  SensorHub hub;
  // The capacity has to be raised before attaching, since a hub with its default capacity refuses
  // every device.
  hub.maxAttachedSensors = 2;
  auto relay = std::make_shared<ControlSensor>();
  relay->name = "Реле";
  relay->values = {Channel("Канал", 100)};
  ASSERT_TRUE(hub.AttachSensor(relay));
  const auto json = nlohmann::ordered_json::parse(hub.Serialize());
  ASSERT_EQ(json["sensors"].size(), 1u);
  EXPECT_EQ(json["sensors"][0]["name"], "Реле");
  EXPECT_FALSE(json["sensors"][0].contains("values"));
  // The device comes back with its name but as a base model, because its channels were not in the
  // text. Anything that needs the full device has to find it by other means than the hub's copy.
  const std::unique_ptr<BaseSensor> copy = hub.Deserialize(hub.Serialize());
  auto* back = dynamic_cast<SensorHub*>(copy.get());
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->sensors.size(), 1u);
  EXPECT_EQ(back->sensors[0].sensor->name, "Реле");
  EXPECT_EQ(dynamic_cast<ControlSensor*>(back->sensors[0].sensor.get()), nullptr);
}

TEST(SensorModelJson, MissingKeysKeepTheDefaultsAndBrokenTextThrows) {
  // The object serves to choose the kind: reading through a ControlSensor gives a ControlSensor,
  // even from an empty object.
  ControlSensor reference;
  const std::unique_ptr<BaseSensor> fromEmpty = reference.Deserialize("{}");
  auto* control = dynamic_cast<ControlSensor*>(fromEmpty.get());
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->values.empty());
  EXPECT_TRUE(control->GetSensorParams().empty());
  EXPECT_EQ(control->GetSensorParamsAmount(), 0);
  EXPECT_EQ(control->GetParamsTextValues(), "");
  EXPECT_FALSE(control->IsOn());
  EXPECT_EQ(control->iconUrl, "SmartHomeIcons/");
  // Two different failures give the same exception type: the first text is valid JSON but not an
  // object, the second breaks off before its value.
  EXPECT_THROW(reference.Deserialize("[1, 2]"), engine::JsonError);
  EXPECT_THROW(reference.Deserialize("{\"name\": "), engine::JsonError);
}

TEST(SensorModel, DefaultTypesAreStoredOnFirstQuery) {
  struct Case {
    const char* kind;
    std::unique_ptr<BaseSensor> model;
    SensorType type;
  };
  Case cases[] = {
      {"alert", std::make_unique<AlertSensor>(), SensorType::AlertSensor},
      {"motion", std::make_unique<MotionSensor>(), SensorType::Motion},
      {"open/close", std::make_unique<OpenCloseSensor>(), SensorType::OpenClose},
      {"camera", std::make_unique<CameraSensor>(), SensorType::Camera},
      {"control", std::make_unique<ControlSensor>(), SensorType::Relay},
      {"rgb", std::make_unique<ControlSensorRGB>(), SensorType::RGB},
      {"data", std::make_unique<DataSensor>(), SensorType::DataSensor},
      {"hub", std::make_unique<SensorHub>(), SensorType::Hub},
      {"base", std::make_unique<BaseSensor>(), SensorType::None},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The bare field is read before GetSensorType, because that call replaces None with the
    // default of the kind and stores it. A base model has no default and stays None.
    EXPECT_EQ(c.model->sensorType, SensorType::None);
    EXPECT_EQ(c.model->GetSensorType(), c.type);
    EXPECT_EQ(c.model->sensorType, c.type);
    EXPECT_EQ(nlohmann::json::parse(c.model->Serialize())["sensorType"], static_cast<int>(c.type));
  }
  // A stored type other than None stays.
  ControlSensor socket;
  // Stored types matter where one class serves several devices: without this rule a socket would
  // turn into a relay on the first query.
  socket.sensorType = SensorType::Socket;
  EXPECT_EQ(socket.GetSensorType(), SensorType::Socket);
  // IsRelay reads the stored field: false until the kind's default has been asked for.
  ControlSensor relay;
  EXPECT_FALSE(relay.IsRelay());
  relay.GetSensorType();
  EXPECT_TRUE(relay.IsRelay());
  EXPECT_TRUE(relay.IsSupportSensorType({SensorType::Lamp, SensorType::Relay}));
  EXPECT_FALSE(relay.IsSupportSensorType({SensorType::Lamp}));
  // The whole relay family is listed here, and the next loop gives neighbours that must stay
  // outside it, among them the dimmer and the lamp.
  for (SensorType t : {SensorType::Relay, SensorType::Switch, SensorType::Plug, SensorType::Socket,
                       SensorType::RelaySocket, SensorType::RelaySwitch}) {
    BaseSensor b;
    b.sensorType = t;
    EXPECT_TRUE(b.IsRelay()) << static_cast<int>(t);
  }
  for (SensorType t : {SensorType::None, SensorType::Dimmer, SensorType::Lamp, SensorType::Hub, SensorType::RGB}) {
    BaseSensor b;
    b.sensorType = t;
    EXPECT_FALSE(b.IsRelay()) << static_cast<int>(t);
  }
}

// The lists hold pointers to the model's own members, so comparing addresses proves that no copies
// are handed out. It also means that a list goes stale once the vector behind it is reassigned or
// grows.
TEST(SensorModel, EachKindListsItsParametersInOrder) {
  MotionSensor motion;
  // Parameters outside the list, such as noMotion or period, are still written to the text; being
  // saved and being listed are separate matters.
  EXPECT_EQ(motion.GetSensorParams(),
            (std::vector<SensorParam*>{&motion.state, &motion.angle, &motion.radius, &motion.timeout, &motion.lux}));
  CameraSensor camera;
  EXPECT_EQ(camera.GetSensorParams().size(), 5u);
  OpenCloseSensor door;
  EXPECT_EQ(door.GetSensorParams(), (std::vector<SensorParam*>{&door.state, &door.opened, &door.closed}));
  AlertSensor alert;
  alert.values = {Channel("x", 0)};
  EXPECT_EQ(alert.GetSensorParams(), std::vector<SensorParam*>{&alert.state});

  ControlSensorRGB rgb;
  rgb.values = {Channel("a", 0), Channel("b", 0)};
  rgb.data = {Channel("d", 0)};
  // The colour lamp leaves out `data` and ends with its colour, whereas the plain control sensor
  // below lists `data` after its channels.
  EXPECT_EQ(rgb.GetSensorParams(), (std::vector<SensorParam*>{&rgb.values[0], &rgb.values[1], &rgb.sensorColorParam}));
  ControlSensor control;
  control.values = {Channel("a", 0)};
  control.data = {Channel("d", 0)};
  EXPECT_EQ(control.GetSensorParams(), (std::vector<SensorParam*>{&control.values[0], &control.data[0]}));

  DataSensor data;
  data.sensorParams = {Channel("t", 0), Channel("h", 0)};
  // Readings are filtered by `editable`, so a parameter that cannot be edited drops out of the
  // list although the sensor still holds it.
  data.sensorParams[0].editable = false;
  EXPECT_EQ(data.GetSensorParams(), std::vector<SensorParam*>{&data.sensorParams[1]});

  SensorHub hub;
  hub.values = {Channel("v1", 0), Channel("v2", 0)};
  hub.data = {Channel("d1", 0)};
  hub.values[0].visibleView = false;
  hub.colors.resize(1);
  // A hub filters by `visibleView` and puts `data` before `values`, the reverse of a control
  // sensor. Its colours are not listed at all.
  EXPECT_EQ(hub.GetSensorParams(), (std::vector<SensorParam*>{&hub.data[0], &hub.values[1]}));

  // Look-ups by index and name.
  control.data[0].visibleView = false;
  // The amount counts visible parameters, while the index runs over the full list: here the amount
  // is 1, yet index 1 still finds the hidden one. The amount is therefore no upper bound for a
  // loop over indices.
  EXPECT_EQ(control.GetSensorParamsAmount(), 1);
  EXPECT_EQ(control.GetSensorParamByIndex(-1), nullptr);
  EXPECT_EQ(control.GetSensorParamByIndex(2), nullptr);
  EXPECT_EQ(control.GetSensorParamByIndex(1), &control.data[0]);
  EXPECT_EQ(control.GetParamIndex(&control.data[0]), 1);
  EXPECT_EQ(control.GetParamIndex(nullptr), -1);
  // A parameter that belongs to another model gives -1, the same answer as a null pointer.
  EXPECT_EQ(control.GetParamIndex(&rgb.sensorColorParam), -1);
  // Gives the channel an empty name on purpose: a search for "" must find nothing even when a
  // parameter has that very name.
  control.values[0].name = "";
  EXPECT_EQ(control.GetSensorParamByName(""), nullptr);
  EXPECT_EQ(control.GetSensorParamByName("d"), &control.data[0]);
  EXPECT_EQ(control.GetSensorParamByName("D"), nullptr);
  BaseSensor base;
  EXPECT_EQ(base.GetSensorParamByIndex(0), nullptr);
  EXPECT_EQ(base.GetSensorParamsAmount(), 0);

  // The colour lamp's look-ups follow its list: the channels, then the colour, never `data`.
  rgb.sensorColorParam.name = "c";
  const std::vector<SensorParam*> listed = rgb.GetSensorParams();
  // Runs one below the list and two past its end. With two channels and the colour the indices are
  // -1 to 4, of which 0 to 2 must match the list and the rest must give null.
  for (int i = -1; i <= static_cast<int>(listed.size()) + 1; ++i) {
    SensorParam* expected = i >= 0 && i < static_cast<int>(listed.size()) ? listed[static_cast<std::size_t>(i)] : nullptr;
    EXPECT_EQ(rgb.GetSensorParamByIndex(i), expected) << i;
    if (expected) {
      EXPECT_EQ(rgb.GetSensorParamByName(expected->name), expected) << i;
    }
  }
  EXPECT_EQ(rgb.GetSensorParamByName("d"), nullptr) << "data is not listed for the colour lamp";
  EXPECT_EQ(rgb.GetSensorParamByName(""), nullptr);
  EXPECT_EQ(rgb.GetSensorParamByIndex(3), nullptr);
}

// Handlers are attached before Init and the order of their calls is recorded in one list, so the
// test fixes both how often and in what order an event arrives. A second wiring would show up as
// doubled entries.
TEST(SensorModel, InitWiresTheParametersOnceAndChangesReachTheModelInOrder) {
  ControlSensor relay;
  relay.values = {Channel("Канал", 0, "Кухня"), Channel("Канал 2", 0, "Кухня")};
  AssignedAction action;
  action.objectName = "lamp";
  relay.values[0].AssignAction(action);
  std::vector<std::string> order;
  std::vector<bool> states;
  relay.onParamChange += [&](SensorParam& p) { order.push_back("param " + p.name); };
  relay.onUpdateAssignAction += [&](AssignedAction& a) { order.push_back("action " + a.objectName); };
  relay.onValueChange += [&](float v) { order.push_back("value " + std::to_string(static_cast<int>(v))); };
  relay.onStateChange += [&](bool on) { states.push_back(on); };
  relay.Init();
  relay.Init();  // a second call wires nothing more
  // The name is matched as a whole: the second channel, whose name starts with the same word, is
  // not touched. It stays at 0 and counts as off, which gives the On:1 Off:1 in the summary below.
  relay.SetSensorValue(50, "Канал");
  EXPECT_EQ(order, (std::vector<std::string>{"value 50", "param Канал", "action lamp"}));
  // Attention: the channel's state event comes before its flag is set, so the device still reads as off.
  EXPECT_EQ(states, std::vector<bool>{false});
  EXPECT_EQ(relay.ParamsText, "Кухня On:1 Off:1");

  AlertSensor alarm;
  std::vector<bool> alarms;
  int changes = 0;
  alarm.onStateChange += [&](bool on) { alarms.push_back(on); };
  alarm.onParamChange += [&](SensorParam&) { ++changes; };
  alarm.Init();
  alarm.Init();
  EXPECT_TRUE(alarm.SetState(true));
  // Switch inverts the state that SetState has just made true, so the events carry true and then
  // false, with one parameter change for each.
  alarm.Switch();
  EXPECT_EQ(alarms, (std::vector<bool>{true, false}));
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(alarm.InsideRadius());

  MotionSensor motion;  // only its state is wired
  int motionChanges = 0;
  motion.onParamChange += [&](SensorParam&) { ++motionChanges; };
  motion.Init();
  // Changing the angle raises nothing at the model, so the single change counted below comes from
  // the state.
  motion.angle.SetValue(30.0f);
  motion.state.SetValue(true);
  EXPECT_EQ(motionChanges, 1);

  OpenCloseSensor door;
  int doorChanges = 0;
  door.onParamChange += [&](SensorParam&) { ++doorChanges; };
  door.Init();
  door.Init();
  // All three of the door's parameters are wired, so three settings give three changes; wiring
  // them twice would give six.
  door.opened.SetValue(true);
  door.closed.SetValue(false);
  door.state.SetValue(true);
  EXPECT_EQ(doorChanges, 3);

  DataSensor data;
  data.sensorParams = {Channel("t", 0)};
  int dataChanges = 0;
  data.onParamChange += [&](SensorParam&) { ++dataChanges; };
  data.Init();
  data.Init();
  data.SetParam("t", 21.0f);
  EXPECT_EQ(dataChanges, 1);

  ControlSensorRGB rgb;
  rgb.values = {Channel("Яркость", 0)};
  std::vector<engine::Color> colours;
  int rgbChanges = 0;
  rgb.onRgbChange += [&](const engine::Color& c) { colours.push_back(c); };
  rgb.onParamChange += [&](SensorParam&) { ++rgbChanges; };
  rgb.Init();
  rgb.Init();
  rgb.SetRGB(engine::Color(1, 0, 0, 1));
  // This overload takes no alpha and stores 1 for it. It bypasses the event, which is why the list
  // of colours holds red alone although the stored colour is green.
  rgb.SetRGB(0, 1, 0);  // stored directly, no event
  EXPECT_EQ(colours, std::vector<engine::Color>{engine::Color(1, 0, 0, 1)});
  EXPECT_EQ(rgb.sensorColorParam.colorValue, engine::Color(0, 1, 0, 1));
  rgb.SetSensorOn(true);
  EXPECT_EQ(rgbChanges, 2);
}

// Init is what connects the parameters to the model. Without it a change stays with the channel:
// the model's handlers are not called and the stored summary is not refreshed.
TEST(SensorModel, AnUnwiredModelRaisesNothing) {
  ControlSensor relay;
  relay.values = {Channel("a", 0)};
  int changes = 0;
  relay.onParamChange += [&](SensorParam&) { ++changes; };
  relay.SetSensorValue(10);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(relay.ParamsText, "");
}

TEST(ControlSensor, ChannelOperationsActOnTheNamedChannelsOrAll) {
  ControlSensor relay;
  relay.values = {Channel("a", 0), Channel("a", 0), Channel("b", 0)};
  // Names need not be unique: both channels called "a" are switched. Calls without a name act on
  // every channel.
  relay.SetSensorOn(true, "a");
  EXPECT_TRUE(relay.values[0].active);
  EXPECT_TRUE(relay.values[1].active);
  EXPECT_FALSE(relay.values[2].active);
  EXPECT_FALSE(relay.IsOn());  // on, but at 0
  relay.SetSensorValue(30);
  for (const auto& c : relay.values) EXPECT_EQ(c.floatValue, 30);
  // A device counts as on when a channel is both active and above 0, which explains the false a
  // few lines earlier, when the active channels still stood at 0.
  EXPECT_TRUE(relay.IsOn());
  // One step is 10, so "b" goes from 30 to 40. The TurnDown without a name then lowers all
  // channels, leaving 20 for "a" and 30 for "b".
  relay.TurnUp("b");
  EXPECT_EQ(relay.values[2].floatValue, 40);
  relay.TurnDown();
  EXPECT_EQ(relay.values[0].floatValue, 20);
  EXPECT_EQ(relay.values[2].floatValue, 30);
  // Switch flips the flag and keeps the value, so the channel can come back at 30. As "b" began
  // switched off and ends switched off after one flip, setting a value above 0 had turned it on.
  relay.Switch("b");
  EXPECT_FALSE(relay.values[2].active);
  EXPECT_EQ(relay.values[2].floatValue, 30);
  EXPECT_TRUE(relay.IsMultipleZones());
  EXPECT_TRUE(relay.HaveDimmer());
  relay.SetSensorOn(false);
  EXPECT_FALSE(relay.IsOn());
  ControlSensor none;
  EXPECT_FALSE(none.IsOn());
  EXPECT_FALSE(none.IsMultipleZones());
  EXPECT_FALSE(none.HaveDimmer());
}

// Channels without a group name are left out of the summary. In the last row the first group has
// "a" off and "c" on, the second has "b" on, and "d" is skipped; lines are joined by a break with
// none at the end.
TEST(ControlSensor, TheSummaryCountsEachGroupsChannelsOnAndOff) {
  struct Case {
    const char* what;
    std::vector<SensorFloatParam> channels;
    const char* text;
  } cases[] = {
      {"no group names", {Channel("a", 10), Channel("b", 0)}, ""},
      {"one group", {Channel("a", 10, "Kitchen"), Channel("b", 0, "Kitchen"), Channel("c", 0, "Kitchen")}, "Kitchen On:1 Off:2"},
      {"two groups in order of first appearance",
       {Channel("a", 0, "Зал"), Channel("b", 10, "Кухня"), Channel("c", 10, "Зал"), Channel("d", 0, "")},
       "Зал On:1 Off:1\nКухня On:1 Off:0"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    ControlSensor relay;
    relay.values = c.channels;
    EXPECT_EQ(relay.GetParamsTextValues(), c.text);
  }
  ControlSensor withData;
  withData.values = {Channel("a", 10, "G")};
  withData.data = {Channel("d", 10, "G")};
  // Both parameters share the group "G" and are on, so the count of 2 shows that the summary
  // follows the parameter list and not just the channels.
  EXPECT_EQ(withData.GetParamsTextValues(), "G On:2 Off:0");  // data is listed, so counted
}

TEST(DataSensor, SetParamSetsTheFirstOfTheNameAndLogsAMiss) {
  testing_support::LogCapture log;
  DataSensor climate;
  climate.sensorParams = {Channel("t", 0), Channel("t", 0), Channel("h", 0)};
  climate.sensorParams[0].units = "°C";
  // Taking the reading out of the editable list does not hide it from the text: "h" still has its
  // line in ToString.
  climate.sensorParams[2].editable = false;
  climate.SetParam("t", 21.5f);
  EXPECT_EQ(climate.sensorParams[0].floatValue, 21.5f);
  EXPECT_EQ(climate.sensorParams[1].floatValue, 0);
  // An unknown name is reported in the log and leaves the readings as they are; nothing is thrown.
  climate.SetParam("pressure", 1.0f);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No param pressure"));
  // Unlike the request text, this one is for people: the fraction has a decimal comma, a whole
  // number has no fraction, the units follow directly, and every line ends with a break, the last
  // one included.
  EXPECT_EQ(climate.ToString(), "t: 21,5°C\nt: 0\nh: 0\n");
}

TEST(SensorHub, AttachRulesCapacityTagsAndSlots) {
  SensorHub hub;
  auto device = std::make_shared<BaseSensor>();
  EXPECT_FALSE(hub.AttachSensor(device));  // capacity 0 takes nothing
  EXPECT_TRUE(hub.sensors.empty());
  hub.maxAttachedSensors = 2;
  hub.supportedTags = {"zigbee"};
  // Tags are compared without regard to letter case. A matching tag is not enough, though: the
  // same question answers false further down, once both places are taken.
  EXPECT_TRUE(hub.IsSuitableHub("ZIGBEE"));
  EXPECT_FALSE(hub.IsSuitableHub("wifi"));
  EXPECT_TRUE(hub.AttachSensor(device));
  // Attaching a device that is already there reports success without a second entry, so repeating
  // the call does not use up capacity.
  EXPECT_TRUE(hub.AttachSensor(device));  // once
  EXPECT_EQ(hub.sensors.size(), 1u);
  EXPECT_TRUE(hub.AttachSensor(std::make_shared<BaseSensor>()));
  EXPECT_FALSE(hub.AttachSensor(std::make_shared<BaseSensor>()));  // full
  EXPECT_EQ(hub.sensors.size(), 2u);
  EXPECT_FALSE(hub.IsSuitableHub("zigbee"));  // no room left
  hub.RemoveSensor(device);
  EXPECT_EQ(hub.sensors.size(), 1u);

  // Hubs in slots.
  auto box = std::make_shared<SensorHub>();
  box->hubType = HubType::Box;
  box->supportedTags = {"Wifi"};
  box->maxAttachedSensors = 1;
  // This hub has no tags and no capacity of its own, so whatever it answers about tags comes from
  // the hubs in its slots.
  SensorHub controller;
  controller.slots.resize(2);
  controller.slots[0].hubType = HubType::USB;
  controller.slots[1].hubType = HubType::Box;
  EXPECT_FALSE(controller.IsSuitableHub("wifi"));
  // The slot is chosen by hub type: the first one is for USB, so the box goes to the second. Its
  // tag then makes the controller suitable for "WIFI".
  EXPECT_TRUE(controller.AttachHub(box));
  EXPECT_EQ(controller.slots[1].Hub(), box);
  EXPECT_TRUE(controller.IsSuitableHub("WIFI"));
  auto other = std::make_shared<SensorHub>();
  other->hubType = HubType::Box;
  EXPECT_FALSE(controller.AttachHub(other));  // taken and not removable
  // An occupied slot accepts a new hub only when it is marked removable; the earlier refusal and
  // this acceptance differ in nothing else.
  controller.slots[1].removable = true;
  EXPECT_TRUE(controller.AttachHub(other));
  EXPECT_FALSE(controller.slots[0].SetHub(other));  // another hub type
  // Two hubs in each other's slots are asked once each.
  auto a = std::make_shared<SensorHub>();
  auto b = std::make_shared<SensorHub>();
  // Slots and hubs keep their default types here, so they match. The question about a tag goes on
  // to the hubs in the slots, and in a ring like this it would never end if hubs already asked
  // were asked again.
  a->slots.resize(1);
  b->slots.resize(1);
  ASSERT_TRUE(a->AttachHub(b));
  ASSERT_TRUE(b->AttachHub(a));
  EXPECT_FALSE(a->IsSuitableHub("zigbee"));
  b->slots[0] = HubSlot();  // let the pair go
}

// The order of arguments matters: an input for several signals takes a device that uses one of
// them, but a device that needs several is not taken by an input for one. Hence the combined
// digital, analog and standard input takes an analog device, and the reverse pair fails.
TEST(SensorModel, CompareConnectionTakesTheCombinedInputs) {
  using C = ConnectionType;
  struct Case {
    C input, device;
    bool takes;
  } cases[] = {
      {C::LoadOut, C::LoadOut, true},
      {C::DigitalAnalogStandardInControllerDIN, C::AnalogInControllerDIN, true},
      {C::AnalogInControllerDIN, C::DigitalAnalogStandardInControllerDIN, false},
      {C::DigitalAnalogInControllerDIN, C::DigitalInControllerDIN, true},
      {C::DigitalStandardInControllerDIN, C::DigitalInControllerDIN, true},
      {C::DigitalAnalogStandardInControllerDIN, C::DigitalInControllerDIN, true},
      {C::DigitalAnalogInControllerDIN, C::AnalogInControllerDIN, true},
      {C::DigitalStandardInControllerDIN, C::AnalogInControllerDIN, false},
      {C::DigitalStandardInControllerDIN, C::StandardInControllerDIN, true},
      {C::DigitalAnalogStandardInControllerDIN, C::StandardInControllerDIN, true},
      {C::DigitalAnalogInControllerDIN, C::StandardInControllerDIN, false},
      {C::DigitalInControllerDIN, C::DigitalAnalogInControllerDIN, false},
      {C::LoadOut, C::DimmerShimOut, false},
  };
  for (const Case& c : cases) {
    // Packs both values into one number for the failure message: an input of 12 with a device of 5
    // would show as 1205.
    SCOPED_TRACE(static_cast<int>(c.input) * 100 + static_cast<int>(c.device));
    EXPECT_EQ(CompareConnection(c.input, c.device), c.takes);
  }
  // The starting text reveals any write: a type without a name must return false and leave the
  // caller's string alone.
  std::string text = "unchanged";
  EXPECT_FALSE(TryGetConectionTypeName(C::Valve, text));
  EXPECT_FALSE(TryGetConectionTypeName(C::Motor, text));
  EXPECT_FALSE(TryGetConectionTypeName(C::DigitalStandardInControllerDIN, text));
  EXPECT_EQ(text, "unchanged");
  EXPECT_TRUE(TryGetConectionTypeName(C::LoadOut, text));
  EXPECT_EQ(text, "Нагрзука");
  // The names form an ordered list of pairs, looked up here by position, so both the number of
  // entries and their order are fixed by this test.
  ASSERT_EQ(ConectionTypeName().size(), 9u);
  EXPECT_EQ(ConectionTypeName()[3].second, "Аналогвый вход");
}

TEST(SensorModel, ConditionsAndIcon) {
  DataSensor climate;
  climate.sensorParams = {Channel("t", 20), Channel("h", 40)};
  // Makes one condition for each listed parameter, with the parameter's name, the predicate Equal
  // and a link to the parameter itself.
  climate.CreateConditions(climate.GetSensorParams());
  ASSERT_EQ(climate.conditions.size(), 2u);
  EXPECT_EQ(climate.conditions[1].name, "h");
  EXPECT_EQ(climate.conditions[1].Predicate(), SensorPredicates::Equal);
  EXPECT_EQ(climate.conditions[1].LinkedParam(), &climate.sensorParams[1]);
  // A copy of the model keeps the conditions, not their links into the template's parameters.
  const DataSensor copy = climate;
  EXPECT_EQ(copy.conditions[1].Predicate(), SensorPredicates::Equal);
  // The link is dropped on copying because it would still point into the template, so a copied
  // model would be judged by another device's values. A copy has to be linked anew before its
  // conditions can compare anything.
  EXPECT_EQ(copy.conditions[1].LinkedParam(), nullptr);
  climate.CreateConditions(climate.GetSensorParams());  // the list grows; the links stay
  // The second call appends two conditions to the two already there. Growing the vector may move
  // its elements, so a move must carry the link along where a copy drops it.
  EXPECT_EQ(climate.conditions[1].LinkedParam(), &climate.sensorParams[1]);
  EXPECT_EQ(climate.conditions[3].LinkedParam(), &climate.sensorParams[1]);
  // The folder has a default, but without an icon name the result is empty and not the bare
  // folder, so a caller can tell that there is no icon.
  EXPECT_EQ(climate.IconUrl(), "");
  climate.iconName = "thermo.png";
  EXPECT_EQ(climate.IconUrl(), "SmartHomeIcons/thermo.png");
}

}  // namespace
}  // namespace DuduverudIzeriv::SensorModel
