// The server API client in the program's own start scene: the address builder reads the read-only
// data folder's HTTP configuration, the transport and the facade are in place, and the server
// configuration comes over https (the configured "http://" main server switched to the secure
// scheme) from a real TLS server whose certificate the test trusts, downloaded by the start scene's
// catalog loader.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"
#include "net/HttpManager.h"
#include "net/HttpWWWController.h"
#include "net/ServerErrorsHandler.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;

TEST(NetWiring, TheStartSceneLoadsTheServerConfigurationOverHttpsAndItsBuildersServeIt) {
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  server.Routes().Get("/CatalogsJson/ServerConfig.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"apiServerPath":"http://api.served.example","resourcessSeverAddress":"http://cdn.served.example",)"
                    R"("apiV":"/api/v9/"})",
                    "application/json");
  });
  server.Start(10);  // the client advances its handshake once per frame; a busy machine's frame may be long
  testing_support::TempDir assets;
  ASSERT_TRUE(engine::WriteFileAtomic(assets.Path() / "Configs" / "HttpConfig.json",
                                      R"({"serverAddress":")" + server.HttpUrl() +
                                          R"(","apiServerPath":"http://api.asset.example"})"));
  engine::Paths::SetStreamingAssetsPath(assets.Path());
  engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
  {
    testing_support::StartSceneFixture program;
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_NE(HttpConfigController::Inst(), nullptr);
    ASSERT_NE(HttpManager::inst(), nullptr);
    EXPECT_EQ(HttpManager::inst()->httpController.Get(), HttpWWWController::Inst());
    EXPECT_NE(ServerErrorsHandler::Instance(), nullptr);
    // The asset's addresses, switched to https at creation.
    EXPECT_EQ(HttpConfigController::OrdersUrl(), "https://api.asset.example/api/v2/orders");

    // The catalog loader of the start scene runs the server configuration download first.
    // Bounded by wall time, not frames: a loaded machine (or the sanitizers) may take seconds
    // for the TLS handshake.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (HttpConfigController::OrdersUrl() != "https://api.served.example/api/v9/orders" &&
           std::chrono::steady_clock::now() < deadline) {
      program.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The launch statistics go to the same main server, possibly first; the configuration is the
    // first request of the content.
    std::vector<LocalHttpServer::Received> requests;
    for (const auto& r : server.Requests())
      if (!r.path.starts_with("/api/statistics/")) requests.push_back(r);
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/CatalogsJson/ServerConfig.json");
    EXPECT_EQ(HttpConfigController::OrdersUrl(), "https://api.served.example/api/v9/orders");
    EXPECT_EQ(HttpConfigController::ResourcesServerAddress(), "https://cdn.served.example/DirazuvudOzezavo/");
    EXPECT_EQ(HttpConfigController::ServerAddressUrl(), "https" + server.HttpUrl().substr(4));
  }
  engine::WebRequest::SetExtraTrustedCaFile("");
  engine::Paths::SetStreamingAssetsPath({});
}

}  // namespace
