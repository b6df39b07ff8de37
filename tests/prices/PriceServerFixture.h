/*
 * Gives price tests a whole client side wired to a local server, with helpers to look at the
 * results. A test registers its routes with Serve, calls Start, and logs in where a token is
 * needed. Start runs the server first, because its addresses go into the configuration, then
 * builds the components, steps one frame and initialises the manager. The server's handlers write
 * the requests they get into a list that the test reads, so that list is only touched under the
 * mutex. Paths, the trusted certificate file and the user are process-wide and are put back by the
 * destructor.
 */
#pragma once
// A world of the price clients talking to a real TLS server on 127.0.0.1 that is the REST server:
// the address builder, the price API client, the price manager with one catalog of two routers
// ("RouterA", "RouterB", tag "t" on both) and the price loader, with the company "Демо".

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/TokenUtils.h"
#include "net/UserDataController.h"
#include "prices/ApiPriceNetController.h"
#include "prices/ExelManager.h"
#include "prices/PriceLoaderController.h"
#include "prices/model/IFurnitureCalculator.h"
#include "prices/model/JsonPriceData.h"
#include "tests/net/NetFixture.h"
#include "ui/toolkit/SmallLoader.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/StubFileDialogs.h"
#include "tests/support/TempDir.h"

namespace price_testing {

// RouterC has no tag, so anything that selects by "t" gets RouterA and RouterB but not this one.
constexpr const char* kCatalogs = R"({"catalogs":[{"name":"Main","exelRouters":[
  {"router":"RouterA","type":"Quenvale3dPriceRouter","serverPath":"","tag":"t"},
  {"router":"RouterB","type":"Quenvale3dPriceRouter","serverPath":"","tag":"t"},
  {"router":"RouterC","type":"Quenvale3dPriceRouter","serverPath":""}]}]})";

// Builds a price list with a single entry: title "R", key "a" and price 2.5 give
// "pricesDictionary":{"a":2.5}, with the members left unset written as null.
inline std::string Envelope(const std::string& title, const std::string& key, float price) {
  DuduverudIzeriv::JsonPriceData data;
  data.title = title;
  data.pricesDictionary[key] = price;
  return data.ToJson();
}

class PriceServerFixture : public net_testing::NetFixture {
 protected:
  // What a route saw: method, raw target (percent-encoding kept), body and the Authorization header.
  struct Seen {
    std::string method, target, body, authorization;
    // Tells a missing header from an empty one, since get_header_value returns an empty string in
    // both cases.
    bool hasAuthorization = false;
  };

