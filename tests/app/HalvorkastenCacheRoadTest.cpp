// «Демо Halvorkasten» priced from the price manager's own cache, through the program (its start
// scene, headless): a copy of the demo content's companies root as a folder, the retailer's catalog
// not to be had (no site answers and the data folder holds no copy of it, nor the router's price
// file), and the router's price cache, a Halvorkasten list text at this season's prices, written
// into the data folder before the start. The company chosen by clicks, the cache gives the router
// its list; the shop's catalog download fails and changes nothing; the tabletops of each shape,
// placed, cost the cache's prices.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "app/lib/Application.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/app/CatalogSelectionItem.h"
#include "core/app/CatalogSelectionManager.h"
#include "core/app/CatalogSelectionPanel.h"
#include "engine/core/FileUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "prices/factories/halvorkasten/HalvorkastenRouter.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

namespace fs = std::filesystem;
using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

// The demo list with each tabletop a hundred roubles dearer: prices only the cache can give.
std::string HalvorkastenCachedTabletops() {
  nlohmann::ordered_json list = nlohmann::ordered_json::parse(demo_factory::HalvorkastenDemoPriceList());
  for (auto& row : list["tabletops"]) row["price"] = row["price"].get<float>() + 100.0f;
  return list.dump();
}

// Places the item through the editor and hands it a box of the item's own size for its model.
FurnitureController* HalvorkastenPlaceTabletop(StartSceneFixture& program, Furniture* item) {
  BundlesLoader::Instance()->downloadBundles = false;
  RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(item, false);
  for (int i = 0; i < 300; ++i) {
    const std::vector<std::string> queued = BundlesLoader::Instance()->QueuedBundles();
    if (std::find(queued.begin(), queued.end(), item->GetUrl()) != queued.end()) {
      engine::SceneObject* model = UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
      model->SetName(item->name);
      model->GetTransform().SetLocalScale({item->size.width, item->size.height, item->size.length});
      model->AddComponent<FurnitureController>();
      BundlesLoader::Instance()->DeliverBundle(item->GetUrl(), model);
      program.Frames(3);
      RoomObject* ro = RoomTestGUI::Instance()->CurrentRoomObject.Get();
      return ro ? ro->furnitureController.Get() : nullptr;
    }
    program.Frames(1);
  }
  return nullptr;
}

TEST(HalvorkastenCacheRoad, TheTabletopsOfEachShapeArePricedFromTheRoutersCacheWithoutTheCatalog) {
  ASSERT_FALSE(testing_support::DemoContentPack::Folder().empty()) << testing_support::DemoContentPack::Error();
  testing_support::TempDir content;
  const fs::path root = content.Path() / demo_factory::kCompaniesFolder;
  fs::copy(testing_support::DemoContentPack::Folder() / demo_factory::kCompaniesFolder, root, fs::copy_options::recursive);
  // Nothing but the cache holds the retailer's prices.
  for (const fs::path& gone : {root / "halvorkasten.txt", root / demo_factory::kHalvorkastenCatalogFile,
                               root / "Prices" / (std::string(demo_factory::kHalvorkastenRouter) + ".json")})
    ASSERT_TRUE(fs::remove(gone)) << gone;

  testing_support::TempDir data;
  ASSERT_TRUE(engine::WriteFileAtomic(data.Path() / ("JsonPrices" + std::string(demo_factory::kHalvorkastenRouter) + ".json"),
                                      HalvorkastenCachedTabletops()));
  testing_support::ContentRootScope scope(root.string());
  testing_support::LogCapture log;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(prices_road::StepUntil(program, prices_road::Loaded));

  // «Демо Halvorkasten» chosen on the start panel by clicks.
  CatalogSelectionManager* choice = CatalogSelectionManager::Instance();
  ASSERT_NE(choice, nullptr);
  CatalogSelectionPanel* panel = choice->catalogSelectionPanel.Get();
  ASSERT_NE(panel, nullptr);
  auto offered = [&]() -> CatalogSelectionItem* {
    for (const auto& item : panel->items)
      if (item.Exists() && item->titleText->GetText() == demo_factory::kHalvorkastenCompanyName) return item.Get();
    return nullptr;
  };
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return panel->IsShowen() && offered() != nullptr; }));
  program.Frames(3);
  program.Play(prices_road::Click(offered()->GetSceneObject()));
  program.Play(prices_road::Click(panel->confirmButton->GetSceneObject()));
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return !panel->IsShowen(); }));
  ASSERT_TRUE(prices_road::StepUntil(program, prices_road::Loaded));

  auto* router = program.World().FindObjectOfType<HalvorkastenRouter>(true);
  ASSERT_NE(router, nullptr);
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return !router->parser.tabletops.empty(); }));
  EXPECT_TRUE(log.Has(engine::LogType::Log, std::string("Цены считаны из кеша для ") + demo_factory::kHalvorkastenRouter));
  // The shop's download has nowhere to go and the copy is missing: the cached list stays.
  ASSERT_TRUE(prices_road::StepUntil(program, [&] { return log.Has(engine::LogType::Log, "Error load price from"); }));
  program.Frames(30);
  EXPECT_EQ(router->parser.tabletops.size(), 5u);

  const struct {
    const char* piece;
    float price;
  } shapes[] = {{"Столешница прямая 38мм", 4300}, {"Столешница угловая 38мм", 7000}, {"Столешница радиусная 38мм", 5700}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.piece);
    Furniture* item = FurnitureData::inst()->GetFurnitureWithName("Магазин Halvorkasten", "Столешницы 38 мм", shape.piece);
    ASSERT_NE(item, nullptr);
    FurnitureController* placed = HalvorkastenPlaceTabletop(program, item);
    ASSERT_NE(placed, nullptr);
    program.Frames(30);
    placed->currentUsedMaterials["Столешница декор"] = "Дуб светлый";
    EXPECT_FLOAT_EQ(placed->GetPrice(), shape.price);
  }
}

}  // namespace
