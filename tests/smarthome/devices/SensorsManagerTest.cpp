// The placed devices and their registry: passing a change on (general listeners, links under
// conditions and time windows, object listeners), cycles of links, removing listeners by row,
// the record written and the two-pass restore, removal with the furniture, the kinds' commands
// and badges, the extra badge, the device-request client and the error paths.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "furniture/FurnitureController.h"
#include "smarthome/clock/TimeManager.h"
#include "smarthome/devices/Activators.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorKindControllers.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/AlertSensor.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/ControlSensorView.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/DragItemController.h"
#include "tests/smarthome/SensorParamsFixture.h"

namespace DuduverudIzeriv {
namespace {

using SensorModel::SensorPredicates;
using SensorModel::SensorValue;
using SensorModel::SensorValueType;

// A room object that records what its devices tell it.
class DeviceTestRecorder : public engine::Component, public IObjectToSensorListener {
 public:
  // One thing the room object was told. The word in "what" is "state", "color" or "update";
  // "param" is filled for updates and stays empty for the other two, so tests tell the calls apart
  // by "what".
  struct Call {
    std::string what, param;
    SensorValue value;
  };
  std::vector<Call> calls;
  // Fallback id for a recorder that stands on no furniture. Recorders that use it share the same
  // id, so tests that key a condition or a saved record by listener put the recorder on a
  // furniture of its own.
  std::string id = "recorder";

  void OnValueChanged(float) override {}
  void OnParamChanged(SensorModel::SensorParam*) override {}
  void OnStateChanaged(bool state) override { calls.push_back({"state", "", state}); }
  void OnColorChanged(const engine::Color& c) override { calls.push_back({"color", "", c}); }
  // Keeps the parameter's name and the value. The trailing text and target value are dropped, so a
  // test using this recorder sees the value that was set, not a condition's own target.
  void UpdateParam(const std::string& name, SensorValueType, const SensorValue& value, const std::string&,
                   const SensorValue&) override {
    calls.push_back({"update", name, value});
  }
  std::string GetName() override { return GetSceneObject().GetName(); }
  // Asks the furniture each time instead of keeping a copy, so the id follows when the restore
  // test gives a furniture its saved GUID. The condition keys built from this id depend on that.
  std::string GetId() override {
    if (auto* fc = GetSceneObject().GetComponent<FurnitureController>()) return fc->GUID();
    return id;
  }
  engine::SceneObject* AssignedRoomObject() override { return &GetSceneObject(); }
  ListenerType GetListenerType() override { return ListenerType::RoomObject; }
  std::optional<std::vector<SensorModel::AssignedAction>> GetAvailableActionsForParam(
      SensorModel::SensorParam*) override {
    return std::nullopt;
  }
  std::optional<std::vector<AvailableParam>> GetAvailableParams() override { return std::nullopt; }
  void AddCondition(const std::string&, SensorPredicates, const std::string&, float, float) override {}
  ListenerCondition* GetCondition(const std::string&) override { return nullptr; }

  // Each comparison adds 1 or 0, so state and colour calls, which may come with the same change,
  // do not raise the number.
  int Updates() const {
    int n = 0;
    for (const Call& c : calls) n += c.what == "update";
    return n;
  }
  // Walks back from the newest call and passes over state calls and updates whose value is no
  // float. After an update of 30 followed by a state call it still gives 30. With no float update
  // at all it gives -1, a level that no test here sets.
  float LastFloat() const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (const float* f = std::get_if<float>(&it->value); f && it->what == "update") return *f;
    return -1;
  }
};

using testing_support::DimmerChannel;

// Each test gets a new fixture, and with it a new world, catalog, view manager and device manager.
// Devices are made by their catalog names, so a test may only ask for the five models entered in
// the constructor.
class SensorsManagerTest : public ::testing::Test {
 protected:
  // Fills the catalog by hand and installs the device manager last, when the models and the badge
  // templates are in place. The lookId of a model decides which controller kind its device gets,
  // as the first test checks; the name is what CreateSensor looks for.
  SensorsManagerTest() {
    registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
    auto dimmer = std::make_unique<SensorModel::ControlSensor>();
    dimmer->name = "Диммер";
    dimmer->lookId = kLookControl;
    // The second argument is the level the tests start from: 0 for this model, 50 for both
    // channels of the next and 40 for the colour lamp. Expected numbers further down, such as 10
    // after the first drag, are counted from these.
    dimmer->values = {DimmerChannel("Яркость", 0)};
    registry->controlSensors.push_back(std::move(dimmer));
    auto zones = std::make_unique<SensorModel::ControlSensor>();
    zones->name = "Два канала";
    zones->lookId = kLookControl;
    // The order matters: a link addresses its target parameter by index, so index 0 is the left
    // channel and index 1 the right one.
    zones->values = {DimmerChannel("Левый", 50), DimmerChannel("Правый_канал", 50)};
    registry->controlSensors.push_back(std::move(zones));
    auto rgb = std::make_unique<SensorModel::ControlSensorRGB>();
    rgb->name = "Лампа RGB";
    rgb->lookId = kLookRgb;
    rgb->values = {DimmerChannel("Яркость", 40)};
    rgb->sensorColorParam.name = "Цвет";
    registry->rgbSensors.push_back(std::move(rgb));
    auto contact = std::make_unique<SensorModel::OpenCloseSensor>();
    contact->name = "Контакт";
    contact->lookId = kLookOpenClose;
    // The contact has three flags, and the names given here are the ones tests look them up by.
    // Only "state" and "opened" are expected to follow the watched object; "closed" is left alone
    // by it.
    contact->state.name = "state";
    contact->opened.name = "opened";
    contact->closed.name = "closed";
    registry->openCloseSensors.push_back(std::move(contact));
    auto leak = std::make_unique<SensorModel::AlertSensor>();
    leak->name = "Протечка";
    leak->lookId = kLookAlert;
    leak->state.name = "state";
    registry->alertSensors.push_back(std::move(leak));

    views = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
    views->Container = &engine::SceneObject::Create("Container")->GetTransform();
    BuildSensorViewTemplates(*views, *engine::SceneObject::Create("Templates"));
    manager = &InstallSensorsManager();
  }
  // These three are static and outlive the fixture, so they are put back here even when an ASSERT
  // has left the test early. The device client is a local of its test: left in place, the pointer
  // would dangle into the next one.
  ~SensorsManagerTest() override {
    DragItemController::isDragging = false;
    SensorMenuSelection::CurrentParam = nullptr;
    SensorController::deviceClient = nullptr;
  }

  FurnitureController& Furniture(const std::string& name) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    return *o->AddComponent<FurnitureController>();
  }
  // A device of that catalog name standing on a furniture of its own.
  SensorController& Device(const std::string& model, const std::string& name) {
    // The device is read back from its furniture rather than from the end of the registry, so the
    // result does not depend on how many devices the test has made before.
    FurnitureController& fc = Furniture(name);
    manager->CreateSensor(model, &fc.GetTransform(), &fc);
    auto* device = dynamic_cast<SensorController*>(fc.ownSensorController.Get());
    EXPECT_NE(device, nullptr) << model;
    return *device;
  }
  // The recorder shares its object with a furniture, which gives every lamp made this way the
  // furniture's GUID as its id. Conditions set for one lamp therefore do not hit another.
  DeviceTestRecorder& Lamp(const std::string& name) {
    return *Furniture(name).GetSceneObject().AddComponent<DeviceTestRecorder>();
  }
  // The cast is unchecked: the name must be that of a float parameter the device really has. Flags
  // and colours have to be reached in another way.
  static SensorModel::SensorFloatParam& Level(SensorController& device, const char* name = "Яркость") {
    return *static_cast<SensorModel::SensorFloatParam*>(device.GetSensorParamByName(name));
  }

