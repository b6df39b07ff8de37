// The Mavrenstock and Vevuviv Kelvadrino price routers through the program itself (its start
// scene, headless), the demo content's companies root on the test server as the content server:
// the user chooses «Демо Mavrenstock» by clicks; the server saw the special-module request and
// the router holds the downloaded module and its copy in settings.sqlite; its catalog's items are
// bound to it and a placed piece is priced by it. Started again while the file fails, the stored
// copy serves. With «Демо Kelvadrino» chosen, both of its tables are asked and the router offers
// "Розница" and "Опт"; the price manager's choice of "Опт" switches the router's category.

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/app/CatalogSelectionItem.h"
#include "core/app/CatalogSelectionManager.h"
#include "core/app/CatalogSelectionPanel.h"
#include "engine/core/SettingsStore.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "prices/ExelManager.h"
#include "prices/factories/kelvadrino/VevuvivKelvadrinoRouter.h"
#include "prices/factories/mavrenstock/MavrenstockRouter.h"
#include "tests/app/PricesRoadSupport.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_kitchen_factories_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using namespace prices_road;
using testing_support::DemoContentPack;
using testing_support::DemoContentServer;
using testing_support::StartSceneFixture;

constexpr const char* kSpecModulesPath = "/DirazuvudOzezavo/CatalogsJson/MavrenstockSpecModules.json";

// Chooses the company of this title on the start panel, by clicks.
void ChooseCompany(StartSceneFixture& program, const std::string& title) {
  CatalogSelectionManager* choice = CatalogSelectionManager::Instance();
  ASSERT_NE(choice, nullptr);
  CatalogSelectionPanel* panel = choice->catalogSelectionPanel.Get();
  ASSERT_NE(panel, nullptr);
  // Every company of the root is offered; the one wanted among them.
  ASSERT_TRUE(StepUntil(program, [&] {
    return panel->IsShowen() && std::any_of(panel->items.begin(), panel->items.end(), [&](const auto& item) {
             return item.Exists() && item->titleText->GetText() == title;
           });
  }));
  program.Frames(3);
  CatalogSelectionItem* wanted = nullptr;
  for (const auto& item : panel->items)
    if (item.Exists() && item->titleText->GetText() == title) wanted = item.Get();
  ASSERT_NE(wanted, nullptr) << title << " among " << panel->items.size();
  program.Play(Click(wanted->GetSceneObject()));
  program.Play(Click(panel->confirmButton->GetSceneObject()));
  ASSERT_TRUE(StepUntil(program, [&] { return !panel->IsShowen(); }));
  ASSERT_TRUE(StepUntil(program, Loaded));
}

template <class Router>
Router* RouterOf(const std::string& routerName) {
  ExelManager* manager = ExelManager::Instance();
  ExelCatalog::ExelRouter* entry = manager ? manager->FindExelRouter(routerName) : nullptr;
  engine::SceneObject* object = entry ? entry->router.Get() : nullptr;
  return object ? object->GetComponent<Router>() : nullptr;
}

