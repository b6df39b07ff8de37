// Motion sensors and their zone, hubs and their connection panel, and the object finder: the zone
// from `radius` and `angle` (carried by the carrier's placement), detection of walking characters
// at most every `period` seconds and the alarm going off after `timeout`, the trigger entry told
// once, the hub's status texts and colours, capacity, removal by position and its record, the
// wired view, the finder's lists and look-ups, and the error paths.
#include <gtest/gtest.h>
#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/FrustumTool.h"
#include "smarthome/devices/HubSensorController.h"
#include "smarthome/devices/MotionSensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/ObjectsFinder.h"
#include "smarthome/ui/SensorHubPanel.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "tests/support/LogCapture.h"
#include "scene/room/RoomObject.h"
#include "ui/panels/DescriptionMenu.h"
#include "views/presence/CharacterControllerMovement.h"
#include "views/presence/CharactersManager.h"

namespace DuduverudIzeriv {
namespace {

using SensorModel::SensorValue;
using SensorModel::SensorValueType;

// A room object that records the alarm states its device tells it.
class AlarmRecorder : public engine::Component, public IObjectToSensorListener {
 public:
  // Every state told, in order and with repeats, so the tests can look at the last one or count
  // them.
  std::vector<bool> states;
  void OnValueChanged(float) override {}
  void OnParamChanged(SensorModel::SensorParam*) override {}
  void OnStateChanaged(bool state) override { states.push_back(state); }
  void OnColorChanged(const engine::Color&) override {}
  void UpdateParam(const std::string&, SensorValueType, const SensorValue&, const std::string&,
                   const SensorValue&) override {}
  std::string GetName() override { return GetSceneObject().GetName(); }
  std::string GetId() override { return GetSceneObject().GetName(); }
  engine::SceneObject* AssignedRoomObject() override { return &GetSceneObject(); }
  ListenerType GetListenerType() override { return ListenerType::RoomObject; }
  std::optional<std::vector<SensorModel::AssignedAction>> GetAvailableActionsForParam(
      SensorModel::SensorParam*) override {
    return std::nullopt;
  }
  std::optional<std::vector<AvailableParam>> GetAvailableParams() override { return std::nullopt; }
  void AddCondition(const std::string&, SensorModel::SensorPredicates, const std::string&, float, float) override {}
  ListenerCondition* GetCondition(const std::string&) override { return nullptr; }
  // Counts only the states told as on; an off message in between does not change the number.
  int Ons() const { return static_cast<int>(std::count(states.begin(), states.end(), true)); }
};

SensorModel::SensorFloatParam Value(const char* name, float value) {
  SensorModel::SensorFloatParam p;
  p.name = name;
  p.floatValue = value;
  return p;  // min = max = 0: no clamping
}

class HubsAndMotionTest : public ::testing::Test {
 protected:
  // Builds the scene in order of need: first the models that devices are made from, then the view
  // manager with its container and templates, then the device manager and the finder. Tests may
  // add models later, as long as they do so before the device is created.
  HubsAndMotionTest() {
    registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
    // The numbers are radius, angle, timeout and period. The next lines vary one idea each: a
    // radius of 0, an angle of 0, a timeout of 0, and a period of 2 with a long timeout.
    AddMotion("Движение", 5, 90, 5, 0);
    AddMotion("Без зоны", 0, 90, 5, 0);
    AddMotion("Без угла", 5, 0, 5, 0);
    AddMotion("Вечная тревога", 5, 90, 0, 0);
    AddMotion("Редкий", 5, 90, 30, 2);
    for (const char* name : {"Хаб", "Малый хаб"}) {
      auto hub = std::make_unique<SensorModel::SensorHub>();
      hub->name = name;
      hub->lookId = kLookHub;
      hub->signalRaidus = 5;
      // Written with capitals here and as "zigbee" on the contact below, so every attachment in
      // these tests also goes through the comparison that ignores case.
      hub->supportedTags = {"ZigBee"};
      // Turned into a string because the loop variable is a char pointer, where == would compare
      // addresses. The first hub takes 8 devices, the small one only 1.
      hub->maxAttachedSensors = std::string(name) == "Хаб" ? 8 : 1;
      registry->hubSensors.push_back(std::move(hub));
    }
    auto contact = std::make_unique<SensorModel::OpenCloseSensor>();
    contact->name = "Контакт";
    contact->lookId = kLookOpenClose;
    contact->hubTag = "zigbee";
    registry->openCloseSensors.push_back(std::move(contact));
    auto wired = std::make_unique<SensorModel::OpenCloseSensor>();
    wired->name = "Проводной";
    wired->lookId = kLookOpenClose;
    // Makes this a wired device: it has no hub tag and is connected to a module's channel instead.
    wired->sensorProtocol = SensorModel::SensorProtocol::DigitalWired;
    registry->openCloseSensors.push_back(std::move(wired));
    auto module = std::make_unique<SensorModel::ControlSensor>();
    module->name = "Модуль";
    module->lookId = kLookControl;
    module->values = {Value("Вход 1", 0)};
    // Marks the module's single value as an input, so that the wired device can be connected to it
    // by the name "Вход 1".
    module->values[0].connectionType = SensorModel::ConnectionType::DigitalAnalogInControllerDIN;
    registry->controlSensors.push_back(std::move(module));

    views = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
    views->Container = &engine::SceneObject::Create("Container")->GetTransform();
    BuildSensorViewTemplates(*views, *engine::SceneObject::Create("Templates"));
    manager = &InstallSensorsManager();
    finder = &BuildObjectsFinder();
    characters = engine::SceneObject::Create("Characters")->AddComponent<CharactersManager>();
  }
  // The selected cell is held in a static member that would outlast the fixture. The reset runs
  // before the members are destroyed, while the world is still there.
  ~HubsAndMotionTest() override { ObjectsFinderCellItem::currentSelected.Reset(); }

