#pragma once
// ProgramServer: one TLS server on 127.0.0.1 that the program's start scene takes for its REST, main
// and content server. The read-only data folder it sets up names it in "Configs/HttpConfig.json"
// (also as the API server unless told otherwise) and the program trusts its certificate; both are
// set back when it goes. Routes are added before the program asks for them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class ProgramServer {
 public:
  explicit ProgramServer(int socketTimeoutSeconds = 1, bool apiServer = true) {
    server_.Start(socketTimeoutSeconds);
    std::string config = R"({"serverAddress":")" + server_.HttpUrl() + '"';
    if (apiServer) config += R"(,"apiServerPath":")" + server_.HttpUrl() + '"';
    EXPECT_TRUE(engine::WriteFileAtomic(assets_ / "Configs" / "HttpConfig.json", config + "}"));
    engine::Paths::SetStreamingAssetsPath(assets_.Path());
    engine::WebRequest::SetExtraTrustedCaFile(server_.CaFile().string());
  }
  ProgramServer(const ProgramServer&) = delete;
  ProgramServer& operator=(const ProgramServer&) = delete;
  ~ProgramServer() {
    server_.Stop();
    engine::WebRequest::SetExtraTrustedCaFile("");
    engine::Paths::SetStreamingAssetsPath({});
  }

  httplib::Server& Routes() { return server_.Routes(); }
  std::string Url() const { return server_.Url(); }
  std::string HttpUrl() const { return server_.HttpUrl(); }

  // GET `path` (a pattern) answers `body` as JSON.
  void Json(const std::string& path, std::string body) {
    server_.Routes().Get(path, [body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/json");
    });
  }
  // The content server's configuration, which keeps the resources here, and the company's main one.
  void CompanyConfig(const std::string& mainConfig = R"({"companyName":"Fab"})") {
    Json("/CatalogsJson/ServerConfig.json", R"({"resourcessSeverAddress":"https)" + server_.HttpUrl().substr(4) + R"("})");
    Json("/DirazuvudOzezavo/CatalogsJson//MainConfig.json", mainConfig);
  }
  // A user who logs in with the saved token: the login and profile answers, no cloud textures (a
  // failed list would put its alert over the screen) and the statistics calls.
  void LoggedInUser() {
    server_.Routes().Post("/api/v2/auth/token", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"id":5,"name":"Мария","email":"m@example.com","access_token":"fresh-login-token-0043",)"
                      R"("is_admin":0,"is_activated":1})",
                      "application/json");
    });
    server_.Routes().Post("/api/v2/auth/profile", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"name":"Мария"})", "application/json");
    });
    Json(R"(/(textures|api/v2/personal_textures))", "[]");
    server_.Routes().Get(R"(/api/statistics/.*)", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("ok", "text/plain");
    });
  }

  // Every request so far, in order of arrival.
  std::vector<LocalHttpServer::Received> AllRequests() const { return server_.Requests(); }
  // The requests for `path` so far (of `method` when given).
  std::vector<LocalHttpServer::Received> Requests(const std::string& path, const std::string& method = "") const {
    std::vector<LocalHttpServer::Received> out;
    for (const auto& r : server_.Requests())
      if (r.path == path && (method.empty() || r.method == method)) out.push_back(r);
    return out;
  }
  int Hits(const std::string& path) const { return static_cast<int>(Requests(path).size()); }

 private:
  LocalHttpServer server_{LocalHttpServer::Mode::Tls};
  TempDir assets_;
};

}  // namespace testing_support
