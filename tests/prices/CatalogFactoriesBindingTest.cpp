// A price catalog of two factories chosen with the company: each router entry that names its
// own factory among the chosen ones keeps it, so each factory's items reach their own router;
// an entry without one, or naming another, takes the chosen factories.

#include <gtest/gtest.h>

#include <memory>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/HttpConfigController.h"
#include "prices/ExelManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv {
namespace {

// Checks how the factories chosen with a company are spread over the router entries of one price
// catalog. SetUp builds a scene with the server settings, the item registry, the catalog loader
// and the price manager, then loads a catalog of four entries that differ in the factory they
// name. The test passes a RouterConfig to the manager and reads the factories back from the
// catalog that became current.
class CatalogFactoriesBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::Paths::SetStreamingAssetsPath(assets.Path());
    engine::Paths::SetPersistentDataPath(data.Path());
    engine::SceneObject* config = engine::SceneObject::Create("HttpConfigController");
    // Held inactive until httpConfig is set, so the object becomes active with its configuration
    // already in place.
    config->SetActive(false);
    auto http = std::make_shared<HttpConfig>();
    http->serverAddress = "http://127.0.0.1:9";  // nothing listens: every download fails at once
    http->resourcesServerAddress = "http://127.0.0.1:9/";
    config->AddComponent<HttpConfigController>()->httpConfig = http;
    config->SetActive(true);
    engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>()->mainConfig.emplace();
    manager = engine::SceneObject::Create("ExelManager")->AddComponent<ExelManager>();
    ASSERT_TRUE(manager->LoadPriceCatalogs(R"j({"catalogs":[{"name":"Two","exelRouters":[
        {"router":"FirstRouter","type":"Quenvale3dPriceRouter","factory":["Первая"]},
        {"router":"SecondRouter","type":"Quenvale3dPriceRouter","factory":["Вторая"]},
        {"router":"ThirdRouter","type":"Quenvale3dPriceRouter","factory":["Чужая"]},
        {"router":"FourthRouter","type":"Quenvale3dPriceRouter"}]}]})j"));
  }
  void TearDown() override {
    // Paths and settings are static and outlive the test, so they are reset before the temporary
    // folders go.
    engine::Paths::SetStreamingAssetsPath({});
    engine::Paths::SetPersistentDataPath({});
    engine::Settings::SetStore(nullptr);
  }

  // Members are destroyed in reverse order: the world goes before the folders its components may
  // use.
  testing_support::TempDir assets, data;
  engine::World world;
  testing_support::LogCapture log;
  ExelManager* manager = nullptr;
};

TEST_F(CatalogFactoriesBindingTest, EntriesNamingAChosenFactoryKeepIt) {
  RouterConfig choice;
  choice.name = "Two";
  choice.factoriesNames = {"Первая", "Вторая"};
  ASSERT_TRUE(manager->InitRoutersFromConfiguration(choice));
  const ExelCatalog* catalog = manager->CurrentExelCatalog();
  ASSERT_NE(catalog, nullptr);
  ASSERT_EQ(catalog->exelRouters.size(), 4u);
  EXPECT_EQ(catalog->exelRouters[0].factory, (std::vector<std::string>{"Первая"}));
  EXPECT_EQ(catalog->exelRouters[1].factory, (std::vector<std::string>{"Вторая"}));
  // "Чужая" is not among the two chosen names, so this entry gets both of them, just like the
  // fourth, which names none.
  EXPECT_EQ(catalog->exelRouters[2].factory, choice.factoriesNames);
  EXPECT_EQ(catalog->exelRouters[3].factory, choice.factoriesNames);
}

}  // namespace
}  // namespace DuduverudIzeriv
