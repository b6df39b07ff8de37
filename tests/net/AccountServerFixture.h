#pragma once
// A world of the account clients (the held user, the account client, the login controller and the
// server error messages) talking to a real TLS server on 127.0.0.1 that is the REST, the main and
// the admin panel server at once.

#include <gtest/gtest.h>

#include <string>

#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/ApiUserController.h"
#include "net/AuthorizationController.h"
#include "net/ServerErrorsHandler.h"
#include "net/TokenUtils.h"
#include "net/UserDataController.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace net_testing {

class AccountServerFixture : public NetFixture {
 protected:
  AccountServerFixture() : server(testing_support::LocalHttpServer::Mode::Tls) {}
  ~AccountServerFixture() override {
    server.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    DuduverudIzeriv::TokenUtils::CompanyName.clear();
    DuduverudIzeriv::AuthorizationController::authorizationComplite = false;
    if (auto* dialogs = engine::ui::DialogManager::InstanceOrNull()) {
      dialogs->HideAll();
      dialogs->ClearToasts();
    }
  }

  // Starts the server (routes are added before) and makes the clients' world.
  void StartServer() {
    server.Start(3);
    engine::WebRequest::SetExtraTrustedCaFile(server.CaFile().string());
    DuduverudIzeriv::HttpConfig config;
    config.serverAddress = server.HttpUrl();
    config.apiServerPath = server.HttpUrl();
    config.adminPanelServerAddress = server.HttpUrl() + "/api/v1/";
    MakeController(config);
    managers = engine::SceneObject::Create("Managers");
    managers->AddComponent<DuduverudIzeriv::ServerErrorsHandler>();
    managers->AddComponent<DuduverudIzeriv::UserData>();
    api = managers->AddComponent<DuduverudIzeriv::ApiUserController>();
    login = managers->AddComponent<DuduverudIzeriv::AuthorizationController>();
    login->apiUserController = api;
    login->httpController = transport;
    world.Step(1.0f / 60.0f);
  }

  int Seen(const std::string& path) const { return SeenOf("", path); }
  // The requests of `method` (any when empty) for `path` so far, and the last of them.
  int SeenOf(const std::string& method, const std::string& path) const {
    int n = 0;
    for (const auto& r : server.Requests()) n += (method.empty() || r.method == method) && r.path == path;
    return n;
  }
  testing_support::LocalHttpServer::Received Last(const std::string& path) const { return LastOf("", path); }
  testing_support::LocalHttpServer::Received LastOf(const std::string& method, const std::string& path) const {
    testing_support::LocalHttpServer::Received last;
    for (const auto& r : server.Requests())
      if ((method.empty() || r.method == method) && r.path == path) last = r;
    return last;
  }
  static std::string Header(const testing_support::LocalHttpServer::Received& r, const std::string& name) {
    const auto found = r.headers.find(name);
    return found == r.headers.end() ? std::string("<none>") : found->second;
  }
  // The top alert's body and title, or "<none>".
  static std::string TopAlert() {
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    engine::ui::DialogAlert* top = dialogs ? dialogs->TopDialog() : nullptr;
    return top ? top->GetBody() + " / " + top->GetTitle() : std::string("<none>");
  }
  static std::string LastToast() {
    auto* dialogs = engine::ui::DialogManager::InstanceOrNull();
    if (!dialogs || dialogs->Toasts().empty()) return "<none>";
    return dialogs->Toasts().back().text;
  }

  testing_support::LocalHttpServer server;
  engine::SceneObject* managers = nullptr;
  DuduverudIzeriv::ApiUserController* api = nullptr;
  DuduverudIzeriv::AuthorizationController* login = nullptr;
};

}  // namespace net_testing
