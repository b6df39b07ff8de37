// The smart-home devices of the demo factory's content pack in the program itself: after the
// start the device models registry holds the sensors catalog's models by kind, every card of the
// «Умный дом» catalog (opened by clicks in the catalog browser) finds its device model, and a
// model copied by write and read writes the same text. From the content server with a second
// sensors file both files merge, and a model named in both is the one merged first.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/app/FunctionalityManager.h"
#include "engine/core/FileUtil.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "prices/estimates/EstimateForm.h"
#include "smarthome/model/sensors/SensorModelData.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/RoadControls.h"
#include "tests/support/start/RoadPieces.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "tools/demo_factory/lib/SmartHomeDemoCatalog.h"
#include "ui/catalog/CatalogMenuManager.h"
#include "ui/catalog/SubcatalogItemsPanel.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_smart_home_catalog_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::ContentRootScope;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;

bool Loaded() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader && loader->CatalogLoaded && !loader->IsLoading();
}

// The loaded program with `count` device models in its registry.
bool StartWithModels(StartSceneFixture& program, std::size_t count) {
  return testing_support::StepFramesUntil(program, [&] {
    const SensorsModelManager* registry = SensorsModelManager::Instance();
    return Loaded() && registry && registry->Count() >= count;
  }, 120);
}

std::vector<SensorModel::BaseSensor*> AllModels(const SensorsModelManager& r) {
  std::vector<SensorModel::BaseSensor*> all;
  auto add = [&all](const auto& list) {
    for (const auto& m : list) all.push_back(m.get());
  };
  add(r.alertSensors), add(r.controlSensors), add(r.dataSensors), add(r.rgbSensors);
  add(r.hubSensors), add(r.openCloseSensors), add(r.motionSensors), add(r.cameraSensors);
  return all;
}

TEST(SmartHomeCatalogRoad, TheRegistryHoldsThePacksModelsAndEveryCardOfTheCatalogFindsItsModel) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  ContentRootScope root(DemoContentPack::Folder().string());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StartWithModels(program, 12));
  const SensorsModelManager& registry = *SensorsModelManager::Instance();
  // The models under their kinds' lists.
  EXPECT_EQ(registry.alertSensors.size(), 2u);  // the wireless and the wired leak sensors
  // The relay, the wall switch and the DIN-rail module.
  EXPECT_EQ(registry.controlSensors.size(), 4u);  // the relays of two channels and of one, the switch, the DIN module
  EXPECT_EQ(registry.dataSensors.size(), 1u);
  EXPECT_EQ(registry.rgbSensors.size(), 1u);
  EXPECT_EQ(registry.hubSensors.size(), 2u);  // the ZigBee hub and the DIN-rail controller
  EXPECT_EQ(registry.openCloseSensors.size(), 1u);
  EXPECT_EQ(registry.motionSensors.size(), 1u);
  EXPECT_EQ(registry.cameraSensors.size(), 1u);
  EXPECT_EQ(registry.Count(), 13u);
  EXPECT_EQ(registry.controlSensors[0]->values.size(), 2u);
  EXPECT_EQ(registry.dataSensors[0]->sensorParams[0].name, "Температура");

  // The company has the smart home: the estimate's equipment tab shows, and so does the sensors button.
  EXPECT_TRUE(FunctionalityManager::SmartHome());
  const auto forms = engine::World::Current().FindObjectsOfType<Plan::EstimateForm>(true);
  ASSERT_FALSE(forms.empty());
  ASSERT_TRUE(forms.front()->sensorTab.Exists());
  EXPECT_TRUE(forms.front()->sensorTab->ActiveSelf()) << "«Оборудование» is offered";
  const engine::SceneObject* sensorsButton = engine::SceneObject::Find("SensorsButton");
  EXPECT_TRUE(sensorsButton && sensorsButton->ActiveSelf()) << "«Датчики» opens the sensors panel";

  // The catalog of one subcatalog opens on its cards at a click in the main list.
  CatalogMenuManager* menus = testing_support::ShowTheMainCatalog(program);
  ASSERT_NE(menus, nullptr);
  CatalogItemBase* entry = menus->mainCatalog->FindItem(demo_factory::kSmartHomeCatalog);
  ASSERT_NE(entry, nullptr) << "the main list shows «Умный дом»";
  program.Play(testing_support::ClickAt(entry->GetSceneObject()), 3);
  SubcatalogItemsPanel* panel = menus->itemsPanel.Get();
  ASSERT_TRUE(panel->GetSceneObject().ActiveInHierarchy());
  std::vector<std::string> cards, pieces;
  bool figure = false;
  for (auto& card : panel->furnitureItems) {
    if (!card.Exists() || !card->furniture) continue;
    const Furniture& item = *card->furniture;
    SCOPED_TRACE(item.name);
    // The walking figure shares the catalog with the devices: a character, no device and no price.
    if (item.name == demo_factory::kSmartHomeFigureName) {
      figure = true;
      EXPECT_EQ(item.type, FurnitureType::Character);
      EXPECT_EQ(registry.GetBaseSensor(item.name), nullptr);
      continue;
    }
    // The sofa a walking figure sits on and the appliances the devices drive: pieces of furniture
    // in the devices' catalog, no devices themselves.
    if (item.name == demo_factory::kSmartHomeSofaName || item.name == demo_factory::kSmartHomeConditionerName ||
        item.name == demo_factory::kSmartHomeSocketName || item.name == demo_factory::kSmartHomeWallSwitchName) {
      EXPECT_EQ(registry.GetBaseSensor(item.name), nullptr);
      EXPECT_GT(item.price, 0);
      pieces.push_back(item.name);
      continue;
    }
    cards.push_back(item.name);
    EXPECT_EQ(item.type, FurnitureType::Sensor);
    EXPECT_GT(item.price, 0);
    SensorModel::BaseSensor* model = registry.GetBaseSensor(item.name);
    ASSERT_NE(model, nullptr) << "the card's item finds its device model";
    EXPECT_EQ(model->price, item.price);
  }
  EXPECT_EQ(cards.size(), 13u);
  // The cards made for the list's shown window: the devices' and, after the figure's, the sofa's
  // first (the appliances' below it are made as the list is scrolled).
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(pieces.front(), demo_factory::kSmartHomeSofaName);
  EXPECT_TRUE(figure) << "the figure's card after the devices";
  EXPECT_EQ(FurnitureData::inst()->GetAllSensors().size(), 13u);

  // A placed device's copy: written and read back, it writes the template's text.
  for (SensorModel::BaseSensor* model : AllModels(registry)) {
    SCOPED_TRACE(model->name);
    const std::string text = model->Serialize();
    const std::unique_ptr<SensorModel::BaseSensor> copy = model->Deserialize(text);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Serialize(), text);
    EXPECT_EQ(copy->GetSensorParams().size(), model->GetSensorParams().size());
  }
}

