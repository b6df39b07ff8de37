// The program's own run (RunApplication, headless) takes the company's content from the content
// server at every start: the server configuration, the main configuration, then the furniture
// catalogs one after another into the registry, while a texture catalog packed with the program is
// never asked for; with the server gone it starts on the built-in configuration and goes on.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/lib/Application.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::LocalHttpServer;

std::string CatalogFile(const std::string& catalog, const std::string& item) {
  return R"({"catalogs":[{"name":")" + catalog + R"(","id":1,"subCatatlogs":[{"name":"S","id":2,"furnitures":[)"
         R"({"name":")" + item + R"(","id":3}]}]}]})";
}

TEST(StartPass, EveryRunLoadsTheContentInOrderAndWithoutTheServerStillGoesOn) {
  const std::string folder = "/DirazuvudOzezavo/CatalogsJson/";
  testing_support::TempDir assets, data, installation;
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  engine::Paths::SetApplicationDataPath(installation.Path());
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "packed_textures.json",
                                      R"({"textures":[{"name":"Дерево"}]})"));
  {
    LocalHttpServer server(LocalHttpServer::Mode::Tls);
    server.Start();
    server.Routes().set_read_timeout(10, 0);
    server.Routes().set_write_timeout(10, 0);
    const std::string https = "https" + server.HttpUrl().substr(4);
    ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json",
                                        R"({"serverAddress":")" + server.HttpUrl() + R"("})"));
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    server.Routes().Get("/CatalogsJson/ServerConfig.json", [&](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"resourcessSeverAddress":")" + https + R"("})", "application/json");
    });
    server.Routes().Get(folder + "/MainConfig.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"companyName":"Served","currentCatalogs":{"furnituresCatalogs":[)"
                      R"({"name":"Kitchens","id":7,"path":"kitchens.json"},)"
                      R"({"name":"Wardrobes","id":8,"path":"wardrobes.json"}],)"
                      R"("texturesCatalog":[{"name":"Packed","path":"packed_textures.json"}]}})",
                      "application/json");
    });
    std::atomic<bool> firstAnswered = false, secondAskedEarly = false;
    server.Routes().Get(folder + "/kitchens.json", [&](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      res.set_content(CatalogFile("Кухни", "stool"), "application/json");
      firstAnswered = true;
    });
    server.Routes().Get(folder + "/wardrobes.json", [&](const httplib::Request&, httplib::Response& res) {
      if (!firstAnswered) secondAskedEarly = true;
      res.set_content(CatalogFile("Шкафы", "wardrobe"), "application/json");
    });

    testing_support::LogCapture log;
    ASSERT_EQ(interior::RunApplication({"--headless", "--frames", "700", "--data-dir", data.Path().string()}), 0);
    std::vector<std::string> paths;
    // The side files, the bundles' version list and the usage statistics are not the pass's order.
    for (const auto& request : server.Requests())
      if (request.path.find("ScalePreserverConfig") == std::string::npos &&
          request.path.find("/Bundles/") == std::string::npos && !request.path.starts_with("/api/statistics/") &&
          request.path.find("/Textures/Icons/") == std::string::npos &&  // the catalog browser's icons
          request.path.find("/Changelog/") == std::string::npos &&       // the descriptions of versions
          request.path.find("/Help/") == std::string::npos &&            // the help slides
          !request.path.ends_with("texture_version_control.php"))  // the textures' version list
        paths.push_back(request.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/CatalogsJson/ServerConfig.json", folder + "/MainConfig.json",
                                               folder + "/kitchens.json", folder + "/wardrobes.json"}));
    EXPECT_FALSE(secondAskedEarly);
    EXPECT_TRUE(log.Has(engine::LogType::Log, "Catalog Kitchens (id 7) loaded from kitchens.json: 1 registry catalogs"));
    EXPECT_TRUE(log.Has(engine::LogType::Log, "Catalog Wardrobes (id 8) loaded from wardrobes.json: 1 registry catalogs"));
    EXPECT_TRUE(log.Has(engine::LogType::Log, "[CatalogLoader] Furniture catalogs loaded"));
    engine::WebRequest::SetExtraTrustedCaFile("");
  }
  // The server is gone: the built-in configuration, every download failing, and OnLoaded still.
  {
    testing_support::LogCapture log;
    ASSERT_EQ(interior::RunApplication({"--headless", "--frames", "300", "--data-dir", data.Path().string()}), 0);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Не загружен каталог с сервера"));
    EXPECT_TRUE(log.Has(engine::LogType::Log, "[CatalogLoader] Furniture catalogs loaded"));
    EXPECT_FALSE(log.Has(engine::LogType::Log, "Catalog Kitchens (id 7) loaded"));
  }
  engine::Paths::SetStreamingAssetsPath({});
  engine::Paths::SetApplicationDataPath({});
  engine::Paths::SetPersistentDataPath({});
}

}  // namespace