  void AddMotion(const char* name, float radius, float angle, float timeout, float period) {
    auto m = std::make_unique<SensorModel::MotionSensor>();
    m->name = name;
    m->lookId = kLookMotion;
    m->state.name = "state";
    m->radius = Value("radius", radius);
    m->angle = Value("angle", angle);
    m->timeout = Value("timeout", timeout);
    m->period = Value("period", period);
    registry->motionSensors.push_back(std::move(m));
  }

  FurnitureController& Furniture(const std::string& name, engine::Vector3 at = {}) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    return *o->AddComponent<FurnitureController>();
  }
  // Makes a furniture at the given place and has the manager build the named model onto it; the
  // device is then read back from the furniture. T is the controller type the test expects, and
  // the model must already be in the registry.
  template <class T = SensorController>
  T& Device(const std::string& model, const std::string& name, engine::Vector3 at = {}) {
    FurnitureController& fc = Furniture(name, at);
    manager->CreateSensor(model, &fc.GetTransform(), &fc);
    auto* device = dynamic_cast<T*>(fc.ownSensorController.Get());
    EXPECT_NE(device, nullptr) << model;
    return *device;
  }
  CharacterControllerMovement& Character(engine::Vector3 at) {
    engine::SceneObject* o = engine::SceneObject::Create("Гость");
    o->GetTransform().SetPosition(at);
    return *o->AddComponent<CharacterControllerMovement>();
  }
  void Frames(int n, float dt = 0.1f) { world.StepFrames(n, dt); }

