// The catalog loader's start-up sequence over packed copies with no server reachable, its queries,
// SetCatalogVisible, the configuration names it accepts and the sensors reply.

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/HttpConfigController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace DuduverudIzeriv::content_catalog_loader_test_file {
namespace {

using engine::LogType;

// The catalog name given here is the one the registry is searched by, not the name of the list
// entry. It goes into the JSON unescaped, so it must hold no quote or backslash.
std::string CatalogFile(const std::string& catalog, const std::string& item) {
  return R"({"catalogs":[{"name":")" + catalog + R"(","id":1,"subCatatlogs":[{"name":"S","id":2,"furnitures":[)"
         R"({"name":")" + item + R"(","id":3}]}]}]})";
}

using List = std::vector<LoadCatalog>;

// The other fields keep their defaults, and the tests rely on them: such an entry is visible, not
// yet loaded, and may be fetched.
LoadCatalog Entry(std::string name, int id, std::string path) {
  LoadCatalog entry;
  entry.name = std::move(name);
  entry.id = id;
  entry.path = std::move(path);
  return entry;
}

// With every download refused, a packed file is the only way for a catalog to load. What loads and
// what does not is thus decided by the files each test packs.
class CatalogLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetStreamingAssetsPath(assets.Path());
    engine::Paths::SetPersistentDataPath(data.Path());
    engine::SceneObject* config = engine::SceneObject::Create("HttpConfigController");
    // Kept inactive until the addresses are set, so the component does not wake without them.
    config->SetActive(false);
    auto asset = std::make_shared<HttpConfig>();
    // Nothing listens on this port: every download is refused at once.
    asset->serverAddress = "http://127.0.0.1:9";
    asset->resourcesServerAddress = "http://127.0.0.1:9";
    config->AddComponent<HttpConfigController>()->httpConfig = asset;
    config->SetActive(true);
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    loader->mainConfig.emplace();
  }
  // The paths are static and would otherwise point later tests at folders that are deleted with
  // this fixture.
  void TearDown() override {
    engine::Paths::SetStreamingAssetsPath({});
    engine::Paths::SetPersistentDataPath({});
  }
  void Pack(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / name, text));
  }
  void RunUntilLoaded() {
    // Gives up after 3000 frames, which is 50 seconds of world time, without reporting a failure,
    // so the caller has to check the outcome. The short sleep leaves real time for refused
    // connections to come back.
    for (int frame = 0; frame < 3000 && !(loader->CatalogLoaded && !loader->IsLoading()); ++frame) {
      world.Step(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  testing_support::TempDir assets, data;
  engine::World world;
  testing_support::LogCapture log;
  FurnitureData* registry = nullptr;
  CatalogLoader* loader = nullptr;
};

TEST_F(CatalogLoaderTest, OfflineTheBuiltInListLoadsFromPackedCopiesInOrderAndTheSequenceEnds) {
  Pack("a.json", CatalogFile("Кухни", "stool"));
  Pack("c.json", CatalogFile("Шкафы", "wardrobe"));
  loader->mainConfig->companyName = "Built in";
  // A and C have packed copies and B has none, so C shows that the sequence goes on after a failed
  // entry.
  loader->mainConfig->currentCatalogs.furnituresCatalogs = {Entry("A", 7, "a.json"), Entry("B", 8, "b.json"),
                                                            Entry("C", 9, "c.json")};
  // D points at a file that exists. If it stays unloaded, the reason is its mark and not a missing
  // copy.
  LoadCatalog notFromServer = Entry("D", 10, "c.json");
  notFromServer.loadFromServer = false;
  loader->mainConfig->currentCatalogs.furnituresCatalogs.push_back(notFromServer);
  // No main configuration arrives to fill this list, so the built-in entries are put into it by
  // hand.
  loader->currentCatalogs = loader->mainConfig->currentCatalogs.furnituresCatalogs;
  std::vector<std::string> events;
  loader->onMainConfigLoaded.Add([&] {
    events.push_back("main");
    // A throwing subscriber must stop neither the next subscriber nor the pass. The event list
    // expects both "main 2" and "loaded" after it.
    throw std::runtime_error("a failing subscriber");
  });
  loader->onMainConfigLoaded.Add([&] { events.push_back("main 2"); });
  loader->OnLoaded.Add([&] { events.push_back("loaded"); });
  loader->loadCatalog = true;  // read at start
  RunUntilLoaded();

  ASSERT_TRUE(loader->CatalogLoaded);
  EXPECT_EQ(events, (std::vector<std::string>{"main", "main 2", "loaded"}));
  EXPECT_TRUE(log.Has(LogType::Exception, "a failing subscriber") || log.Has(LogType::Error, "a failing subscriber"));
  EXPECT_TRUE(log.Has(LogType::Error, "Не загружен каталог с сервера"));  // the main configuration file
  EXPECT_TRUE(log.Has(LogType::Error, "Error download config"));         // b.json: neither packed nor served
  EXPECT_EQ(loader->CompanyName(), "Built in");
  ASSERT_EQ(loader->currentCatalogs.size(), 4u);
  EXPECT_TRUE(loader->currentCatalogs[0].loaded);
  EXPECT_FALSE(loader->currentCatalogs[1].loaded);
  EXPECT_TRUE(loader->currentCatalogs[2].loaded);
  EXPECT_FALSE(loader->currentCatalogs[3].loaded);
  // The lookup uses the names inside the file, catalog, sub-catalog and item, so it proves that
  // the content was read and not just marked as loaded.
  EXPECT_NE(registry->GetFurnitureWithName("Кухни", "S", "stool"), nullptr);
  EXPECT_NE(registry->GetFurnitureWithName("Шкафы", "S", "wardrobe"), nullptr);
}

TEST_F(CatalogLoaderTest, WithLoadCatalogOffNothingLoadsAndASecondStartWhileRunningStartsNothing) {
  // Several frames pass, so start has certainly run, and with loadCatalog off it must not have
  // begun a pass.
  for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
  EXPECT_FALSE(loader->MainConfigLoaded);
  loader->LoadCatalog();
  EXPECT_TRUE(loader->IsLoading());
  int mainConfigs = 0;
  // Subscribing after the start is early enough, because the event comes in a later frame and not
  // inside LoadCatalog. A count of 1 shows that the second call began nothing.
  loader->onMainConfigLoaded.Add([&] { ++mainConfigs; });
  loader->LoadCatalog();
  RunUntilLoaded();
  EXPECT_EQ(mainConfigs, 1);
}

TEST_F(CatalogLoaderTest, AMainConfigurationTextIsReadOverTheBuiltInValuesAndABadOneChangesNothing) {
  // The text below has no phone, so this value must survive the reading.
  loader->mainConfig->phone = "built-in phone";
  loader->SetLoadedCOnfig(R"({"companyName":"Read","appUrl":"https://app.example","currentCatalogs":{)"
                          R"("furnituresCatalogs":[{"name":"A","path":"a.json","canBeSelected":true},)"
                          R"({"name":"B","nativeCatalogName":"Native B","path":"b.json"}],)"
                          R"("texturesCatalog":[{"name":"T","path":"t.json"}]}})");
  EXPECT_EQ(loader->CompanyName(), "Read");
  EXPECT_EQ(loader->mainConfig->phone, "built-in phone");
  EXPECT_EQ(loader->AppUrl(), "https://app.example");
  // The text sets none of these three, so they show the defaults: a server folder and a local
  // folder, each with its closing slash, and a file name without its extension.
  EXPECT_EQ(loader->ServerPath(), "CatalogsJson/");
  EXPECT_EQ(loader->LocalPath(), "Configs/");
  EXPECT_EQ(loader->CompanyPath(), "MainConfig");
  ASSERT_EQ(loader->currentCatalogs.size(), 2u);
  ASSERT_EQ(loader->texutresCatalogs.size(), 1u);
  // Only A carries canBeSelected; B leaves it out and is not offered.
  EXPECT_EQ(loader->CatalogsCanBeSelected().size(), 1u);
  // The search ignores case, so "native b" finds "Native B". An entry with a native name answers
  // to that name alone, which is why "b" finds nothing below.
  ASSERT_NE(loader->GetFurnitureCatalog("native b"), nullptr);
  EXPECT_EQ(loader->GetFurnitureCatalog("native b")->name, "B");
  EXPECT_EQ(loader->GetFurnitureCatalog("b"), nullptr);
  EXPECT_NE(loader->GetTexturesCatalog("T"), nullptr);

  loader->SetLoadedCOnfig("{not json");
  EXPECT_TRUE(log.Has(LogType::Error, "The main configuration cannot be read"));
  EXPECT_EQ(loader->CompanyName(), "Read");
  loader->SetLoadedCOnfig("");
  // An empty text must be ignored too, not taken for a configuration without catalogs.
  EXPECT_EQ(loader->currentCatalogs.size(), 2u);
}

TEST_F(CatalogLoaderTest, SetCatalogVisibleNeverHidesAndLoadsAHiddenCatalogThatIsNotLoaded) {
  Pack("a.json", CatalogFile("Кухни", "stool"));
  LoadCatalog hidden = Entry("A", 7, "a.json");
  hidden.visible = false;
  loader->currentCatalogs = {hidden, Entry("V", 8, "v.json")};
  loader->SetCatalogVisible("V", false);  // visible: never hidden
  EXPECT_TRUE(loader->currentCatalogs[1].visible);
  // A name that is not in the list must pass without effect.
  loader->SetCatalogVisible("Unknown", true);
  loader->SetCatalogVisible("A", false);  // not loaded and asked hidden: nothing
  EXPECT_FALSE(loader->currentCatalogs[0].visible);
  loader->SetCatalogVisible("A", true);
  // The call only starts the load. A packed copy needs no network, so a few frames are enough to
  // finish it.
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
  EXPECT_TRUE(log.Has(LogType::Log, "Load invisible catalog A::a.json"));
  EXPECT_TRUE(loader->currentCatalogs[0].visible);
  EXPECT_TRUE(loader->currentCatalogs[0].loaded);
  EXPECT_NE(registry->GetFurnitureWithName("Кухни", "S", "stool"), nullptr);
}

TEST_F(CatalogLoaderTest, AProjectsCatalogsReplaceTheCurrentOnesOrJoinThemAndTheLoaderSaysSo) {
  Pack("a.json", CatalogFile("Кухни", "stool"));
  Pack("b.json", CatalogFile("Шкафы", "wardrobe"));
  Pack("t.json", R"({"textures":[{"name":"Дерево"}]})");
  loader->currentCatalogs = {Entry("A", 7, "a.json")};
  int loaded = 0;
  loader->OnLoaded.Add([&] { ++loaded; });
  // Runs a task for at most 20 frames and reports one that is still going, so a load that hangs
  // fails here and not in a later check.
  auto run = [&](engine::Task task) {
    engine::TaskHandle handle = loader->StartTask(std::move(task));
    for (int i = 0; i < 20 && handle.IsRunning(); ++i) world.Step(1.0f / 60);
    EXPECT_FALSE(handle.IsRunning());
  };

  // The same list: nothing replaced, nothing loaded, no event; the flag is on again.
  run(loader->ReplaceCatalogs(List{Entry("A", 7, "a.json")}, {}));
  EXPECT_TRUE(loader->CatalogLoaded);
  EXPECT_EQ(loaded, 0);
  // A list naming another catalog replaces the current one and loads it, with the textures.
  run(loader->ReplaceCatalogs(List{Entry("B", 8, "b.json")}, List{Entry("T", 1, "t.json")}));
  // The list now holds B alone: replacing drops A and does not join the two.
  ASSERT_EQ(loader->currentCatalogs.size(), 1u);
  EXPECT_EQ(loader->currentCatalogs[0].name, "B");
  EXPECT_TRUE(loader->currentCatalogs[0].loaded);
  ASSERT_EQ(loader->texutresCatalogs.size(), 1u);
  EXPECT_TRUE(loader->texutresCatalogs[0].loaded);
  EXPECT_EQ(loaded, 1);
  EXPECT_NE(registry->GetFurnitureWithName("Шкафы", "S", "wardrobe"), nullptr);

  // Update adds a new entry beside and loads it.
  run(loader->UpdateCatalogs(List{Entry("A", 7, "a.json")}, {}));
  // The new entry goes to the end, so A is now at index 1 and B keeps index 0.
  ASSERT_EQ(loader->currentCatalogs.size(), 2u);
  EXPECT_TRUE(loader->currentCatalogs[1].loaded);
  EXPECT_TRUE(loader->currentCatalogs[1].visible);
  EXPECT_TRUE(loader->CatalogLoaded);
  EXPECT_EQ(loaded, 2);
  EXPECT_NE(registry->GetFurnitureWithName("Кухни", "S", "stool"), nullptr);

  // The same entries again: all shown already, no event.
  run(loader->UpdateCatalogs(List{Entry("A", 7, "a.json"), Entry("B", 8, "b.json")}, List{Entry("T", 1, "t.json")}));
  EXPECT_EQ(loader->currentCatalogs.size(), 2u);
  // The count stays at 2 because the event announces that something was brought in, and here
  // nothing was.
  EXPECT_EQ(loaded, 2);
  EXPECT_TRUE(loader->CatalogLoaded);
}

TEST_F(CatalogLoaderTest, AReplacementIsNeededOnlyForALongerListOrANameNotListed) {
  loader->currentCatalogs = {Entry("A", 1, "a.json"), Entry("B", 2, "b.json"), Entry("C", 3, "c.json")};
  struct Case {
    const char* what;
    List given;
    bool needed;
  };
  const Case cases[] = {
      {"the same", {Entry("A", 1, "a.json"), Entry("B", 2, "b.json"), Entry("C", 3, "c.json")}, false},
      {"fewer, all listed", {Entry("C", 3, "c.json"), Entry("A", 1, "a.json")}, false},
      {"same name, other path", {Entry("A", 1, "other.json")}, false},
      {"one not listed", {Entry("A", 1, "a.json"), Entry("D", 4, "d.json")}, true},
      {"longer", {Entry("A", 1, "a.json"), Entry("B", 2, "b.json"), Entry("C", 3, "c.json"), Entry("A", 1, "a.json")}, true},
      {"empty", {}, false},
  };
  // Only the length and the names count. Four entries against three need a replacement even though
  // each name is known, D needs one in a list of two, and another path under a known name does
  // not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(loader->ReplacementNeeded(c.given), c.needed);
  }
}

TEST_F(CatalogLoaderTest, AReplacementWithoutServerEntriesSwapsTheListAndFetchesNothing) {
  Pack("a.json", CatalogFile("Кухни", "stool"));
  Pack("t.json", R"({"textures":[{"name":"Дерево"}]})");
  loader->currentCatalogs = {Entry("A", 7, "a.json")};
  loader->texutresCatalogs = {Entry("T", 1, "t.json")};
  // The mark is set by hand, so the known texture entry counts as loaded although its file was not
  // read.
  loader->texutresCatalogs[0].loaded = true;
  int loaded = 0;
  loader->OnLoaded.Add([&] { ++loaded; });
  LoadCatalog local = Entry("Local", 9, "a.json");
  local.loadFromServer = false;
  local.loaded = true;  // the saving run's mark
  engine::TaskHandle handle = loader->StartTask(loader->ReplaceCatalogs(List{local}, List{Entry("T", 1, "t.json")}));
  // No frame has been stepped, so the task must have finished inside StartTask, having nothing to
  // wait for.
  EXPECT_FALSE(handle.IsRunning());
  ASSERT_EQ(loader->currentCatalogs.size(), 1u);
  EXPECT_EQ(loader->currentCatalogs[0].name, "Local");
  // The mark that came with the project describes another run and must not be taken over.
  EXPECT_FALSE(loader->currentCatalogs[0].loaded);
  // The registry is also told not to join the project's catalogs with the default one.
  EXPECT_FALSE(registry->mergeWithDefaultCatalog);
  EXPECT_EQ(loaded, 1);
  // Nothing was fetched: the texture entry of a known name is not added again.
  EXPECT_EQ(loader->texutresCatalogs.size(), 1u);
  EXPECT_FALSE(log.Has(LogType::Log, "Load invisible catalog"));
}

TEST_F(CatalogLoaderTest, AnUpdateBringsInAProjectsCatalogWhateverMarksItWasSavedWith) {
  Pack("b.json", CatalogFile("Шкафы", "wardrobe"));
  Pack("t.json", R"({"textures":[{"name":"Дерево"}]})");
  loader->currentCatalogs = {Entry("A", 7, "a.json")};
  loader->currentCatalogs[0].loaded = true;
  int loaded = 0;
  loader->OnLoaded.Add([&] { ++loaded; });
  LoadCatalog saved = Entry("B", 8, "b.json");
  // If these marks were believed, the catalog would pass for loaded and its furniture would be
  // missing from the registry.
  saved.loaded = saved.visible = true;  // as the saving run had it
  engine::TaskHandle handle = loader->StartTask(loader->UpdateCatalogs(List{saved}, List{Entry("T", 1, "t.json")}));
  // The texture entry is awaited as well, since it may finish after the update task itself has
  // ended.
  for (int i = 0; i < 20 && (handle.IsRunning() || !loader->texutresCatalogs[0].loaded); ++i) world.Step(1.0f / 60);
  EXPECT_FALSE(handle.IsRunning());
  ASSERT_EQ(loader->currentCatalogs.size(), 2u);
  EXPECT_TRUE(loader->currentCatalogs[1].loaded);
  EXPECT_NE(registry->GetFurnitureWithName("Шкафы", "S", "wardrobe"), nullptr);
  ASSERT_EQ(loader->texutresCatalogs.size(), 1u);
  EXPECT_TRUE(loader->texutresCatalogs[0].loaded);
  EXPECT_EQ(loaded, 1);
  // Missing lists: nothing to do, no event.
  handle = loader->StartTask(loader->UpdateCatalogs(std::nullopt, std::nullopt));
  // The optional lists are absent, not empty, and the task ends at once without a frame.
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(loader->CatalogLoaded);
}

TEST_F(CatalogLoaderTest, ConfigurationNamesThatLeaveTheirFolderAreRefused) {
  // The rule looks at whole path parts: "..json" is an ordinary file name, while "a/../../b" holds
  // ".." as a part. Absolute paths, backslashes, drive prefixes, control characters and the empty
  // name are refused too.
  const struct {
    const char* name;
    bool safe;
  } cases[] = {{"MainConfig.json", true}, {"sub/kitchen.json", true}, {"..json", true},
               {"", false},               {"/etc/passwd", false},     {"../secret.json", false},
               {"a/../../b", false},      {"a\\b.json", false},       {"C:x.json", false},
               {"a\nb", false},           {"..", false}};
  for (const auto& c : cases) EXPECT_EQ(CatalogLoader::IsSafeConfigName(c.name), c.safe) << c.name;

  // The file really exists one level above Configs, so the load below fails because of its name
  // and not because nothing is there.
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "secret.json", "secret"));
  bool called = false;
  loader->StartTask(loader->LoadConfigFile("../secret.json", [&](const std::string&) { called = true; }));
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.Has(LogType::Error, "Error download config ../secret.json"));
}

