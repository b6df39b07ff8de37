// The demo server's render service drawing real orders with the program itself: a furnished room
// of the demo content ordered as a still render and as a panorama, and an order whose project
// text is no project, all three at once. The still is a picture of the room at the ordered size
// (many colours, the furniture's among the walls' greys), the panorama a 2:1 picture whose left
// and right edges meet, the broken order fails with its status and reason; the three are drawn
// one after the other.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "renders/orders/RenderProjectText.h"
#include "renders/orders/RenderRecords.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/FurnishedRoomProject.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using Json = nlohmann::json;

// What a picture holds: its size, its colours (to 4 bits a channel), and its shares of warm and of
// blue saturated pixels (the walls, floor and ceiling are greys and whites).
struct PictureFigures {
  int width = 0, height = 0;
  std::size_t colours = 0;
  double warm = 0, blue = 0;
};

PictureFigures Figures(const engine::Texture2D& image) {
  PictureFigures f;
  f.width = image.GetWidth();
  f.height = image.GetHeight();
  std::set<int> colours;
  std::size_t warm = 0, blue = 0;
  const auto& pixels = image.GetPixels32();
  for (const engine::Color32& c : pixels) {
    colours.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
    if (c.r > c.g + 40 && c.r > c.b + 50) ++warm;
    if (c.b > c.r + 40 && c.b > c.g + 20) ++blue;
  }
  f.colours = colours.size();
  f.warm = static_cast<double>(warm) / static_cast<double>(pixels.size());
  f.blue = static_cast<double>(blue) / static_cast<double>(pixels.size());
  return f;
}

// The mean difference, per channel, of two columns of a picture.
double ColumnDifference(const engine::Texture2D& image, int a, int b) {
  double sum = 0;
  const auto& p = image.GetPixels32();
  const int w = image.GetWidth(), h = image.GetHeight();
  for (int y = 0; y < h; ++y) {
    const engine::Color32& x = p[static_cast<std::size_t>(y * w + a)];
    const engine::Color32& z = p[static_cast<std::size_t>(y * w + b)];
    sum += std::abs(x.r - z.r) + std::abs(x.g - z.g) + std::abs(x.b - z.b);
  }
  return sum / (3.0 * h);
}