  // Declared before the pointers and built before the constructor body runs, because that body
  // already creates scene objects. The pointers below own nothing.
  engine::World world;
  SensorsModelManager* registry = nullptr;
  SensorsViewManager* views = nullptr;
  SensorsManager* manager = nullptr;
};

TEST_F(SensorsManagerTest, CreateSensorRegistersTheDeviceOnItsFurnitureWithItsKindAndGeneralListener) {
  FurnitureController& fc = Furniture("Бра");
  // Placed on the furniture before the device is made, and expected further down as the device's
  // one general listener, though the test never adds it as a listener itself.
  auto* own = fc.GetSceneObject().AddComponent<DeviceTestRecorder>();
  manager->CreateSensor("Диммер", &fc.GetTransform(), &fc);
  ASSERT_EQ(manager->AllSensors().size(), 1u);
  SensorController* device = manager->AllSensors()[0];
  EXPECT_NE(dynamic_cast<ControlSensorController*>(device), nullptr);
  EXPECT_EQ(fc.ownSensorController.Get(), device);
  EXPECT_EQ(device->GetId(), fc.GUID());
  EXPECT_EQ(device->sensorModel()->guid, fc.GUID());
  ASSERT_EQ(device->Listeners().size(), 1u);
  EXPECT_EQ(device->Listeners()[0], own);
  EXPECT_EQ(manager->GetSensorById(fc.GUID()), device);
  EXPECT_EQ(manager->GetSensorById("нет"), nullptr);
  // An unknown catalog name registers nothing.
  manager->CreateSensor("Нет такого", &fc.GetTransform(), nullptr);
  EXPECT_EQ(manager->AllSensors().size(), 1u);
  // Kinds by look.
  EXPECT_NE(dynamic_cast<RGBSensorController*>(&Device("Лампа RGB", "rgb")), nullptr);
  EXPECT_NE(dynamic_cast<OpenCloseSensorController*>(&Device("Контакт", "door")), nullptr);
  EXPECT_NE(dynamic_cast<AlertSensorController*>(&Device("Протечка", "leak")), nullptr);
}

// One dimmer drives four receivers at once: the recorder on its own furniture, a lamp with a
// condition, a lamp without one, and a linked device. The unconditioned ones serve as the control,
// showing that a change was sent when the conditioned lamp stays silent.
TEST_F(SensorsManagerTest, AChangeReachesGeneralListenersLinkedDevicesAndObjectListenersUnderTheirConditions) {
  FurnitureController& carrier = Furniture("Выключатель");
  auto* general = carrier.GetSceneObject().AddComponent<DeviceTestRecorder>();
  manager->CreateSensor("Диммер", &carrier.GetTransform(), &carrier);
  SensorController& dimmer = *manager->AllSensors()[0];
  DeviceTestRecorder& lamp = Lamp("Лампа");
  DeviceTestRecorder& free = Lamp("Торшер");
  SensorController& follower = Device("Диммер", "Ведомый");
  dimmer.AddListener(&lamp, "Яркость", false);
  dimmer.AddListener(&free, "Яркость", false);
  ASSERT_TRUE(dimmer.AddSensorToSensorLisntener(&follower, 0, "Яркость"));
  // Object listeners and links share one counter: two lamps and one linked device make 3. The
  // general listener on the carrier is not counted.
  EXPECT_EQ(Level(dimmer).currentListeners, 3);
  // The last argument is the number compared with, here 50; the one before it is the value to
  // send, and with -1 the receiver gets the changed value itself.
  dimmer.AddCondition(lamp.GetId(), "Яркость", SensorPredicates::More, "", -1, 50);

  Level(dimmer).SetValue(30.0f);
  // The general listener hears every change with no condition: the value, then the state.
  ASSERT_GE(general->calls.size(), 2u);
  EXPECT_EQ(general->calls[0].what, "update");
  EXPECT_EQ(general->calls[1].what, "state");
  EXPECT_EQ(lamp.Updates(), 0);  // 30 is not more than 50
  EXPECT_EQ(free.LastFloat(), 30);
  EXPECT_EQ(Level(follower).floatValue, 30);

  Level(dimmer).SetValue(70.0f);
  EXPECT_EQ(lamp.LastFloat(), 70);
  EXPECT_EQ(Level(follower).floatValue, 70);

  // A passing condition on a link sends its own value as the target.
  dimmer.AddCondition(follower.GetId(), "Яркость", SensorPredicates::EqualsAndMore, "", 20, 60);
  Level(dimmer).SetValue(80.0f);
  EXPECT_EQ(Level(follower).floatValue, 20);
  Level(dimmer).SetValue(40.0f);  // fails: the follower keeps 20
  EXPECT_EQ(Level(follower).floatValue, 20);
}

TEST_F(SensorsManagerTest, PredicatesReadFlagsAsOneOrZeroAndColoursByBrightness) {
  SensorController& dimmer = Device("Диммер", "d");
  DeviceTestRecorder& lamp = Lamp("l");
  dimmer.AddListener(&lamp, "Яркость", false);
  // One row of the table: the predicate's number, the value to compare with, the level set, and
  // whether the lamp is to hear of it. Number 1 against 40, for example, lets 40 through and stops
  // 41.
  struct Case {
    int predicate;
    float predicateValue;
    float value;
    bool passes;
  };
  const Case cases[] = {{0, 5, 1, true},  {9, 5, 1, true},   {1, 40, 40, true}, {1, 40, 41, false},
                        {2, 40, 41, true}, {3, 40, 40, false}, {4, 40, 30, true}, {5, 40, 40, true},
                        {6, 40, 41, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.predicate);
    // Adding a condition for the same listener and parameter has to replace the one from the row
    // before. Were the old one still applied, the fifth row's 41 would be stopped by predicate 1
    // against 40, though it is expected to pass under predicate 2.
    dimmer.AddCondition(lamp.GetId(), "Яркость", static_cast<SensorPredicates>(c.predicate), "", -1, c.predicateValue);
    // Cleared in each round so that the count is 0 or 1. The first two rows both set 1, and the
    // second is expected to be heard as well: setting a level to the value it already has still
    // tells the listeners.
    lamp.calls.clear();
    Level(dimmer).SetValue(c.value);
    EXPECT_EQ(lamp.Updates() == 1, c.passes);
  }
  // Flags and colours as numbers, through a colour lamp's parameters.
  SensorController& rgb = Device("Лампа RGB", "rgb");
  DeviceTestRecorder& strip = Lamp("strip");
  rgb.AddListener(&strip, "Цвет", false);
  rgb.AddCondition(strip.GetId(), "Цвет", SensorPredicates::More, "", -1, 0.5f);
  // The two colours differ only in green, 0.9 here and 0.3 below. Compared with 0.5 the first
  // passes and the second does not, so the count stays at 1 after the second.
  rgb.ChangeColor(engine::Color(0.2f, 0.9f, 0.1f, 1));
  EXPECT_EQ(strip.Updates(), 1);
  rgb.ChangeColor(engine::Color(0.2f, 0.3f, 0.1f, 1));
  EXPECT_EQ(strip.Updates(), 1);
  SensorController& door = Device("Контакт", "door");
  DeviceTestRecorder& bell = Lamp("bell");
  door.AddListener(&bell, "state", false);
  door.AddCondition(bell.GetId(), "state", SensorPredicates::EqualsAndMore, "", -1, 1);
  // A flag that is on counts as 1, and 1 is at least 1, so the bell is told. Under the next
  // condition the same 1 is not less than 1, and the count stays.
  door.SetParam("state", true);
  EXPECT_EQ(bell.Updates(), 1);
  door.AddCondition(bell.GetId(), "state", SensorPredicates::Less, "", -1, 1);
  door.SetParam("state", true);
  EXPECT_EQ(bell.Updates(), 1);
}

