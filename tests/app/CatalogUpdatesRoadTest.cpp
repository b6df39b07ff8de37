// Icons and project catalogs through the program's own start scene (headless) against a TLS
// content server. Of two stored icons that the server's icons list names, only the one older than
// the server's is listed for update ("Icons to update 1"), and the update notice's icons row
// fetches it again, rewriting the stored copy. A project saved with two catalogs, opened where the
// company lists only one, brings the other in before any of its models is asked for; a second
// project with the same catalogs asks for no catalog at all.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/base/UtilsFiles.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "core/shell/UpdateNotifyView.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "projects/FileJsonSaver.h"
#include "tests/support/GlbWriter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ProgramServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/catalog/FilterCatalogsView.h"
#include "ui/catalog/FilterToggleItem.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_catalog_updates_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;
using Clock = std::chrono::steady_clock;

// Ends in a slash, so the parts joined to it start without one.
constexpr const char* kRoot = "/DirazuvudOzezavo/";

// The catalog's name also serves as the item's factory, which gives the factories window one box
// per catalog. The item's name decides the files asked for: "chair" leads to
// Textures/Icons/Fab/chair_icon.png and Bundles/Store/chair_android.
std::string CatalogFile(const std::string& catalog, const std::string& item, int id) {
  return R"({"catalogs":[{"name":")" + catalog + R"(","id":1,"subCatatlogs":[{"name":"S","id":2,"furnitures":[)"
         R"({"name":")" + item + R"(","id":)" + std::to_string(id) + R"(,"factory":")" + catalog +
         R"(","iconFolder":"Fab","modelPath":"Store","size":{"width":0.8,"height":0.8,"length":0.8}}]}]}]})";
}

std::string Png() {
  engine::Texture2D image(8, 8, engine::TextureFormat::RGBA32, false);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) image.SetPixel(x, y, engine::Color(0.2f, 0.7f, 0.3f, 1));
  image.Apply();
  const std::vector<std::uint8_t> png = image.EncodeToPNG();
  return std::string(reinterpret_cast<const char*>(png.data()), png.size());
}

