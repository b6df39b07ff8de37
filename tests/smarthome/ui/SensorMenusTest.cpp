// The sensor menu, the listener panel and the furniture sensor menu of the side panel: rows by
// value type and where a typed value goes, the parameters dropdown, the listener items and their
// conditions, deletion by position, the request buttons and the host question, the channel
// dropdown with its clamping, the power field, and the side panel's calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "furniture/FurnitureController.h"
#include "scene/room/RoomObject.h"
#include "smarthome/devices/Activators.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/EnumToNameHelper.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/FurnitureSensorMenu.h"
#include "smarthome/ui/SensorMenu.h"
#include "smarthome/ui/SensorSubscriberPanel.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "tests/support/LogCapture.h"
#include "ui/panels/DescriptionMenu.h"

namespace DuduverudIzeriv {
namespace {

using SensorModel::SensorValue;
using SensorModel::SensorValueType;

// A listening object with an empty list of its own parameters (as a lamp has).
class Listener : public engine::Component, public IObjectToSensorListener {
 public:
  void OnValueChanged(float) override {}
  void OnParamChanged(SensorModel::SensorParam*) override {}
  void OnStateChanaged(bool) override {}
  void OnColorChanged(const engine::Color&) override {}
  void UpdateParam(const std::string&, SensorValueType, const SensorValue&, const std::string&,
                   const SensorValue&) override {}
  std::string GetName() override { return GetSceneObject().GetName(); }
  // The id is built from the object's name, so a test can write down the key of a stored condition
  // in advance: the object "Лампа" listening to "Яркость" gives "id-Лампа_Яркость".
  std::string GetId() override { return "id-" + GetSceneObject().GetName(); }
  engine::SceneObject* AssignedRoomObject() override { return &GetSceneObject(); }
  ListenerType GetListenerType() override { return ListenerType::RoomObject; }
  // nullopt says that there are no actions to offer at all, while GetAvailableParams returns a
  // list that exists but is empty. The listener item still offers "Все" in its parameters dropdown
  // for such a listener.
  std::optional<std::vector<SensorModel::AssignedAction>> GetAvailableActionsForParam(
      SensorModel::SensorParam*) override {
    return std::nullopt;
  }
  std::optional<std::vector<AvailableParam>> GetAvailableParams() override { return std::vector<AvailableParam>(); }
  void AddCondition(const std::string&, SensorModel::SensorPredicates, const std::string&, float, float) override {}
  // This listener keeps no conditions, so whatever the panel stores has to be found on the device,
  // which is where the tests look for it.
  ListenerCondition* GetCondition(const std::string&) override { return nullptr; }
};

// A device client that records the addresses it is asked for.
class RecordingClient : public ISmartHomeDeviceClient {
 public:
  std::vector<std::string> urls;
  // The address is taken by value, so the coroutine owns its copy for as long as it runs. It
  // replies at once with an empty text, and co_return is what makes the body a coroutine.
  engine::Task Get(std::string url, std::function<void(const std::string&)> done) override {
    urls.push_back(url);
    if (done) done("");
    co_return;
  }
};

// Leaving both limits at 0 means that the channel has no range of its own, and its row then keeps
// typed values to 0 … 100. Only "Канал 2" is given a range, 0 to 50.
SensorModel::SensorFloatParam Channel(const char* name, float value, float min = 0, float max = 0) {
  SensorModel::SensorFloatParam p;
  p.name = name;
  p.floatValue = value;
  p.minValue = min;
  p.maxValue = max;
  return p;
}

class SensorMenusTest : public ::testing::Test {
 protected:
  SensorMenusTest() {
    registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
    auto module = std::make_unique<SensorModel::ControlSensor>();
    module->name = "Диммер";
    module->lookId = kLookControl;
    module->values = {Channel("Яркость", 10), Channel("Канал 2", 0, 0, 50), Channel("Канал 3", 0)};
    module->values[0].httpRequest.url = "http://192.168.0.7:8080/set?level=0";
    // Names the part of the address's query that carries the value: a request sent with parameters
    // replaces the number after "level=".
    module->values[0].httpRequest.paramName = "level";
    registry->controlSensors.push_back(std::move(module));
    views = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
    views->Container = &engine::SceneObject::Create("Container")->GetTransform();
    BuildSensorViewTemplates(*views, *engine::SceneObject::Create("Templates"));
    manager = &InstallSensorsManager();
    side = engine::SceneObject::Create("Side");
    // The callback that would make a timer condition view returns null, so the menu is built
    // without one, and it must cope with that.
    menu = &BuildSensorMenu(*side, [](engine::SceneObject&) -> TimerConditionView* { return nullptr; });
    // deviceClient is static and points at a member of this fixture, so it must not outlive the
    // test. The destructor clears it.
    SensorController::deviceClient = &client;
    SensorMenu::ForgetConfirmedHosts();
  }
  // These are statics shared by all tests in the program. Left alone, they would point at a client
  // and a parameter that are gone, and a host confirmed in one test would no longer be asked about
  // in the next.
  ~SensorMenusTest() override {
    SensorController::deviceClient = nullptr;
    SensorMenu::confirmHost = nullptr;
    SensorMenu::ForgetConfirmedHosts();
    SensorMenuSelection::CurrentParam = nullptr;
  }