  PriceServerFixture() : server(testing_support::LocalHttpServer::Mode::Tls) {
    engine::Paths::SetPersistentDataPath(data.Path());
    engine::Paths::SetStreamingAssetsPath(assets.Path());
  }
  ~PriceServerFixture() override {
    // Has to come first: the handlers use mutex and seen, which are declared after server and so
    // are destroyed before it.
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Paths::SetPersistentDataPath({});
    engine::Paths::SetStreamingAssetsPath({});
    DuduverudIzeriv::UserDataController::ResetUser();
    // A test may never have created a dialog manager, hence the null check.
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) {
      dialogs->HideAll();
      dialogs->ClearToasts();
    }
  }

  // Every request the server answers is recorded; `answer` decides the reply.
  void Serve(const std::string& pattern, std::function<void(const httplib::Request&, httplib::Response&)> answer) {
    // Copies answer, because the server keeps this handler long after Serve has returned.
    auto record = [this, answer](const httplib::Request& req, httplib::Response& res) {
      {
        // The inner block releases the lock before answer runs. Otherwise a slow answer would hold
        // up the test's reads, and one that calls SeenCount would deadlock on the non-recursive
        // mutex.
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back({req.method, req.target, req.body, req.get_header_value("Authorization"),
                        req.has_header("Authorization")});
      }
      answer(req, res);
    };
    server.Routes().Get(pattern, record);
    server.Routes().Post(pattern, record);
  }

  void Start(bool withLoader = true) {
    server.Start(3);
    // Without this certificate file the client would have no reason to accept the local server's
    // TLS certificate.
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    DuduverudIzeriv::HttpConfig config;
    config.serverAddress = server.HttpUrl();
    config.apiServerPath = server.HttpUrl();
    config.priceServerAddress = "price/get";
    config.resourcesServerAddress = server.HttpUrl() + "/";
    MakeController(config);
    engine::SceneObject::Create("SmallLoader")->AddComponent<DuduverudIzeriv::SmallLoader>();
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<DuduverudIzeriv::FurnitureData>();
    loader = engine::SceneObject::Create("CatalogLoader")->AddComponent<DuduverudIzeriv::CatalogLoader>();
    loader->mainConfig.emplace();
    loader->mainConfig->mainConfigFile = "DemoCompanyConfig.json";
    loader->mainConfig->priceCatalog.name = "Main";
    loader->CompanyName("Демо");
    exel = engine::SceneObject::Create("ExelManager")->AddComponent<DuduverudIzeriv::ExelManager>();
    EXPECT_TRUE(exel->LoadPriceCatalogs(priceCatalogs));
    api = engine::SceneObject::Create("ApiPriceNetController")->AddComponent<DuduverudIzeriv::ApiPriceNetController>();
    if (withLoader) {
      // Stays null after Start(false), so tests that start that way must not use prices.
      prices = engine::SceneObject::Create("PriceLoaderController")->AddComponent<DuduverudIzeriv::PriceLoaderController>();
    }
    // One frame runs with all components in place before the manager is initialised.
    world.Step(1.0f / 60.0f);
    exel->Init();
  }

  // Stores the token in both places, TokenUtils and the user data, so that the two agree.
  void LogIn(const std::string& token) {
    DuduverudIzeriv::User user;
    user.token = token;
    DuduverudIzeriv::TokenUtils::SaveToken(token);
    DuduverudIzeriv::UserDataController::SetUserData(user);
  }

  // Returns a copy, so a test can walk through it while handlers go on adding requests.
  std::vector<Seen> Seen_() {
    std::lock_guard<std::mutex> lock(mutex);
    return seen;
  }
  std::size_t SeenCount() {
    std::lock_guard<std::mutex> lock(mutex);
    return seen.size();
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> texts;
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
      for (const auto& t : dialogs->Toasts()) texts.push_back(t.text);
    return texts;
  }
  bool Toasted(const std::string& text) const {
    for (const std::string& t : Toasts())
      if (t == text) return true;
    return false;
  }
  // The open alerts as "title|body".
  std::vector<std::string> Alerts() const {
    std::vector<std::string> texts;
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull())
      for (const engine::ui::DialogAlert* a : dialogs->OpenDialogs()) texts.push_back(a->GetTitle() + "|" + a->GetBody());
    return texts;
  }
  // Gives -1 when the router, its calculator or the key is missing, which keeps those cases apart
  // from a listed price of 0.
  float PriceOf(const char* router, const char* key) {
    DuduverudIzeriv::ExelCatalog::ExelRouter* entry = exel->FindExelRouter(router);
    DuduverudIzeriv::IFurnitureCalculator* calculator = entry ? entry->Calculator() : nullptr;
    if (!calculator) return -1;
    const auto all = calculator->GetAllModulesPrice();
    const auto it = all.find(key);
    return it == all.end() ? -1 : it->second;
  }

  // The price-catalog configuration Start loads.
  std::string priceCatalogs = kCatalogs;
  testing_support::LocalHttpServer server;
  // The save dialog of a downloaded price file: cancelled unless a test chooses a path.
  testsupport::StubFileDialogs fileDialogs;
  testing_support::TempDir data, assets;
  std::mutex mutex;
  std::vector<Seen> seen;
  // These pointers are null until Start creates the components.
  DuduverudIzeriv::FurnitureData* registry = nullptr;
  DuduverudIzeriv::CatalogLoader* loader = nullptr;
  DuduverudIzeriv::ExelManager* exel = nullptr;
  DuduverudIzeriv::ApiPriceNetController* api = nullptr;
  DuduverudIzeriv::PriceLoaderController* prices = nullptr;
};

}  // namespace price_testing