// Makes a small model in memory: a group named after the item with a single box in it.
std::string Bundle(const std::string& name) {
  testing_support::GlbWriter glb("model");
  const int root = glb.AddGroup(name);
  // The box is 0.8 on each side, the size the catalog gives the item, and its centre at height 0.4
  // makes it stand from 0 to 0.8.
  glb.AddBox({"Body", "Skin", {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, {1, 1, 1, 1}}, 0, root);
  return glb.Bytes();
}

// The company's server: its main configuration (the furniture entries it lists can change), two
// catalogs of one item each, their models and the icons list.
class Server {
 public:
  // Comma-separated objects without the surrounding brackets. The text is read anew for each
  // request, so a test can change what the company lists between two starts of the program.
  std::string entries;  // the main configuration's furniture entries
  std::string functionality;  // more feature flags, each led by a comma

  // Several handlers hold a pointer to this object, so it must stay where it was built and not be
  // copied or moved.
  Server() {
    // The server member is declared last but is already built here, because members are
    // initialised before the constructor's body runs.
    const std::string https = "https" + server_.HttpUrl().substr(4);
    const std::string folder = std::string(kRoot) + "CatalogsJson/";
    Json("/CatalogsJson/ServerConfig.json", [https] { return R"({"resourcessSeverAddress":")" + https + R"("})"; });
    Json(folder + "/MainConfig.json", [this] {
      // The extra flags go inside the functionality object, right after its first flag, which is
      // why they must bring their own leading comma.
      return R"({"companyName":"Fab","functionalityConfig":{"enableUpdateCatalogsFromProject":true)" + functionality +
             R"(},"currentCatalogs":{"furnituresCatalogs":[)" + entries + "]}}";
    });
    Json(folder + "/kitchens.json", [] { return CatalogFile("Кухни", "chair", 11); });
    Json(folder + "/wardrobes.json", [] { return CatalogFile("Шкафы", "table", 12); });
    for (const char* item : {"chair", "table"}) {
      // Each handler keeps its own copy of the model's bytes, since this local is gone after the
      // loop turn.
      const std::string bundle = Bundle(item);
      server_.Routes().Get(std::string(kRoot) + "Bundles/Store/" + item + "_android",
                           [bundle](const httplib::Request&, httplib::Response& res) {
                             res.set_content(bundle, "model/gltf-binary");
                           });
    }
    Json(std::string(kRoot) + "Bundles/bundle_version_control.php", [] {
      return std::string(R"({"files":[{"name":"chair_android","variants":[{"dir":"/Store","time":1700000000,"size":1}]},)"
                         R"({"name":"table_android","variants":[{"dir":"/Store","time":1700000000,"size":1}]}]})");
    });
    Json(std::string(kRoot) + "Textures/Icons/texture_version_control.php", [this] { return icons; });
    server_.Routes().Get(std::string(kRoot) + "Textures/Icons/Fab/chair_icon.png",
                         [this](const httplib::Request&, httplib::Response& res) { res.set_content(newIcon, "image/png"); });
  }
  // The extra text goes right after the path's closing quote, so it must be empty or start with a
  // comma. Without it, the kitchens entry reads {"name":"Kitchens","id":7,"path":"kitchens.json"}.
  static std::string Entry(const std::string& name, int id, const std::string& path, const std::string& more = "") {
    return R"({"name":")" + name + R"(","id":)" + std::to_string(id) + R"(,"path":")" + path + "\"" + more + "}";
  }
  // The requests so far, in order of arrival.
  std::vector<std::string> Paths() const {
    // Returns a copy taken at the time of the call; requests that come later need a new call.
    std::vector<std::string> paths;
    for (const auto& r : server_.AllRequests()) paths.push_back(r.path);
    return paths;
  }
  int Hits(const std::string& path) const {
    // Adds one for each exact match of the whole path, so a path with one slash more or less is
    // not counted.
    int n = 0;
    for (const auto& p : Paths()) n += p == path;
    return n;
  }
  // The double slash is the form the catalog routes are registered under: a folder ending in a
  // slash plus a file name starting with one.
  static std::string CatalogPath(const std::string& file) { return std::string(kRoot) + "CatalogsJson//" + file; }

  // The list is empty unless a test fills it, so tests about other things have no icon to update.
  std::string icons = R"({"files":[]})";
  // Encoded once per server, so a test can compare the stored file byte for byte with what was
  // served.
  const std::string newIcon = Png();

 private:
  // The body is a function called at each request, not a fixed text; this is what makes later
  // changes to the entries and the icons list take effect.
  void Json(const std::string& path, std::function<std::string()> body) {
    server_.Routes().Get(path, [body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body(), "application/json");
    });
  }
  // The program's server (its data folder names it), stopped before the members its routes read go.
  testing_support::ProgramServer server_{1, false};
};

bool StepUntil(StartSceneFixture& program, const std::function<bool()>& done, int seconds = 120) {
  return testing_support::StepFramesUntil(program, done, seconds);
}

// False while there is no loader yet. It asks for both a finished load and none under way, as the
// tests also use it after a project has made the program fetch more catalogs.
bool CatalogsIn() {
  const CatalogLoader* l = CatalogLoader::Instance();
  return l && l->CatalogLoaded && !l->IsLoading();
}

// A stored file with its write time set; its time as the program reads it.
std::int64_t Stored(const std::filesystem::path& file, const std::string& text, std::int64_t unixSeconds) {
  EXPECT_TRUE(engine::WriteFileAtomic(file, text));
  const auto now = std::chrono::system_clock::now();
  // File times and system time may count from different starting points, so the age in seconds is
  // worked out on one clock and taken off the other's present. With now at 1700000100 and
  // 1600000000 wanted, the age is 100000100 seconds.
  const auto age = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() - unixSeconds;
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
  // The time is read back through the program's own function, so server times derived from it are
  // in the terms the program compares.
  return UtilsFiles::GetFileTime(file);
}