  // Constructed before the constructor's body runs, which matters because that body already
  // creates scene objects. The pointers below refer to components living in this world.
  engine::World world;
  SensorsModelManager* registry = nullptr;
  SensorsViewManager* views = nullptr;
  SensorsManager* manager = nullptr;
  ObjectsFinderManager* finder = nullptr;
  CharactersManager* characters = nullptr;
};

/* THE ZONE */

TEST_F(HubsAndMotionTest, TheZoneOpensAlongTheCarriersForwardAxisAndFollowsItsPlacement) {
  engine::SceneObject* o = engine::SceneObject::Create("Зона");
  FrustumTool* tool = o->AddComponent<FrustumTool>();
  tool->nearClipPlane = 0.1f;
  tool->farClipPlane = 5;
  tool->fov = 90;
  struct Case {
    engine::Vector3 point;
    bool inside;
  };
  // At 90 degrees the zone is as wide to each side as it is deep, since tan 45 = 1. At depth 2 the
  // limit is therefore 2: x = 1.5 and y = -1.8 are inside, x = 2.5 and y = 2.2 are not. Depth
  // itself must lie between 0.1 and 5.
  const Case ahead[] = {{{0, 0, 2}, true},   {{0, 0, 4.9f}, true}, {{0, 0, 5.2f}, false}, {{0, 0, 0.05f}, false},
                        {{0, 0, -2}, false}, {{1.5f, 0, 2}, true}, {{2.5f, 0, 2}, false}, {{0, -1.8f, 2}, true},
                        {{0, 2.2f, 2}, false}};
  for (const Case& c : ahead) EXPECT_EQ(tool->ContainsPoint(c.point), c.inside) << c.point.x << " " << c.point.y << " " << c.point.z;
  // Turned a quarter about the vertical and moved: the zone goes with the object.
  o->GetTransform().SetPosition({10, 0, 0});
  // The quarter turn makes forward point along +x. With the object at x = 10, the point at 12 is 2
  // ahead, the point at 8 is behind, and the old place on the z axis is no longer covered.
  o->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(tool->ContainsPoint({12, 0, 0}));
  EXPECT_FALSE(tool->ContainsPoint({0, 0, 2}));
  EXPECT_FALSE(tool->ContainsPoint({8, 0, 0}));
  // A box crossing the far face counts; one wholly beyond does not.
  EXPECT_TRUE(tool->CheckBounds(engine::Bounds({15, 0, 0}, {0.6f, 0.6f, 0.6f})));
  // The far face now stands at x = 15, from 10 + 5. This box begins beyond it, while the one
  // centred on 15 reaches across.
  EXPECT_FALSE(tool->CheckBounds(engine::Bounds({16, 0, 0}, {0.6f, 0.6f, 0.6f})));
  // The drawn corners lie on the near and far faces in front of the object.
  const auto corners = tool->LocalCorners();
  EXPECT_NEAR(corners[0].z, 0.1f, 1e-4f);
  EXPECT_NEAR(corners[4].z, 5, 1e-3f);
  EXPECT_NEAR(corners[4].x, 5, 1e-3f) << "fov 90 at aspect 1: as wide as deep";
  // Both values are out of range on purpose. The angle is held at 179, below the 180 at which the
  // tangent of its half has no finite value, and the near plane is kept just above 0.
  tool->fov = 500;
  tool->nearClipPlane = 0;
  tool->ClampValues();
  EXPECT_EQ(tool->fov, 179);
  EXPECT_EQ(tool->nearClipPlane, 0.0001f);
}

TEST_F(HubsAndMotionTest, ASensorMakesItsZoneFromRadiusAndAngleAndDrawsItWhileItsCarrierIsSelected) {
  auto& motion = Device<MotionSensorController>("Движение", "Датчик");
  FrustumTool* tool = motion.Frustum();
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(&tool->GetSceneObject(), motion.AttachedGo());
  EXPECT_EQ(tool->farClipPlane, 5);
  EXPECT_EQ(tool->fov, 90);
  EXPECT_FLOAT_EQ(tool->nearClipPlane, 0.1f);
  EXPECT_FALSE(tool->DrawFrustrum());
  auto* carrier = motion.AttachedGo()->GetComponent<FurnitureController>();
  carrier->OnChangeSelection(true);
  EXPECT_TRUE(tool->DrawFrustrum());
  carrier->OnChangeSelection(false);
  EXPECT_FALSE(tool->DrawFrustrum());
  // The zone follows the parameters; 0 keeps the last depth.
  motion.Model()->radius.SetValue(3.0f);
  EXPECT_EQ(tool->farClipPlane, 3);
  // A radius of 0 is not passed on, so the depth stays at the 3 set just before instead of
  // collapsing.
  motion.Model()->radius.SetValue(0.0f);
  EXPECT_EQ(tool->farClipPlane, 3);
  motion.Model()->angle.SetValue(60.0f);
  EXPECT_EQ(tool->fov, 60);
  // No zone from a radius or an angle of 0: no tool, no detection.
  for (const char* model : {"Без зоны", "Без угла"}) {
    auto& blind = Device<MotionSensorController>(model, model);
    EXPECT_EQ(blind.Frustum(), nullptr) << model;
    EXPECT_EQ(blind.AttachedGo()->GetComponent<FrustumTool>(), nullptr);
  }
  // The devices all stand at the origin, so this character is 2 in front of each of them and would
  // be noticed by any that had a zone.
  Character({0, 0, 2});
  Frames(3);
  // Only devices without a zone are checked. The first sensor still has one, 3 deep, which holds
  // the character and may well raise its alarm.
  for (SensorController* s : manager->AllSensors())
    if (auto* m = dynamic_cast<MotionSensorController*>(s); m && !m->Frustum()) {
      EXPECT_FALSE(m->Model()->state.boolValue) << m->GetName();
    }
}

TEST_F(HubsAndMotionTest, ASensorSetUpWhileItsCarrierIsSelectedDrawsItsZoneAtOnce) {
  FurnitureController& fc = Furniture("Выбранный");
  // Selected before the device exists, so no change of selection follows that could tell it. The
  // sensor has to ask for the current state during its set-up.
  fc.OnChangeSelection(true);
  manager->CreateSensor("Движение", &fc.GetTransform(), &fc);
  auto* motion = dynamic_cast<MotionSensorController*>(fc.ownSensorController.Get());
  ASSERT_TRUE(motion && motion->Frustum());
  EXPECT_TRUE(motion->Frustum()->DrawFrustrum());
}

/* DETECTION */

TEST_F(HubsAndMotionTest, ACharacterWalkingIntoTheZoneRaisesTheAlarmWhichGoesOffAfterTheTimeout) {
  auto& motion = Device<MotionSensorController>("Движение", "Датчик");
  AlarmRecorder& lamp = *Furniture("Лампа").GetSceneObject().AddComponent<AlarmRecorder>();
  // The lamp stands for any linked room object: it must hear both the alarm and its end.
  motion.AddListener(&lamp);
  CharacterControllerMovement& guest = Character({0, 0, -3});  // behind the sensor
  testing_support::LogCapture log;
  Frames(5);
  EXPECT_FALSE(motion.Model()->state.boolValue);
  EXPECT_TRUE(lamp.states.empty());
  guest.GetTransform().SetPosition({0, 0, 3});
  // One frame is enough, because this model's period of 0 puts no wait before a detection.
  Frames(1);
  EXPECT_TRUE(motion.Model()->state.boolValue);
  EXPECT_TRUE(motion.MotionDetected());
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Detect character Гость"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "AlertEvent"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "LaunchTimerOff"));
  // back() on an empty vector is undefined, so the test stops here if nothing was told.
  ASSERT_FALSE(lamp.states.empty());
  EXPECT_TRUE(lamp.states.back());
  // It walks out; 5 s after the last detection the state goes off and the listeners hear it.
  guest.GetTransform().SetPosition({0, 0, -3});
  // 45 frames of 0.1 s make 4.5 s, still under the timeout of 5. The ten frames after that bring
  // it to 5.5 s, past it.
  Frames(45);
  EXPECT_TRUE(motion.Model()->state.boolValue) << "4.5 s after the detection";
  Frames(10);
  EXPECT_FALSE(motion.Model()->state.boolValue);
  EXPECT_FALSE(lamp.states.back());
}

TEST_F(HubsAndMotionTest, WithATimeoutOfZeroTheAlarmStaysOnUntilSwitchedOff) {
  auto& motion = Device<MotionSensorController>("Вечная тревога", "Датчик");
  Character({0, 0, 2});
  testing_support::LogCapture log;
  Frames(2);
  ASSERT_TRUE(motion.Model()->state.boolValue);
  Character({0, 0, -9}).GetSceneObject().SetActive(false);
  // 600 frames are 60 s, far beyond the timeouts of the other models.
  Frames(600);
  EXPECT_TRUE(motion.Model()->state.boolValue);
  // With a timeout of 0 the timer is not started at all, which the missing log line shows.
  EXPECT_FALSE(log.Has(engine::LogType::Log, "LaunchTimerOff"));
  // No frame runs between this call and the check, so the character in the zone cannot raise the
  // alarm again first.
  motion.Switch();
  EXPECT_FALSE(motion.Model()->state.boolValue);
}

TEST_F(HubsAndMotionTest, WithAPeriodACharacterStandingInTheZoneIsDetectedAtMostEveryPeriod) {
  auto& motion = Device<MotionSensorController>("Редкий", "Датчик");
  Character({0, 0, 2});
  int detections = 0;
  // -1 stands for no detection seen yet, so the first one is not measured against a time that does
  // not exist.
  float last = -1;
  for (int frame = 0; frame < 61; ++frame) {  // 6 s at 0.1 s a frame
    Frames(1);
    // A changed update time is how a detection shows from outside; the alarm state would not do,
    // since it stays on throughout with a timeout of 30 s.
    if (motion.LastUpdateTime() != last) {
      if (last >= 0) {
        // The small tolerance takes up the rounding in the summed frame times.
        EXPECT_GE(motion.LastUpdateTime() - last, 2.0f - 1e-3f);
      }
      last = motion.LastUpdateTime();
      ++detections;
    }
  }
  // A period of 2 s in about 6 s leaves room for two or three detections. Without the period
  // nearly every frame would count as one.
  EXPECT_GE(detections, 2);
  EXPECT_LE(detections, 3);
}

TEST_F(HubsAndMotionTest, ACharacterEnteringTheTriggerVolumeTwiceWithoutLeavingTellsTheListenersOnce) {
  // This model has a radius of 0 and thus no zone, so whatever the lamp hears can only come from
  // the trigger volume.
  auto& motion = Device<MotionSensorController>("Без зоны", "Датчик");
  AlarmRecorder& lamp = *Furniture("Лампа").GetSceneObject().AddComponent<AlarmRecorder>();
  motion.AddListener(&lamp);
  auto* volume = motion.AttachedGo()->AddComponent<engine::BoxCollider>();
  volume->SetTrigger(true);
  volume->SetSize({2, 2, 2});
  CharacterControllerMovement& guest = Character({5, 0, 0});
  // The tag is what makes the entering collider count; the untagged box at the end is ignored.
  guest.GetSceneObject().SetTag("Character");
  guest.GetSceneObject().AddComponent<engine::BoxCollider>()->SetSize({0.4f, 1.8f, 0.4f});
  Frames(2);
  EXPECT_EQ(lamp.Ons(), 0);
  // Half a unit from the centre puts the guest well inside the volume, which is 2 wide; at 5 it
  // was clear of it.
  guest.GetTransform().SetPosition({0.5f, 0, 0});
  Frames(3);
  EXPECT_EQ(lamp.Ons(), 1) << "inside for three frames: told once";
  EXPECT_FALSE(motion.Model()->state.boolValue) << "the parameter itself is not changed";
  engine::Collider* body = guest.GetSceneObject().GetComponent<engine::Collider>();
  // A second entry is reported by hand while the guest is still inside. The sensor remembers who
  // is in and does not tell the listeners again.
  motion.OnTriggerEnter(body);
  EXPECT_EQ(lamp.Ons(), 1);
  guest.GetTransform().SetPosition({5, 0, 0});
  // The frames outside let the exit be noticed, which makes the sensor forget the guest, so that
  // the next entry is a new one.
  Frames(2);
  guest.GetTransform().SetPosition({0.5f, 0, 0});
  Frames(2);
  EXPECT_EQ(lamp.Ons(), 2) << "a new entry after leaving counts again";
  // An untagged collider does not count.
  engine::SceneObject* box = engine::SceneObject::Create("Коробка");
  motion.OnTriggerEnter(box->AddComponent<engine::BoxCollider>());
  EXPECT_EQ(lamp.Ons(), 2);
}

TEST_F(HubsAndMotionTest, AlertOnAndOffActOnlyWhileNotActiveIsSet) {
  auto& motion = Device<MotionSensorController>("Движение", "Датчик");
  // The flag is not set yet, so the call must leave the state off.
  motion.AlertOn();
  EXPECT_FALSE(motion.Model()->state.boolValue);
  motion.Model()->notActive.boolValue = true;
  motion.AlertOn();
  EXPECT_TRUE(motion.Model()->state.boolValue);
  EXPECT_FALSE(motion.Model()->noMotion.boolValue);
  // On and off move two parameters in opposite directions: the alarm state goes down as noMotion
  // goes up.
  motion.AlertOff();
  EXPECT_FALSE(motion.Model()->state.boolValue);
  EXPECT_TRUE(motion.Model()->noMotion.boolValue);
  // A camera behaves as a motion sensor.
  auto cam = std::make_unique<SensorModel::CameraSensor>();
  cam->name = "Камера";
  cam->lookId = kLookCamera;
  cam->radius = Value("radius", 4);
  cam->angle = Value("angle", 60);
  // Added after the fixture was built, which is in time because the model is looked up only when
  // Device creates the camera.
  registry->cameraSensors.push_back(std::move(cam));
  auto& camera = Device<CameraSensorController>("Камера", "Камера");
  ASSERT_NE(camera.Frustum(), nullptr);
  EXPECT_EQ(camera.Frustum()->farClipPlane, 4);
}

/* HUBS */

TEST_F(HubsAndMotionTest, TheStatusOfADeviceFollowsItsTagItsHubAndTheDistanceInTheFloorPlane) {
  // The tag alone decides the starting texts: an empty one means that no hub is needed, any other
  // that a hub is still missing.
  HubStateInfo none("");
  EXPECT_EQ(none.hubName, "Не требуется хаб");
  EXPECT_EQ(none.statusMessage, "Не подключен");
  EXPECT_EQ(none.status, SensorConnectionStatus::NoHub);
  HubStateInfo needed("zigbee");
  EXPECT_EQ(needed.hubName, "Необходим хаб zigbee");
  EXPECT_EQ(needed.status, SensorConnectionStatus::NotConnected);

  auto& hub = Device<HubSensorController>("Хаб", "Хаб");
  struct Case {
    engine::Vector3 at;
    SensorConnectionStatus status;
    const char* message;
  };
  const Case cases[] = {{{4, 0, 0}, SensorConnectionStatus::Connected, "Подключен"},
                        {{0, 30, 4}, SensorConnectionStatus::Connected, "Подключен"},  // height ignored
                        {{6, 0, 0}, SensorConnectionStatus::NotInRange, "Не в зоне действия"}};
  for (const Case& c : cases) {
    // A new device for each place. It is not attached to the hub: the status is worked out from
    // its tag and its distance, against a range of 5.
    SensorController& door = Device("Контакт", "Дверь", c.at);
    HubStateInfo info(door.GetSensorTag());
    hub.GetSensorConnectionStatus(&door, info);
    // The tag is "zigbee", the hub lists "ZigBee": the same comparison as attaching.
    EXPECT_EQ(info.hubName, "Подключен к хабу Хаб") << c.message;
    // For the second row only x and z count: the distance is 4 and within range, although the
    // device hangs 30 above the floor. At 6 the device is out of range, yet the hub's name is
    // still given.
    EXPECT_EQ(info.status, c.status) << c.at.x << " " << c.at.z;
    EXPECT_EQ(info.statusMessage, c.message) << c.at.x << " " << c.at.z;
  }
  // A hub that does not list the tag: the name after a blank.
  registry->openCloseSensors[0]->hubTag = "wifi";
  // Created after the model's tag was changed, so this device asks for "wifi", which the hub does
  // not list.
  SensorController& other = Device("Контакт", "Окно", {1, 0, 0});
  HubStateInfo info(other.GetSensorTag());
  hub.GetSensorConnectionStatus(&other, info);
  EXPECT_EQ(info.hubName, "Неподдерживаемый тип хаба Хаб");
  // A status other than NotConnected is kept.
  HubStateInfo kept("");
  // The empty tag gave the status NoHub, and the hub fills in only what is still NotConnected, so
  // the text stays.
  hub.GetSensorConnectionStatus(&other, kept);
  EXPECT_EQ(kept.hubName, "Не требуется хаб");
}

TEST_F(HubsAndMotionTest, AFullHubRefusesAndRemovalByPositionOutOfTheListChangesNothing) {
  auto& small = Device<HubSensorController>("Малый хаб", "Малый");
  SensorController& first = Device("Контакт", "Первая");
  SensorController& second = Device("Контакт", "Вторая");
  // Asked while the hub is still empty: the tag matches whatever its case. After one attachment
  // the same question is answered with no, this time for lack of room.
  EXPECT_TRUE(small.IsSuitableHub("ZIGBEE"));
  manager->AttachSensorToHub(&first, &small);
  EXPECT_EQ(first.Hub, &small);
  EXPECT_FALSE(small.IsSuitableHub("zigbee")) << "full";
  // Refused directly and, on the next line, through the manager. The manager must heed the refusal
  // and leave the device's hub unset.
  EXPECT_FALSE(small.AttachSensor(&second));
  manager->AttachSensorToHub(&second, &small);
  EXPECT_EQ(second.Hub, nullptr) << "a refusing hub does not become the device's hub";
  ASSERT_EQ(small.AttachedSensors().size(), 1u);
  // With one device attached only position 0 is valid. The values try one below, the first past
  // the end and one far beyond it, through the hub and through the manager.
  for (int position : {-1, 1, 5}) {
    small.RemoveSensor(position);
    manager->RemoveSensorFromHub(&small, position);
  }
  EXPECT_EQ(small.AttachedSensors().size(), 1u);
  // The controller's list and the model's list must stay the same length, since the record of the
  // hub is made from them.
  EXPECT_EQ(small.Model()->sensors.size(), 1u);
  EXPECT_EQ(first.Hub, &small);
}

TEST_F(HubsAndMotionTest, TheHubRecordListsItsDevicesInAttachOrderAndARestoreReattachesThem) {
  auto& hub = Device<HubSensorController>("Хаб", "Хаб");
  // The names are chosen so that attach order differs from alphabetical order: Б, А, В. A sorted
  // record would fail the comparisons below.
  SensorController& b = Device("Контакт", "Б");
  SensorController& a = Device("Контакт", "А");
  SensorController& c = Device("Контакт", "В");
  for (SensorController* d : {&b, &a, &c}) manager->AttachSensorToHub(d, &hub);
  const SesnorSerializeData record = hub.GetSerializeData();
  EXPECT_EQ(record.attachedSensors,
            (std::vector<std::string>{b.sensorModel()->guid, a.sensorModel()->guid, c.sensorModel()->guid}));
  EXPECT_EQ(hub.GetNamesAttachedSensors(), (std::vector<std::string>{"Б", "А", "В"}));
  // Rebuilt from its record onto another furniture: the model's written list is not counted, the
  // restore gives the devices back (an id naming nothing is skipped).
  SesnorSerializeData saved = record;
  // A guid of its own keeps the rebuilt hub apart from the first one, which still exists.
  saved.guid = "hub";
  // Placed between the first and second real ids: skipping it must not stop the restore or disturb
  // the order of the rest.
  saved.attachedSensors.insert(saved.attachedSensors.begin() + 1, "нет такого");
  FurnitureController& again = Furniture("Хаб снова");
  auto* restored = dynamic_cast<HubSensorController*>(SensorController::Deserialize(saved, again));
  ASSERT_NE(restored, nullptr);
  // The saved record lists four ids, but none is taken over at this point, because the devices are
  // attached only by the load below.
  EXPECT_TRUE(restored->Model()->sensors.empty());
  // The devices are taken off the old hub first, so that each is free to be attached to the
  // rebuilt one.
  for (SensorController* d : {&b, &a, &c}) manager->RemoveSensorFromHub(d);
  // Runs once all devices exist, for the ids can be turned into devices only then.
  manager->LoadSensorsData();
  ASSERT_EQ(restored->AttachedSensors().size(), 3u);
  EXPECT_EQ(restored->AttachedSensors()[0], &b);
  // The third place is still the third device, so the unknown id has left no gap.
  EXPECT_EQ(restored->AttachedSensors()[2], &c);
  EXPECT_EQ(b.Hub, restored);
  EXPECT_EQ(restored->Model()->sensors.size(), 3u);
}

TEST_F(HubsAndMotionTest, RemovingThroughTheHubsListClearsTheDevicesHubAndRefreshesItsPanel) {
  DescriptionMenu* side = engine::SceneObject::Create("Side")->AddComponent<DescriptionMenu>();
  SensorHubPanel& panel = BuildSensorHubPanel(side->GetSceneObject());
  // The menu must know the panel before ShowSensorHubPanel is called, as it passes the device on
  // to it.
  side->sensorHubPanel = &panel;
  auto& hub = Device<HubSensorController>("Хаб", "Хаб");
  SensorController& one = Device("Контакт", "Один", {1, 0, 0});
  SensorController& two = Device("Контакт", "Два", {2, 0, 0});
  SensorController& three = Device("Контакт", "Три", {3, 0, 0});
  for (SensorController* d : {&one, &two, &three}) manager->AttachSensorToHub(d, &hub);
  // The second device stands 2 from the hub, within its range of 5, so the panel shows it as
  // connected and offers only removal.
  side->ShowSensorHubPanel(&two, nullptr);
  EXPECT_TRUE(panel.GetSceneObject().ActiveSelf());
  EXPECT_EQ(panel.HubName->GetText(), "Подключен к хабу Хаб");
  EXPECT_EQ(panel.StatusMessage->GetText(), "Подключен");
  EXPECT_EQ(panel.statusImage->GetColor(), panel.activeColor);
  EXPECT_FALSE(panel.AddHubButton->ActiveSelf());
  EXPECT_TRUE(panel.RemoveHubButton->ActiveSelf());

  // The hub's list: three rows; the second row's remove button removes position 1.
  HubPanel& list = *panel.hubPanel;
  // The hub's own list is opened beside the device's panel, so both are on screen when the row is
  // removed.
  list.ShowHub(&hub);
  ASSERT_EQ(list._sesors.size(), 3u);
  EXPECT_EQ(list._sesors[1]->hubName->GetText(), "Два");
  // Row and position go together: the second row is the device named "Два", the same one the panel
  // shows. That is why the panel has to change along with the list.
  list._sesors[1]->delButton->onClick.Invoke();
  EXPECT_EQ(hub.AttachedSensors(), (std::vector<SensorController*>{&one, &three}));
  EXPECT_EQ(two.Hub, nullptr);
  // The panel is not opened again in between; it falls back by itself to the texts of a device
  // whose hub is missing.
  EXPECT_EQ(panel.HubName->GetText(), "Необходим хаб zigbee");
  EXPECT_EQ(panel.StatusMessage->GetText(), "Не подключен");
  EXPECT_EQ(panel.statusImage->GetColor(), panel.inactiveColor);
  EXPECT_TRUE(panel.AddHubButton->ActiveSelf());
  // The rows are new after a removal, so they are read from the list again and no row pointer is
  // kept across the click.
  ASSERT_EQ(list._sesors.size(), 2u) << "the list is rebuilt";
  EXPECT_EQ(list._sesors[1]->hubName->GetText(), "Три");

  // Out of range, then neither a device nor a badge hides the panel.
  one.AttachedGo()->GetTransform().SetPosition({9, 0, 0});
  // The device is now 9 from the hub, beyond its range of 5. It stays attached, but its status
  // changes, with a third colour for this case.
  side->ShowSensorHubPanel(&one, nullptr);
  EXPECT_EQ(panel.StatusMessage->GetText(), "Не в зоне действия");
  EXPECT_EQ(panel.statusImage->GetColor(), panel.disabledColor);
  side->ShowSensorHubPanel(nullptr, nullptr);
  EXPECT_FALSE(panel.GetSceneObject().ActiveSelf());
  // Destroying a device on the hub takes it off first.
  manager->DestroySensor(&three);
  // Two devices were left, and destroying one takes it off the list as well, so the hub holds no
  // pointer to a destroyed device.
  EXPECT_EQ(hub.AttachedSensors().size(), 1u);
}

TEST_F(HubsAndMotionTest, AWiredDeviceShowsTheModuleItIsWiredToOrWhatItNeeds) {
  SensorController& module = Device("Модуль", "Модуль");
  SensorController& wired = Device("Проводной", "Кнопка");
  SensorHubPanel& panel = BuildSensorHubPanel(*engine::SceneObject::Create("Holder"));
  panel.InitHubPanel(&wired);
  EXPECT_EQ(panel.HubName->GetText(), "");
  // While nothing is wired the name stays empty and the message says what kind of channel the
  // device needs.
  EXPECT_EQ(panel.StatusMessage->GetText(), "Требуется подключение к цифровому каналу");
  // A wired device has no use for a hub, so neither button is offered, unlike the panel of a
  // device with a hub tag.
  EXPECT_FALSE(panel.AddHubButton->ActiveSelf());
  EXPECT_FALSE(panel.RemoveHubButton->ActiveSelf());
  // The channel is named by the text the fixture gave to the module's value; the device can be
  // connected only because that value is an input.
  ASSERT_TRUE(module.AddSensorToSensorLisntener(&wired, 0, "Вход 1"));
  // The panel is set up again to show the new wiring, now with the module in the place where a hub
  // would be named.
  panel.InitHubPanel(&wired);
  EXPECT_EQ(panel.HubName->GetText(), module.GetName());
  EXPECT_EQ(panel.StatusMessage->GetText(), "Подключен");
  EXPECT_EQ(panel.statusImage->GetColor(), panel.activeColor);
}

/* THE FINDER */

TEST_F(HubsAndMotionTest, HubsAreListedNearestFirstAndAnAutomaticAttachTakesTheNearerSuitableOne) {
  // The farthest hub is created first, so a list in order of creation would fail. The distances
  // from the door are 8, 2 and 2.
  auto& far = Device<HubSensorController>("Хаб", "Дальний", {8, 0, 0});
  auto& nearer = Device<HubSensorController>("Хаб", "Ближний", {2, 0, 0});
  auto& tie = Device<HubSensorController>("Хаб", "Рядом", {-2, 0, 0});
  SensorController& door = Device("Контакт", "Дверь");
  const auto hubs = finder->objectsFinderController->FindHubsForSensors(&door.AttachedGo()->GetTransform(), &door);
  EXPECT_EQ(hubs, (std::vector<HubSensorController*>{&nearer, &tie, &far})) << "ties keep the editor's order";
  // This overload takes a transform instead of a hub and chooses one itself: the first suitable
  // one in the nearest-first order.
  manager->AttachSensorToHub(&door, &door.AttachedGo()->GetTransform());
  EXPECT_EQ(door.Hub, &nearer);
  // A destroyed hub is left out.
  engine::Object::DestroyImmediate(nearer.AttachedGo());
  // Of the three hubs the tied one and the far one are left. The door's former hub is gone and
  // must not be offered.
  EXPECT_EQ(finder->objectsFinderController->FindHubsForSensors(&door.AttachedGo()->GetTransform(), &door).size(), 2u);
}

TEST_F(HubsAndMotionTest, ChoosingAnotherHubCellDetachesTheDeviceFromTheFirstBeforeAttaching) {
  // At 1 and 3 from the door, so the order of the cells is fixed by distance.
  auto& first = Device<HubSensorController>("Хаб", "Первый", {1, 0, 0});
  auto& second = Device<HubSensorController>("Хаб", "Второй", {3, 0, 0});
  SensorController& door = Device("Контакт", "Дверь");
  finder->ShowAvailableHubs(&door);
  ObjectsFinderListView& list = *finder->objectsFinderListView;
  EXPECT_TRUE(list.GetSceneObject().ActiveSelf());
  std::vector<ObjectsFinderCellItem*> cells = list.Cells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->textForName->GetText(), "Первый");
  EXPECT_EQ(cells[1]->textForName->GetText(), "Второй");
  EXPECT_FALSE(cells[0]->selected->GetIsOn());
  // Ticking the cell acts like the user's choice: the change of the toggle attaches the door at
  // once.
  cells[0]->selected->SetIsOn(true);
  EXPECT_EQ(door.Hub, &first);
  // Choosing the second has to undo the first: its cell is unticked and its hub loses the door
  // before the new attachment. Otherwise the door would be listed by two hubs while pointing to
  // one.
  cells[1]->selected->SetIsOn(true);
  EXPECT_FALSE(cells[0]->selected->GetIsOn());
  EXPECT_EQ(door.Hub, &second);
  EXPECT_TRUE(first.AttachedSensors().empty());
  EXPECT_EQ(second.AttachedSensors().size(), 1u);
  // Opened again: the current hub's cell is ticked; unticking it detaches.
  finder->ShowAvailableHubs(&door);
  // Opening the list again fills it anew, so the cells are fetched again; the earlier pointers are
  // not used after this.
  cells = list.Cells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_TRUE(cells[1]->selected->GetIsOn());
  cells[1]->selected->SetIsOn(false);
  EXPECT_EQ(door.Hub, nullptr);
  // No hub: nothing happens.
  finder->OnHubSelected(nullptr, true);
  EXPECT_EQ(door.Hub, nullptr);
}

