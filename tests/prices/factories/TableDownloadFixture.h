#pragma once
// A world whose content server is a real local HTTPS server (its own authority trusted) and whose settings store is an SQLite
// file in a temporary persistent folder: for the routers that download their table files from
// "CatalogsJson/" and keep the last copy that read in the settings store.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/net/WebRequest.h"
#include "net/HttpConfigController.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace price_testing {

class TableDownloadFixture : public net_testing::NetFixture {
 protected:
  // How the server answers a file.
  struct Reply {
    int status = 200;
    std::string body;
  };

  TableDownloadFixture() : server(testing_support::LocalHttpServer::Mode::Tls) {
    engine::Paths::SetPersistentDataPath(data.Path());
    OpenStore();
    server.Routes().Get(R"(/Res/CatalogsJson/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      const std::string file = req.matches[1];
      asked.push_back(file);
      const auto found = replies.find(file);
      if (found == replies.end()) {
        res.status = 404;
        return;
      }
      res.status = found->second.status;
      res.set_content(found->second.body, "application/json");
    });
    server.Start();
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    DuduverudIzeriv::HttpConfig config;
    config.resourcesServerAddress = server.HttpUrl();
    config.resourcesServerFolder = "Res";
    MakeController(config);
  }
  ~TableDownloadFixture() override {
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::Paths::SetPersistentDataPath({});
  }

  // The store of the persistent folder, opened again (as by a new start of the program).
  void OpenStore() { engine::Settings::SetStore(engine::SettingsStore::Open(data.Path() / "settings.sqlite")); }

  void Answer(const std::string& file, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex);
    replies[file] = std::move(reply);
  }
  std::vector<std::string> Asked() {
    std::lock_guard<std::mutex> lock(mutex);
    return asked;
  }

  testing_support::TempDir data;
  testing_support::LocalHttpServer server;
  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::vector<std::string> asked;
};

}  // namespace price_testing