  SensorController& Dimmer() {
    engine::SceneObject* o = engine::SceneObject::Create("Диммер");
    auto* fc = o->AddComponent<FurnitureController>();
    manager->CreateSensor("Диммер", &fc->GetTransform(), fc);
    auto* device = dynamic_cast<SensorController*>(fc->ownSensorController.Get());
    EXPECT_NE(device, nullptr);
    return *device;
  }
  Listener& AddListener(SensorController& device, const std::string& name, const std::string& param) {
    auto* l = engine::SceneObject::Create(name)->AddComponent<Listener>();
    device.AddListener(l, param, false);
    return *l;
  }
  // Searches by parameter name, so hidden items are found as well as the one the dropdown shows.
  // Handles whose object no longer exists are passed over, and null means that no item has that
  // parameter.
  SensorParamItem* ItemOf(const std::string& param) const {
    for (const auto& h : menu->Items())
      if (engine::SceneObject* o = h.Get())
        if (auto* item = o->GetComponent<SensorParamItem>(); item && item->Param() && item->Param()->name == param)
          return item;
    return nullptr;
  }
  // The field is recognised by its object's name and not by being the first one found, since an
  // item may hold other input fields. Passing true takes in inactive children.
  static engine::ui::InputField* ValueField(SensorParamItem& item) {
    for (engine::ui::InputField* f : item.GetSceneObject().GetComponentsInChildren<engine::ui::InputField>(true))
      if (f->GetSceneObject().GetName() == "Input") return f;
    return nullptr;
  }
  // std::get throws if the parameter holds another type, so this fits float channels only. The
  // parameter must exist, because the lookup result is used unchecked.
  static float FloatOf(SensorController& device, const std::string& name) {
    const SensorValue v = device.GetSensorParamByName(name)->GetValue();
    return std::get<float>(v);
  }