TEST_F(SensorsManagerTest, ATimeWindowStopsAChangeOnlyWhileAClockRunsOutsideIt) {
  SensorController& dimmer = Device("Диммер", "d");
  DeviceTestRecorder& lamp = Lamp("l");
  dimmer.AddListener(&lamp, "Яркость", false);
  // The window is keyed by listener and parameter together, and asking for one that was never set
  // up still gives an object to fill in. The test changes it through the pointer and adds nothing
  // back, so the device must keep this very object.
  TimeCondition* window = dimmer.GetTimeCondition(SensorController::ConditionKey(lamp.GetId(), "Яркость"));
  window->SetTimeBetween(8, 0, 9, 0);
  window->Enabled = true;
  Level(dimmer).SetValue(10.0f);
  EXPECT_EQ(lamp.Updates(), 1);  // no clock in the scene: windows are ignored
  TimeManager* clock = engine::SceneObject::Create("TimeManager")->AddComponent<TimeManager>();
  float noon = 12 * 3600;
  // Noon is 43,200 seconds into the day, outside the window from 8:00 to 9:00, so the 20 set next
  // does not reach the lamp.
  clock->timeOfDay.UpdateFromSeconds(noon);
  Level(dimmer).SetValue(20.0f);
  EXPECT_EQ(lamp.Updates(), 1);  // no predicate stored, the window alone stops it
  float eight = 8 * 3600 + 1800;
  // 8 × 3600 + 1800 is 30,600 seconds, or half past eight, which lies inside the window; the
  // change after it is passed on again.
  clock->timeOfDay.UpdateFromSeconds(eight);
  Level(dimmer).SetValue(30.0f);
  EXPECT_EQ(lamp.Updates(), 2);
}

TEST_F(SensorsManagerTest, ALinkClosingACycleIsRefusedAndAChainPassesOn) {
  SensorController& a = Device("Диммер", "a");
  SensorController& b = Device("Диммер", "b");
  SensorController& c = Device("Диммер", "c");
  // An index of -1 names no particular parameter of the target. The level of the linked dimmer is
  // still the one driven, as the last lines of this test show.
  ASSERT_TRUE(a.AddSensorToSensorLisntener(&b, -1, "Яркость"));
  ASSERT_TRUE(b.AddSensorToSensorLisntener(&c, -1, "Яркость"));
  // Opened after the two good links, so the error it finds can only come from the refused ones.
  testing_support::LogCapture log;
  EXPECT_FALSE(c.AddSensorToSensorLisntener(&a, -1, "Яркость"));
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Link refused"));
  // A device linked to itself is the shortest cycle and is refused like the longer one.
  EXPECT_FALSE(a.AddSensorToSensorLisntener(&a, -1, "Яркость"));
  // The count shows the one link to b; the refused link from a to itself has not been added to it.
  EXPECT_EQ(Level(a).currentListeners, 1);
  // The 60 goes from a to b and from b to c. Nothing leads back, so the change ends there and a
  // keeps what it was given.
  Level(a).SetValue(60.0f);
  EXPECT_EQ(Level(c).floatValue, 60);
  EXPECT_EQ(Level(a).floatValue, 60);
}

