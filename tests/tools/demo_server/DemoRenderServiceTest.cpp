// The demo server's stand-in of the render service: the render-server list, and a render order
// queued for the account whose token the form carries, refused (status 0) without one, listed
// unfinished once and finished with its picture from the next list on.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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

  auto anonymous = client.Post("/api/v2/renderers", httplib::Params{{"token", "nobody"}, {"project_json", "1F-8B-08"}});
  ASSERT_TRUE(anonymous);
  EXPECT_EQ(Json::parse(anonymous->body)["status"], 0);

  auto login = client.Post("/api/v2/auth/login", httplib::Params{{"email", "demo@demo-factory.example"},
                                                                  {"password", "demo12345"}, {"company", "x"}});
  ASSERT_TRUE(login);
  ASSERT_EQ(login->status, 200);
  const std::string token = Json::parse(login->body).value("access_token", "");
  ASSERT_FALSE(token.empty());
  auto order = client.Post("/api/v2/renderers", httplib::Params{{"token", token}, {"project_json", "1F-8B-08"}});
  ASSERT_TRUE(order);
  const Json queued = Json::parse(order->body);
  EXPECT_EQ(queued["status"], 2);
  const std::string id = queued.value("renderId", "");
  ASSERT_FALSE(id.empty());

  // The user's list holds the queued render, unfinished; others see nothing of it.
  const httplib::Headers bearer{{"Authorization", "Bearer " + token}};
  auto mine = client.Get("/api/v2/renderers/x", bearer);
  ASSERT_TRUE(mine);
  const Json renders = Json::parse(mine->body);
  ASSERT_EQ(renders.size(), 1u);
  EXPECT_EQ(renders[0]["id"], id);
  EXPECT_EQ(renders[0]["renderUrl"], "");
  // The next list has it finished, with a picture the server serves.
  auto later = client.Get("/api/v2/renderers/x", bearer);
  ASSERT_TRUE(later);
  const Json finished = Json::parse(later->body);
  ASSERT_EQ(finished.size(), 1u);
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
