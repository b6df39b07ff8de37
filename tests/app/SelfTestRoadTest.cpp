// The price and objects self-test through the program itself: the developer option
// (--self-test FACTORY) of interior::RunApplication, headless, on a data folder whose test
// configuration names three demo items (and one that does not exist); the run places each item,
// compares its price and writes its logs and screenshot into the dated output folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/Application.h"
#include "app/lib/ContentRoot.h"
#include "catalog/model/Catalog.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "content/tools/IntegrationTestConfigs.h"
#include "engine/core/JsonUtility.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tools/demo_factory/lib/PackBuilder.h"
#include "tests/support/start/ContentRootScope.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using testing_support::ContentRootScope;

using namespace DuduverudIzeriv;
using testing_support::DemoContentPack;
using testing_support::StartSceneFixture;
namespace fs = std::filesystem;

// The same constant filters the items, fills companyName and testFactory, and is the --self-test
// argument, so the configuration and the run always name the same factory unless a test overrides
// a field.
constexpr const char* kDemo = "Демо-фабрика";

// Holds copies of the names and the id, so the list stays usable after the program run that
// supplied the catalogs has ended.
struct Named {
  std::string catalog, subcatalog, name;
  int id;
};

// A loader that does not exist yet counts as not loaded, so this can be polled from the first
// frame on.
bool Loaded() {
  const CatalogLoader* loader = CatalogLoader::Instance();
  return loader && loader->CatalogLoaded && !loader->IsLoading();
}

// Three simple demo items with their catalog and subcatalog, read from a first run of the program.
std::vector<Named> ThreeDemoItems(const fs::path& data) {
  std::vector<Named> out;
  // Declared before the program, so it is destroyed after it: the content root stays set for the
  // program's whole life. Both are gone on return, before the self-test starts its own run on the
  // same data folder.
  ContentRootScope root(DemoContentPack::Folder().string());
  StartSceneFixture program(data);
  EXPECT_TRUE(program.Built()) << program.Error();
  // Steps one frame at a time and stops as soon as the catalogs are in; 3000 frames is the limit,
  // and the check after the loop reports running into it.
  for (int i = 0; i < 3000 && !Loaded(); ++i) program.Frames(1);
  EXPECT_TRUE(Loaded());
  // The loops run on after the third match, but the size test keeps only the first three in
  // catalog order. Finding fewer is not reported here; the caller asserts the count.
  for (Catalog* catalog : FurnitureData::inst()->Catalogs())
    for (SubCatalog& sub : catalog->subCatatlogs)
      for (Furniture& item : sub.furnitures)
        if (out.size() < 3 && item.Factory() == kDemo && !item.IsComplex() && item.visible &&
            item.layer == FurniturePlacementLayer::Floor)
          out.push_back({catalog->name, sub.name, item.name, item.id});
  return out;
}

// The file name is fixed, so a second call replaces the earlier configuration. The temporary
// stream closes at the end of its statement, so the file is complete before a run reads it.
void WriteConfig(const fs::path& data, const CompanyIntegrationTestConfig& config) {
  fs::create_directories(data / "IntegrationTestConfigs");
  std::ofstream(data / "IntegrationTestConfigs" / "demo.json") << engine::JsonUtility::ToJson(config);
}

CompanyIntegrationTestConfig BaseConfig() {
  CompanyIntegrationTestConfig config;
  config.companyName = kDemo;
  config.testFactory = kDemo;
  config.testExlsExport = config.testPdfExport = config.testFactoryExlsExport = false;
  config.destroySimpleAfterCreation = true;
  config.creationTimeout = 30;
  return config;
}

// The one output folder of a run: <data>/TestOuput/<factory>_MM_dd_yyyy HH_mm.
std::vector<fs::path> OutputFolders(const fs::path& data) {
  std::vector<fs::path> out;
  // With an error code a missing TestOuput folder gives an empty list instead of an exception,
  // which the check that nothing was written relies on.
  std::error_code ec;
  for (fs::directory_iterator it(data / "TestOuput", ec), end; !ec && it != end; it.increment(ec))
    if (it->is_directory()) out.push_back(it->path());
  return out;
}

// A file that cannot be opened gives no lines, so callers see it as a wrong count or an empty log.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int RunSelfTest(const fs::path& data) {
  return interior::RunApplication(
      {"--headless", "--frames", "20000", "--data-dir", data.string(), "--content", DemoContentPack::Folder().string(),
       "--self-test", kDemo});
}

