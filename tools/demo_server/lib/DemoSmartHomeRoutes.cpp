// The demo server's smart home: its configuration naming this server's price address, and the
// equipment prices of the posted devices.
#include "tools/demo_server/lib/DemoServer.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "tools/demo_server/lib/DemoServerRoutes.h"
#include "tools/demo_server/lib/DemoStore.h"

namespace demo_server {

// Registers two routes that work together: the configuration tells the client where to post its
// devices, and the price route answers that post. The handlers keep `this` and read options_ at
// each request, so the server object must outlive the registered routes.
void DemoServer::SmartHomeRoutes(httplib::Server& s, DemoStore&) {
  using namespace routes;
  namespace fs = std::filesystem;
  // --- The smart-home equipment prices: the posted models ("Json": sensorId, sensorName, amount)
  // priced from the content's catalogs, the installation work 500 a unit ---
  s.Get("/Configs/SmartHome.json", [this](const httplib::Request&, httplib::Response& res) {
    Json config = Json::object();
    if (const auto text = ReadWhole(options_.content, options_.content / "Configs" / "SmartHome.json")) {
      config = Json::parse(*text, nullptr, false);
      // A file that is broken or holds another JSON type is replaced by an empty object, since
      // setting a key by name on a list or a discarded value would fail. The pricesUrl set below
      // overrides one from the file.
      if (!config.is_object()) config = Json::object();
    }
    config["pricesUrl"] = HttpsUrl() + "/api/v2/smarthome/prices";
    Reply(res, 200, config);
  });
  s.Post("/api/v2/smarthome/prices", FormHandler(options_.maxBody, [this](const httplib::Request& req, httplib::Response& res) {
    const Json posted = Json::parse(req.get_param_value("Json"), nullptr, false);
    if (!posted.is_array()) return Refuse(res, 400, "\"Json\" must be a list of devices");
    // The catalog prices by item UID.
    std::map<std::string, double> prices;
    std::error_code ec;
    // The tree is walked at each request, so edited catalogs count without a restart. An error
    // ends the walk and keeps the prices found so far.
    for (fs::recursive_directory_iterator it(options_.content, ec), end; !ec && it != end; it.increment(ec)) {
      // Takes only files lying directly in a folder named CatalogsJson, at any depth of the tree.
      if (it->path().extension() != ".json" || it->path().parent_path().filename() != "CatalogsJson") continue;
      const auto text = ReadWhole(options_.content, it->path());
      const Json catalog = text ? Json::parse(*text, nullptr, false) : Json();
      if (!catalog.is_object() || !catalog.contains("catalogs") || !catalog["catalogs"].is_array()) continue;
      // The numeric UID becomes text because sensorId is posted as text: 1205 is found as "1205".
      // When a UID occurs twice, the one read last wins, and the walk's order is not fixed.
      for (const Json& c : catalog["catalogs"])
        for (const Json& sub : c.value("subCatatlogs", Json::array()))
          for (const Json& item : sub.value("furnitures", Json::array()))
            if (item.is_object() && item.contains("UID") && item["UID"].is_number_integer())
              prices[std::to_string(item["UID"].get<long long>())] = item.value("price", 0.0);
    }
    Json answer = Json::array();
    for (const Json& device : posted) {
      if (!device.is_object()) continue;
      const std::string id = device.value("sensorId", std::string());
      const auto found = prices.find(id);
      // Devices with no known price are left out, so the answer may be shorter than the posted
      // list; entries are matched by id, not by position.
      if (found == prices.end()) continue;
      // An amount below 1 counts as 1. Only the work total is multiplied: amount 3 gives
      // totalCostOfWork 1500, while price and workPrice stay per unit.
      const double amount = std::max(1, device.value("amount", 1));
      answer.push_back(Json{{"id", id}, {"itemPrice", found->second}, {"price", found->second},
                            {"workPrice", 500}, {"totalCostOfWork", 500 * amount}});
    }
    Reply(res, 200, answer);
  }));
}

}  // namespace demo_server
