// The demo server's render service through its HTTPS interface: the render-server list, an order
// refused (status 0) without an account or for a choice the price list does not hold, paid for
// from the balance when queued (status 4 when it does not cover the cost), listed unfinished
// until it is drawn; a project that cannot be drawn (here: its text is not a project, and no
// drawing program is named) finishes the order as failed, named so, with the failure picture and
// its points given back; delete and the price list.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using Json = nlohmann::json;

TEST(DemoRenderService, ListsItsServerAndQueuesTheOrdersOfALoggedInUser) {
  testing_support::TempDir content, data;
  std::filesystem::create_directories(content.Path() / "CatalogsJson");
  std::ofstream(content.Path() / "CatalogsJson" / "ServerConfig.json") << R"({"resourcesFolderAddress":"D"})";
  demo_server::DemoServerOptions options;
  options.content = content.Path();
  options.data = data.Path() / "server";
  demo_server::DemoServer server(options);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  httplib::SSLClient client("127.0.0.1", server.Port());
  client.set_ca_cert_path(server.CaFile().c_str());
  client.enable_server_certificate_verification(true);

  auto servers = client.Get("/api/v2//render_servers/");
  ASSERT_TRUE(servers);
  const Json list = Json::parse(servers->body);
  ASSERT_TRUE(list.is_array());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["platform"], "windows");

  auto anonymous = client.Post("/api/v2/renderers", httplib::Params{{"token", "nobody"}, {"project_json", "1F-8B-08"},
                                                                     {"quality", "0"}, {"resolution", "800*600"}});
  ASSERT_TRUE(anonymous);
  EXPECT_EQ(Json::parse(anonymous->body)["status"], 0);

  auto login = client.Post("/api/v2/auth/login", httplib::Params{{"email", "demo@demo-factory.example"},
                                                                  {"password", "demo12345"}, {"company", "x"}});
  ASSERT_TRUE(login);
  ASSERT_EQ(login->status, 200);
  const std::string token = Json::parse(login->body).value("access_token", "");
  ASSERT_FALSE(token.empty());
  const httplib::Headers bearer{{"Authorization", "Bearer " + token}};
  auto balance = [&] { return Json::parse(client.Get("/api/v2/balance", bearer)->body).value("balance", -1); };
  const int before = balance();
  ASSERT_EQ(before, 600);

  // A quality or resolution the price list does not hold is no order.
  auto unknown = client.Post("/api/v2/renderers", httplib::Params{{"token", token}, {"project_json", "1F-8B-08"},
                                                                   {"quality", "9"}, {"resolution", "800*600"}});
  ASSERT_TRUE(unknown);
  EXPECT_EQ(Json::parse(unknown->body)["status"], 0);
  EXPECT_EQ(balance(), before);

  auto order = client.Post("/api/v2/renderers", httplib::Params{{"token", token}, {"project_json", "1F-8B-08"},
                                                                 {"quality", "1"}, {"resolution", "1024*768"}});
  ASSERT_TRUE(order);
  const Json queued = Json::parse(order->body);
  EXPECT_EQ(queued["status"], 2);
  const std::string id = queued.value("renderId", "");
  ASSERT_FALSE(id.empty());

  // The user's list holds the order, for others nothing of it. It cannot be drawn: it finishes as
  // failed, with its points back.
  Json finished;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  do {
    auto mine = client.Get("/api/v2/renderers/x", bearer);
    ASSERT_TRUE(mine);
    finished = Json::parse(mine->body);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]["id"], id);
    if (finished[0]["status"] == "failed") break;
    EXPECT_EQ(finished[0]["renderUrl"], "") << "unfinished, no picture";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < until);
  ASSERT_EQ(finished[0]["status"], "failed");
  EXPECT_NE(finished[0].value("name", "").find("ошибка"), std::string::npos) << finished[0].dump();
  EXPECT_EQ(finished[0]["cost"], 30);
  EXPECT_EQ(balance(), before) << "a failed order costs nothing";
  const std::string picture = finished[0].value("renderUrl", "");
  ASSERT_NE(picture.find("/demo/renders/" + id + ".png"), std::string::npos) << picture;
  EXPECT_EQ(finished[0]["url"], picture);
  auto png = client.Get(picture.substr(picture.find("/demo/")));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->status, 200);
  EXPECT_EQ(png->body.substr(1, 3), "PNG");
  auto stranger = client.Get("/api/v2/renderers/x");
  ASSERT_TRUE(stranger);
  EXPECT_GE(stranger->status, 400);
  auto templates = client.Get("/api/v2/renderers/template/company/x");
  ASSERT_TRUE(templates);
  EXPECT_EQ(Json::parse(templates->body), Json::array());

  // Delete answers the id; a second delete finds nothing.
  auto removed = client.Delete("/api/v2/renderers/" + id, bearer);
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->status, 200);
  EXPECT_EQ(removed->body, id);
  auto again = client.Delete("/api/v2/renderers/" + id, bearer);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 404);
  EXPECT_EQ(Json::parse(client.Get("/api/v2/renderers/x", bearer)->body).size(), 0u);
}