TEST(SelfTestRoad, TheDeveloperOptionTestsTheListedItemsAndWritesItsLogsAndScreenshot) {
  testing_support::TempDir data;
  const std::vector<Named> items = ThreeDemoItems(data.Path());
  ASSERT_EQ(items.size(), 3u);
  CompanyIntegrationTestConfig config = BaseConfig();
  config.testOnlyFurnituresInList = true;
  for (std::size_t i = 0; i < items.size(); ++i) {
    FurnitureTestConfiguration item;
    item.catalogName = items[i].catalog;
    item.subcatalogName = items[i].subcatalog;
    item.objectName = items[i].name;
    // Only the first item sets doNotDestroy, while the base configuration has
    // destroySimpleAfterCreation on, so one run covers both settings.
    item.doNotDestroy = i == 0;
    PriceTestConfiguration price;
    // The first item expects its price list's price; the others a price no item has.
    price.price = i == 0 ? static_cast<float>(demo_factory::PriceOf(items[i].id)) : -1;
    item.priceTestConfigurations.push_back(price);
    config.furnituresTestConfig.furnitureTestConfigurations.push_back(item);
  }
  // The catalog and subcatalog are real ones, so only the item's name can fail to be found.
  FurnitureTestConfiguration missing;
  missing.catalogName = items[0].catalog;
  missing.subcatalogName = items[0].subcatalog;
  missing.objectName = "Нет такого предмета";
  config.furnituresTestConfig.furnitureTestConfigurations.push_back(missing);
  FurnitureTestConfiguration neither;  // no id and no name: skipped without a word
  config.furnituresTestConfig.furnitureTestConfigurations.push_back(neither);
  WriteConfig(data.Path(), config);

  EXPECT_EQ(RunSelfTest(data.Path()), 0);
  const std::vector<fs::path> folders = OutputFolders(data.Path());
  ASSERT_EQ(folders.size(), 1u);
  const std::string folderName = folders[0].filename().string();
  EXPECT_EQ(folderName.rfind(std::string(kDemo) + "_", 0), 0u) << folderName;
  // Sizes are in bytes on both sides. In UTF-8 the factory name takes 23 (eleven Cyrillic letters
  // of two bytes and a hyphen), so the whole is 23 + 1 + 16 = 40.
  EXPECT_EQ(folderName.size(), std::string(kDemo).size() + 1 + 16) << "MM_dd_yyyy HH_mm: " << folderName;
  for (const char* file : {"test_log.txt", "default_log.txt", "TestScreenshot.png", "NotFoundedModules.txt"})
    EXPECT_TRUE(fs::exists(folders[0] / file)) << file;
  EXPECT_GT(fs::file_size(folders[0] / "TestScreenshot.png"), 1000u);
  std::ifstream png(folders[0] / "TestScreenshot.png", std::ios::binary);
  char magic[4] = {};
  // A PNG file starts with one non-text byte followed by the letters PNG, hence the comparison
  // from the second byte. A failed read leaves zeros and fails it.
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");

  const std::vector<std::string> log = Lines(folders[0] / "test_log.txt");
  int priceLines = 0;
  // rfind with position 0 matches only at the start of the line, and no line can begin with both
  // texts, so none is counted twice.
  for (const std::string& line : log)
    if (line.rfind("[TestLog]Price not equal for ", 0) == 0 || line.rfind("[TestLog]Price equal for ", 0) == 0)
      ++priceLines;
  EXPECT_EQ(priceLines, 3) << "one price line per configured item";
  std::ostringstream all;
  for (const std::string& line : log) all << line << "\n";
  for (const Named& item : items)
    EXPECT_NE(all.str().find("Create simple furniture " + item.name), std::string::npos) << item.name;
  EXPECT_NE(all.str().find("[TestLog]Price equal for " + items[0].name + "::" + std::to_string(demo_factory::PriceOf(items[0].id))),
            std::string::npos);
  for (std::size_t i = 1; i < items.size(); ++i)
    EXPECT_NE(all.str().find("[TestLog]Price not equal for " + items[i].name + " config price: -1 program price: "),
              std::string::npos)
        << items[i].name;
  EXPECT_NE(all.str().find("No furniture with name Нет такого предмета"), std::string::npos);
  // Five entries were configured; the amount leaves out both the unknown name and the empty entry.
  EXPECT_NE(all.str().find("furnitures amount 3"), std::string::npos) << "the unnamed entry is skipped";
  EXPECT_NE(all.str().find("Screenshot finished"), std::string::npos);
  EXPECT_EQ(all.str().find("CreationTimeout!!! "), std::string::npos);
  EXPECT_EQ(Lines(folders[0] / "NotFoundedModules.txt").size(), 3u) << "the price lines";
}

TEST(SelfTestRoad, WithoutItemsTheTestLogEndsWithItsMessageAndAnUnknownFactoryStartsNothing) {
  testing_support::TempDir data;
  CompanyIntegrationTestConfig config = BaseConfig();
  // No demo item has this factory, so the filter below selects nothing. The slashes would split
  // the name into several path components if used unchanged, which the single-folder check further
  // down covers.
  config.testFactory = "Фабрика без предметов/../..";
  config.testOnlyFactoryFurnitures = true;
  config.companyName = "Другая";
  WriteConfig(data.Path(), config);
  // No configuration of the demo company: nothing runs, nothing is written.
  EXPECT_EQ(RunSelfTest(data.Path()), 0);
  EXPECT_TRUE(OutputFolders(data.Path()).empty());

  // Only companyName differs from the first run, so it alone decides whether the configuration is
  // picked up for the factory given on the command line.
  config.companyName = kDemo;
  WriteConfig(data.Path(), config);
  EXPECT_EQ(RunSelfTest(data.Path()), 0);
  const std::vector<fs::path> folders = OutputFolders(data.Path());
  ASSERT_EQ(folders.size(), 1u) << "the factory's name stays one folder inside the test folder";
  const std::vector<std::string> log = Lines(folders[0] / "test_log.txt");
  // Must stop the test here, since back() on an empty log is undefined.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "[TestLog]No furnitures founded to test");
  EXPECT_FALSE(fs::exists(folders[0] / "TestScreenshot.png")) << "no exports and no screenshot";
}

}  // namespace