// Builds the same chain of six devices in both orders. A search for cycles must not depend on
// which links existed first: built from the end, each new link is put in front of a chain that is
// already there.
TEST_F(SensorsManagerTest, ACycleIsFoundWhicheverEndAChainIsLinkedFromAndALinkTakenAwayNoLongerCounts) {
  struct Case {
    const char* order;
    bool lastToFirst;
  } cases[] = {{"first to last", false}, {"last to first", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    std::vector<SensorController*> chain;
    // The names carry the order and the position, since both rounds run in one world and the
    // devices of the first are still there during the second.
    for (int i = 0; i < 6; ++i) chain.push_back(&Device("Диммер", std::string(c.order) + std::to_string(i)));
    for (int k = 0; k < 5; ++k) {
      // k runs from 0 to 4. The links are made as 0→1 up to 4→5 in the first round, and as 4→5
      // down to 0→1 in the second.
      const int i = c.lastToFirst ? 4 - k : k;
      ASSERT_TRUE(chain[i]->AddSensorToSensorLisntener(chain[i + 1], -1, "Яркость")) << i;
    }
    // The end back to any earlier device closes a cycle; a branch alongside does not.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(chain[5]->AddSensorToSensorLisntener(chain[i], -1, "Яркость")) << i;
    // A cycle in the middle of the chain: 1 already leads to 3 through 2, so the way back is
    // refused although neither device is an end.
    EXPECT_FALSE(chain[3]->AddSensorToSensorLisntener(chain[1], -1, "Яркость"));
    EXPECT_TRUE(chain[1]->AddSensorToSensorLisntener(chain[4], -1, "Яркость")) << "a shortcut down the chain";
    // The link 2 → 3 taken away (its parameter chosen in the sensor menu): nothing leads from 2
    // any more, so 4 → 2 is taken; 5 → 0 still closes 0 → 1 → 4 → 5, and 3 → 0 closes nothing.
    SensorMenuSelection::CurrentParam = chain[2]->GetSensorParamByName("Яркость");
    // This removal names the listener but no parameter, which is why the chosen parameter has to
    // be set before the call and cleared after it.
    chain[2]->RemoveSensorListener(chain[3]);
    SensorMenuSelection::CurrentParam = nullptr;
    EXPECT_TRUE(chain[4]->AddSensorToSensorLisntener(chain[2], -1, "Яркость"));
    EXPECT_FALSE(chain[5]->AddSensorToSensorLisntener(chain[0], -1, "Яркость"));
    // By now the links from 0 lead to 1, 2, 4 and 5, but no longer to 3, whose only incoming link
    // was the one from 2.
    EXPECT_TRUE(chain[3]->AddSensorToSensorLisntener(chain[0], -1, "Яркость"));
  }
}

// A link without conditions hands the changed value to the linked parameter of its index when
// that parameter takes values of its type, and no other; a parameter of another type is switched
// on while the value is above 0.
TEST_F(SensorsManagerTest, ALinkWithoutConditionsGivesTheValueToItsParameterOrSwitchesOneOfAnotherType) {
  SensorController& dimmer = Device("Диммер", "Выключатель");
  SensorController& zones = Device("Два канала", "Зоны");
  SensorController& leak = Device("Протечка", "Датчик");
  ASSERT_TRUE(dimmer.AddSensorToSensorLisntener(&zones, 1, "Яркость"));
  // The leak sensor's parameter at index 0 is a flag, while the dimmer sends a float. The link is
  // accepted all the same, and what it changes is whether the flag is active, not its value.
  ASSERT_TRUE(dimmer.AddSensorToSensorLisntener(&leak, 0, "Яркость"));
  auto& state = *leak.GetSensorParamByName("state");
  struct Case {
    float set, right;
    bool on;
  };
  // The 0 stands between positive values so that the flag is seen going off and coming on again. A
  // level of 250 arrives as 100, the upper end of the channel's range.
  for (const Case& c : {Case{30, 30, true}, Case{0, 0, false}, Case{100, 100, true}, Case{250, 100, true}}) {
    Level(dimmer).SetValue(c.set);
    EXPECT_EQ(Level(zones, "Правый_канал").floatValue, c.right) << c.set;
    // The left channel keeps its starting 50 in every row, since the link names index 1 only.
    EXPECT_EQ(Level(zones, "Левый").floatValue, 50) << c.set;
    EXPECT_EQ(state.active, c.on) << c.set;
  }
}

// A device record listing one lamp 5,000 times once kept every entry, and the lamp was told each
// change 5,000 times over.
TEST_F(SensorsManagerTest, AListenerNamedManyTimesIsHeldOnceAndToldEachChangeOnce) {
  SensorController& dimmer = Device("Диммер", "Выключатель");
  DeviceTestRecorder& lamp = Lamp("Лампа");
  dimmer.AddListener(&lamp, "Яркость", false);
  // The lamp is held already and also repeats within the batch, so both kinds of duplicate are
  // tried in one call. The counter must stay at 1 as well, not only the list.
  dimmer.AddListeners(std::vector<IObjectToSensorListener*>(5000, &lamp), "Яркость", true);
  EXPECT_EQ(Level(dimmer).currentListeners, 1);
  Level(dimmer).SetValue(60.0f);
  EXPECT_EQ(lamp.Updates(), 1);
  EXPECT_EQ(lamp.LastFloat(), 60);
}

// A device holds each object listener and each linked device by one counted handle and gives it
// back when it lets go of them.
TEST_F(SensorsManagerTest, ADeviceHoldsEachListenerAndLinkedDeviceByOneHandle) {
  SensorController& dimmer = Device("Диммер", "Выключатель");
  SensorController& follower = Device("Диммер", "Ведомый");
  auto* lamp = engine::SceneObject::Create("Лампа")->AddComponent<DeviceTestRecorder>();
  auto* sconce = engine::SceneObject::Create("Бра")->AddComponent<DeviceTestRecorder>();
  // The parameter is an engine::Component, so GetId is looked up in the engine's class and not in
  // the listener interface, whose id is a string.
  const auto held = [](engine::Component* c) { return engine::detail::HandleCount(c->GetId()); };
  // Taken before anything is added because other handles may exist already; the furniture, for
  // one, refers to the follower. The checks compare with these numbers instead of with 0.
  const std::uint32_t lampAlone = held(lamp), sconceAlone = held(sconce), followerAlone = held(&follower);
  dimmer.AddListener(lamp, "Яркость", false);
  dimmer.AddListeners({sconce}, "Яркость", true);
  ASSERT_TRUE(dimmer.AddSensorToSensorLisntener(&follower, 0, "Яркость"));
  EXPECT_EQ(held(lamp), lampAlone + 1);
  EXPECT_EQ(held(sconce), sconceAlone + 1);
  EXPECT_EQ(held(&follower), followerAlone + 1);
  // Rows 0 and 1 are the object listeners, row 2 the link.
  dimmer.RemoveListenerByIndex("Яркость", 2);
  dimmer.RemoveListenerByIndex("Яркость", 0);
  dimmer.RemoveListenerByIndex("Яркость", 0);
  EXPECT_EQ(held(lamp), lampAlone);
  EXPECT_EQ(held(sconce), sconceAlone);
  EXPECT_EQ(held(&follower), followerAlone);
}

// A room object that counts the values it is told into a counter that outlives it.
class OutlivedCounter : public DeviceTestRecorder {
 public:
  // Must be set before the first change reaches the component, as UpdateParam uses it without a
  // check.
  int* told = nullptr;
  void UpdateParam(const std::string&, SensorValueType, const SensorValue&, const std::string&,
                   const SensorValue&) override {
    ++*told;
  }
};

// The listeners and linked devices a device holds are asked whether they are still there after
// any object was destroyed or one was added, not at every change: one destroyed between two
// changes is not told the second, one added between them is, and a chain past a destroyed
// device stops there.
TEST_F(SensorsManagerTest, AListenerOrDeviceDestroyedBetweenChangesIsNotToldAndOneAddedIs) {
  SensorController& dimmer = Device("Диммер", "Выключатель");
  auto* kept = engine::SceneObject::Create("Лампа")->AddComponent<DeviceTestRecorder>();
  int goneTold = 0;
  auto* gone = engine::SceneObject::Create("Торшер")->AddComponent<OutlivedCounter>();
  gone->told = &goneTold;
  // This device stands between the dimmer and "far", while "near" is linked to the dimmer
  // directly. Destroying the middle one must cut off "far" and leave "near" working.
  SensorController& lost = Device("Диммер", "Потерянный");
  SensorController& far = Device("Диммер", "Дальний");
  SensorController& near = Device("Диммер", "Ближний");
  dimmer.AddListener(kept, "Яркость", false);
  dimmer.AddListener(gone, "Яркость", false);
  ASSERT_TRUE(dimmer.AddSensorToSensorLisntener(&lost, 0, "Яркость"));
  ASSERT_TRUE(lost.AddSensorToSensorLisntener(&far, 0, "Яркость"));
  ASSERT_TRUE(dimmer.AddSensorToSensorLisntener(&near, 0, "Яркость"));

  // Two changes with nothing added or destroyed between them, so the second also tries what the
  // device may keep from the first. Every receiver must hear both.
  for (float v : {30.0f, 35.0f}) Level(dimmer).SetValue(v);
  EXPECT_EQ(kept->LastFloat(), 35);
  EXPECT_EQ(goneTold, 2);
  EXPECT_EQ(Level(far).floatValue, 35);

  // Added with nothing destroyed since the last change: told at the next one.
  auto* added = engine::SceneObject::Create("Бра")->AddComponent<DeviceTestRecorder>();
  dimmer.AddListener(added, "Яркость", false);
  Level(dimmer).SetValue(40.0f);
  EXPECT_EQ(added->LastFloat(), 40);
  EXPECT_EQ(goneTold, 3);

  engine::Object::Destroy(&gone->GetSceneObject());
  manager->DestroySensor(&lost);
  // Destroy and DestroySensor are followed by a step before the next change, so that change meets
  // listeners that are really gone and not merely marked.
  world.Step(0.02f);
  Level(dimmer).SetValue(70.0f);
  EXPECT_EQ(goneTold, 3);
  EXPECT_EQ(Level(far).floatValue, 40);  // its driver is gone
  EXPECT_EQ(kept->LastFloat(), 70);
  EXPECT_EQ(added->LastFloat(), 70);
  EXPECT_EQ(Level(near).floatValue, 70);
  // A component destroyed on its own, its object kept, is not told either.
  const int keptUpdates = kept->Updates();
  // Takes effect at once, with no step before the next change. The scene object stays, so a check
  // of the object alone would not notice the missing component.
  engine::Object::DestroyImmediate(added);
  Level(dimmer).SetValue(75.0f);
  EXPECT_EQ(kept->Updates(), keptUpdates + 1);
  EXPECT_EQ(Level(near).floatValue, 75);
}

// A deleted device's model goes with it: a device that followed one of its parameters forgets it
// and finds no connection through it any more.
TEST_F(SensorsManagerTest, ADeviceFollowingADeletedOneForgetsTheParameterItFollowed) {
  SensorController& dimmer = Device("Диммер", "Выключатель");
  SensorController& follower = Device("Диммер", "Следящий");
  Level(dimmer).connectionType = SensorModel::ConnectionType::LoadOut;
  ASSERT_TRUE(dimmer.AddSensorToSensorLisntener(&follower, 0, "Яркость"));
  // The type is set on the dimmer's parameter, yet the follower is asked: it looks back to the
  // parameters that drive it and names the device that owns the matching one.
  EXPECT_EQ(follower.CheckConnection(SensorModel::ConnectionType::LoadOut), &dimmer);
  manager->DestroySensor(&dimmer);
  world.Step(0.02f);
  // The follower must have dropped its reference to the parameter when the dimmer's model went. A
  // pointer left over would be read here after its owner was deleted.
  EXPECT_EQ(follower.CheckConnection(SensorModel::ConnectionType::LoadOut), nullptr);
}

// A device hears its model's changes before anyone subscribed to the model's change event; a
// copy of the model belongs to no device, and a model kept past its device (as a hub keeps it)
// tells no one once the device is gone.
TEST_F(SensorsManagerTest, AModelKeptPastItsDeviceOrCopiedPassesNothingOn) {
  SensorController& dimmer = Device("Диммер", "Выключатель");
  DeviceTestRecorder& lamp = Lamp("Лампа");
  dimmer.AddListener(&lamp, "Яркость", false);
  // The shared pointer keeps the model alive after its device is destroyed, which lets the last
  // part of this test change a value in it.
  const std::shared_ptr<SensorModel::BaseSensor> kept = dimmer.SharedModel();
  std::vector<int> updatesSeenBySubscriber;
  const engine::Subscription seen = kept->onParamChange.Subscribe(
      [&](SensorModel::SensorParam&) { updatesSeenBySubscriber.push_back(lamp.Updates()); });
  Level(dimmer).SetValue(30.0f);
  EXPECT_EQ(lamp.Updates(), 1);
  // The subscriber notes how many updates the lamp has had at the moment it is called itself. A 1
  // means that the device had already passed the change on; a 0 would mean that the subscriber
  // came first.
  EXPECT_EQ(updatesSeenBySubscriber, std::vector<int>{1});

  SensorModel::ControlSensor copy = static_cast<const SensorModel::ControlSensor&>(*kept);
  copy.inited = false;
  copy.Init();
  copy.values[0].SetValue(20.0f);
  EXPECT_EQ(lamp.Updates(), 1);

  manager->DestroySensor(&dimmer);
  world.Step(0.02f);
  // The cast holds because this catalog entry was built as a ControlSensor. The model's own
  // subscribers are still told; only the way through the device is cut.
  static_cast<SensorModel::ControlSensor&>(*kept).values[0].SetValue(40.0f);
  EXPECT_EQ(lamp.Updates(), 1);
  // One entry is from setting 30 and one from setting 40 after the device was gone, with the lamp
  // still at 1 update. Had the copy told the original's subscribers, there would be a third.
  EXPECT_EQ(updatesSeenBySubscriber, (std::vector<int>{1, 1}));
}

// A linked listener that is no device: it records what it is handed.
class LinkedRecorder : public engine::Component, public ISensorToSensorListener {
 public:
  std::vector<std::pair<float, int>> handed;  // value, parameter index
  void OnAssignParamChanged(const SensorValue& value, SensorValueType, int paramIndex, const SensorValue&) override {
    // Only floats are kept, as the tests send this listener nothing but levels; another type of
    // value would leave no entry.
    if (const float* f = std::get_if<float>(&value)) handed.emplace_back(*f, paramIndex);
  }
  void OnAttachedToSensorParam(SensorModel::SensorParam*) override {}
  void OnRemovedFromSensorParam(SensorModel::SensorParam*) override {}
  TimeCondition* GetTimeCondition(const std::string&) override { return nullptr; }
  std::string GetName() override { return "recorder"; }
  std::string GetId() override { return "recorder"; }
  engine::SceneObject* AssignedRoomObject() override { return &GetSceneObject(); }
  // Reports itself as a sensor although it is no SensorController. The kind alone is therefore not
  // enough for a device to treat a linked listener as one of its own class.
  ListenerType GetListenerType() override { return ListenerType::Sensor; }
  std::optional<std::vector<SensorModel::AssignedAction>> GetAvailableActionsForParam(
      SensorModel::SensorParam*) override {
    return std::nullopt;
  }
  std::optional<std::vector<AvailableParam>> GetAvailableParams() override { return std::nullopt; }
  void AddCondition(const std::string&, SensorPredicates, const std::string&, float, float) override {}
  ListenerCondition* GetCondition(const std::string&) override { return nullptr; }
};

// Linked devices and linked listeners of other kinds take a change alike, alone on the parameter
// or beside others, in link order.
TEST_F(SensorsManagerTest, ALinkedListenerThatIsNoDeviceIsHandedTheChangeAsALinkedDeviceIs) {
  // The flags say whether the recorder is linked before the device and whether the device is
  // linked at all. The three rows cover a recorder on its own and both orders of the pair.
  struct Case {
    const char* name;
    bool recorderFirst, device;
  };
  for (const Case c : {Case{"the recorder alone", true, false}, Case{"the recorder, then a device", true, true},
                       Case{"a device, then the recorder", false, true}}) {
    SCOPED_TRACE(c.name);
    SensorController& dimmer = Device("Диммер", "Выключатель");
    auto* recorder = engine::SceneObject::Create("Приёмник")->AddComponent<LinkedRecorder>();
    SensorController& follower = Device("Диммер", "Ведомый");
    if (c.device && !c.recorderFirst) {
      ASSERT_TRUE(dimmer.AddSensorToSensorLisntener(&follower, 0, "Яркость"));
    }
    // The recorder has no parameters, so index 3 refers to nothing. It serves to show that the
    // index is handed on just as it was given with the link.
    ASSERT_TRUE(dimmer.AddSensorToSensorLisntener(recorder, 3, "Яркость"));
    if (c.device && c.recorderFirst) {
      ASSERT_TRUE(dimmer.AddSensorToSensorLisntener(&follower, 0, "Яркость"));
    }
    Level(dimmer).SetValue(45.0f);
    Level(dimmer).SetValue(55.0f);
    EXPECT_EQ(recorder->handed, (std::vector<std::pair<float, int>>{{45.0f, 3}, {55.0f, 3}}));
    // The follower is made in each round but linked only in two of them. Unlinked it stays at its
    // starting level of 0, otherwise it ends at 55, the second value.
    EXPECT_EQ(Level(follower).floatValue, c.device ? 55 : 0);
  }
}

TEST_F(SensorsManagerTest, ListenersRemovedByRowAndByObjectCountDownWithoutGoingBelowZero) {
  SensorController& dimmer = Device("Диммер", "d");
  DeviceTestRecorder& l1 = Lamp("l1");
  DeviceTestRecorder& l2 = Lamp("l2");
  SensorController& linked = Device("Диммер", "linked");
  dimmer.AddListener(&l1, "Яркость", false);
  dimmer.AddListener(&l2, "Яркость", false);
  dimmer.AddSensorToSensorLisntener(&linked, 0, "Яркость");
  // Rows count the object listeners first and the links after them: l1 is row 0, l2 is row 1 and
  // the link is row 2.
  EXPECT_EQ(dimmer.GetParamListeners("Яркость").size(), 3u);
  // Row 2 is the first link, not a third object listener and not the link at 2.
  dimmer.RemoveListenerByIndex("Яркость", 2);
  ASSERT_EQ(dimmer.GetParamListeners("Яркость").size(), 2u);
  // The recorder has several base classes, so the pointer is converted to the listener interface
  // that the list holds before the two are compared.
  EXPECT_EQ(dimmer.GetParamListeners("Яркость")[1], static_cast<ISensorListener*>(&l2));
  // Row 0 removes only the first object listener.
  dimmer.RemoveListenerByIndex("Яркость", 0);
  ASSERT_EQ(dimmer.GetParamListeners("Яркость").size(), 1u);
  EXPECT_EQ(Level(dimmer).currentListeners, 1);
  // Out of both lists: two errors, nothing removed.
  {
    testing_support::LogCapture log;
    dimmer.RemoveListenerByIndex("Яркость", 5);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "No listener at index 5 forParam Яркость at paramListeners"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "No listener at index 5 forParam Яркость at paramToParamListeners"));
  }
  // Added again, the listener held already is not held twice; removed with no parameter
  // selected it counts down once, and a second removal finds nothing to count down.
  dimmer.AddListener(&l2, "Яркость", false);
  EXPECT_EQ(Level(dimmer).currentListeners, 1);
  dimmer.RemoveListener(&l2);
  EXPECT_EQ(Level(dimmer).currentListeners, 0);
  dimmer.RemoveListener(&l2);
  EXPECT_EQ(Level(dimmer).currentListeners, 0);
  EXPECT_TRUE(dimmer.GetParamListeners("Яркость").empty() || dimmer.GetParamListeners("Яркость").size() == 1u);
  dimmer.RemoveListenerByIndex("Яркость", 0);
  EXPECT_EQ(Level(dimmer).currentListeners, 0);
}

