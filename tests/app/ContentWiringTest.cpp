// The company's content in the program's own start scene: the catalog loader takes the server
// configuration, then the main configuration file and the furniture catalogs it lists, in list
// order, from a real TLS content server, and the catalog registry holds the served items; with no
// server reachable the start goes on and the loader still ends, with the failures in the log.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "catalog/model/registry/FurnitureData.h"
#include "content/ApiCompanyController.h"
#include "content/CatalogLoader.h"
#include "content/IContentReceivers.h"
#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;

std::string CatalogFile(const std::string& catalog, const std::string& item, int id) {
  return R"({"catalogs":[{"name":")" + catalog + R"(","id":1,"subCatatlogs":[{"name":"S","id":2,"furnitures":[)"
         R"({"name":")" + item + R"(","id":)" + std::to_string(id) + "}]}]}]}";
}

// Bounded by wall time, not frames: a loaded machine may take seconds for each TLS handshake.
void StepUntilLoaded(testing_support::StartSceneFixture& program) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (std::chrono::steady_clock::now() < deadline) {
    const CatalogLoader* loader = CatalogLoader::Instance();
    if (loader && loader->CatalogLoaded && !loader->IsLoading()) return;
    program.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
}

TEST(ContentWiring, TheStartSceneLoadsTheConfigurationsAndTheCatalogsInListOrderFromTheContentServer) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Start();
  // The client advances its handshake once per frame, and a frame of a busy machine may take more
  // than the server's usual second.
  server.Routes().set_read_timeout(10, 0);
  server.Routes().set_write_timeout(10, 0);
  const std::string https = "https" + server.HttpUrl().substr(4);
  const std::string folder = "/DirazuvudOzezavo/CatalogsJson/";
  server.Routes().Get("/CatalogsJson/ServerConfig.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"resourcessSeverAddress":")" + https + R"("})", "application/json");
  });
  server.Routes().Get(folder + "/MainConfig.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"companyName":"Served company","currentCatalogs":{"furnituresCatalogs":[)"
                    R"({"name":"Kitchens","id":7,"path":"kitchens.json"},)"
                    R"({"name":"Missing","id":9,"path":"missing.json"},)"
                    R"({"name":"Wardrobes","id":8,"path":"wardrobes.json"}]}})",
                    "application/json");
  });
  server.Routes().Get(folder + "/kitchens.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(CatalogFile("Кухни", "served stool", 11), "application/json");
  });
  server.Routes().Get(folder + "/wardrobes.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(CatalogFile("Шкафы", "served wardrobe", 12), "application/json");
  });
  server.Routes().Get(folder + "/missing.json", [](const httplib::Request&, httplib::Response& res) {
    res.status = 404;
  });

  testing_support::TempDir assets;
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json",
                                      R"({"serverAddress":")" + server.HttpUrl() + R"("})"));
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  {
    testing_support::LogCapture log;
    testing_support::StartSceneFixture program;
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_NE(CatalogLoader::Instance(), nullptr);
    EXPECT_NE(ApiCompanyController::Instance(), nullptr);
    // The feature flag manager takes each main configuration's flags from the loader.
    EXPECT_NE(Provider<IFunctionalitySettings>::Get(), nullptr);
    StepUntilLoaded(program);
    const CatalogLoader& loader = *CatalogLoader::Instance();
    ASSERT_TRUE(loader.CatalogLoaded);
    EXPECT_TRUE(loader.MainConfigLoaded);
    EXPECT_EQ(loader.CompanyName(), "Served company");

    // The constructors' configuration file is asked for once the furniture catalogs are in; the
    // frames go on until the server has seen it (it records requests on its own thread).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto sideFileAsked = [&] {
      for (const auto& request : server.Requests())
        if (request.path == folder + "/ScalePreserverConfig.json") return true;
      return false;
    };
    while (!sideFileAsked() && std::chrono::steady_clock::now() < deadline) {
      program.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    // The configurations first, then the catalogs in list order, then the side files.
    std::vector<std::string> paths, sideBySide;
    // The usage statistics go to the same main server at their own time; they are not content.
    for (const auto& request : server.Requests()) {
      if (request.path.find("/Bundles/") != std::string::npos) continue;  // the bundles' version list
      if (request.path.starts_with("/api/statistics/")) continue;
      if (request.path.find("/Textures/Icons/") != std::string::npos) continue;  // the catalog browser's icons
      if (request.path.find("/Changelog/") != std::string::npos) continue;  // the descriptions of versions
      if (request.path.find("/Help/") != std::string::npos) continue;  // the help slides
      if (request.path.ends_with("texture_version_control.php")) continue;  // the textures' version list
      (request.path == folder + "/ScalePreserverConfig.json" ? sideBySide : paths).push_back(request.path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"/CatalogsJson/ServerConfig.json", folder + "/MainConfig.json",
                                               folder + "/kitchens.json", folder + "/missing.json",
                                               folder + "/wardrobes.json"}));
    EXPECT_EQ(sideBySide.size(), 1u);
    ASSERT_EQ(loader.currentCatalogs.size(), 3u);
    EXPECT_TRUE(loader.currentCatalogs[0].loaded);
    EXPECT_FALSE(loader.currentCatalogs[1].loaded);
    EXPECT_TRUE(loader.currentCatalogs[2].loaded);
    FurnitureData* registry = FurnitureData::inst();
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(registry->GetFurnitureWithName("Кухни", "S", "served stool"), nullptr);
    EXPECT_NE(registry->GetFurnitureWithName("Шкафы", "S", "served wardrobe"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Error download config"));
  }
  engine::WebRequest::SetExtraTrustedCaFile("");
  engine::Paths::SetStreamingAssetsPath({});
}

TEST(ContentWiring, WithNoServerReachableTheStartGoesOnAndTheLoaderEndsWithTheBuiltInValues) {
  testing_support::TempDir assets;
  // A port nothing listens on: every request is refused at once.
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json",
                                      R"({"serverAddress":"http://127.0.0.1:9","resourcesServerAddress":"http://127.0.0.1:9"})"));
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  {
    testing_support::LogCapture log;
    testing_support::StartSceneFixture program;
    ASSERT_TRUE(program.Built()) << program.Error();
    StepUntilLoaded(program);
    const CatalogLoader& loader = *CatalogLoader::Instance();
    EXPECT_TRUE(loader.CatalogLoaded);
    EXPECT_TRUE(loader.MainConfigLoaded);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Не загружен каталог с сервера"));
  }
  engine::Paths::SetStreamingAssetsPath({});
}

}  // namespace
