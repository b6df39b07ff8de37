// The demo factory's «Умный дом»: one catalog item of the furniture type "sensor" per device kind,
// with its model bundle and icon, the figure that walks through their zones, the appliances whose
// models carry the activators a device drives, and the sensors catalog file whose models carry the
// items' names, all read back by the program's own readers.

#include "tools/demo_factory/lib/SmartHomeDemoCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "catalog/model/BaseFurniture.h"
#include "catalog/model/FurnitureDataJson.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Mesh.h"
#include "furniture/FurnitureController.h"
#include "furniture/FurnitureControllerReader.h"
#include "views/Animator.h"
#include "views/CharacterController.h"
#include "views/presence/CharacterAnimation.h"
#include "views/presence/CharacterControllerMovement.h"
#include "views/presence/CharacterModelReaders.h"
#include "views/presence/CharacterPathfindingInput.h"
#include "views/presence/HumanoidIKAnimationController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "smarthome/devices/ActivatorReaders.h"
#include "smarthome/devices/Activators.h"
#include "smarthome/model/sensors/SensorModelData.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {
namespace {

using Json = nlohmann::ordered_json;

TEST(SmartHomeDemoCatalog, TheSensorsFileHoldsOneModelOfEachKindAndReadsBackToTheSameText) {
  const std::string text = SmartHomeSensorsCatalog();
  DuduverudIzeriv::SensorsModelConfig config;
  config.ParseFromJson(text);
  EXPECT_EQ(config.ParseToJson() + "\n", text);
  const auto& data = config.sensorModelData;
  EXPECT_EQ(data.name, kSmartHomeCatalog);
  for (std::size_t count : {data.dataSensors.size(), data.rgbSensors.size(), data.openCloseSensors.size(),
                            data.motionSensors.size(), data.cameraSensors.size()})
    EXPECT_EQ(count, 1u);
  // The wireless leak sensor and the wired one on a digital input line.
  ASSERT_EQ(data.alertSensors.size(), 2u);
  EXPECT_EQ(data.alertSensors[1].connectionType, DuduverudIzeriv::SensorModel::ConnectionType::DigitalInControllerDIN);
  // The two-channel relay and the one-key wall switch a lamp can be given; the DIN-rail module whose
  // inputs the equipment compilation serves the wired sensor with.
  ASSERT_EQ(data.controlSensors.size(), 4u);
  EXPECT_EQ(data.controlSensors[2].name, "Релейный модуль DIN");
  EXPECT_EQ(data.controlSensors[2].sensorGroup.sensorGroupType, DuduverudIzeriv::SensorModel::SensorGroupType::ControllersDYN);
  ASSERT_EQ(data.controlSensors[2].values.size(), 4u);
  for (const auto& channel : data.controlSensors[2].values)
    EXPECT_EQ(channel.connectionType, DuduverudIzeriv::SensorModel::ConnectionType::DigitalInControllerDIN);
  // The ZigBee hub and the DIN-rail controller.
  ASSERT_EQ(data.hubSensors.size(), 2u);
  EXPECT_EQ(data.hubSensors[1].sensorGroup.sensorGroupType, DuduverudIzeriv::SensorModel::SensorGroupType::ControllersDYN);
  EXPECT_TRUE(data.hubSensors[1].supportedTags.empty()) << "no wireless device joins the DIN controller";
  EXPECT_EQ(data.controlSensors[0].values.size(), 2u);
  EXPECT_EQ(data.controlSensors[1].name, "Умный выключатель");
  EXPECT_EQ(data.controlSensors[1].sensorType, DuduverudIzeriv::SensorModel::SensorType::RelaySwitch);
  EXPECT_EQ(data.controlSensors[1].values.size(), 1u);
  EXPECT_EQ(data.hubSensors[0].supportedTags, std::vector<std::string>{"zigbee"});
  EXPECT_GT(data.hubSensors[0].maxAttachedSensors, 0);
}

// A placed device starts quiet: each alarm state is off and reads its off text, as its value says.
TEST(SmartHomeDemoCatalog, EveryAlarmStateStartsOffAndReadsItsOffText) {
  DuduverudIzeriv::SensorsModelConfig config;
  config.ParseFromJson(SmartHomeSensorsCatalog());
  const auto& data = config.sensorModelData;
  struct Case {
    const DuduverudIzeriv::SensorModel::SensorBoolParam* flag;
    const char* off;
  };
  const Case cases[] = {{&data.motionSensors[0].state, "Нет движения"},
                        {&data.cameraSensors[0].state, "Нет движения"},
                        {&data.alertSensors[0].state, "Сухо"},
                        {&data.alertSensors[1].state, "Сухо"},
                        {&data.openCloseSensors[0].state, "Спокойно"},
                        {&data.openCloseSensors[0].opened, "Закрыто"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.off);
    EXPECT_FALSE(c.flag->boolValue);
    EXPECT_FALSE(c.flag->IsOn());
    EXPECT_EQ(c.flag->GetValueText(), c.off);
  }
}

struct GroupEntries : engine::JsonRecord {
  std::vector<DuduverudIzeriv::SensorModel::SensorGroup> groups;
  void Fields(engine::JsonFields& f) override { f("groups", groups); }
};

TEST(SmartHomeDemoCatalog, ThePackGivesEveryDeviceGroupATitleIconAndColourForTheSensorsPanel) {
  std::map<std::string, std::string> files;
  Json mainCatalogs = Json::array(), versions = Json::array(), sheet = Json::array();
  AddSmartHomeCatalog(files, 8, mainCatalogs, versions, sheet);
  ASSERT_TRUE(files.count("Configs/SmartHome.json"));
  const auto entries = engine::JsonUtility::FromJson<GroupEntries>(files.at("Configs/SmartHome.json"));
  DuduverudIzeriv::SensorsModelConfig config;
  config.ParseFromJson(SmartHomeSensorsCatalog());
  const auto& data = config.sensorModelData;
  std::vector<const DuduverudIzeriv::SensorModel::BaseSensor*> models{
      &data.alertSensors[0], &data.controlSensors[0], &data.dataSensors[0],     &data.rgbSensors[0],
      &data.hubSensors[0],   &data.openCloseSensors[0], &data.motionSensors[0], &data.cameraSensors[0]};
  for (const auto* model : models) {
    SCOPED_TRACE(model->name);
    // Listed by type alone: the filter gives a group with a name of its own no item.
    EXPECT_TRUE(model->sensorGroup.sensorGroupName.empty());
    const auto entry = std::find_if(entries.groups.begin(), entries.groups.end(), [model](const auto& g) {
      return g.sensorGroupType == model->sensorGroup.sensorGroupType;
    });
    ASSERT_NE(entry, entries.groups.end());
    EXPECT_FALSE(entry->sensorGroupTitle.empty());
    EXPECT_GT(entry->color.a, 0);
    EXPECT_TRUE(files.count(std::string(kResourcesFolder) + "/Textures/SmartHomeIcons/" + entry->sensorGroupIcon))
        << entry->sensorGroupIcon;
  }
}

TEST(SmartHomeDemoCatalog, EveryItemIsASensorWithItsModelIconPriceAndDeviceModel) {
  std::map<std::string, std::string> files;
  Json mainCatalogs = Json::array(), versions = Json::array(), sheet = Json::array();
  const Json sensors = AddSmartHomeCatalog(files, 8, mainCatalogs, versions, sheet);
  const std::string res = kResourcesFolder;
  ASSERT_EQ(mainCatalogs.size(), 1u);
  EXPECT_EQ(mainCatalogs[0]["name"], kSmartHomeCatalog);
  EXPECT_EQ(mainCatalogs[0]["id"], 8);
  ASSERT_TRUE(files.count(res + "/CatalogsJson/" + std::string(mainCatalogs[0]["path"])));
  EXPECT_EQ(sensors["path"], kSmartHomeSensorsFile);
  ASSERT_TRUE(files.count(res + "/CatalogsJson/" + std::string(kSmartHomeSensorsFile)));

  engine::World world;
  auto* registry = engine::SceneObject::Create("Registry")->AddComponent<DuduverudIzeriv::SensorsModelManager>();
  ASSERT_TRUE(registry->MergeSensors(files.at(res + "/CatalogsJson/" + std::string(kSmartHomeSensorsFile))));

  DuduverudIzeriv::FurnitureDataJson catalog;
  std::string error;
  ASSERT_TRUE(DuduverudIzeriv::FurnitureDataJson::TryRead(files.at(res + "/CatalogsJson/" + std::string(kSmartHomeCatalogFile)),
                                                          catalog, error))
      << error;
  ASSERT_EQ(catalog.catalogs.size(), 1u);
  ASSERT_EQ(catalog.catalogs[0].subCatatlogs.size(), 1u);
  const auto& listed = catalog.catalogs[0].subCatatlogs[0].furnitures;
  // Thirteen devices, the figure, the sofa and the three appliances the devices drive.
  ASSERT_EQ(listed.size(), 18u);
  const std::size_t figureAt = listed.size() - 2 - kSmartHomeApplianceCount;
  EXPECT_EQ(listed[figureAt].name, kSmartHomeFigureName) << "the figure after the devices";
  EXPECT_EQ(listed[figureAt + 1].name, kSmartHomeSofaName) << "the sofa after the figure";
  EXPECT_EQ(listed.back().name, kSmartHomeWallSwitchName) << "the appliances last";
  std::vector<const DuduverudIzeriv::Furniture*> items;
  for (std::size_t i = 0; i < figureAt; ++i) items.push_back(&listed[i]);
  std::map<std::string, int> versionSize;
  for (const Json& v : versions) versionSize[v["name"]] = v["variants"][0]["size"];
  std::set<DuduverudIzeriv::SensorModel::SensorType> kinds;
  for (const DuduverudIzeriv::Furniture* device : items) {
    const DuduverudIzeriv::Furniture& item = *device;
    SCOPED_TRACE(item.name);
    EXPECT_EQ(item.type, DuduverudIzeriv::FurnitureType::Sensor);
    auto copy = item;
    EXPECT_TRUE(files.count(res + "/Textures/" + copy.GetIconPath())) << copy.GetIconPath();
    const std::string bundle = res + "/Bundles/" + item.GetUrl() + kPlatformSuffix;
    ASSERT_TRUE(files.count(bundle)) << bundle;
    EXPECT_EQ(versionSize[item.linkModelName.str() + kPlatformSuffix], static_cast<int>(files.at(bundle).size()));
    DuduverudIzeriv::SensorModel::BaseSensor* model = registry->GetBaseSensor(item.name);
    ASSERT_NE(model, nullptr) << "the item's device model is in the sensors file";
    EXPECT_EQ(model->price, item.price);
    kinds.insert(model->GetSensorType());
    // The sensors that look into the room go onto the wall they are dropped on (or the floor);
    // the others stand on the floor.
    const bool looksIntoTheRoom = item.name == "Датчик движения" || item.name == "Видеокамера";
    EXPECT_EQ(item.layer, looksIntoTheRoom ? DuduverudIzeriv::FurniturePlacementLayer::FloorWall
                                           : DuduverudIzeriv::FurniturePlacementLayer::Floor);
  }
  EXPECT_EQ(kinds.size(), 9u) << "nine kinds: the wired leak sensor is an alert, the DIN-rail module and the one-channel relay relays, its controller a hub";
  ASSERT_EQ(sheet.size(), 34u) << "the devices', the sofa's and the appliances' prices";
  EXPECT_EQ(sheet[0], items[0]->name);
  EXPECT_EQ(sheet[1], std::to_string(items[0]->price));
}

// The figure: a character item of the catalog whose bundle, read by the program's readers, is a
// model 1.78 m tall carrying its character controller (centred at half its height), a walking
// controller at a walker's pace, the click-to-walk input and the furniture component its room
// object takes.
TEST(SmartHomeDemoCatalog, TheFigureIsACharacterWhoseModelCarriesItsWalkingParts) {
  std::map<std::string, std::string> files;
  Json mainCatalogs = Json::array(), versions = Json::array(), sheet = Json::array();
  AddSmartHomeCatalog(files, 8, mainCatalogs, versions, sheet);
  const std::string res = kResourcesFolder;
  DuduverudIzeriv::FurnitureDataJson catalog;
  std::string error;
  ASSERT_TRUE(DuduverudIzeriv::FurnitureDataJson::TryRead(files.at(res + "/CatalogsJson/" + std::string(kSmartHomeCatalogFile)),
                                                          catalog, error))
      << error;
  ASSERT_EQ(catalog.catalogs.size(), 1u);
  ASSERT_EQ(catalog.catalogs[0].subCatatlogs.size(), 1u);
  const auto& listed = catalog.catalogs[0].subCatatlogs[0].furnitures;
  ASSERT_FALSE(listed.empty());
  ASSERT_GE(listed.size(), 2u + kSmartHomeApplianceCount);
  auto figure = listed[listed.size() - 2 - kSmartHomeApplianceCount];
  ASSERT_EQ(figure.name, kSmartHomeFigureName);
  EXPECT_EQ(figure.type, DuduverudIzeriv::FurnitureType::Character);
  EXPECT_TRUE(files.count(res + "/Textures/" + figure.GetIconPath())) << figure.GetIconPath();
  EXPECT_EQ(std::count(sheet.begin(), sheet.end(), Json(kSmartHomeFigureName)), 0) << "no price of its own";
  const std::string bundlePath = res + "/Bundles/" + figure.GetUrl() + kPlatformSuffix;
  ASSERT_TRUE(files.count(bundlePath)) << bundlePath;

  engine::World world;
  DuduverudIzeriv::RegisterCharacterModelReaders();
  DuduverudIzeriv::RegisterFurnitureControllerReader();
  const std::string& glb = files.at(bundlePath);
  engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(
      std::span(reinterpret_cast<const std::uint8_t*>(glb.data()), glb.size()), figure.GetUrl(), &error);
  ASSERT_NE(bundle, nullptr) << error;
  auto* root = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
  ASSERT_NE(root, nullptr);
  const auto* cc = root->GetComponent<DuduverudIzeriv::CharacterController>();
  ASSERT_NE(cc, nullptr);
  EXPECT_FLOAT_EQ(cc->height, 1.78f);
  EXPECT_FLOAT_EQ(cc->center.y, 0.89f);
  EXPECT_LT(cc->radius * 2, figure.size.width + 0.001f);
  const auto* movement = root->GetComponent<DuduverudIzeriv::CharacterControllerMovement>();
  ASSERT_NE(movement, nullptr);
  EXPECT_NEAR(movement->moveSpeed, 1.4f, 1e-5f);
  const auto* input = root->GetComponent<DuduverudIzeriv::CharacterPathfindingInput>();
  ASSERT_NE(input, nullptr);
  EXPECT_TRUE(input->m_pathfinding);
  EXPECT_NE(root->GetComponent<DuduverudIzeriv::FurnitureController>(), nullptr);
  // Its animator (with the clips whose events let it walk again), the driver of its animations
  // and dances, and the body placement that seats it.
  auto* animator = root->GetComponent<DuduverudIzeriv::Animator>();
  ASSERT_NE(animator, nullptr);
  std::set<std::string> clips;
  for (const DuduverudIzeriv::AnimationClip& clip : animator->AnimationClips()) clips.insert(clip.name);
  for (const char* clip : {"SitDown", "UpFromChair", "SitDownTransition", "LieDownTransition", "GetUpTransition"})
    EXPECT_TRUE(clips.count(clip)) << clip;
  EXPECT_NE(root->GetComponent<DuduverudIzeriv::CharacterAnimation>(), nullptr);
  EXPECT_NE(root->GetComponent<DuduverudIzeriv::HumanoidIKAnimationController>(), nullptr);
  // The sofa beside it: a plain piece tagged "Sofa", with its model and price.
  const auto& sofa = listed[listed.size() - 1 - kSmartHomeApplianceCount];
  EXPECT_EQ(sofa.name, kSmartHomeSofaName);
  EXPECT_EQ(sofa.tag.str(), "Sofa");
  EXPECT_EQ(sofa.price, kSmartHomeSofaPrice);
  EXPECT_TRUE(files.count(res + "/Bundles/" + sofa.GetUrl() + kPlatformSuffix));
  // The model stands on y = 0 and is as tall as the item says.
  float low = 1e9f, high = -1e9f;
  for (const engine::MeshFilter* filter : root->GetComponentsInChildren<engine::MeshFilter>(true)) {
    const engine::Bounds b = filter->GetSharedMesh()->GetBounds();
    low = std::min(low, b.min().y);
    high = std::max(high, b.max().y);
  }
  EXPECT_NEAR(low, 0, 1e-4f);
  EXPECT_NEAR(high, figure.size.height, 1e-3f);
}

// The appliances after the sofa: plain pieces with their price, icon and tag, whose bundles, read
// by the program's readers, carry the activator of their kind, so a device can drive them.
TEST(SmartHomeDemoCatalog, TheAppliancesModelsCarryTheActivatorsADeviceDrives) {
  std::map<std::string, std::string> files;
  Json mainCatalogs = Json::array(), versions = Json::array(), sheet = Json::array();
  AddSmartHomeCatalog(files, 8, mainCatalogs, versions, sheet);
  const std::string res = kResourcesFolder;
  DuduverudIzeriv::FurnitureDataJson catalog;
  std::string error;
  ASSERT_TRUE(DuduverudIzeriv::FurnitureDataJson::TryRead(files.at(res + "/CatalogsJson/" + std::string(kSmartHomeCatalogFile)),
                                                          catalog, error))
      << error;
  ASSERT_EQ(catalog.catalogs.size(), 1u);
  ASSERT_EQ(catalog.catalogs[0].subCatatlogs.size(), 1u);
  const auto& listed = catalog.catalogs[0].subCatatlogs[0].furnitures;
  ASSERT_GE(listed.size(), static_cast<std::size_t>(kSmartHomeApplianceCount));
  engine::World world;
  DuduverudIzeriv::RegisterActivatorReaders();
  using DuduverudIzeriv::ActivatorType;
  const struct {
    const char* name;
    ActivatorType type;
    const char* tag;
  } cases[] = {{kSmartHomeConditionerName, ActivatorType::Device, "Conditioner"},
               {kSmartHomeSocketName, ActivatorType::Socket, "Socket"},
               {kSmartHomeWallSwitchName, ActivatorType::Switch, "Switch"}};
  std::size_t at = listed.size() - kSmartHomeApplianceCount;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DuduverudIzeriv::Furniture& item = listed[at++];
    ASSERT_EQ(item.name, c.name);
    EXPECT_EQ(item.type, DuduverudIzeriv::FurnitureType::Simple);
    EXPECT_EQ(item.tag.str(), c.tag);
    EXPECT_GT(item.price, 0);
    const auto priced = std::find(sheet.begin(), sheet.end(), Json(item.name));
    ASSERT_NE(priced, sheet.end());
    EXPECT_EQ(*(priced + 1), std::to_string(item.price));
    auto copy = item;
    EXPECT_TRUE(files.count(res + "/Textures/" + copy.GetIconPath())) << copy.GetIconPath();
    const std::string bundlePath = res + "/Bundles/" + item.GetUrl() + kPlatformSuffix;
    ASSERT_TRUE(files.count(bundlePath)) << bundlePath;
    const std::string& glb = files.at(bundlePath);
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(
        std::span(reinterpret_cast<const std::uint8_t*>(glb.data()), glb.size()), item.GetUrl(), &error);
    ASSERT_NE(bundle, nullptr) << error;
    auto* root = dynamic_cast<engine::SceneObject*>(bundle->LoadAllAssets().at(0));
    ASSERT_NE(root, nullptr);
    std::vector<DuduverudIzeriv::IActivator*> activators;
    for (engine::Component* component : root->GetComponentsInChildren<engine::Component>(true))
      if (auto* a = dynamic_cast<DuduverudIzeriv::IActivator*>(component)) activators.push_back(a);
    ASSERT_EQ(activators.size(), 1u) << "one activator on the model";
    EXPECT_EQ(activators[0]->GetActivatorType(), c.type);
    EXPECT_EQ(activators[0]->GetChannelNumber(), 0) << "a channel of its own";
    // The conditioner's badge colour comes with its model.
    if (c.type == ActivatorType::Device) {
      EXPECT_FLOAT_EQ(activators[0]->GetIconColor().b, 0.9f);
    }
  }
}

}  // namespace
}  // namespace demo_factory