std::string IconEntry(const std::string& name, std::int64_t time) {
  return R"({"name":")" + name + R"(","variants":[{"dir":"/Fab","time":)" + std::to_string(time) + R"(,"size":1}]})";
}

// Sets up one stale and one current icon before the program starts, checks the count it logs, then
// triggers the notice's row and watches the stored files.
TEST(CatalogUpdatesRoad, OnlyTheIconOlderThanTheServersIsListedAndTheNoticesRowFetchesItAgain) {
  Server server;
  server.entries = Server::Entry("Kitchens", 7, "kitchens.json") + "," + Server::Entry("Wardrobes", 8, "wardrobes.json");
  testing_support::TempDir data;
  const std::filesystem::path chair = data / "Textures/Icons/Fab/chair_icon.png";
  const std::filesystem::path table = data / "Textures/Icons/Fab/table_icon.png";
  // The contents are plain text, not images; the test only compares bytes, to see which file was
  // rewritten.
  const std::int64_t chairTime = Stored(chair, "old chair", 1600000000);
  const std::int64_t tableTime = Stored(table, "table", 1700000000);
  // The server's chair is 60 seconds newer than the stored one and its table 60 seconds older, so
  // just the chair is out of date. A whole minute leaves room for rounding.
  server.icons = R"({"files":[)" + IconEntry("chair_icon.png", chairTime + 60) + "," +
                 IconEntry("table_icon.png", tableTime - 60) + "]}";
  testing_support::LogCapture log;
  StartSceneFixture program(data.Path());
  ASSERT_TRUE(program.Built()) << program.Error();
  // Waits for the message with whatever number, so a wrong count fails at the next check and not
  // by running out of time.
  ASSERT_TRUE(StepUntil(program, [&] { return log.Has(engine::LogType::Log, "Icons to update "); }));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Icons to update 1"));
  EXPECT_EQ(log.Count(engine::LogType::Log, "Icons to update 1"), 1);

  // The update notice's icons row.
  UpdateNotifyView* notice = program.World().FindObjectOfType<UpdateNotifyView>(true);
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(notice->updateIcons.Exists());
  auto* row = notice->updateIcons->GetComponent<engine::ui::Button>();
  ASSERT_NE(row, nullptr);
  // The handler is invoked directly, with no mouse click, so the row need not be on screen.
  row->onClick.Invoke();
  // Waits for the file and not for the request, because the stored copy changes some time after
  // the server has answered.
  ASSERT_TRUE(StepUntil(program, [&] { return engine::ReadFile(chair).value_or("") == server.newIcon; }));
  EXPECT_EQ(engine::ReadFile(table).value_or(""), "table");
  EXPECT_EQ(server.Hits(std::string(kRoot) + "Textures/Icons/Fab/table_icon.png"), 0);
}

