// The demo factory's content pack in the program itself (its start scene, headless): built from
// the furniture libraries by the content builder, read directly from its folder as the content
// root, and served by the loopback test server as a content server. The catalogs come up with the
// factory's items and prices, and an item placed through the editor (the program's own placement
// call) gets its model from the pack at its catalog size.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/ContentRoot.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "prices/ExelManager.h"
#include "furniture/FurnitureController.h"
#include "scene/box/BoxObject.h"
#include "scene/room/RoomObject.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tools/demo_factory/lib/PackBuilder.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    program.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool Loaded() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader && loader->CatalogLoaded && !loader->IsLoading();
}

struct ContentRootScope {
  explicit ContentRootScope(const std::string& root) {
    std::string error;
    EXPECT_TRUE(interior::ApplyContentRoot(root, error)) << error;
  }
  ~ContentRootScope() { interior::ResetContentRoot(); }
};

const char* const kCatalogs[] = {"Гостиная", "Кухня", "Спальня", "Ванная", "Кабинет", "Свет", "Двери и окна"};

// The registry's demo items by catalog name.
std::map<std::string, std::vector<Furniture*>> DemoItems() {
  std::map<std::string, std::vector<Furniture*>> out;
  for (Catalog* catalog : FurnitureData::inst()->Catalogs())
    for (SubCatalog& sub : catalog->subCatatlogs)
      for (Furniture& item : sub.furnitures)
        if (item.Factory() == demo_factory::kCompanyName) out[catalog->name].push_back(&item);
  return out;
}

Furniture* Named(const std::string& catalog, const std::string& name) {
  const auto items = DemoItems();
  const auto it = items.find(catalog);
  if (it == items.end()) return nullptr;
  for (Furniture* item : it->second)
    if (item->name == name) return item;
  return nullptr;
}

// The world bounds of the placed item's drawn model; none while it has no model.
std::optional<engine::Bounds> PlacedModelBounds(const Furniture& item) {
  for (BoxObject* box : engine::World::Current().FindObjectsOfType<BoxObject>()) {
    if (box->url != item.GetUrl()) continue;
    const engine::Transform* skin = box->SkinTrs();
    if (!skin) return std::nullopt;
    std::optional<engine::Bounds> bounds;
    for (engine::Renderer* r : skin->GetSceneObject().GetComponentsInChildren<engine::Renderer>()) {
      const engine::Bounds b = r->GetBounds();
      if (!bounds) bounds = b;
      else bounds->Encapsulate(b);
    }
    return bounds;
  }
  return std::nullopt;
}

// Places the item through the editor and waits for its model from the pack; its model's bounds.
std::optional<engine::Bounds> PlaceAndWait(StartSceneFixture& program, Furniture& item) {
  RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(&item, false);
  const bool done = StepUntil(program, [&] {
    const auto c = BundlesLoader::Instance()->FindContainer(item.GetUrl());
    return c && c->IsDone();
  });
  EXPECT_TRUE(done) << "the model of " << item.name << " arrives";
  if (!done) return std::nullopt;
  EXPECT_TRUE(BundlesLoader::Instance()->FindContainer(item.GetUrl())->bundleLoaded)
      << BundlesLoader::Instance()->FindContainer(item.GetUrl())->errorText;
  program.Frames(10);
  return PlacedModelBounds(item);
}

void ExpectCatalogSize(const engine::Bounds& bounds, const Furniture& item) {
  EXPECT_GT(item.size.width, 0.05f) << item.name;
  EXPECT_NEAR(bounds.size().x, item.size.width, 0.005) << item.name;
  EXPECT_NEAR(bounds.size().y, item.size.height, 0.005) << item.name;
  EXPECT_NEAR(bounds.size().z, item.size.length, 0.005) << item.name;
}