TEST_F(CatalogLoaderTest, TimeLocalCopiesAndSensorReplies) {
  EXPECT_EQ(CatalogLoader::GetUTCTime(10), "10");
  // 0x100000005 is 2^32 + 5, and keeping the low 32 bits leaves 5.
  EXPECT_EQ(CatalogLoader::GetUTCTime(0x100000005LL), "5");  // cut to 32 bits

  std::string got;
  // The callback runs, if at all, before the call returns, so got can be checked without stepping
  // a frame.
  loader->LoadFromLocalPath("none.json", [&](const std::string& text) { got = text; });
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(log.Has(LogType::Error, "No local config "));
  Pack("here.json", "text");
  // An older download lies beside the packed copy. The packed text must win, and the copy in the
  // data folder must be gone afterwards.
  ASSERT_TRUE(engine::WriteFileAtomic(data.Path() / "Configs" / "here.json", "stale"));
  loader->LoadFromLocalPath("here.json", [&](const std::string& text) { got = text; });
  EXPECT_EQ(got, "text");
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "Configs" / "here.json"));

  // The text is valid JSON but an array, whereas the reply served in the pass test is an object.
  loader->GetServerSensorsResponse("[1,2]");
  EXPECT_TRUE(log.Has(LogType::Error, "[GetServerSensorsResponse] "));
  loader->ErrorServerSensorsRespose("down");
  EXPECT_TRUE(log.Has(LogType::Error, "Error load sensors catalog down"));
}

}  // namespace
}  // namespace DuduverudIzeriv::content_catalog_loader_test_file