TEST(DemoRenderDrawing, AFurnishedRoomIsDrawnAsAStillAndAPanoramaOneAfterTheOtherAndABrokenProjectFails) {
  std::string error;
  const std::string project = testing_support::FurnishedRoomProjectJson(20, error);
  ASSERT_FALSE(project.empty()) << error;
  testing_support::TempDir data;
  demo_server::DemoServerOptions options;
  options.content = testing_support::DemoContentPack::Folder();
  options.data = data.Path() / "server";
  options.renderer = ID_PROGRAM;
  demo_server::DemoServer server(options);
  ASSERT_TRUE(server.Start(error)) << error;
  httplib::SSLClient client("127.0.0.1", server.Port());
  client.set_ca_cert_path(server.CaFile().c_str());
  client.enable_server_certificate_verification(true);
  client.set_read_timeout(60, 0);
  auto login = client.Post("/api/v2/auth/login", httplib::Params{{"email", "demo@demo-factory.example"},
                                                                  {"password", "demo12345"}, {"company", "x"}});
  ASSERT_TRUE(login);
  const std::string token = Json::parse(login->body).value("access_token", "");
  const httplib::Headers bearer{{"Authorization", "Bearer " + token}};

  const std::string text = DuduverudIzeriv::OctaneNetwork::RenderProjectText::FromProjectJson(project);
  auto still = client.Post("/api/v2/renderers", httplib::Params{{"token", token}, {"project_json", text},
                                                                 {"quality", "2"}, {"resolution", "800*600"}});
  ASSERT_TRUE(still);
  ASSERT_EQ(Json::parse(still->body)["status"], 2) << still->body;
  const Json at{{"camPos", {{"x", -5.0}, {"y", 1.5}, {"z", -5.0}}}, {"quality", "0"}, {"resolution", "4096*2048"}};
  auto panorama = client.Post("/api/v2/panoramas", httplib::Params{{"token", token}, {"project_json", text},
                                                                    {"custom_parameter", at.dump()}});
  ASSERT_TRUE(panorama);
  ASSERT_EQ(Json::parse(panorama->body)["status"], 2) << panorama->body;
  // Hexadecimal pairs, but not a project container.
  auto broken = client.Post("/api/v2/renderers", httplib::Params{{"token", token}, {"project_json", "00-11-22-33"},
                                                                  {"quality", "0"}, {"resolution", "800*600"}});
  ASSERT_TRUE(broken);
  ASSERT_EQ(Json::parse(broken->body)["status"], 2);

  Json renders, panoramas;
  auto over = [](const Json& r) { return r["status"] == "finished" || r["status"] == "failed"; };
  const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  do {
    renders = Json::parse(client.Get("/api/v2/renderers/x", bearer)->body);
    panoramas = Json::parse(client.Get("/api/v2/panoramas/x", bearer)->body);
    ASSERT_EQ(renders.size(), 2u);
    ASSERT_EQ(panoramas.size(), 1u);
    if (over(renders[0]) && over(renders[1]) && over(panoramas[0])) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  } while (std::chrono::steady_clock::now() < until);
  ASSERT_EQ(renders[0]["status"], "finished") << renders[0].dump();
  ASSERT_EQ(panoramas[0]["status"], "finished") << panoramas[0].dump();
  ASSERT_EQ(renders[1]["status"], "failed") << renders[1].dump();
  EXPECT_EQ(renders[1]["error"], "проект не читается");
  EXPECT_NE(renders[1]["name"].get<std::string>().find("ошибка"), std::string::npos);

  // The program's own reader of the list: the failed order is over (not waited for again), its
  // name telling why.
  const auto previews = DuduverudIzeriv::OctaneNetwork::ReadRenderPreviews(renders.dump());
  ASSERT_EQ(previews.size(), 2u);
  EXPECT_TRUE(previews[0].IsReady());
  EXPECT_TRUE(previews[1].IsReady()) << "a failed order is finished, not unfinished";
  EXPECT_EQ(previews[1].name, "Рендер 2: ошибка — проект не читается");

  // One after the other, in the order they were placed.
  const Json* order[] = {&renders[0], &panoramas[0], &renders[1]};
  for (int i = 0; i + 1 < 3; ++i)
    EXPECT_LE((*order[i])["finishedAt"].get<std::int64_t>(), (*order[i + 1])["startedAt"].get<std::int64_t>())
        << "order " << i << " and the next were drawn at once";

  auto picture = [&](const Json& record) {
    engine::Texture2D image(2, 2);
    const std::string url = record.value("renderUrl", "");
    auto png = client.Get(url.substr(url.find("/demo/")));
    EXPECT_TRUE(png && png->status == 200) << url;
    if (png) {
      EXPECT_TRUE(image.LoadImage(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png->body.data()),
                                                                 png->body.size())));
    }
    return image;
  };
  const engine::Texture2D room = picture(renders[0]);
  const PictureFigures r = Figures(room);
  EXPECT_EQ(r.width, 800);
  EXPECT_EQ(r.height, 600);
  EXPECT_GT(r.colours, 300u) << "a drawn room, not a few flat colours";
  // The furniture fills a small part of the view: a few hundred pixels of their colours.
  EXPECT_GT(r.warm, 0.0003) << "the wood and the orange chest of drawers";
  EXPECT_GT(r.blue, 0.0003) << "the blue chair";

  const engine::Texture2D sphere = picture(panoramas[0]);
  const PictureFigures p = Figures(sphere);
  EXPECT_EQ(p.width, 4096);
  EXPECT_EQ(p.height, 2048);
  EXPECT_GT(p.colours, 300u);
  EXPECT_GT(p.warm, 0.002);
  const double seam = ColumnDifference(sphere, 0, p.width - 1);
  const double across = ColumnDifference(sphere, 0, p.width / 2);
  EXPECT_LT(seam, 6.0) << "the left and right edges look the same way";
  EXPECT_GT(across, 4 * seam + 5) << "while the far side of the room differs";

  // The broken order's picture is the failure picture; its points are back.
  const engine::Texture2D failed = picture(renders[1]);
  EXPECT_GT(failed.GetWidth(), 0);
  const int balance = Json::parse(client.Get("/api/v2/balance", bearer)->body).value("balance", -1);
  EXPECT_EQ(balance, 600 - (30 + 5) - (30 + 30));
  server.Stop();
}

}  // namespace