TEST(DemoPackRoad, TheFolderRootsCatalogsShowTheFactorysItemsAndAPlacedBedHasItsCatalogSize) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  EXPECT_EQ(DemoContentPack::Report().items, 60u) << DemoContentPack::Log();
  ContentRootScope root(DemoContentPack::Folder().string());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded));
  EXPECT_EQ(CatalogLoader::Instance()->CompanyName(), "Демо-фабрика");
  const auto items = DemoItems();
  std::size_t total = 0;
  for (const char* name : kCatalogs) {
    ASSERT_TRUE(items.count(name)) << "the catalog " << name << " is loaded";
    EXPECT_FALSE(items.at(name).empty()) << name;
    total += items.at(name).size();
  }
  EXPECT_EQ(total, 60u);

  // The price manager binds the factory's router, which reads the pack's sheet.
  ExelManager& prices = *ExelManager::Instance();
  ASSERT_TRUE(StepUntil(program, [&] {
    const auto* router = prices.FindExelRouter(demo_factory::kPriceRouter);
    return router && router->Working;
  })) << "the router reads its sheet from the pack";

  Furniture* bed = Named("Спальня", "Кровать");
  ASSERT_NE(bed, nullptr) << "the bedroom holds «Кровать»";
  EXPECT_NE(bed->furnitureCalculator, nullptr);
  const std::optional<engine::Bounds> bounds = PlaceAndWait(program, *bed);
  ASSERT_TRUE(bounds) << "the placed bed draws the pack's model";
  ExpectCatalogSize(*bounds, *bed);
  EXPECT_NEAR(bounds->min().y, 0.0f, 0.02f) << "it stands on the floor";
  // Its price is the pack's price sheet's.
  RoomObject* placed = RoomTestGUI::Instance()->CurrentRoomObject.Get();
  ASSERT_NE(placed, nullptr);
  ASSERT_NE(placed->furnitureController.Get(), nullptr);
  EXPECT_FLOAT_EQ(placed->furnitureController->GetPrice(), static_cast<float>(demo_factory::PriceOf(bed->id)));
}

TEST(DemoPackRoad, TheSameTreeServedOverHttpGivesTheSameCatalogsAndModels) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::DemoContentServer server(DemoContentPack::Folder());
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, Loaded));
  EXPECT_EQ(CatalogLoader::Instance()->CompanyName(), "Демо-фабрика");
  const auto items = DemoItems();
  for (const char* name : kCatalogs) EXPECT_TRUE(items.count(name) && !items.at(name).empty()) << name;
  Furniture* door = items.count("Двери и окна") ? items.at("Двери и окна").front() : nullptr;
  Furniture* sofa = items.count("Гостиная") ? items.at("Гостиная").front() : nullptr;
  ASSERT_NE(sofa, nullptr);
  ASSERT_NE(door, nullptr);
  const int before = server.Hits("/DirazuvudOzezavo/Bundles/DemoFactory/");
  const std::optional<engine::Bounds> bounds = PlaceAndWait(program, *sofa);
  ASSERT_TRUE(bounds);
  ExpectCatalogSize(*bounds, *sofa);
  EXPECT_EQ(server.Hits("/DirazuvudOzezavo/Bundles/DemoFactory/"), before + 1) << "the model came over HTTP";
}

TEST(DemoPackRoad, ASavedItemWhoseBundleIsDamagedKeepsItsBoxAndTheBundleIsLoggedOnce) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  testing_support::TempDir copy;
  std::filesystem::copy(DemoContentPack::Folder(), copy / "pack", std::filesystem::copy_options::recursive);
  ContentRootScope root((copy / "pack").string());
  const std::filesystem::path file = copy / "Гостиная.qzx";
  std::string url;
  {
    StartSceneFixture program;
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, Loaded));
    Furniture* sofa = DemoItems()["Гостиная"].at(0);
    url = sofa->GetUrl();
    ASSERT_TRUE(PlaceAndWait(program, *sofa));
    program.Frames(5);
    ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
    ProjectSaver::RoomSaver::inst()->AutoSaveToFile(file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
  }
  const std::string bundle = "DirazuvudOzezavo/Bundles/" + url + "_android";
  ASSERT_TRUE(std::filesystem::exists(copy / "pack" / bundle));
  std::ofstream(copy / "pack" / bundle, std::ios::trunc) << "not a model";
  testing_support::LogCapture log;
  StartSceneFixture program({}, {file.string()});
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, [&] {
    const auto c = BundlesLoader::Instance() ? BundlesLoader::Instance()->FindContainer(url) : nullptr;
    return c && c->IsDone();
  })) << "the saved item asks for its model";
  program.Frames(30);
  EXPECT_TRUE(BundlesLoader::Instance()->FindContainer(url)->error);
  EXPECT_EQ(log.Count(engine::LogType::Error, bundle), 1) << "the damaged bundle is logged once";
  bool placed = false;
  for (BoxObject* box : engine::World::Current().FindObjectsOfType<BoxObject>()) placed |= box->url == url;
  EXPECT_TRUE(placed) << "the item stays in the room as its box";
}

}  // namespace
