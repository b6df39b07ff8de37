// The demo server's render service routes: the render servers, the orders of still renders and
// panoramas (priced, paid and queued on the render service), their products, lists and deletes, and
// their pictures.
#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"
#include "tools/demo_server/lib/RenderService.h"

namespace demo_server {

namespace routes {
namespace {

// A PNG of `width` × `height` RGB pixels, its image data in stored (uncompressed) deflate blocks.
std::string StoredPng(int width, int height, const std::function<void(int x, int y, unsigned char* rgb)>& pixel) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  auto crc = [](const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
  };
  auto be32 = [](std::uint32_t v) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
    return out;
  };
  auto chunk = [&](const char* type, const std::string& data) {
    const std::string body = std::string(type, 4) + data;
    return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc(body));
  };
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    for (int x = 0; x < width; ++x) {
      unsigned char rgb[3];
      pixel(x, y, rgb);
      raw.append(reinterpret_cast<const char*>(rgb), 3);
    }
  }
  std::string zlib("\x78\x01", 2);
  for (std::size_t at = 0; at < raw.size() || at == 0;) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + n >= raw.size();
    zlib += static_cast<char>(last ? 1 : 0);
    zlib += static_cast<char>(n & 0xFF);
    zlib += static_cast<char>(n >> 8);
    zlib += static_cast<char>(~n & 0xFF);
    zlib += static_cast<char>((~n >> 8) & 0xFF);
    zlib.append(raw, at, n);
    at += n;
    if (last) break;
  }
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  zlib += be32((b << 16) | a);
  const std::string header = be32(static_cast<std::uint32_t>(width)) + be32(static_cast<std::uint32_t>(height)) +
                             std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", "");
}

}  // namespace
}  // namespace routes

void DemoServer::RenderRoutes(httplib::Server& s, DemoStore& store) {
  using namespace routes;
  namespace fs = std::filesystem;
  const auto account = AccountLookup(store);

  // --- Renders and panoramas: the render service (RenderService.h). An order is paid for when it
  // is queued (status 4 when the balance does not cover it) and given back when it fails. ---
  RenderService& renders = *renders_;
  s.Get("/api/v2//render_servers/", [](const httplib::Request&, httplib::Response& res) {
    Reply(res, 200, Json::array({Json{{"name", "Демо-рендер"}, {"platform", "windows"}, {"supportOnlineConnection", 0},
                                      {"address", "127.0.0.1"}, {"port", 0}}}));
  });
  // The order form of a still render or a panorama, the token as one of its fields.
  const auto order = [&store, &renders](bool panorama) {
    return [&store, &renders, panorama](const httplib::Request& req, httplib::Response& res) {
      const auto a = store.AccountOfToken(req.get_param_value("token"));
      if (!a) return Reply(res, 200, Json{{"status", 0}, {"description", "no account"}});
      RenderOrderRequest r;
      r.account = a->id;
      r.panorama = panorama;
      r.projectText = req.get_param_value("project_json");
      if (panorama) {
        r.customParameters = req.get_param_value("custom_parameter");
        const Json p = Json::parse(r.customParameters, nullptr, false);
        if (p.is_object()) {
          r.quality = TextOf(p, "quality");
          r.resolution = TextOf(p, "resolution");
          const auto at = p.find("camPos");
          if (at != p.end() && at->is_object() && (*at)["x"].is_number() && (*at)["y"].is_number() &&
              (*at)["z"].is_number())
            r.camPos = std::array<float, 3>{(*at)["x"].get<float>(), (*at)["y"].get<float>(), (*at)["z"].get<float>()};
        }
      } else {
        r.quality = req.get_param_value("quality");
        r.resolution = req.get_param_value("resolution");
      }
      const std::optional<int> cost = RenderOrderCost(panorama, r.quality, r.resolution);
      if (!cost) return Reply(res, 200, Json{{"status", 0}, {"description", "no such quality or resolution"}});
      if (!store.Spend(a->id, *cost)) return Reply(res, 200, Json{{"status", 4}, {"description", "balance too low"}});
      r.cost = *cost;
      Reply(res, 200, Json{{"status", 2}, {"description", "queued"}, {"renderId", renders.Queue(std::move(r))}});
    };
  };
  s.Post("/api/v2/renderers", FormHandler(options_.maxBody, order(false)));
  s.Post("/api/v2/panoramas", FormHandler(options_.maxBody, order(true)));
  s.Get("/api/v2/products", [](const httplib::Request&, httplib::Response& res) { Reply(res, 200, RenderProducts()); });
  for (const char* kind : {"renderers", "panoramas"}) {
    const std::string base = std::string("/api/v2/") + kind;
    const bool panorama = std::string(kind) == "panoramas";
    s.Get(base + R"(/template/company/(.+))", [](const httplib::Request&, httplib::Response& res) {
      Reply(res, 200, Json::array());
    });
    s.Get(base + "/public", [](const httplib::Request&, httplib::Response& res) { Reply(res, 200, Json::array()); });
    // The user's list: the unfinished ones with empty addresses, the failed ones named so.
    s.Get(base + "/([^/]+)", [this, &renders, account, panorama](const httplib::Request& req, httplib::Response& res) {
      const auto a = account(req, res);
      if (!a) return;
      Reply(res, 200, renders.List(a->id, panorama, HttpsUrl()));
    });
    s.Delete(base + "/([^/]+)", [&renders, account, panorama](const httplib::Request& req, httplib::Response& res) {
      const auto a = account(req, res);
      if (!a) return;
      const std::string id = req.matches[1];
      if (!renders.Delete(a->id, panorama, id)) return Refuse(res, 404, panorama ? "Панорама не найдена" : "Рендер не найден");
      res.status = 200;
      res.set_content(id, "text/plain");
    });
  }
  // The pictures: a finished order's drawing, a failed one's failure picture (a grey field crossed
  // in red), nothing before.
  s.Get(R"(/demo/(renders|panoramas)/([A-Za-z0-9-]+)\.png)", [&renders](const httplib::Request& req, httplib::Response& res) {
    bool failed = false;
    const std::optional<fs::path> file = renders.Picture(req.matches[2], failed);
    if (failed) {
      static const std::string png = StoredPng(640, 360, [](int x, int y, unsigned char* rgb) {
        const int d1 = std::abs(x * 360 - y * 640), d2 = std::abs((639 - x) * 360 - y * 640);
        const bool cross = std::min(d1, d2) < 6 * 640 && x > 200 && x < 440;
        rgb[0] = cross ? 200 : 92;
        rgb[1] = cross ? 48 : 92;
        rgb[2] = cross ? 48 : 96;
      });
      return res.set_content(png, "image/png");
    }
    // The server's own render folder holds the picture: read as a file of that folder.
    std::error_code ec;
    const fs::path picture = file ? fs::weakly_canonical(*file, ec) : fs::path();
    const std::optional<std::string> bytes = file && !ec ? ReadWhole(picture.parent_path(), picture) : std::nullopt;
    if (!bytes) return Refuse(res, 404, "Рисунок не готов");
    res.set_content(*bytes, "image/png");
  });
}

}  // namespace demo_server