// A drawing program that never ends: every order waits behind the first, each paid for when
// queued, until the balance no longer covers one (status 4); the one drawn is stopped at its time
// and fails as late, its points given back.
TEST(DemoRenderService, OrdersArePaidWhenQueuedRefusedPastTheBalanceAndADrawingIsBoundedInTime) {
  testing_support::TempDir content, data;
  std::filesystem::create_directories(content.Path() / "CatalogsJson");
  std::ofstream(content.Path() / "CatalogsJson" / "ServerConfig.json") << R"({"resourcesFolderAddress":"D"})";
  const std::filesystem::path endless = data.Path() / "endless.sh";
  std::ofstream(endless) << "#!/bin/sh\nexec sleep 600\n";
  std::filesystem::permissions(endless, std::filesystem::perms::owner_all);
  demo_server::DemoServerOptions options;
  options.content = content.Path();
  options.data = data.Path() / "server";
  options.renderer = endless;
  options.renderSeconds = 2;
  demo_server::DemoServer server(options);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  httplib::SSLClient client("127.0.0.1", server.Port());
  client.set_ca_cert_path(server.CaFile().c_str());
  client.enable_server_certificate_verification(true);
  auto login = client.Post("/api/v2/auth/login", httplib::Params{{"email", "demo@demo-factory.example"},
                                                                  {"password", "demo12345"}, {"company", "x"}});
  ASSERT_TRUE(login);
  const std::string token = Json::parse(login->body).value("access_token", "");
  const httplib::Headers bearer{{"Authorization", "Bearer " + token}};
  auto balance = [&] { return Json::parse(client.Get("/api/v2/balance", bearer)->body).value("balance", -1); };
  ASSERT_EQ(balance(), 600);
  // 40 for the quality, 20 for the size: ten orders are paid for, the eleventh is refused.
  const httplib::Params form{{"token", token}, {"project_json", "1F-8B-08"}, {"quality", "3"}, {"resolution", "1920*1080"}};
  for (int i = 0; i < 10; ++i) {
    auto order = client.Post("/api/v2/renderers", form);
    ASSERT_TRUE(order);
    EXPECT_EQ(Json::parse(order->body)["status"], 2) << i;
  }
  EXPECT_EQ(balance(), 0);
  auto refused = client.Post("/api/v2/renderers", form);
  ASSERT_TRUE(refused);
  EXPECT_EQ(Json::parse(refused->body)["status"], 4);
  // The first order's drawing is stopped at its time; the second is drawn after it.
  Json list;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  do {
    list = Json::parse(client.Get("/api/v2/renderers/x", bearer)->body);
    ASSERT_EQ(list.size(), 10u);
    if (list[0]["status"] == "failed") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < until);
  ASSERT_EQ(list[0]["status"], "failed");
  EXPECT_NE(list[0]["error"].get<std::string>().find("не успел"), std::string::npos) << list[0].dump();
  EXPECT_GE(list[0]["finishedAt"].get<std::int64_t>() - list[0]["startedAt"].get<std::int64_t>(), 1900);
  EXPECT_GE(balance(), 60) << "the failed order's points are back";
  for (std::size_t i = 2; i < list.size(); ++i) EXPECT_EQ(list[i]["status"], "queued") << "one drawing at a time";
  server.Stop();
}

TEST(DemoRenderService, ThePriceListHoldsBothGroupsOfBothCategoriesWithoutALogin) {
  testing_support::TempDir content, data;
  std::filesystem::create_directories(content.Path() / "CatalogsJson");
  std::ofstream(content.Path() / "CatalogsJson" / "ServerConfig.json") << R"({"resourcesFolderAddress":"D"})";
  demo_server::DemoServerOptions options;
  options.content = content.Path();
  options.data = data.Path() / "server";
  demo_server::DemoServer server(options);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  httplib::SSLClient client("127.0.0.1", server.Port());
  client.set_ca_cert_path(server.CaFile().c_str());
  client.enable_server_certificate_verification(true);
  auto products = client.Get("/api/v2/products");
  ASSERT_TRUE(products);
  ASSERT_EQ(products->status, 200);
  const Json list = Json::parse(products->body);
  int groups[2][2] = {};
  for (const Json& p : list) {
    const int c = p["category"] == "RENDER" ? 0 : 1, o = p["option"] == "QUALITY" ? 0 : 1;
    ++groups[c][o];
  }
  for (auto& category : groups)
    for (int count : category) EXPECT_GT(count, 0);
}

}  // namespace