// One program saves a project that uses the wardrobe catalog; another, whose company lacks that
// catalog, opens it twice. The order and number of the server's requests give the verdict.
TEST(CatalogUpdatesRoad, AProjectsMissingCatalogComesBeforeItsModelsAndTheSameCatalogsAgainAskForNone) {
  Server server;
  server.entries = Server::Entry("Kitchens", 7, "kitchens.json") + "," + Server::Entry("Wardrobes", 8, "wardrobes.json");
  testing_support::TempDir made;
  const std::filesystem::path file = made / "Шкаф.qzx";
  engine::WebRequest::SetCacheFolder((made / "cache1").string());
  {
    // Made where the company lists both catalogs: the wardrobe catalog's table placed and saved.
    StartSceneFixture program(made / "first");
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, CatalogsIn));
    const Furniture* furniture = FurnitureData::inst()->GetFurnitureWithName("Шкафы", "S", "table");
    ASSERT_NE(furniture, nullptr);
    // Makes the table the current object; the call to place it, further down, then puts it in the
    // room.
    RoomTestGUI::Instance()->CreateSimpleOrComplexFurniture(furniture, false);
    ASSERT_NE(RoomTestGUI::Instance()->CurrentRoomObject.Get(), nullptr);
    RoomTestGUI::Instance()->PlaceCurrentRoomObject({});
    ASSERT_TRUE(StepUntil(program, [&] {
      // The model's container is found by the furniture's address. The project is saved after its
      // load has finished.
      const auto c = BundlesLoader::Instance()->FindContainer(furniture->GetUrl());
      return c && c->IsDone();
    }));
    program.Frames(3);
    ASSERT_TRUE(ProjectSaver::RoomSaver::inst()->Save());
    ProjectSaver::RoomSaver::inst()->AutoSaveToFile(file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
  }
  std::string json;
  ASSERT_TRUE(FileJsonSaver::LoadFromFile(file.string(), json));

  // Opened where the company lists only the kitchens.
  server.entries = Server::Entry("Kitchens", 7, "kitchens.json");
  // A fresh cache folder, as a wardrobe file or model cached by the first program might be used
  // without a request, and requests are what this test counts.
  engine::WebRequest::SetCacheFolder((made / "cache2").string());
  StartSceneFixture program(made / "second");
  ASSERT_TRUE(program.Built()) << program.Error();
  ASSERT_TRUE(StepUntil(program, CatalogsIn));
  // The table must be unknown at this point, or finding it at the end would not show that the
  // project brought its catalog in.
  EXPECT_EQ(FurnitureData::inst()->GetFurnitureWithName("Шкафы", "S", "table"), nullptr);
  // Marks where the second program's project begins; the first program's requests for the same
  // files lie before this index and must not be found by the search.
  const std::size_t before = server.Paths().size();
  ProjectsManager::Instance()->LoadProjectFromJson(json);
  const std::string model = std::string(kRoot) + "Bundles/Store/table_android";
  const int modelsMade = server.Hits(model);
  // The first program has already fetched this model, so a nonzero count is not enough; the count
  // has to grow.
  ASSERT_TRUE(StepUntil(program, [&] { return server.Hits(model) > modelsMade; }));
  const std::vector<std::string> paths = server.Paths();
  // The list's length stands for "not found", as no index can reach it.
  std::size_t catalogAt = paths.size(), modelAt = paths.size();
  for (std::size_t i = before; i < paths.size(); ++i) {
    // Keeps the first match only. With 20 requests, a mark of 10, the catalog at 12 and the model
    // at 15, the results are 12 and 15, and the order holds.
    if (paths[i] == Server::CatalogPath("wardrobes.json") && catalogAt == paths.size()) catalogAt = i;
    if (paths[i] == model && modelAt == paths.size()) modelAt = i;
  }
  ASSERT_LT(catalogAt, paths.size()) << "the project's wardrobe catalog is asked for";
  EXPECT_LT(catalogAt, modelAt) << "before the project's model";
  ASSERT_TRUE(StepUntil(program, CatalogsIn));
  EXPECT_NE(FurnitureData::inst()->GetFurnitureWithName("Шкафы", "S", "table"), nullptr);

  // A second project with the same catalogs: no catalog asked for.
  auto catalogHits = [&] {
    // Both files are summed, so asking again for either one shows up.
    return server.Hits(Server::CatalogPath("wardrobes.json")) + server.Hits(Server::CatalogPath("kitchens.json"));
  };
  const int catalogsBefore = catalogHits();
  const int modelsBefore = server.Hits(model);
  ProjectsManager::Instance()->LoadProjectFromJson(json);
  // This can be true at once, since the catalogs are already in; the 60 frames that follow give an
  // unwanted request time to appear.
  ASSERT_TRUE(StepUntil(program, [&] { return RoomTestGUI::Instance() && CatalogsIn(); }));
  program.Frames(60);
  EXPECT_EQ(catalogHits(), catalogsBefore);
  (void)modelsBefore;
}

