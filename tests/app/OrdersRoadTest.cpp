// The orders through the program itself (its start scene, headless), the test server as the API
// and the estimate server and the company's shop the own-server one: a piece placed, the order
// panel's PDF order opens the form, the buyer's name typed, sent: the server got the estimate and
// then the order with its three fields. Started again, the orders button lists the server's order;
// deleting its row asks first and then sends DELETE for that order.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalog/model/Furniture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/BundlesLoader.h"
#include "content/CatalogLoader.h"
#include "core/utils/UtilsHierarchy.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "prices/estimates/EstimateForm.h"
#include "prices/export/EstimateExportConfig.h"
#include "prices/export/EstimateSellerUi.h"
#include "prices/export/ExportManagers.h"
#include "prices/orders/OrderForm.h"
#include "prices/orders/OrderList.h"
#include "scene/room/RoomObject.h"
#include "tests/prices/TestFactoryRouter.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"
#include "tests/app/PricesRoadSupport.h"

// This file's own names, apart from the other files compiled in its unit.
namespace app_orders_road_test_file {

namespace {

using namespace DuduverudIzeriv;
using testing_support::LocalHttpServer;
using testing_support::StartSceneFixture;
using namespace prices_road;


void ServeCompany(LocalHttpServer& server) { ServeCompanyConfigs(server, CompanyMainConfig(), kBedroomAndDecorCatalog); }

// Plays the API and the estimate server at once and keeps what each handled request brought.
// Handlers run on the server's threads while the test reads from its own, so both record and Of go
// through the mutex.
struct ApiServer {
  struct Seen {
    std::string method, path, body, authorization;
  };
  std::mutex mutex;
  std::vector<Seen> seen;
  void Serve(LocalHttpServer& server) {
    // The estimate carries the project's pictures: the bodies are read as a stream, which the
    // server's limit of a parsed form does not apply to.
    server.Routes().set_payload_max_length(512u << 20);
    // An empty body argument falls back to req.body. The streamed handlers need the argument,
    // because a handler that takes a content reader gets req.body unfilled; the GET and DELETE
    // handlers pass {} and so store whatever the request itself holds.
    auto record = [this](const httplib::Request& req, std::string body = {}) {
      std::lock_guard<std::mutex> lock(mutex);
      seen.push_back({req.method, req.path, body.empty() ? req.body : body, req.get_header_value("Authorization")});
    };
    // Builds a POST handler with a fixed answer. The returned lambda runs long after this call has
    // ended, so it holds answer, type and record by value.
    auto streamed = [record](std::string answer, std::string type) {
      return [record, answer, type](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader) {
        std::string body;
        // The body arrives in pieces of arbitrary size, so each is appended; returning true asks
        // for the next piece, while false would break off the reading.
        reader([&](const char* data, std::size_t length) {
          body.append(data, length);
          return true;
        });
        // Recorded before the answer is set, so once the program has its answer, Of already finds
        // the request.
        record(req, body);
        res.set_content(answer, type.c_str());
      };
    };
    // The /est/ prefix comes from estimateServerAddress in the test's config. It keeps the
    // estimate apart from the orders, although one server takes both.
    server.Routes().Post("/est/api/v2/estimation", streamed("%PDF-1.4 order", "application/pdf"));
    server.Routes().Post("/api/v2/orders", streamed(R"({"id":7})", "application/json"));
    // The answer is fixed and does not depend on what was posted: order 7 is listed on every ask.
    // Its order_info is JSON held in a string, hence the escaped quotes.
    server.Routes().Get("/api/v2/orders", [record](const httplib::Request& req, httplib::Response& res) {
      record(req, {});
      res.set_content(R"([{"id":7,"user_id":1,"company":"Демо","creation_date":"2026-03-05 11:00:00",
                          "order_info":"{\"firstName\":\"Иван\",\"surname\":\"Петров\",\"email\":\"i@p.ru\"}"}])",
                      "application/json");
    });
    // Only the id that the list hands out has a route, so a DELETE for another order would get a
    // 404 and leave no record.
    server.Routes().Delete("/api/v2/orders/7", [record](const httplib::Request& req, httplib::Response& res) {
      record(req, {});
      res.set_content("{}", "application/json");
    });
  }
  // Returns copies in order of arrival, so the caller may read them without the lock while
  // handlers go on appending. Listing and creating orders share one path, and only the method
  // tells them apart.
  std::vector<Seen> Of(const std::string& method, const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<Seen> out;
    for (const Seen& s : seen)
      if (s.method == method && s.path == path) out.push_back(s);
    return out;
  }
};