  engine::World world;
  RecordingClient client;
  SensorsModelManager* registry = nullptr;
  SensorsViewManager* views = nullptr;
  SensorsManager* manager = nullptr;
  engine::SceneObject* side = nullptr;
  SensorMenu* menu = nullptr;
};

/* THE SENSOR MENU */

TEST_F(SensorMenusTest, EveryParameterGetsAnItemAndATypedValueGoesStraightToTheDevice) {
  SensorController& device = Dimmer();
  menu->Show();
  menu->InitMenu(&device);
  ASSERT_EQ(menu->Items().size(), 3u);
  SensorParamItem* brightness = ItemOf("Яркость");
  ASSERT_NE(brightness, nullptr);
  engine::ui::InputField* field = ValueField(*brightness);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetText(), "10");
  // Building the rows changed nothing; a typed number does, text that is no number does not.
  EXPECT_EQ(FloatOf(device, "Яркость"), 10.0f);
  // A decimal comma is accepted on input, but the field is written back with a point. After the
  // text "ярко" is refused, the field returns to the stored value as "42.5".
  field->onEndEdit.Invoke("42,5");
  EXPECT_EQ(FloatOf(device, "Яркость"), 42.5f);
  field->onEndEdit.Invoke("ярко");
  EXPECT_EQ(FloatOf(device, "Яркость"), 42.5f);
  EXPECT_EQ(field->GetText(), "42.5");
  // Without a range of its own a float row keeps to 0 … 100; with one, to it.
  field->onEndEdit.Invoke("250");
  EXPECT_EQ(FloatOf(device, "Яркость"), 100.0f);
  // The dropdown shows one item at a time, so the second channel is selected before its field is
  // used. Its own range ends at 50, and the 70 typed below is therefore stored as 50.
  menu->SelectObervableParam(1);
  engine::ui::InputField* second = ValueField(*ItemOf("Канал 2"));
  second->onEndEdit.Invoke("70");
  EXPECT_EQ(FloatOf(device, "Канал 2"), 50.0f);
}

TEST_F(SensorMenusTest, TheParametersDropdownShowsOneObservableItemAtATime) {
  SensorController& device = Dimmer();
  menu->Show();
  menu->InitMenu(&device);
  engine::ui::Dropdown* params = menu->ParamsDropdown.Get();
  ASSERT_NE(params, nullptr);
  ASSERT_EQ(params->options.size(), 3u);
  EXPECT_TRUE(params->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(ItemOf("Яркость")->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(ItemOf("Канал 3")->GetSceneObject().ActiveSelf());
  // Options stand in the order of the model's channels, so 2 is "Канал 3". Selecting it must hide
  // the item shown before as well as show the new one.
  params->SetValue(2);
  EXPECT_FALSE(ItemOf("Яркость")->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(ItemOf("Канал 3")->GetSceneObject().ActiveSelf());
  // A parameter of no power reads name, blank, connection name, blank.
  EXPECT_EQ(params->options[0].text.rfind("Яркость ", 0), 0u);
  EXPECT_EQ(params->options[0].text.back(), ' ');
}

TEST_F(SensorMenusTest, ShowResetsTheViewModeAndHideForgetsTheDevice) {
  SensorController& device = Dimmer();
  menu->Show();
  menu->InitMenu(&device);
  menu->SensorViewModeDropdown->SetValue(2);
  menu->Show();
  EXPECT_EQ(menu->SensorViewModeDropdown->GetValue(), 0);
  menu->Hide();
  EXPECT_EQ(menu->Shown(), nullptr);
  EXPECT_FALSE(menu->GetSceneObject().ActiveSelf());
}

/* THE LISTENER PANEL */

TEST_F(SensorMenusTest, EachListenerHasAnItemWhoseConditionIsStoredUnderItsIdAndTheParameter) {
  SensorController& device = Dimmer();
  AddListener(device, "Лампа", "Яркость");
  menu->Show();
  menu->InitMenu(&device);
  SensorSubscriberPanel* panel = ItemOf("Яркость")->SensorSubscriberPanel.Get();
  ASSERT_NE(panel, nullptr);
  std::vector<SensorSubscriberItem*> items = panel->Items();
  ASSERT_EQ(items.size(), 1u);
  SensorSubscriberItem& item = *items[0];
  EXPECT_EQ(item.Title->GetText(), "Лампа");
  EXPECT_EQ(item.GetSceneObject().GetName(), "id-Лампа");
  // No condition yet: "Все", no predicate (its value hidden), -1 and -1.
  EXPECT_EQ(item.ParamsDropdown->options[0].text, "Все");
  EXPECT_EQ(item.ParamsDropdown->GetValue(), 0);
  EXPECT_EQ(item.PredicatesDropdown->options.size(), EnumToNameHelper::GetSensorPredicatesNames().size());
  EXPECT_FALSE(item.PredicatesInput->GetSceneObject().ActiveSelf());
  EXPECT_EQ(item.ParamsInput->Value(), -1.0f);
  EXPECT_EQ(item.PredicatesInput->Value(), -1.0f);

  const int more = static_cast<int>(SensorModel::SensorPredicates::More);
  // The enum's number is used directly as the dropdown position, so the list of predicate names
  // has to keep the order of the enum's values.
  item.PredicatesDropdown->SetValue(more);
  EXPECT_TRUE(item.PredicatesInput->GetSceneObject().ActiveSelf());
  item.PredicatesInput->OnEndEdit("30");
  // The key joins the listener's id and the parameter's name with an underscore, so one listener
  // can have a separate condition for each parameter it follows.
  const ListenerCondition* stored = device.GetCondition("id-Лампа_Яркость");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->predicate, more);
  EXPECT_EQ(stored->predicateValue, 30.0f);
  EXPECT_EQ(stored->paramName, "Все");
  // Typed text that is no number is ignored.
  item.PredicatesInput->OnEndEdit("много");
  EXPECT_EQ(device.GetCondition("id-Лампа_Яркость")->predicateValue, 30.0f);
  item.PredicatesDropdown->SetValue(0);
  EXPECT_FALSE(item.PredicatesInput->GetSceneObject().ActiveSelf());

  // A refill shows the stored condition again.
  item.PredicatesDropdown->SetValue(more);
  // Calls the device's own notification, the one that makes the panel fill itself again. The items
  // are rebuilt, so item must not be used after this and the list is read afresh.
  device.onAddListener();
  items = panel->Items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->PredicatesDropdown->GetValue(), more);
  // The 30 was typed before the predicate was set to none and back to More, so hiding the input
  // must not lose its number.
  EXPECT_EQ(items[0]->PredicatesInput->Value(), 30.0f);
}

TEST_F(SensorMenusTest, DeletingTheSecondOfThreeListenersRemovesThatOneAndTheRefillShowsTwo) {
  SensorController& device = Dimmer();
  for (const char* name : {"Лампа 1", "Лампа 2", "Лампа 3"}) AddListener(device, name, "Яркость");
  menu->Show();
  menu->InitMenu(&device);
  SensorSubscriberPanel* panel = ItemOf("Яркость")->SensorSubscriberPanel.Get();
  ASSERT_EQ(panel->Items().size(), 3u);
  // The middle one of three is deleted so that a wrong position shows: removing the first or the
  // last would leave a different pair of titles. The panel refills, so its items are read again
  // below.
  panel->OnDeleteItem(panel->Items()[1]);
  const std::vector<SensorSubscriberItem*> left = panel->Items();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->Title->GetText(), "Лампа 1");
  EXPECT_EQ(left[1]->Title->GetText(), "Лампа 3");
  EXPECT_EQ(device.GetParamListeners("Яркость").size(), 2u);
}

TEST_F(SensorMenusTest, AnItemTemplateWithoutDropdownsLogsAndStillShowsItsInputs) {
  testing_support::LogCapture log;
  engine::SceneObject* o = engine::SceneObject::Create("Bare");
  auto* item = o->AddComponent<SensorSubscriberItem>();
  // Only this input is supplied; both dropdowns and the predicate input stay unset. Init has to
  // log the missing dropdowns and still carry on far enough to write 5 into the input.
  item->ParamsInput = &BuildConditionNumberInput(*o, "ParamsInput", {0, 0}, {60, 28});
  item->Init(std::nullopt, std::nullopt, nullptr, nullptr, SensorModel::SensorPredicates::None, nullptr, 5, -1, nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "Dropdaown in null"));
  EXPECT_EQ(item->ParamsInput->Value(), 5.0f);
}

