// The demo server's content tree: its server configuration with this server's addresses, and its files.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>

#include "tools/demo_server/lib/DemoServer.h"
#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"
#include "tools/demo_server/lib/EstimateDocuments.h"

namespace demo_server {

namespace fs = std::filesystem;
using namespace routes;

void DemoServer::ContentRoutes(httplib::Server& s, DemoStore&) {
  const auto serveFile = &ServeFile;
  // --- The content tree ---
  s.Get("/CatalogsJson/ServerConfig.json", [this](const httplib::Request&, httplib::Response& res) {
    Json config = Json::object();
    if (const auto text = ReadWhole(options_.content / "CatalogsJson" / "ServerConfig.json")) {
      config = Json::parse(*text, nullptr, false);
      if (!config.is_object()) config = Json::object();
    }
    config["mainServerAddress"] = Url();
    config["resourcessSeverAddress"] = Url();
    config["apiServerPath"] = Url();
    config["estimateServerAddress"] = Url() + "/est/";
    Reply(res, 200, config);
  });
  s.Get(R"(/.*)", [this, serveFile](const httplib::Request& req, httplib::Response& res) {
    if (options_.content.empty()) return Refuse(res, 404, "no content is served");
    serveFile(res, options_.content, req.path);
  });
}

}  // namespace demo_server