// Clicks the field first so that the text goes to it, then ends the entry with return. The text
// becomes part of a line-based script, so it must not contain a line break. A failed ASSERT here
// leaves only this helper, not the test.
void Type(StartSceneFixture& program, engine::SceneObject* input, const std::string& text) {
  ASSERT_NE(input, nullptr);
  program.Play(Click(*input) + "text " + text + "\nwait 2\ntap return\nwait 2\n");
}

TEST(OrdersRoad, AnOrderTypedInTheFormReachesTheServerWithItsEstimateAndIsListedAndDeletedAfterARestart) {
  price_test::TestFactoryRouter::Register();
  LocalHttpServer server(LocalHttpServer::Mode::Tls);
  ApiServer api;
  server.Start();
  ServeCompany(server);
  api.Serve(server);
  PackedAssets assets(server,
                      R"({"serverAddress":")" + server.HttpUrl() + R"(","apiServerPath":")" + server.HttpUrl() +
                          R"(","estimateServerAddress":")" + server.HttpUrl() + R"(/est/"})",
                      kRouterPriceCatalogs, {{"Configs/Shops.json", R"({"shops":[{"type":"QuenvaleShop","config":{"useAlways":true}}]})"}});
  // Declared outside the block below so that the folder outlives the first program and can be
  // given to the second.
  testing_support::TempDir data;
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(StepUntil(program, Loaded));
    ASSERT_NE(PlaceTheWardrobe(program), nullptr);

    // Traces last until the end of their block, so a later failure prints the earlier ones too,
    // newest first.
    SCOPED_TRACE("the estimate window shows the shops' order button");
    program.Play(Click(*Under("EstimateButtonsCanvas", "Смета")));
    engine::SceneObject* online = Under("EstimateCanvas", "EstimateForm/OnlineOrder");
    ASSERT_NE(online, nullptr);
    EXPECT_TRUE(online->ActiveInHierarchy()) << "the own-server shop takes part";
    program.Play(Click(*Under("EstimateCanvas", "EstimateForm/Закрыть")));

    SCOPED_TRACE("the order panel's PDF order opens the form");
    program.Play(Click(*Under("PricesCanvas", "Цены")));
    engine::SceneObject* orderPdf = Under("PricesCanvas", "OrderPanel/Оформить заказ (PDF)");
    ASSERT_NE(orderPdf, nullptr);
    program.Play(Click(*orderPdf));
    auto* form = program.World().FindObjectOfType<OrderForm>(true);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->IsShowen());
    EXPECT_EQ(form->title->GetText(), "Оформить заказ (Pdf)");
    ASSERT_TRUE(form->orderPrice.Exists());
    EXPECT_NE(form->orderPrice->GetText().find("руб."), std::string::npos) << "the estimate's total";
    Type(program, Under("OrdersCanvas", "OrderForm/Имя"), "Иван");
    Type(program, Under("OrdersCanvas", "OrderForm/Фамилия"), "Петров");
    Type(program, Under("OrdersCanvas", "OrderForm/Email"), "i@p.ru");
    program.Play(Click(*Under("OrdersCanvas", "OrderForm/Отправить")));

    SCOPED_TRACE("the estimate, then the order with its three fields");
    // Both requests are awaited because the front() calls below need a non-empty list; on a
    // timeout the ASSERT ends the test before reaching them.
    ASSERT_TRUE(StepUntil(program, [&] {
      return !api.Of("POST", "/est/api/v2/estimation").empty() && !api.Of("POST", "/api/v2/orders").empty();
    }));
    const auto estimate = FormFields(api.Of("POST", "/est/api/v2/estimation").front().body);
    ASSERT_EQ(estimate.size(), 2u);
    EXPECT_EQ(estimate[1].second, "pdf");
    const nlohmann::json sentEstimate = engine::JsonParse(estimate[0].second);
    EXPECT_EQ(sentEstimate["customer"]["firstName"], "Иван");
    EXPECT_EQ(sentEstimate["customer"]["lastName"], "Петров");
    ASSERT_EQ(sentEstimate["order"].size(), 1u);
    const auto order = FormFields(api.Of("POST", "/api/v2/orders").front().body);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].first, "data");
    EXPECT_EQ(order[1].first, "date");
    EXPECT_EQ(order[2].first, "timezone");
    // The record mixes two forms: order_info and order_json are strings that hold JSON and must be
    // parsed a second time, while estimate_data is a nested object read directly.
    const nlohmann::json record = engine::JsonParse(order[0].second);
    EXPECT_EQ(record["extension"], "PDF");
    EXPECT_EQ(engine::JsonParse(record["order_info"].get<std::string>())["email"], "i@p.ru");
    EXPECT_EQ(record["estimate_data"]["customer"]["firstName"], "Иван");
    EXPECT_FALSE(record["project_json"].is_null()) << "the plan goes with the order";
    EXPECT_NE(engine::JsonParse(record["order_json"].get<std::string>())[0]["fullName"].get<std::string>().find("Шкаф"),
              std::string::npos);
    // The request reaching the server does not mean its answer is already on disk, so the file is
    // awaited separately. Only its existence is checked, not its content.
    ASSERT_TRUE(StepUntil(program, [&] { return std::filesystem::exists(data.Path() / "Estimate" / "Смета.pdf"); }));
    EXPECT_EQ(form->firstName->GetText(), "") << "the form is emptied after sending";
  }

  SCOPED_TRACE("started again: the orders button lists the server's order");
  StartSceneFixture again(data.Path());
  ASSERT_TRUE(again.Built()) << again.Error();
  ASSERT_TRUE(StepUntil(again, Loaded));
  again.Play(Click(*Under("PricesCanvas", "Цены")));
  again.Play(Click(*Under("PricesCanvas", "OrderPanel/Список заказов")));
  auto* view = again.World().FindObjectOfType<OrderListView>(true);
  ASSERT_NE(view, nullptr);
  // The window being shown is not enough: its row comes from the server's answer, so both are
  // awaited before Rows()[0] is read.
  ASSERT_TRUE(StepUntil(again, [&] { return view->IsShowen() && view->Rows().size() == 1; }));
  engine::SceneObject* row = view->Rows()[0].second.Get();
  ASSERT_NE(row, nullptr);
  engine::Transform* buyer = row->GetTransform().Find("buyer");
  ASSERT_NE(buyer, nullptr);
  // The expected text starts with a space. The names come from firstName and surname in the listed
  // order_info, not from the form filled in earlier.
  EXPECT_EQ(buyer->GetSceneObject().GetComponent<engine::ui::Text>()->GetText(), " Иван Петров");
  engine::Transform* remove = row->GetTransform().Find("Удалить");
  ASSERT_NE(remove, nullptr);
  again.Play(Click(remove->GetSceneObject()));
  ASSERT_EQ(Alerts().size(), 1u) << "deleting asks first";
  // Checked while the question is still open: a DELETE sent by the row's button itself would show
  // up here.
  EXPECT_TRUE(api.Of("DELETE", "/api/v2/orders/7").empty());
  engine::ui::DialogAlert* ask = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(ask, nullptr);
  ASSERT_NE(ask->GetAffirmativeButton(), nullptr);
  again.Play(Click(*ask->GetAffirmativeButton()));
  ASSERT_TRUE(StepUntil(again, [&] { return !api.Of("DELETE", "/api/v2/orders/7").empty(); }));
  // The server would still list order 7 if asked again, so an empty view means that the row was
  // removed on the program's side.
  EXPECT_TRUE(view->Rows().empty());
}

}  // namespace

}  // namespace app_orders_road_test_file
