// The demo server's shops: the shops' configuration (the own-server shop ordering from this server),
// and the addresses the retailers' web-page shops read: Mokvirs's products and colour mapper, the
// Nrx articles, Halvorkasten's shop catalog.
#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"

namespace demo_server {

void DemoServer::ShopRoutes(httplib::Server& s, DemoStore&) {
  using namespace routes;
  namespace fs = std::filesystem;
  // --- The own-server shop: orders go to this server's order endpoints ---
  s.Get("/Configs/Shops.json", [this](const httplib::Request&, httplib::Response& res) {
    if (const auto text = ReadWhole(options_.content, options_.content / "Configs" / "Shops.json")) {
      // A Halvorkasten shop without a site of its own gets this server as the retailer's site.
      Json shops = Json::parse(*text, nullptr, false);
      bool named = false;
      if (shops.is_object() && shops.contains("shops") && shops["shops"].is_array())
        for (Json& shop : shops["shops"])
          if (shop.is_object() && shop.value("type", Json()) == "HalvorkastenShop" &&
              (!shop.contains("site") || shop["site"] == "")) {
            shop["site"] = HttpsUrl();
            named = true;
          }
      return named ? Reply(res, 200, shops) : res.set_content(*text, kJson);
    }
    Reply(res, 200, Json{{"shops", Json::array({Json{{"type", "QuenvaleShop"}, {"config", {{"useAlways", true}}}}})}});
  });

  // --- The retailer Mokvirs's product list, as the REST server proxies it: the companies root's
  // copy in its resources folder (the served tree is that root or holds it as "Companies") ---
  s.Get(R"(/api/v2/+proxy/get/mokvirs_products)", [this](const httplib::Request&, httplib::Response& res) {
    if (options_.content.empty()) return Refuse(res, 404, "Список товаров не найден");
    const fs::path root = CompaniesRootOf(options_.content);
    ServeFile(res, root, CompanyResourcePath(root, "CatalogsJson/MokvirsProducts.json"));
  });

  // --- The web-page shops' addresses ---
  // The Mokvirs colour mapper at the server's own address: the tree's file, else the companies
  // root's copy in its resources folder.
  s.Get("/CatalogsJson/colors.json", [this](const httplib::Request& req, httplib::Response& res) {
    if (options_.content.empty()) return Refuse(res, 404, "no content is served");
    if (AnswerContentFile(options_.content, req.path).status == 200) return ServeFile(res, options_.content, req.path);
    const fs::path root = CompaniesRootOf(options_.content);
    ServeFile(res, root, CompanyResourcePath(root, "CatalogsJson/colors.json"));
  });
  // The Nrx articles as the system's server gives them: the file's name and its article list as
  // text, from the companies root's Configs/NRX_articles.json (the site form, {"data": [...]}).
  s.Get("/api/v2/company_files/get/nrx_price_articles", [this](const httplib::Request&, httplib::Response& res) {
    if (options_.content.empty()) return Refuse(res, 404, "Список артикулов не найден");
    const ContentAnswer file = AnswerContentFile(CompaniesRootOf(options_.content), "/Configs/NRX_articles.json");
    if (file.status != 200) return Refuse(res, 404, "Список артикулов не найден");
    const Json list = Json::parse(file.body, nullptr, false);
    if (!list.is_object() || !list.contains("data") || !list["data"].is_array())
      return Refuse(res, 500, "the article file holds no article list");
    Reply(res, 200, Json{{"file", "NRX_articles.json"}, {"data", list["data"].dump()}});
  });
  // The retailer Halvorkasten's site: its shop catalog, the companies root's copy.
  s.Get("/test/json_catalog.php", [this](const httplib::Request&, httplib::Response& res) {
    if (options_.content.empty()) return Refuse(res, 404, "Каталог не найден");
    ServeFile(res, CompaniesRootOf(options_.content), "/Configs/HalvorkastenCatalog.json");
  });
}

}  // namespace demo_server