TEST_F(HubsAndMotionTest, TheListsByPurposeLeaveDestroyedFurnitureOut) {
  SensorController& door = Device("Контакт", "Дверь");
  FurnitureController& lamp = Furniture("Лампа");
  // The recorder is a listener, which is what puts the lamp on the list. The chair has none and is
  // left out.
  lamp.GetSceneObject().AddComponent<AlarmRecorder>();
  FurnitureController& chair = Furniture("Стул");
  FurnitureController& gone = Furniture("Ушедшая");
  gone.GetSceneObject().AddComponent<AlarmRecorder>();
  engine::Object::DestroyImmediate(&gone.GetSceneObject());
  ObjectsFinderController& objects = *finder->objectsFinderController;
  // Turns the furniture into object names, so that the expectations compare text and a failure can
  // be read.
  auto names = [](const std::vector<FurnitureController*>& list) {
    std::vector<std::string> out;
    for (FurnitureController* f : list) out.push_back(f->GetSceneObject().GetName());
    return out;
  };
  const auto listening = names(objects.GetObjects());
  EXPECT_NE(std::find(listening.begin(), listening.end(), "Лампа"), listening.end());
  // The door is listed too: a device can itself listen to another one.
  EXPECT_NE(std::find(listening.begin(), listening.end(), "Дверь"), listening.end());
  EXPECT_EQ(std::find(listening.begin(), listening.end(), "Стул"), listening.end());
  EXPECT_EQ(std::find(listening.begin(), listening.end(), "Ушедшая"), listening.end());
  // Ticking the lamp for the door links it as a listener; the list of devices then has it too.
  finder->ShowObjectsFinder(&door, nullptr);
  int chosen = 0;
  // Counts the calls, to show that one choice is announced once.
  finder->onItemSelected = [&chosen] { ++chosen; };
  finder->OnItemSelected(&lamp, true);
  // The link is kept on the furniture as the device's id, and the lamp now counts as having a
  // device although it carries none of its own.
  EXPECT_EQ(lamp.AttachedSensorController(), door.GetId());
  EXPECT_EQ(chosen, 1);
  const auto devices = names(objects.GetObjectsWithControlSensors());
  // Compared as a whole: the chair must be missing, and the door has to come before the lamp.
  EXPECT_EQ(devices, (std::vector<std::string>{"Дверь", "Лампа"}));
  (void)chair;
}

