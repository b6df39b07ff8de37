// The demo server's orders: an order taken, the user's orders listed, an order's project, an order
// deleted.
#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>

#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"

namespace demo_server {

namespace routes {
namespace {

// Builds one entry of the order list. The project goes out as text inside a JSON string, not as a
// nested object, and becomes null when it is empty or does not parse: "{}" stays the text "{}",
// while "{oops" turns into null.
Json OrderReply(const StoredOrder& o) {
  // Parsed without exceptions, so a broken text gives a discarded value that is tested below; the
  // parsed result itself is not sent.
  const Json project = Json::parse(o.projectJson, nullptr, false);
  return Json{{"id", o.id},
              {"user_id", o.userId},
              {"order_number", o.orderNumber},
              {"company", o.company},
              {"project_json", o.projectJson.empty() || project.is_discarded() ? Json(nullptr) : Json(o.projectJson)},
              {"order_json", o.orderJson},
              {"order_info", o.orderInfo},
              {"creation_date", o.createdAt},
              {"extension", o.extension.empty() ? Json(nullptr) : Json(o.extension)},
              {"is_send", o.isSend}};
}

}  // namespace
}  // namespace routes

void DemoServer::OrderRoutes(httplib::Server& s, DemoStore& store) {
  using namespace routes;
  const auto account = AccountLookup(store);

  // --- Orders ---
  s.Post("/api/v2/orders", FormHandler(options_.maxBody, [&store](const httplib::Request& req, httplib::Response& res) {
    // A missing "data" field reads as an empty text, which does not parse and so ends in the same
    // 400 as a broken one.
    const Json dto = Json::parse(req.get_param_value("data"), nullptr, false);
    if (!dto.is_object()) return Refuse(res, 400, "the order (\"data\") is no JSON object");
    StoredOrder o;
    // An order is taken without an account too: when the token matches none, userId keeps the
    // default of StoredOrder.
    if (const auto a = store.AccountOfToken(BearerOf(req))) o.userId = a->id;
    o.orderNumber = TextOf(dto, "order_number");
    o.company = TextOf(dto, "company");
    o.projectJson = TextOf(dto, "project_json");
    o.orderJson = TextOf(dto, "order_json");
    o.orderInfo = TextOf(dto, "order_info");
    o.extension = TextOf(dto, "extension");
    o.isSend = FlagOf(dto, "is_send");
    // The id for the answer comes from the returned copy, since `o` has been moved from.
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
    // The account's id goes into the lookup beside the order's, and no match is answered with 404.
    const auto o = store.Order(a->id, IdOf(req.matches[1]));
    if (!o) return Refuse(res, 404, "Заказ не найден");
    // The stored text is itself the body here, not a string within JSON as in the list.
    res.set_content(o->projectJson, kJson);
  });
  s.Delete(R"(/api/v2/orders/(\d+))", [&store, account](const httplib::Request& req, httplib::Response& res) {
    const auto a = account(req, res);
    if (!a) return;
    if (!store.DeleteOrder(a->id, IdOf(req.matches[1]))) return Refuse(res, 404, "Заказ не найден");
    Reply(res, 200, Json{{"message", "Заказ удалён"}});
  });
}

}  // namespace demo_server
