// The sensors panel and its badge filter: items for the groups and types among the placed
// devices, their decoration from the group entries, switching badges, the fades, the two modes,
// refilling, the panel in the right slot under the company's flag, the equipment buttons' flags
// and the group entries' file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonError.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/devices/SensorsManager.h"
#include "smarthome/model/sensors/ControlSensor.h"
#include "smarthome/model/sensors/DataSensor.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/SensorViewTemplates.h"
#include "smarthome/ui/SensorsPanel.h"
#include "smarthome/ui/SensorsViewManager.h"
#include "tests/support/LogCapture.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "tests/support/TempDir.h"
#include "ui/panels/RightPanelManager.h"
#include "ui/toolkit/ToggleButton.h"

namespace DuduverudIzeriv {
namespace {

using SensorModel::SensorGroupType;
using SensorModel::SensorType;

// Builds one group entry. The group name is left at its default, since the panel tests match
// entries by type; the lookup test sets a name itself where it needs one.
SensorModel::SensorGroup Entry(SensorGroupType type, const char* title, const char* icon, engine::Color color) {
  SensorModel::SensorGroup g;
  g.sensorGroupType = type;
  g.sensorGroupTitle = title;
  g.sensorGroupIcon = icon;
  g.color.FromColor(color);
  return g;
}

// Sets up the models, badge templates, manager, right slot and panel, but places no device. Each
// test places the ones it needs with Place and then calls ShowPanel, or changes the filter, to
// fill the list.
class SensorsPanelTest : public ::testing::Test {
 protected:
  SensorsPanelTest() {
    // The models go into the registry first, since devices are later created from them by name.
    registry = engine::SceneObject::Create("SensorsModelManager")->AddComponent<SensorsModelManager>();
    // The five models are chosen so that the two modes give different lists: "Реле" and "Лампа"
    // share a group but not a type, while "Реле" and "Реле-2" share a type but not a group.
    // "Именной" is the one whose group has a name.
    AddModel<SensorModel::ControlSensor>("Реле", SensorGroupType::Light, "", SensorType::Relay, "Свет");
    AddModel<SensorModel::ControlSensorRGB>("Лампа", SensorGroupType::Light, "", SensorType::RGB, "Свет");
    AddModel<SensorModel::DataSensor>("Климат", SensorGroupType::Climate, "", SensorType::DataSensor, "Климат");
    AddModel<SensorModel::ControlSensor>("Именной", SensorGroupType::Devises, "named", SensorType::Switch, "Именной");
    AddModel<SensorModel::ControlSensor>("Реле-2", SensorGroupType::Hubs, "", SensorType::Relay, "Хабы");
    views = engine::SceneObject::Create("SensorsViewManager")->AddComponent<SensorsViewManager>();
    views->Container = &engine::SceneObject::Create("Container")->GetTransform();
    BuildSensorViewTemplates(*views, *engine::SceneObject::Create("Templates"));
    manager = &InstallSensorsManager();
    engine::SceneObject::Create("Slot")->AddComponent<RightPanelManager>();
    // Only the light and climate groups have entries. The hubs group is left out on purpose, to
    // show which title an item gets without one.
    config.groups = {Entry(SensorGroupType::Light, "Освещение", "light.png", engine::Color(1, 0.8f, 0, 1)),
                     Entry(SensorGroupType::Climate, "Климат в доме", "climate.png", engine::Color(0, 0.6f, 1, 1))};
    panel = &BuildSensorsPanel(manager, config);
    views->sensorsPanel = &panel->GetSceneObject();
    SensorsViewManager::SetSmartHome(true);
  }
  // The smart home flag is static and outlives the fixture, so it is reset here and does not leak
  // into the next test.
  ~SensorsPanelTest() override { SensorsViewManager::SetSmartHome(false); }

  // Kind decides both the look and the registry list. The branches of if constexpr that do not
  // apply are discarded, so a model is compiled only against the list of its own kind. The
  // registry takes over ownership, so the model must not be touched after the move.
  template <class Kind>
  void AddModel(const char* name, SensorGroupType group, const char* groupName, SensorType type, const char* title) {
    auto model = std::make_unique<Kind>();
    model->name = name;
    model->lookId = std::is_same_v<Kind, SensorModel::ControlSensorRGB> ? kLookRgb
                    : std::is_same_v<Kind, SensorModel::DataSensor>     ? kLookData
                                                                        : kLookControl;
    model->sensorGroup.sensorGroupType = group;
    model->sensorGroup.sensorGroupName = groupName;
    model->sensorGroup.sensorGroupTitle = title;
    model->sensorType = type;
    if constexpr (std::is_same_v<Kind, SensorModel::ControlSensorRGB>) registry->rgbSensors.push_back(std::move(model));
    else if constexpr (std::is_same_v<Kind, SensorModel::DataSensor>) registry->dataSensors.push_back(std::move(model));
    else registry->controlSensors.push_back(std::move(model));
  }