TEST_F(SensorsManagerTest, TheRecordComesBackWithListenersLinksConditionsAndWindowsAfterTheRestore) {
  SensorController& zones = Device("Два канала", "Зоны");
  DeviceTestRecorder& lamp = Lamp("Лампа");
  SensorController& follower = Device("Диммер", "Ведомый");
  // The object listener hangs on one channel and the link on the other, so a restore that mixed up
  // the parameters or the two lists would show in the checks below.
  zones.AddListener(&lamp, "Правый_канал", false);
  zones.AddSensorToSensorLisntener(&follower, 0, "Левый");
  // A parameter name holding "_" keeps its condition.
  zones.AddCondition(lamp.GetId(), "Правый_канал", SensorPredicates::More, "", -1, 50);
  TimeCondition* window = zones.GetTimeCondition(SensorController::ConditionKey(lamp.GetId(), "Правый_канал"));
  // The window runs past midnight, from 22:00 to 6:00, so its start is later in the day than its
  // end and must come back unswapped.
  window->SetTimeBetween(22, 0, 6, 0);
  window->Enabled = true;
  // The record and the ids are taken as values here because everything they came from is destroyed
  // below. Going through text also tries the JSON form in both directions.
  const std::string text = engine::JsonUtility::ToJson(zones.GetSerializeData());
  const std::string zonesId = zones.GetId(), lampId = lamp.GetId(), followerId = follower.GetId();
  const SesnorSerializeData followerRecord = follower.GetSerializeData();

  // Reopened: new objects with the saved ids; the device is rebuilt before its furniture takes
  // its saved id, as the furniture reads its record.
  for (SensorController* s : std::vector(manager->AllSensors())) manager->DestroySensor(s);
  for (FurnitureController* f : world.FindObjectsOfType<FurnitureController>(true))
    engine::Object::DestroyImmediate(&f->GetSceneObject());
  world.Step(0.02f);
  ASSERT_TRUE(manager->AllSensors().empty());

  SesnorSerializeData record = engine::JsonUtility::FromJson<SesnorSerializeData>(text);
  // An id that no furniture has is put in front of the saved ones. The restore must pass over it
  // and still wire one listener to each channel.
  record.sensorParamSerializeData[0].listenersNames.insert(record.sensorParamSerializeData[0].listenersNames.begin(),
                                                            "нет-такой-мебели");
  FurnitureController& zonesFc = Furniture("Зоны");
  SensorController* restored = SensorController::Deserialize(record, zonesFc);
  ASSERT_NE(restored, nullptr);
  zonesFc.GUID(zonesId);
  FurnitureController& lampFc = Furniture("Лампа");
  lampFc.GUID(lampId);
  auto* newLamp = lampFc.GetSceneObject().AddComponent<DeviceTestRecorder>();
  FurnitureController& followerFc = Furniture("Ведомый");
  SensorController* newFollower = SensorController::Deserialize(followerRecord, followerFc);
  ASSERT_NE(newFollower, nullptr);
  followerFc.GUID(followerId);
  // An empty record rebuilds nothing.
  EXPECT_EQ(SensorController::Deserialize(SesnorSerializeData(), Furniture("Пусто")), nullptr);
  // The first pass only builds the device. The lamp and the follower appeared after it, so their
  // ids could not have been found while the record was read; wiring waits for LoadSensorsData.
  EXPECT_TRUE(restored->GetParamListeners("Правый_канал").empty());
  EXPECT_FALSE(restored->Loaded);

  manager->LoadSensorsData();
  EXPECT_TRUE(restored->Loaded);
  ASSERT_EQ(restored->GetParamListeners("Правый_канал").size(), 1u);
  EXPECT_EQ(restored->GetParamListeners("Правый_канал")[0], static_cast<ISensorListener*>(newLamp));
  ASSERT_EQ(restored->GetParamListeners("Левый").size(), 1u);
  EXPECT_EQ(restored->GetParamListeners("Левый")[0], static_cast<ISensorListener*>(newFollower));
  // The pending record of links is used up by the second pass, while the one of object listeners
  // stays filled.
  EXPECT_TRUE(restored->GetSesnorSerializeData().sensorToSensorParamSerializeData.empty());
  EXPECT_FALSE(restored->GetSesnorSerializeData().sensorParamSerializeData.empty());
  // The device was built while its furniture had another id, so its parameters must have taken
  // over the saved one afterwards.
  for (SensorModel::SensorParam* p : restored->GetParams()) EXPECT_EQ(p->OwnerId(), zonesId);
  const std::string key = SensorController::ConditionKey(lampId, "Правый_канал");
  ListenerCondition* condition = restored->GetCondition(key);
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->predicate, static_cast<int>(SensorPredicates::More));
  EXPECT_EQ(condition->paramToListen, "Правый_канал");
  EXPECT_EQ(restored->GetTimeCondition(key)->MinHours, 22);
  EXPECT_TRUE(restored->GetTimeCondition(key)->Enabled);

  // Written again, the record says the same.
  SesnorSerializeData again = restored->GetSerializeData();
  SesnorSerializeData first = engine::JsonUtility::FromJson<SesnorSerializeData>(text);
  // Compared as JSON text, which takes in all written fields of the condition at once.
  EXPECT_EQ(engine::JsonUtility::ToJson(again.listenerConditions[0]), engine::JsonUtility::ToJson(first.listenerConditions[0]));
  ASSERT_EQ(again.sensorToSensorParamSerializeData.size(), 1u);
  EXPECT_EQ(again.sensorToSensorParamSerializeData[0].listenersNames, std::vector<std::string>{followerId});
  EXPECT_EQ(again.sensorToSensorParamSerializeData[0].listenerParamIndex, std::vector<std::int32_t>{0});

  // A second project-loaded event wires nothing twice.
  manager->LoadSensorsData();
  EXPECT_EQ(restored->GetParamListeners("Правый_канал").size(), 1u);
}