TEST_F(SensorMenusTest, TheAddListenerButtonMakesItsParameterTheCurrentOne) {
  SensorController& device = Dimmer();
  menu->Show();
  menu->InitMenu(&device);
  menu->SelectObervableParam(1);
  // The choice is kept in a static, so that whatever picks a listener next knows which channel it
  // is for. It points at one of the device's parameters, which is why the fixture's destructor
  // resets it.
  ItemOf("Канал 2")->SensorSubscriberPanel->OnClickAddButton();
  ASSERT_NE(SensorMenuSelection::CurrentParam, nullptr);
  EXPECT_EQ(SensorMenuSelection::CurrentParam->name, "Канал 2");
}

TEST_F(SensorMenusTest, ADeviceLinkedThroughTheChoiceOfListenersGetsItsItemAtOnce) {
  SensorController& device = Dimmer();
  SensorController& other = Dimmer();
  menu->Show();
  menu->InitMenu(&device);
  ItemOf("Яркость")->SensorSubscriberPanel->OnClickAddButton();
  // Nothing reopens the menu or calls the refill by hand here: linking the other device must
  // itself notify the open panel.
  ASSERT_TRUE(device.AddSensorToSensorLisntener(&other, 0));
  const std::vector<SensorSubscriberItem*> items = ItemOf("Яркость")->SensorSubscriberPanel->Items();
  ASSERT_EQ(items.size(), 1u) << "the linked device is listed without reopening the menu";
  // A device is refused as its own listener and nothing is added.
  EXPECT_FALSE(device.AddSensorToSensorLisntener(&device, 0));
  EXPECT_EQ(ItemOf("Яркость")->SensorSubscriberPanel->Items().size(), 1u);
}