TEST_F(HubsAndMotionTest, TheChoiceOfListenersLeavesOutTheDeviceItIsOpenedFor) {
  SensorController& door = Device("Контакт", "Дверь");
  SensorController& other = Device("Контакт", "Окно");
  // The finder is told which device it is opened for, and that is the one it leaves out. Both
  // devices are made from the same model, so only their identity tells them apart.
  finder->ShowObjectsFinder(&door, nullptr);
  std::vector<std::string> shown;
  for (ObjectsFinderCellItem* cell : finder->objectsFinderListView->Cells()) shown.push_back(cell->textForName->GetText());
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Дверь"), 0) << "the device itself is not offered";
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Окно"), 1) << "another device is";
  (void)other;
}

TEST_F(HubsAndMotionTest, AnEntityIdIsFoundOnlyInItsOwnLowerCaseForm) {
  FurnitureController& fc = Furniture("Шкаф");
  auto* ro = fc.GetSceneObject().AddComponent<RoomObject>();
  fc.roomObject = ro;
  // Given by hand, because the look-up goes by this id and not by the furniture's name.
  ro->m_objectId = engine::Guid::NewGuid();
  ObjectsFinderController& objects = *finder->objectsFinderController;
  const std::string id = ro->UniqueName();
  // 32 digits and 4 dashes; this confirms the written form before it is used for searching.
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(objects.FindObjectById(id), ro);
  std::string upper = id;
  // The step through unsigned char is needed because toupper is undefined for negative values
  // other than EOF, which a plain char may hold.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(objects.FindObjectById(upper), nullptr);
  EXPECT_EQ(objects.FindObjectById("00000000-0000-0000-0000-000000000000"), nullptr);
}

}  // namespace
}  // namespace DuduverudIzeriv