// The restore takes a listed piece's own listener before one on its child objects, and one on a
// child object when the piece itself has none.
TEST_F(SensorsManagerTest, TheRestoreTakesAPiecesOwnListenerFirstAndElseOneOnItsChildren) {
  const auto childListener = [](FurnitureController& piece, const char* name) {
    engine::SceneObject* child = engine::SceneObject::Create(name);
    // The child has no furniture, so its recorder answers with the shared fallback id. The restore
    // can find it only by going from the listed piece down to its children.
    child->GetTransform().SetParent(&piece.GetTransform());
    return child->AddComponent<DeviceTestRecorder>();
  };
  FurnitureController& both = Furniture("Люстра");
  childListener(both, "Плафон");
  // Added after the child's listener, so taking whichever came first would give the wrong one.
  auto* own = both.GetSceneObject().AddComponent<DeviceTestRecorder>();
  FurnitureController& nested = Furniture("Бра");
  DeviceTestRecorder* inner = childListener(nested, "Абажур");
  // A sample device supplies a valid record. Its listener entries are then replaced as a whole,
  // leaving one entry that names the two pieces.
  SesnorSerializeData record = Device("Диммер", "Образец").GetSerializeData();
  SensorListnerSerializeData listened;
  listened.paramName = "Яркость";
  listened.listenersNames = {both.GUID(), nested.GUID()};
  record.sensorParamSerializeData = {listened};
  SensorController* restored = SensorController::Deserialize(record, Furniture("Выключатель"));
  ASSERT_NE(restored, nullptr);
  manager->LoadSensorsData();
  const std::vector<ISensorListener*> heard = restored->GetParamListeners("Яркость");
  ASSERT_EQ(heard.size(), 2u);
  // The listeners come back in the order of the ids in the record: the chandelier's own first,
  // then the one below the sconce.
  EXPECT_EQ(heard[0], static_cast<ISensorListener*>(own));
  EXPECT_EQ(heard[1], static_cast<ISensorListener*>(inner));
}