/* REQUESTS */

TEST_F(SensorMenusTest, ARequestGoesOnlyOnAPressAndOnlyAfterItsHostIsConfirmedOnce) {
  SensorController& device = Dimmer();
  std::vector<std::string> asked;
  std::function<void()> answer;
  // Keeps the question instead of answering it. The test can then look at the state while the
  // question is open, and either call answer to agree or leave it uncalled to decline.
  SensorMenu::confirmHost = [&](const std::string& host, std::function<void()> yes) {
    asked.push_back(host);
    answer = std::move(yes);
  };
  menu->Show();
  menu->InitMenu(&device);
  EXPECT_TRUE(client.urls.empty()) << "building the menu sends nothing";
  SensorParamRequesView* request = ItemOf("Яркость")->SensorParamRequesView.Get();
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->urlField->GetText(), "http://192.168.0.7:8080/set?level=0");
  ValueField(*ItemOf("Яркость"))->onEndEdit.Invoke("0.5");
  request->OnSensRequestWithParams();
  ASSERT_EQ(asked.size(), 1u);
  // The port belongs to the host that is confirmed, while the scheme, path and query are left out
  // of the question.
  EXPECT_EQ(asked[0], "192.168.0.7:8080");
  EXPECT_TRUE(client.urls.empty()) << "nothing before the answer";
  answer();
  // The request runs as a task of the scene, so a few frames are stepped before the addresses are
  // counted.
  world.StepFrames(2, 0.1f);
  ASSERT_EQ(client.urls.size(), 1u);
  // The 0.5 typed into the row takes the place of the 0 in "level=0"; the rest of the address is
  // unchanged.
  EXPECT_EQ(client.urls[0], "http://192.168.0.7:8080/set?level=0.5");
  // The host is confirmed: the next press asks nothing.
  request->OnSendRequest();
  world.StepFrames(2, 0.1f);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(client.urls.size(), 2u);
  // A declined host sends nothing.
  request->urlField->SetText("http://10.0.0.9/x?level=1");
  // Writing text into the field does not yet change the request; this call takes the new address
  // over. Confirmation belongs to one host, so the new one has to be asked about even though the
  // first was accepted.
  request->OnUpdateUrl();
  answer = nullptr;
  request->OnSendRequest();
  EXPECT_EQ(asked.size(), 2u);
  world.StepFrames(2, 0.1f);
  EXPECT_EQ(client.urls.size(), 2u);
}

/* THE FURNITURE SENSOR MENU */

class FurnitureSensorMenuTest : public SensorMenusTest {
 protected:
  // The base constructor has already run, so side exists and the furniture menu is built beside
  // the sensor menu.
  FurnitureSensorMenuTest() { furnitureMenu = &BuildFurnitureSensorMenu(*side); }
  // Makes a piece with its room object linked but no sensor created for it, which is why the menu
  // offers to add a sensor and not to remove one.
  FurnitureController& Piece(const std::string& name) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    auto* ro = o->AddComponent<RoomObject>();
    auto* fc = o->AddComponent<FurnitureController>();
    fc->SetRoomObject(ro);
    return *fc;
  }
  FurnitureSensorMenu* furnitureMenu = nullptr;
};