  // Places a device the way furniture gets one: the manager creates the controller and the
  // furniture object refers to it through ownSensorController. The name must be one of those added
  // in the constructor. AllSensors keeps the order of these calls, so index 1 is the second device
  // placed.
  SensorController& Place(const std::string& model) {
    engine::SceneObject* o = engine::SceneObject::Create(model + " на полу");
    auto* fc = o->AddComponent<FurnitureController>();
    manager->CreateSensor(model, &fc->GetTransform(), fc);
    auto* device = dynamic_cast<SensorController*>(fc->ownSensorController.Get());
    EXPECT_NE(device, nullptr) << model;
    return *device;
  }

  // Returns the items of the mode shown now. Tests ask again after each change of mode instead of
  // keeping pointers across it.
  std::vector<SensorsGroupFilterItem*> Items() const {
    return panel->_sensorsGroupFilterController->_sensorsFilterView->Items();
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (SensorsGroupFilterItem* i : Items()) out.push_back(i->_title->GetText());
    return out;
  }
  // Searches by the text on the item, which is the entry's title where an entry exists: the light
  // group is found as "Освещение", not as the model's "Свет". Returns null when nothing matches.
  SensorsGroupFilterItem* ItemTitled(const std::string& title) const {
    for (SensorsGroupFilterItem* i : Items())
      if (i->_title->GetText() == title) return i;
    return nullptr;
  }
  // Entry 0 lists groups and entry 1 lists types. The value goes through the dropdown, so the
  // panel hears of it as it would of a user's choice.
  void ChooseFilter(int entry) { panel->_filterDropdown->SetValue(entry); }

  // Declared first, so the world exists before the constructor creates any scene object and is
  // destroyed last.
  engine::World world;
  SensorsModelManager* registry = nullptr;
  SensorsViewManager* views = nullptr;
  SensorsManager* manager = nullptr;
  SensorsGroupFilterConfig config;
  SensorsPanel* panel = nullptr;
};

TEST_F(SensorsPanelTest, TheGroupsOfThePlacedDevicesAreListedOnceEachDecoratedFromTheEntries) {
  SensorController& relay = Place("Реле");
  Place("Климат");
  SensorController& lamp = Place("Лампа");
  Place("Именной");  // a group with a name of its own gets no item
  Place("Реле-2");   // no entry: its own title
  panel->ShowPanel();
  // Five devices give three items, in the order the groups first appear. The lamp joins the
  // relay's group, and the hubs keep their own title.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Освещение", "Климат в доме", "Хабы"}));
  SensorsGroupFilterItem* light = ItemTitled("Освещение");
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->SensorGroupType(), SensorGroupType::Light);
  EXPECT_TRUE(light->_isOn);
  EXPECT_FLOAT_EQ(light->_canvasGroup->alpha, 1);
  EXPECT_EQ(light->_image->GetColor(), engine::Color(1, 0.8f, 0, 1));
  // The entry holds only the file name; the icon folder is put in front of it.
  EXPECT_EQ(light->_spriteLoader->url, "SmartHomeIcons/light.png");
  // The decoration stays on the representative device's group.
  EXPECT_EQ(relay.sensorModel()->sensorGroup.sensorGroupTitle, "Освещение");