TEST_F(SensorsManagerTest, DeletingAListenerTakesItOutAndDeletingTheDeviceFurnitureDestroysTheDevice) {
  FurnitureController& carrier = Furniture("Выключатель");
  manager->CreateSensor("Диммер", &carrier.GetTransform(), &carrier);
  SensorController* dimmer = manager->AllSensors()[0];
  DeviceTestRecorder& lamp = Lamp("Лампа");
  FurnitureController& lampFc = *lamp.GetSceneObject().GetComponent<FurnitureController>();
  dimmer->AddListener(&lamp, "Яркость", false);
  ASSERT_EQ(dimmer->GetAttachedParams().size(), 1u);  // the lamp's extra badge
  // The checks that follow run without a step in between, so the list, the counter and the extra
  // badge must all be updated by the removal itself.
  engine::Object::DestroyImmediate(&lampFc.GetSceneObject());
  EXPECT_TRUE(dimmer->GetParamListeners("Яркость").empty());
  EXPECT_EQ(Level(*dimmer).currentListeners, 0);
  EXPECT_TRUE(dimmer->GetAttachedParams().empty());
  // The parameter's entry stays in the record with an empty list; only the lamp's id is gone from
  // it, so a later restore does not look for it.
  EXPECT_TRUE(dimmer->GetSerializeData().sensorParamSerializeData[0].listenersNames.empty());

  // The device leaves the registry at once, while its badge is checked only after a step.
  engine::Object::DestroyImmediate(&carrier.GetSceneObject());
  EXPECT_TRUE(manager->AllSensors().empty());
  world.Step(0.02f);
  EXPECT_TRUE(views->Sensors().empty());
}

TEST_F(SensorsManagerTest, ControlDragsSwitchesAndMultiZoneClicks) {
  // A cast to a reference throws std::bad_cast when the device is of another kind, so no null
  // check is needed here.
  auto& dimmer = dynamic_cast<ControlSensorController&>(Device("Диммер", "d"));
  struct Drag {
    float x, y, after;
  };
  // Each row goes on from the level the row before has left, starting at 0. The expected numbers
  // hold only in this order.
  for (const Drag& d : {Drag{3, 0, 10}, Drag{0, 0, 20}, Drag{0, -2, 10}, Drag{3, -2, 10}}) {
    dimmer.ChangeValue(d.x, d.y);
    EXPECT_EQ(Level(dimmer).floatValue, d.after) << d.x << "," << d.y;
  }
  auto* view = dynamic_cast<ControlSensorView*>(dimmer.View());
  ASSERT_NE(view, nullptr);
  view->onPressUpButton();
  // The drags left the level at 10, and one press adds a step of 10.
  EXPECT_EQ(Level(dimmer).floatValue, 20);
  auto& zones = dynamic_cast<ControlSensorController&>(Device("Два канала", "z"));
  // One switch acts on the whole device: both channels go off together, although no parameter is
  // named.
  zones.Switch();
  EXPECT_FALSE(Level(zones, "Левый").IsOn());
  EXPECT_FALSE(Level(zones, "Правый_канал").IsOn());
  zones.Switch();
  EXPECT_TRUE(Level(zones, "Левый").IsOn());
}