std::string ClickAt(const engine::Rect& r) {
  const int x = static_cast<int>(r.x + r.width / 2), y = static_cast<int>(r.y + r.height / 2);
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 1\ndown 0\nwait 1\nup 0\nwait 2\n";
}

engine::Rect ScreenRect(engine::SceneObject& object) { return engine::ui::RectTransform::Of(object)->GetScreenRect(); }

// Two starts share one data folder: in the first the user hides a factory and keeps the choice, in
// the second the hidden factory must still be hidden.
TEST(CatalogUpdatesRoad, TheCompanysCatalogsFilterOpensTheFactoriesWindowWhoseChoiceHidesAFactoryAndIsKept) {
  Server server;
  server.functionality = R"(,"catalogsFilter":true)";
  // The native names equal the catalog names in the served files, and so the factory names, which
  // is why the box can be looked up as "Кухни".
  server.entries = Server::Entry("Kitchens", 7, "kitchens.json", R"(,"nativeCatalog":true,"nativeCatalogName":"Кухни")") +
                   "," +
                   Server::Entry("Wardrobes", 8, "wardrobes.json", R"(,"nativeCatalog":true,"nativeCatalogName":"Шкафы")");
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, CatalogsIn));
    FilterCatalogsView* window = program.World().FindObjectOfType<FilterCatalogsView>(true);
    ASSERT_NE(window, nullptr);
    // No click comes before this: the window has to open by itself once the catalogs are in.
    ASSERT_TRUE(StepUntil(program, [&] { return window->IsShowen(); }));
    program.Frames(3);
    FilterFurnitureView* list = window->filterFurnitureView.Get();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->_factories.size(), 2u);
    FilterToggleItem* kitchens = nullptr;
    // The box is found by its value, so the order of the factories in the list does not matter.
    for (const auto& box : list->_factories)
      if (box.Exists() && box->value == "Кухни") kitchens = box.Get();
    ASSERT_NE(kitchens, nullptr);
    // The user switches the kitchens off, asks to keep the choice and applies it.
    program.Play(ClickAt(ScreenRect(kitchens->GetSceneObject())));
    EXPECT_FALSE(kitchens->IsOn());
    // Ticked before applying, because applying closes the window; the second start relies on the
    // choice having been kept.
    program.Play(ClickAt(ScreenRect(window->saveFilter->GetSceneObject())));
    EXPECT_TRUE(window->saveFilter->GetIsOn());
    engine::Transform* apply = window->GetTransform().Find("Apply");
    ASSERT_NE(apply, nullptr);
    program.Play(ClickAt(ScreenRect(apply->GetSceneObject())));
    EXPECT_FALSE(window->IsShowen());
    // A hidden item stays in the registry and just loses its visible flag, so the lookup still
    // finds it.
    EXPECT_FALSE(FurnitureData::inst()->GetFurnitureWithName("Кухни", "S", "chair")->visible);
    EXPECT_TRUE(FurnitureData::inst()->GetFurnitureWithName("Шкафы", "S", "table")->visible);
  }
  {
    // The next start applies the kept choice without opening the window.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, CatalogsIn));
    program.Frames(5);
    FilterCatalogsView* window = program.World().FindObjectOfType<FilterCatalogsView>(true);
    ASSERT_NE(window, nullptr);
    // Looked at after the catalogs are in and five more frames, which leaves the window time to
    // open if it were going to.
    EXPECT_FALSE(window->IsShowen());
    EXPECT_FALSE(FurnitureData::inst()->GetFurnitureWithName("Кухни", "S", "chair")->visible);
  }
}

}  // namespace

}  // namespace app_catalog_updates_road_test_file