  // Off: every lighting badge hides, the other groups' stay; the item fades to half in 0.25 s.
  light->OnClick();
  // The badges switch at once with the click. Only the item's own look is animated, so no frame
  // has to pass before these checks.
  EXPECT_FALSE(relay.IsViewActive());
  EXPECT_FALSE(lamp.IsViewActive());
  // Index 1 is the climate device, the second one placed.
  EXPECT_TRUE(manager->AllSensors()[1]->IsViewActive());
  world.StepFrames(8, 0.02f);
  EXPECT_GT(light->_canvasGroup->alpha, 0.5f) << "still fading after 0.16 s";
  // Sixteen frames of 0.02 s make 0.32 s, longer than the fade of 0.25 s, so the alpha has settled
  // at exactly half.
  world.StepFrames(8, 0.02f);
  EXPECT_FLOAT_EQ(light->_canvasGroup->alpha, 0.5f);
  // On again, at full opacity after the fade.
  light->OnClick();
  EXPECT_TRUE(relay.IsViewActive());
  EXPECT_TRUE(lamp.IsViewActive());
  world.StepFrames(16, 0.02f);
  EXPECT_FLOAT_EQ(light->_canvasGroup->alpha, 1);
}

TEST_F(SensorsPanelTest, TheTypeModeListsTypeIdentifiersAndSwitchingBackRestartsEveryGroupOn) {
  SensorController& relay = Place("Реле");
  Place("Реле-2");  // the same type in another group: one item
  Place("Лампа");
  panel->ShowPanel();
  // Turns the light group off before the mode changes, so the relay and the lamp enter the type
  // mode with hidden badges.
  ItemTitled("Освещение")->OnClick();
  ChooseFilter(1);
  // Three devices give two items, since both relays are of one type. Type items show the
  // identifier itself and take no title from the entries.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Relay", "RGB"}));
  for (SensorsGroupFilterItem* i : Items()) EXPECT_TRUE(i->_isOn) << i->_title->GetText();
  ItemTitled("Relay")->OnClick();
  EXPECT_FALSE(relay.IsViewActive());
  // Index 1 is "Реле-2". The group click did not touch it, so it was still showing, and this click
  // on its type is what hides it.
  EXPECT_FALSE(manager->AllSensors()[1]->IsViewActive());
  EXPECT_FALSE(manager->AllSensors()[2]->IsViewActive()) << "the lamp stays as the group left it: items start on whatever the badges show";
  // The item starts on although the lamp is hidden, so it takes two clicks to show the lamp: the
  // first turns the item off, the second turns it on and its badges with it.
  ItemTitled("RGB")->OnClick();
  ItemTitled("RGB")->OnClick();
  EXPECT_TRUE(manager->AllSensors()[2]->IsViewActive());
  ItemTitled("Relay")->OnClick();
  EXPECT_TRUE(relay.IsViewActive());
  ChooseFilter(0);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Освещение", "Хабы"}));
  for (SensorsGroupFilterItem* i : Items()) EXPECT_TRUE(i->_isOn);
}

TEST_F(SensorsPanelTest, ATypeItemOfAModelWithoutAnIconShowsTheSignOfItsBadges) {
  Place("Реле");
  Place("Лампа");
  panel->ShowPanel();
  ChooseFilter(1);
  ASSERT_NE(ItemTitled("Relay"), nullptr);
  ASSERT_NE(ItemTitled("RGB"), nullptr);
  // The textures are compared by address: the item must show the very object that LookSignTexture
  // returns for its look, not an equal copy.
  const engine::Object* relaySign = ItemTitled("Relay")->_image->GetTexture().Get();
  const engine::Object* lampSign = ItemTitled("RGB")->_image->GetTexture().Get();
  EXPECT_EQ(relaySign, LookSignTexture(kLookControl)) << "no blank square";
  EXPECT_EQ(lampSign, LookSignTexture(kLookRgb));
  EXPECT_NE(relaySign, lampSign);
  // An unknown look gives null, so callers must be ready for a look that has no sign.
  EXPECT_EQ(LookSignTexture("no such look"), nullptr);
}

TEST_F(SensorsPanelTest, ARefillInTheSameModeAddsTheNewGroupAndKeepsTheStates) {
  Place("Реле");
  panel->ShowPanel();
  ItemTitled("Освещение")->OnClick();
  Place("Климат");
  // Runs the filter again without changing the mode. Unlike a change of mode, this keeps the items
  // already made, so the light group stays off while the new climate item starts on.
  panel->OnSelectFilter();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Освещение", "Климат в доме"}));
  EXPECT_FALSE(ItemTitled("Освещение")->_isOn);
  EXPECT_TRUE(ItemTitled("Климат в доме")->_isOn);
}

TEST_F(SensorsPanelTest, NoDevicesMakeNoItemsAndClearTheOtherModesItems) {
  panel->ShowPanel();
  EXPECT_TRUE(Items().empty());
  Place("Реле");
  // Leaves one type item in the list, so that the later return to groups has something to clear.
  ChooseFilter(1);
  ASSERT_EQ(Items().size(), 1u);
  manager->DestroySensor(manager->AllSensors()[0]);
  world.StepFrames(1);
  // With no devices left there is nothing to list in this mode, yet the type item from the other
  // mode must still go.
  ChooseFilter(0);
  EXPECT_TRUE(Items().empty());
}

// The configuration read later (the content server's copy, when the data folder has none): the
// items made already take the new titles and keep their states, the next ones are made with them;
// a text that is no configuration is logged and changes nothing.
TEST_F(SensorsPanelTest, AConfigurationReadLaterRetitlesTheGroupsAndABrokenOneChangesNothing) {
  testing_support::LogCapture log;
  SensorController& relay = Place("Реле");
  panel->ShowPanel();
  ASSERT_EQ(Titles(), (std::vector<std::string>{"Освещение"}));
  ItemTitled("Освещение")->OnClick();  // the lighting badges off
  // Type 2 is the light group and type 4 the climate group. The second entry has no icon, which is
  // allowed: fields may be left out.
  const std::string later =
      R"({"groups":[{"sensorGroupType":2,"sensorGroupTitle":"Свет и шторы","sensorGroupIcon":"l.png"},)"
      R"({"sensorGroupType":4,"sensorGroupTitle":"Микроклимат"}]})";
  // Replaces the entries without a refill. The item is retitled in place, so it stays off and its
  // badge stays hidden.
  panel->SetGroupsConfig(later);
  ASSERT_EQ(Titles(), (std::vector<std::string>{"Свет и шторы"}));
  EXPECT_FALSE(Items()[0]->_isOn) << "the item keeps its state";
  EXPECT_FALSE(relay.IsViewActive());
  EXPECT_EQ(Items()[0]->_spriteLoader->url, "SmartHomeIcons/l.png");
  Place("Климат");
  panel->OnSelectFilter();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Свет и шторы", "Микроклимат"}));

  panel->SetGroupsConfig("{не конфигурация");
  EXPECT_TRUE(log.Has(engine::LogType::Error, "The sensor groups configuration is broken"));
  // The text fails to parse before the groups are replaced, so both earlier entries and the titles
  // made from them remain.
  EXPECT_EQ(panel->_sensorsGroupFilterController->SensorsGroupFilterConfig.groups.size(), 2u) << "the groups stay";
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Свет и шторы", "Микроклимат"}));
}

TEST_F(SensorsPanelTest, ThePanelOpensInTheRightSlotOnlyWithTheSmartHomeAndKeepsItsToggleInStep) {
  engine::SceneObject* buttonObject = engine::SceneObject::Create("SensorsButton");
  auto* toggle = buttonObject->AddComponent<ToggleButton>();
  panel->ToggleButton = toggle;
  SensorsViewManager::SetSmartHome(false);
  // Without the smart home a request to open is refused, and the toggle is off as well, so the
  // button never claims that the panel is open.
  panel->SwitchPanel(true);
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(toggle->IsOn());
  SensorsViewManager::SetSmartHome(true);
  panel->SwitchPanel(true);
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(toggle->IsOn());
  RightPanelManager* slot = RightPanelManager::inst();
  EXPECT_TRUE(slot->IsCurrentPanel(panel));
  EXPECT_EQ(panel->GetPanelName(), "SensorsPanel");
  // Another panel in the slot hides this one and turns its toggle off.
  slot->ShowCurrentPanel(nullptr);
  // The panel learns from the slot that it was replaced; nobody calls SwitchPanel here. It hides
  // itself and brings its toggle into step.
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(toggle->IsOn());
  // ShowHide flips only the panel's visibility, so after it the panel and its button may differ.
  // SwitchPanel is the call that keeps them together.
  panel->ShowHide();
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(toggle->IsOn()) << "ShowHide leaves the toggle";
}

TEST_F(SensorsPanelTest, TheEquipmentButtonsFollowTheirFlagsAndAnUnboundClickIsOnlyLogged) {
  struct Case {
    bool data, config, compile;
  };
  // The second case turns off what the first turned on, and the third turns everything off, so the
  // buttons are seen to hide again as well as appear.
  for (const Case c : {Case{true, false, false}, Case{false, true, true}, Case{false, false, false}}) {
    panel->SetButtonsFlags(c.data, c.config, c.compile);
    EXPECT_EQ(panel->ExportSensorsButton->ActiveSelf(), c.data);
    EXPECT_EQ(panel->ExportSensorsServerButton->ActiveSelf(), c.config);
    EXPECT_EQ(panel->CompilationButton->ActiveSelf(), c.compile);
  }
  testing_support::LogCapture log;
  panel->OnCompileClicked();
  EXPECT_TRUE(log.Has(engine::LogType::Log, "not bound"));
  int compiled = 0;
  // The counter is captured by reference and outlives the click. It ends at 1, so the click made
  // before the binding was dropped and not kept for later.
  panel->compileAction = [&compiled] { ++compiled; };
  panel->OnCompileClicked();
  EXPECT_EQ(compiled, 1);
}

TEST(SensorsGroupFilterConfigTest, EntriesAreFoundByTypeOrExactNameAndRoundTripThroughJson) {
  SensorsGroupFilterConfig config;
  // Both entries are of the light type, so the lookup by type has to choose: it returns the first
  // in the list. Only the second gets a name, and the lookup by name is case-sensitive and returns
  // null when nothing matches.
  config.groups = {Entry(SensorGroupType::Light, "Освещение", "light.png", engine::Color(1, 1, 0, 1)),
                   Entry(SensorGroupType::Light, "Второй", "x.png", engine::Color(1, 1, 1, 1))};
  config.groups[1].sensorGroupName = "Ночной";
  EXPECT_EQ(config.GetSensorGroupByType(SensorGroupType::Light)->sensorGroupTitle, "Освещение");
  EXPECT_EQ(config.GetSensorGroupByType(SensorGroupType::Climate), nullptr);
  EXPECT_EQ(config.GetSensorGroupByName("Ночной")->sensorGroupTitle, "Второй");
  EXPECT_EQ(config.GetSensorGroupByName("ночной"), nullptr);
  SensorsGroupFilterConfig back;
  // Writes the entries out and reads them into an empty configuration. Order, icons and colours
  // must survive the trip.
  back.FromJson(config.ToJson());
  ASSERT_EQ(back.groups.size(), 2u);
  EXPECT_EQ(back.groups[1].sensorGroupIcon, "x.png");
  EXPECT_EQ(back.groups[0].color.ToColor(), engine::Color(1, 1, 0, 1));
  // Broken text changes nothing.
  EXPECT_THROW(back.FromJson("{\"groups\": [tru"), engine::JsonError);
  // The exception comes before the groups are touched, so a caller that catches it still has the
  // earlier entries.
  EXPECT_EQ(back.groups.size(), 2u);
}

TEST(SensorsGroupFilterConfigTest, TheFileIsReadFromTheDataFolderAndAMissingOrBrokenOneGivesNoGroups) {
  testing_support::TempDir data;
  // The data folder path is global state; the last line of the test clears it again for the tests
  // that follow.
  engine::Paths::SetStreamingAssetsPath(data.Path());
  {
    // Each capture has its own block, so the warning for the missing file and the error for the
    // broken one are checked apart.
    testing_support::LogCapture log;
    EXPECT_TRUE(LoadSensorsGroupFilterConfig().groups.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "SmartHome.json"));
  }
  // The folder is created first, because the file is written into it. It did not exist for the
  // load above, which is the missing-file case.
  std::filesystem::create_directories(data.Path() / "Configs");
  ASSERT_TRUE(engine::WriteFileAtomic(data.Path() / "Configs" / "SmartHome.json",
                                      R"({"groups":[{"sensorGroupType":2,"sensorGroupTitle":"Освещение"}]})"));
  SensorsGroupFilterConfig read = LoadSensorsGroupFilterConfig();
  ASSERT_EQ(read.groups.size(), 1u);
  EXPECT_EQ(read.groups[0].sensorGroupType, SensorGroupType::Light);
  // Overwrites the good file. The next load gives no groups at all, so nothing is carried over
  // from the earlier read.
  ASSERT_TRUE(engine::WriteFileAtomic(data.Path() / "Configs" / "SmartHome.json", "{broken"));
  {
    testing_support::LogCapture log;
    EXPECT_TRUE(LoadSensorsGroupFilterConfig().groups.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "broken"));
  }
  engine::Paths::SetStreamingAssetsPath({});
}

}  // namespace
}  // namespace DuduverudIzeriv