TEST(SmartHomeCatalogRoad, ServedWithASecondSensorsFileBothMergeAndANameInBothIsTheFirstMerged) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  // The pack with a second sensors file in its main configuration, served after the first.
  testing_support::TempDir dir;
  const std::filesystem::path tree = dir.Path() / "tree";
  std::filesystem::copy(DemoContentPack::Folder(), tree, std::filesystem::copy_options::recursive);
  const std::filesystem::path mainConfig =
      tree / demo_factory::kResourcesFolder / "CatalogsJson" / "MainConfig.json";
  nlohmann::ordered_json config = nlohmann::ordered_json::parse(engine::ReadTextFile(mainConfig).value_or("{}"));
  ASSERT_EQ(config["currentCatalogs"]["sensorsCatalogs"].size(), 1u);
  config["currentCatalogs"]["sensorsCatalogs"].push_back({{"name", "Ещё"}, {"id", 20}, {"path", "MoreSensors.json"}});
  ASSERT_TRUE(engine::WriteFileAtomic(mainConfig, config.dump()));
  SensorsModelConfig more;
  SensorModel::ControlSensor& relay = more.sensorModelData.controlSensors.emplace_back();
  relay.name = "Умное реле";  // also in the pack's file
  relay.price = 1;
  more.sensorModelData.controlSensors.emplace_back().name = "Розетка Wi-Fi";
  more.sensorModelData.cameraSensors.emplace_back().name = "Уличная камера";
  const std::string moreText = more.ParseToJson();

  testing_support::DemoContentServer server(tree);
  server.Routes().Get(R"(/.*/MoreSensors\.json)", [moreText](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // after the pack's own file
    res.set_content(moreText, "application/json");
  });
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StartWithModels(program, 16));
  const SensorsModelManager& registry = *SensorsModelManager::Instance();
  EXPECT_GE(server.Hits("/" + std::string(demo_factory::kResourcesFolder) + "/CatalogsJson"), 2);
  EXPECT_EQ(registry.controlSensors.size(), 6u);
  EXPECT_EQ(registry.cameraSensors.size(), 2u);
  ASSERT_NE(registry.GetBaseSensor("Розетка Wi-Fi"), nullptr);
  ASSERT_NE(registry.GetBaseSensor("Уличная камера"), nullptr);
  // The relay merged first is the one found (the pack's, unless the machine's load brought the
  // second file first); the other is kept beside it.
  ASSERT_NE(registry.GetBaseSensor("Умное реле"), nullptr);
  std::vector<const SensorModel::BaseSensor*> relays;
  for (const auto& s : registry.controlSensors)
    if (s && s->name == "Умное реле") relays.push_back(s.get());
  ASSERT_EQ(relays.size(), 2u);
  EXPECT_EQ(registry.GetBaseSensor("Умное реле"), relays.front());
  EXPECT_NE(relays.front()->price, relays.back()->price);
}

}  // namespace

}  // namespace app_smart_home_catalog_road_test_file