TEST_F(SensorsManagerTest, AColourLampSwitchesItsParameterAndTellsItsListenersTheColour) {
  FurnitureController& fc = Furniture("rgb");
  auto* own = fc.GetSceneObject().AddComponent<DeviceTestRecorder>();
  manager->CreateSensor("Лампа RGB", &fc.GetTransform(), &fc);
  SensorController& rgb = *manager->AllSensors()[0];
  SensorModel::SensorParam* level = rgb.GetSensorParamByName("Яркость");
  rgb.ChangeState(level, false);
  EXPECT_FALSE(level->active);
  rgb.ChangeState(level, true);
  EXPECT_TRUE(level->active);
  // Clears what the two state changes caused, so a colour found below can only come from the
  // change of colour.
  own->calls.clear();
  rgb.ChangeColor(engine::Color(1, 0, 0, 1));
  bool told = false;
  for (const auto& c : own->calls)
    if (c.what == "color") told = std::get<engine::Color>(c.value) == engine::Color(1, 0, 0, 1);
  EXPECT_TRUE(told);
  EXPECT_EQ(rgb.View()->GetBackgroundColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(SensorsManagerTest, ContactsAndAlarmsFollowTheWatchedObjectsAnimation) {
  FurnitureController& wardrobe = Furniture("Шкаф");
  // Stands on the furniture before the contact is made. The device gets no other hint of what to
  // watch, and the test drives it by invoking these two events by hand.
  auto* animation = wardrobe.GetSceneObject().AddComponent<AnimationActivator>();
  manager->CreateSensor("Контакт", &wardrobe.GetTransform(), &wardrobe);
  SensorController& door = *manager->AllSensors()[0];
  auto state = [&](SensorController& s, const char* name) {
    return static_cast<SensorModel::SensorBoolParam*>(s.GetSensorParamByName(name))->boolValue;
  };
  DeviceTestRecorder& bell = Lamp("bell");
  door.AddListener(&bell, "opened", false);
  animation->onActivated();
  EXPECT_TRUE(state(door, "state"));
  EXPECT_TRUE(state(door, "opened"));
  // Remembers the count instead of expecting a fixed number; what matters is that a repeated
  // activation adds nothing to it.
  const int heard = bell.Updates();
  animation->onActivated();  // opened twice: changed once
  EXPECT_EQ(bell.Updates(), heard);
  animation->onDeactivated();
  EXPECT_FALSE(state(door, "state"));
  EXPECT_FALSE(state(door, "opened"));
  EXPECT_FALSE(state(door, "closed"));  // not driven by the object

  FurnitureController& sink = Furniture("Мойка");
  auto* tap = sink.GetSceneObject().AddComponent<AnimationActivator>();
  manager->CreateSensor("Протечка", &sink.GetTransform(), &sink);
  auto& leak = dynamic_cast<AlertSensorController&>(*manager->AllSensors()[1]);
  // The alarm is raised by a movement in either direction: first by this event and, once AlertOff
  // has reset it, by the opposite one.
  tap->onDeactivated();
  EXPECT_TRUE(state(leak, "state"));
  leak.AlertOff();
  EXPECT_FALSE(state(leak, "state"));
  tap->onActivated();
  EXPECT_TRUE(state(leak, "state"));
}

TEST_F(SensorsManagerTest, AFlagsExtraBadgeFollowsTheFlag) {
  SensorController& door = Device("Контакт", "door");
  DeviceTestRecorder& lamp = Lamp("lamp");
  door.AddListener(&lamp, "state", false);
  ASSERT_EQ(door.GetAttachedParams().size(), 1u);
  SensorParamController* extra = door.GetAttachedParams()[0];
  RGBSensorView* badge = extra->SensorView();
  ASSERT_NE(badge, nullptr);
  // Read while the flag is off, so the next check compares two states of the same badge rather
  // than relying on a fixed opacity.
  const float offAlpha = badge->background->GetColor().a;
  door.SetParam("state", true);
  EXPECT_GT(badge->background->GetColor().a, offAlpha);
  extra->Switch();  // the badge's click switches the flag's activity
  EXPECT_FALSE(door.GetSensorParamByName("state")->active);
  EXPECT_LT(badge->background->GetColor().a, 1.0f);
}

// A badge stands beside its device under the pointer while a card is dragged in: it lets the
// pointer through for the whole drag (so the drop lands in the room) and catches it again after;
// its own device being moved keeps it open to the pointer a moment longer.
TEST_F(SensorsManagerTest, BadgesLetThePointerThroughWhileACatalogCardIsDragged) {
  SensorController& lamp = Device("Лампа RGB", "lamp");
  SensorView* badge = lamp.View();
  ASSERT_NE(badge, nullptr);
  engine::ui::CanvasGroup* group = badge->canvasGroup.Get();
  ASSERT_NE(group, nullptr);
  world.Step(0.02f);
  EXPECT_TRUE(group->blocksRaycasts);

  DragItemController::isDragging = true;
  SensorController& second = Device("Лампа RGB", "second");  // made while the card is still held
  ASSERT_NE(second.View(), nullptr);
  // Checked before any step, so a new badge must take the running drag into account when it is
  // made and not at its first update.
  EXPECT_FALSE(second.View()->canvasGroup->blocksRaycasts) << "a badge made during the drag";
  world.Step(0.02f);
  EXPECT_FALSE(group->blocksRaycasts);
  // The device's furniture moved during the drag, then the card let go.
  auto* fc = lamp.AttachedGo() ? lamp.AttachedGo()->GetComponent<FurnitureController>() : nullptr;
  ASSERT_NE(fc, nullptr);
  fc->OnDragging();
  DragItemController::isDragging = false;
  world.Step(0.02f);
  EXPECT_FALSE(group->blocksRaycasts) << "its own device was moved just now";
  EXPECT_TRUE(second.View()->canvasGroup->blocksRaycasts);
  // Sixty steps of 0.02 are 1.2 seconds, by which time the delay after the device's own move must
  // have run out. After the single step above it had not.
  for (int i = 0; i < 60; ++i) world.Step(0.02f);
  EXPECT_TRUE(group->blocksRaycasts);

  // Not interactable, a badge catches nothing whatever the drag.
  views->SetSensorsInteractable(false);
  // The step shows that the badge's regular update does not open it again while it is not
  // interactable. Switching back on is checked without a step and must work immediately.
  world.Step(0.02f);
  EXPECT_FALSE(group->blocksRaycasts);
  views->SetSensorsInteractable(true);
  EXPECT_TRUE(group->blocksRaycasts);
}

// A dimming channel linked to a colour lamp under a condition: the arrows of its own badge (a
// copy of the template) bring the lamp along only past the condition's value.
TEST_F(SensorsManagerTest, AChannelsArrowsBringALinkedColourLampAlongPastItsCondition) {
  SensorController& zones = Device("Два канала", "Зоны");
  SensorController& lamp = Device("Лампа RGB", "Лампа");
  zones.AddSensorToSensorLisntener(&lamp, 0, "Левый");
  // The -1 leaves the link without a value of its own, so once the condition passes the lamp is
  // given the channel's level.
  zones.AddCondition(lamp.GetId(), "Левый", SensorPredicates::More, "", -1, 55);
  auto* badge = dynamic_cast<ControlSensorView*>(zones.View());
  ASSERT_NE(badge, nullptr);
  ASSERT_TRUE(badge->changeValueArrows.Exists());
  // Looks for the button below this badge's own arrows, so a copied button still wired to the
  // template would change nothing here. The ASSERT lines leave only the lambda, not the whole
  // test.
  auto press = [&](const char* arrow) {
    engine::Transform* t = badge->changeValueArrows->GetTransform().Find(arrow);
    ASSERT_NE(t, nullptr) << arrow;
    auto* button = t->GetSceneObject().GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr) << arrow;
    button->onClick.Invoke();
    world.Step(0.02f);
  };
  press("Down");  // 50 → 40: the lamp stays
  EXPECT_EQ(Level(zones, "Левый").floatValue, 40);
  EXPECT_EQ(Level(lamp).floatValue, 40);
  // The first press gives 50, which is still not more than 55; the second gives 60 and takes the
  // lamp with it.
  press("Up");
  press("Up");  // 60: past 55
  EXPECT_EQ(Level(zones, "Левый").floatValue, 60);
  EXPECT_EQ(Level(lamp).floatValue, 60);
}

class DeviceTestClient : public ISmartHomeDeviceClient {
 public:
  std::vector<std::string> urls;
  std::string answer;
  // Answers at once, with nothing awaited in between. The arguments are taken by value, so the
  // coroutine holds its own copies of them.
  engine::Task Get(std::string url, std::function<void(const std::string&)> done) override {
    urls.push_back(url);
    done(answer);
    co_return;
  }
};

TEST_F(SensorsManagerTest, DeviceRequestsGoOnlyToWebAddressesThroughTheDeviceClient) {
  SensorController& dimmer = Device("Диммер", "d");
  SensorModel::SensorParam* level = dimmer.GetSensorParamByName("Яркость");
  DeviceTestClient client;
  // "sent" is the number of requests that must reach the client, and "log" the line expected, with
  // null where the log is not checked.
  struct Case {
    const char* url;
    bool client;
    const char* answer;
    int sent;
    const char* log;
  };
  // The rows show the order of reasons: no address, a scheme that is not for the web, no client,
  // then two requests that go out. An empty answer means success and any text in it is reported as
  // an error. The scheme in capitals is accepted too.
  const Case cases[] = {
      {"", true, "", 0, nullptr},
      {"file:///etc/passwd", true, "", 0, "SmartHomeRequest error the address is not http or https"},
      {"http://10.0.0.5/set", false, "", 0, "SmartHomeRequest error no device client"},
      {"http://10.0.0.5/set", true, "", 1, "SmartHomeRequest Ok"},
      {"HTTPS://device.local/set", true, "timeout", 1, "SmartHomeRequest error timeout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    client.urls.clear();
    client.answer = c.answer;
    SensorController::deviceClient = c.client ? &client : nullptr;
    level->httpRequest.url = c.url;
    testing_support::LogCapture log;
    dimmer.MakeHttpReques(level, nullptr, false);
    EXPECT_EQ(static_cast<int>(client.urls.size()), c.sent);
    if (c.log) {
      // The expected line decides the level it must be logged at: the one with "Ok" as a plain
      // message, the others as errors.
      EXPECT_TRUE(log.Has(std::string(c.log).find("Ok") != std::string::npos ? engine::LogType::Log : engine::LogType::Error,
                          c.log));
    }
  }
  // Changes and restores send nothing.
  client.urls.clear();
  SensorController::deviceClient = &client;
  // The parameter still has the web address of the last row and the client is set, so a request
  // would be possible here. The empty list therefore shows that changes really send none.
  Level(dimmer).SetValue(50.0f);
  manager->LoadSensorsData();
  EXPECT_TRUE(client.urls.empty());
}

TEST_F(SensorsManagerTest, ErrorPathsAreLoggedAndChangeNothing) {
  SensorController& dimmer = Device("Диммер", "d");
  DeviceTestRecorder& lamp = Lamp("l");
  SensorController& other = Device("Диммер", "o");
  struct Case {
    const char* what;
    std::function<void()> run;
    const char* error;
  };
  const Case cases[] = {
      {"listener to no parameter", [&] { dimmer.AddListener(&lamp, "нет", false); }, "param is null"},
      {"link to no parameter", [&] { dimmer.AddSensorToSensorLisntener(&other, 0); },
       "Try to assign sensor to sensor, but current param in null "},
      {"set an unknown parameter", [&] { dimmer.SetParam("нет", 1.0f); }, "param not find нет on object "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each row, so an error logged by an earlier row cannot satisfy a later one.
    testing_support::LogCapture log;
    c.run();
    EXPECT_TRUE(log.Has(engine::LogType::Error, c.error));
  }
  // The refused listener and the refused link must not have left an entry behind after their
  // errors.
  EXPECT_TRUE(dimmer.GetAllListeners().empty());
  // A controller added directly, without CreateSensor, has no model. Asked for its parameters it
  // must log the error and give an empty list, not an absent one, since the result is used without
  // a check.
  auto* bare = engine::SceneObject::Create("bare")->AddComponent<SensorController>();
  testing_support::LogCapture log;
  EXPECT_TRUE(bare->GetAvailableParams()->empty());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No Sensor Model "));
}

}  // namespace
}  // namespace DuduverudIzeriv