TEST_F(FurnitureSensorMenuTest, ALampsChannelDropdownReadsMinusOneToNinetyNine) {
  FurnitureController& lamp = Piece("Лампа");
  auto* light = lamp.GetSceneObject().AddComponent<LightActivator>();
  furnitureMenu->SetActiveAddSensorButton(&lamp);
  EXPECT_TRUE(furnitureMenu->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(furnitureMenu->addSensorButton->ActiveSelf());
  EXPECT_FALSE(furnitureMenu->removeSensorButton->ActiveSelf());
  engine::ui::Dropdown* channels = furnitureMenu->channelDropdown.Get();
  ASSERT_EQ(channels->options.size(), 101u);
  EXPECT_EQ(channels->options.front().text, "-1");
  EXPECT_EQ(channels->options.back().text, "99");
  // The options run from -1 to 99, which makes 101, so the position is the channel number plus
  // one: position 0 is channel -1 and position 100 is channel 99.
  EXPECT_EQ(channels->GetValue(), light->GetChannelNumber() + 1);
  channels->SetValue(0);
  EXPECT_EQ(light->GetChannelNumber(), -1);
  channels->SetValue(100);
  EXPECT_EQ(light->GetChannelNumber(), 99);
}

TEST_F(FurnitureSensorMenuTest, ASavedChannelOutsideTheListIsShownAtItsEndWithALog) {
  struct Case {
    int channel;
    int index;
  };
  // 150 lies above the list and lands on its last position, 100; -7 lies below and lands on 0; 42
  // is in range and sits at 43. Only the first two may log a warning, and each round has its own
  // capture so that an earlier warning is not counted again.
  for (const Case c : {Case{150, 100}, Case{-7, 0}, Case{42, 43}}) {
    testing_support::LogCapture log;
    FurnitureController& lamp = Piece("Лампа");
    lamp.GetSceneObject().AddComponent<LightActivator>()->SetChannelNumber(c.channel);
    furnitureMenu->SetActiveAddSensorButton(&lamp);
    EXPECT_EQ(furnitureMenu->channelDropdown->GetValue(), c.index) << c.channel;
    EXPECT_EQ(log.Has(engine::LogType::Warning, "outside"), c.channel != 42) << c.channel;
  }
}

TEST_F(FurnitureSensorMenuTest, AnOpeningCabinetHidesChannelAndPowerAndALampShowsThemAgain) {
  FurnitureController& cabinet = Piece("Шкаф");
  cabinet.GetSceneObject().AddComponent<AnimationActivator>();
  furnitureMenu->SetActiveAddSensorButton(&cabinet);
  EXPECT_FALSE(furnitureMenu->channelGO->ActiveSelf());
  EXPECT_FALSE(furnitureMenu->powerGO->ActiveSelf());
  EXPECT_TRUE(furnitureMenu->addSensorButton->ActiveSelf());
  FurnitureController& lamp = Piece("Лампа");
  lamp.GetSceneObject().AddComponent<LightActivator>();
  // The same menu object serves one piece after another, so the parts hidden for the cabinet have
  // to be switched on again explicitly for the lamp.
  furnitureMenu->SetActiveAddSensorButton(&lamp);
  EXPECT_TRUE(furnitureMenu->channelGO->ActiveSelf());
  EXPECT_TRUE(furnitureMenu->powerGO->ActiveSelf());
}

TEST_F(FurnitureSensorMenuTest, PowerTakesNumbersOnlyAndAPieceWithoutActivatorHidesTheSection) {
  FurnitureController& lamp = Piece("Лампа");
  lamp.GetSceneObject().AddComponent<LightActivator>();
  furnitureMenu->SetActiveAddSensorButton(&lamp);
  furnitureMenu->OnInputPower("1500");
  EXPECT_EQ(lamp.Power(), 1500.0f);
  furnitureMenu->OnInputPower("мощно");
  EXPECT_EQ(lamp.Power(), 1500.0f);
  FurnitureController& chair = Piece("Стул");
  // The chair has neither a light nor an animation activator, so the whole section is hidden, not
  // just the channel and power parts as for the cabinet.
  furnitureMenu->SetActiveAddSensorButton(&chair);
  EXPECT_FALSE(furnitureMenu->GetSceneObject().ActiveSelf());
}

/* THE SIDE PANEL */

TEST_F(SensorMenusTest, TheSidePanelShowsTheMenuForADeviceAndHidesItWithout) {
  SensorController& device = Dimmer();
  auto* panel = engine::SceneObject::Create("DescriptionMenu")->AddComponent<DescriptionMenu>();
  panel->sensorMenu = menu;
  panel->ShowSensorMenu(&device, nullptr);
  EXPECT_TRUE(menu->GetSceneObject().ActiveSelf());
  EXPECT_EQ(menu->Shown(), &device);
  // The same call closes the menu: a null device is an ordinary argument meaning that there is
  // nothing to show.
  panel->ShowSensorMenu(nullptr, nullptr);
  EXPECT_FALSE(menu->GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace DuduverudIzeriv
