// The demo server's render service: still renders queued and finished, panoramas finished at once.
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

void DemoServer::RenderRoutes(httplib::Server& s, DemoStore& store) {
  const auto account = AccountLookup(store);
  // --- Renders: a stand-in of the render service that queues every order of a logged-in user; an
  // order is listed unfinished once and finished, with a picture, from the next list on ---
  struct Renders {
    std::mutex mutex;
    int next = 0;
    std::map<std::int64_t, std::vector<Json>> byAccount;
    std::set<std::string> listed;  // ids listed unfinished once
  };
  const auto renders = std::make_shared<Renders>();
  s.Get("/api/v2//render_servers/", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array({Json{{"name", "Демо-рендер"}, {"platform", "windows"}, {"supportOnlineConnection", 0},
                                      {"address", "127.0.0.1"}, {"port", 0}}}));
  });
  s.Post("/api/v2/renderers", FormHandler(options_.maxBody, [&store, renders](const httplib::Request& req, httplib::Response& res) {
    // The order carries its token as a form field, not as a header.
    const auto a = store.AccountOfToken(req.get_param_value("token"));
    if (!a) return Reply(res, 200, Json{{"status", 0}, {"description", "no account"}});
    std::string id;
    {
      std::lock_guard<std::mutex> lock(renders->mutex);
      id = "demo-render-" + std::to_string(++renders->next);
      renders->byAccount[a->id].push_back(Json{{"name", "Рендер " + std::to_string(renders->next)}, {"id", id},
                                               {"url", ""}, {"renderUrl", ""}, {"viewUrl", ""}});
    }
    Reply(res, 200, Json{{"status", 2}, {"description", "queued"}, {"renderId", id}});
  }));
  // The price list: still-render and panorama qualities and resolutions, each group cheap to dear.
  s.Get("/api/v2/products", [](const httplib::Request&, httplib::Response& res) {
    Json list = Json::array();
    std::int64_t id = 0;
    auto add = [&](const char* name, const std::string& value, const char* option, int price, const char* category) {
      list.push_back(Json{{"id", ++id}, {"name", name}, {"value", value}, {"option", option}, {"price", price},
                          {"category", category}});
    };
    const char* qualities[] = {"Низкое", "Среднее", "Высокое", "Очень высокое"};
    for (int q = 0; q < 4; ++q) add(qualities[q], std::to_string(q), "QUALITY", 10 * (q + 1), "RENDER");
    add("800*600", "800*600", "RESOLUTION", 5, "RENDER");
    add("1024*768", "1024*768", "RESOLUTION", 10, "RENDER");
    add("1920*1080", "1920*1080", "RESOLUTION", 20, "RENDER");
    add("Стандарт", "0", "QUALITY", 30, "PANORAMA");
    add("4096*2048", "4096*2048", "RESOLUTION", 30, "PANORAMA");
    Reply(res, 200, list);
  });
  s.Get(R"(/api/v2/renderers/template/company/(.+))", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array());
  });
  s.Get(R"(/api/v2/renderers/public)", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array());
  });
  // The user's renders: a new order waits in the queue (no picture yet) in the first list that holds
  // it and is finished in the next.
  s.Get(R"(/api/v2/renderers/([^/]+))", [this, renders, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    std::lock_guard<std::mutex> lock(renders->mutex);
    Json list = Json::array();
    for (Json& r : renders->byAccount[a->id]) {
      const std::string id = r.value("id", "");
      if (r.value("renderUrl", "").empty() && !renders->listed.insert(id).second) {
        const std::string picture = HttpsUrl() + "/demo/renders/" + id + ".png";
        r["url"] = picture;
        r["renderUrl"] = picture;
        r["viewUrl"] = HttpsUrl() + "/demo/renders/" + id;
      }
      list.push_back(r);
    }
    Reply(res, 200, list);
  });
  s.Get(R"(/demo/renders/([A-Za-z0-9-]+)\.png)", [](const httplib::Request&, httplib::Response& res) {
    // A room-like picture: a warm wall above a wooden floor.
    static const std::string png = StoredPng(320, 240, [](int, int y, unsigned char* rgb) {
      const bool wall = y < 150;
      rgb[0] = wall ? 226 : 150;
      rgb[1] = wall ? 210 : 104;
      rgb[2] = wall ? 180 : 62;
    });
    res.set_content(png, "image/png");
  });
  s.Delete(R"(/api/v2/renderers/([^/]+))", [renders, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    const std::string id = req.matches[1];
    std::lock_guard<std::mutex> lock(renders->mutex);
    auto& list = renders->byAccount[a->id];
    const auto before = list.size();
    std::erase_if(list, [&](const Json& r) { return r.value("id", "") == id; });
    if (list.size() == before) return Refuse(res, 404, "Рендер не найден");
    res.status = 200;
    res.set_content(id, "text/plain");
  });

  // --- Panoramas: a stand-in of the render service that finishes every order of a logged-in user
  // at once, with a picture of four coloured quarters around the view ---
  struct Panoramas {
    std::mutex mutex;
    int next = 0;
    std::map<std::int64_t, std::vector<Json>> byAccount;
  };
  const auto panoramas = std::make_shared<Panoramas>();
  s.Post("/api/v2/panoramas", FormHandler(options_.maxBody, [this, &store, panoramas](const httplib::Request& req,
                                                                                        httplib::Response& res) {
    const auto a = store.AccountOfToken(req.get_param_value("token"));
    if (!a) return Reply(res, 200, Json{{"status", 0}, {"description", "no account"}});
    std::string id;
    {
      std::lock_guard<std::mutex> lock(panoramas->mutex);
      id = "demo-panorama-" + std::to_string(++panoramas->next);
      const std::string picture = HttpsUrl() + "/demo/panoramas/" + id + ".png";
      panoramas->byAccount[a->id].push_back(Json{{"name", "Панорама " + std::to_string(panoramas->next)},
                                                 {"id", id},
                                                 {"url", picture},
                                                 {"renderUrl", picture},
                                                 {"viewUrl", HttpsUrl() + "/demo/panoramas/" + id},
                                                 {"customParameters", req.get_param_value("custom_parameter")}});
    }
    Reply(res, 200, Json{{"status", 2}, {"description", "queued"}, {"renderId", id}});
  }));
  s.Get(R"(/demo/panoramas/([A-Za-z0-9-]+)\.png)", [](const httplib::Request&, httplib::Response& res) {
    static const std::string png = StoredPng(512, 256, [](int x, int y, unsigned char* rgb) {
      static const unsigned char quarters[4][3] = {{214, 96, 84}, {92, 160, 214}, {120, 190, 110}, {230, 190, 90}};
      const unsigned char* q = quarters[x * 4 / 512];
      const float shade = 0.75f + 0.25f * static_cast<float>(y) / 256.0f;
      for (int i = 0; i < 3; ++i) rgb[i] = static_cast<unsigned char>(q[i] * shade);
    });
    res.set_content(png, "image/png");
  });
  s.Get(R"(/api/v2/panoramas/template/company/(.+))", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array());
  });
  s.Get(R"(/api/v2/panoramas/public)", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array());
  });
  s.Get(R"(/api/v2/panoramas/([^/]+))", [panoramas, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    std::lock_guard<std::mutex> lock(panoramas->mutex);
    Json list = Json::array();
    for (const Json& p : panoramas->byAccount[a->id]) list.push_back(p);
    Reply(res, 200, list);
  });
  s.Delete(R"(/api/v2/panoramas/([^/]+))", [panoramas, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    const std::string id = req.matches[1];
    std::lock_guard<std::mutex> lock(panoramas->mutex);
    auto& list = panoramas->byAccount[a->id];
    const auto before = list.size();
    std::erase_if(list, [&](const Json& p) { return p.value("id", "") == id; });
    if (list.size() == before) return Refuse(res, 404, "Панорама не найдена");
    res.status = 200;
    res.set_content(id, "text/plain");
  });
}

}  // namespace demo_server