TEST(KitchenFactoriesRoad, MavrenstocksSpecialModulesComeFromTheServerAndTheStoredCopyServesWhenItFails) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  // The served file is moved aside below: in a copy of the companies' tree, so that the pack other
  // tests read at the same time stays whole.
  testing_support::TempDir copy;
  const std::filesystem::path tree = copy.Path() / demo_factory::kCompaniesFolder;
  std::filesystem::copy(DemoContentPack::Folder() / demo_factory::kCompaniesFolder, tree,
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path file = tree / "DirazuvudOzezavo/CatalogsJson/MavrenstockSpecModules.json";
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
  testing_support::TempDir data;
  {
    DemoContentServer server(tree);
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ChooseCompany(program, demo_factory::kMavrenstockCompanyName);
    ASSERT_TRUE(StepUntil(program, [&] {
      auto* router = RouterOf<MavrenstockRouter>(demo_factory::kMavrenstockRouter);
      return router && router->SpecModulesLoaded() && !router->GetAllModulesPrice().empty();
    }));
    EXPECT_GE(server.Hits(kSpecModulesPath), 1);
    auto* router = RouterOf<MavrenstockRouter>(demo_factory::kMavrenstockRouter);
    ASSERT_EQ(router->specModules.size(), 1u);
    EXPECT_NE(router->FindSpecModule("шн 600 сп", ""), nullptr);
    EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("корпус шн 600"), 6200);

    SCOPED_TRACE("the catalog's items are priced by the router");
    Furniture* item = FurnitureData::inst()->GetFurnitureWithName("Кухни Mavrenstock", "Модули Mavrenstock", "ШН 600 СП");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->furnitureCalculator, static_cast<IFurnitureCalculator*>(router));
    // Its card shows what it costs on its own: the special module's carcass by the price list
    // (its middle front and drawer boxes are of the kitchen's colour).
    const auto& prices = router->GetAllModulesPrice();
    EXPECT_FLOAT_EQ(static_cast<float>(item->price), prices.at("корпус шн 600"));
    FurnitureController* placed = Place(program, item);
    ASSERT_NE(placed, nullptr);
    // On its own (outside a kitchen set) the piece names no module system and no colour: its code
    // alone prices it, by its carcass row, with that one line.
    router->ClearExportModulesData();
    EXPECT_FLOAT_EQ(placed->GetPrice(false), prices.at("корпус шн 600"));
    ASSERT_EQ(router->exportModulesData.size(), 1u);
    EXPECT_EQ(router->exportModulesData.begin()->second.name, "Корпус ШН 600");
  }
  {
    // The stored copy is in the data folder's database.
    const auto store = engine::SettingsStore::Open(data.Path() / "settings.sqlite");
    EXPECT_NE(store->GetString("MavrenstockSpecModules").find("ШН 600 СП"), std::string::npos);
  }
  {
    // Started again while the file fails: the stored copy serves.
    std::filesystem::path aside = file;
    aside += ".aside";
    std::filesystem::rename(file, aside);
    DemoContentServer server(tree);
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, [&] {
      auto* router = RouterOf<MavrenstockRouter>(demo_factory::kMavrenstockRouter);
      return router && router->SpecModulesLoaded();
    }));
    std::filesystem::rename(aside, file);
    auto* router = RouterOf<MavrenstockRouter>(demo_factory::kMavrenstockRouter);
    EXPECT_GE(server.Hits(kSpecModulesPath), 1);
    ASSERT_EQ(router->specModules.size(), 1u);
    EXPECT_NE(router->FindSpecModule("ШН 600 СП", ""), nullptr);
  }
}

TEST(KitchenFactoriesRoad, KelvadrinosTablesAreAskedAndTheWholesaleChoiceSwitchesItsCategory) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  const std::filesystem::path tree = DemoContentPack::Folder() / demo_factory::kCompaniesFolder;
  testing_support::TempDir data;
  DemoContentServer server(tree);
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  ChooseCompany(program, demo_factory::kKelvadrinoCompanyName);
  ASSERT_TRUE(StepUntil(program, [&] {
    auto* router = RouterOf<VevuvivKelvadrinoRouter>(demo_factory::kKelvadrinoRouter);
    return router && router->TablesLoaded() && !router->GetAllModulesPrice().empty();
  }));
  EXPECT_GE(server.Hits("/DirazuvudOzezavo/CatalogsJson/VevuvivKelvadrinoMSAliases.json"), 1);
  EXPECT_GE(server.Hits("/DirazuvudOzezavo/CatalogsJson/VevuvivKelvadrinoSpecModules.json"), 1);
  auto* router = RouterOf<VevuvivKelvadrinoRouter>(demo_factory::kKelvadrinoRouter);
  ASSERT_EQ(router->msAliases.size(), 1u);
  ASSERT_EQ(router->specModules.size(), 1u);

  SCOPED_TRACE("the price manager offers both categories; choosing the second makes the router wholesale");
  ExelManager* manager = ExelManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(*router->GetAvailablePriceCategories(), (std::vector<std::string>{"Розница", "Опт"}));
  EXPECT_EQ(router->GetPriceCategory(), "Розница");
  const float retail = router->GetAllModulesPrice().at("ривьера комод ривьера VK-K1");
  EXPECT_FLOAT_EQ(retail, 15400);
  // What the chooser calls with the category picked.
  manager->OnSelectPriceCategory("Опт");
  program.Frames(2);
  EXPECT_EQ(router->GetPriceCategory(), "Опт");
  router->ClearAllPrices();
  EXPECT_FLOAT_EQ(router->GetAllModulesPrice().at("ривьера комод ривьера VK-K1"), 11000);
}

}  // namespace

}  // namespace app_kitchen_factories_road_test_file
