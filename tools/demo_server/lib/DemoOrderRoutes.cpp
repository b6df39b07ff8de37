// The demo server's orders (sent, listed, their projects, deleted) and the company's price API.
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

void DemoServer::OrderRoutes(httplib::Server& s, DemoStore& store) {
  const auto account = AccountLookup(store);
  // --- Orders ---
  s.Post("/api/v2/orders", FormHandler(options_.maxBody, [&store](const httplib::Request& req, httplib::Response& res) {
    const Json dto = Json::parse(req.get_param_value("data"), nullptr, false);
    if (!dto.is_object()) return Refuse(res, 400, "the order (\"data\") is no JSON object");
    StoredOrder o;
    if (const auto a = store.AccountOfToken(BearerOf(req))) o.userId = a->id;
    o.orderNumber = TextOf(dto, "order_number");
    o.company = TextOf(dto, "company");
    o.projectJson = TextOf(dto, "project_json");
    o.orderJson = TextOf(dto, "order_json");
    o.orderInfo = TextOf(dto, "order_info");
    o.extension = TextOf(dto, "extension");
    o.isSend = FlagOf(dto, "is_send");
    const StoredOrder stored = store.AddOrder(std::move(o));
    Reply(res, 200, Json{{"id", stored.id}, {"message", "Заказ принят"}});
  }));
  s.Get("/api/v2/orders", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    Json list = Json::array();
    for (const StoredOrder& o : store.Orders(a->id)) list.push_back(OrderReply(o));
    Reply(res, 200, list);
  });
  s.Get(R"(/api/v2/orders/(\d+)/project)", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    const auto o = store.Order(a->id, IdOf(req.matches[1]));
    if (!o) return Refuse(res, 404, "Заказ не найден");
    res.set_content(o->projectJson, kJson);
  });
  s.Delete(R"(/api/v2/orders/(\d+))", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    if (!store.DeleteOrder(a->id, IdOf(req.matches[1]))) return Refuse(res, 404, "Заказ не найден");
    Reply(res, 200, Json{{"message", "Заказ удалён"}});
  });

  // --- The company's price API ---
  s.Get(R"(/api/v2/companies/([^/]+)/price)", [this](const httplib::Request& req, httplib::Response& res) {
    std::error_code ec;
    fs::path sheet;
    for (fs::directory_iterator it(options_.content / "Prices", ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".json" && (sheet.empty() || it->path() < sheet)) sheet = it->path();
    if (sheet.empty()) return Refuse(res, 404, "the demo company has no price");
    Reply(res, 200, Json{{"name", "Демо-фабрика"},
                         {"router_name", sheet.stem().string()},
                         {"price_key", req.matches[1].str()},
                         {"download_path", Url() + "/Prices/" + sheet.filename().string()}});
  });
}

}  // namespace demo_server
