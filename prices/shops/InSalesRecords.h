#pragma once
// The records of the online-shop platform (InSales): the shop's configuration, the products and
// orders that travel to and from the platform, and the mapper table that links catalog modules to
// the shop's articles. Field names are the JSON keys (general JSON reader and writer).
//
// Addresses: the proxy scripts on the resources server are the only road by default. The direct
// road to the platform's administration API is a developer setting (InSalesConfiguration::
// allowDirectRoad, off in the program); it sends the shop's credential in an Authorization header,
// never in the address, and addresses that are logged carry no credential.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace DuduverudIzeriv {

struct InSalesPaymentDeliveryVariant {
  std::int32_t id = 0;
  std::int32_t delivery_variant_id = 0;
};

struct InSalesDeliveryVariant {
  std::int32_t id = 0;
  std::string title, description;
  std::vector<InSalesPaymentDeliveryVariant> payment_delivery_variants;
  InSalesDeliveryVariant() = default;
  explicit InSalesDeliveryVariant(std::int32_t id_) : id(id_) {}
};

struct InSalesPaymentGetaway {
  std::int32_t id = 0;
  std::string title, description;
  std::vector<InSalesPaymentDeliveryVariant> payment_delivery_variants;
  InSalesPaymentGetaway() = default;
  explicit InSalesPaymentGetaway(std::int32_t id_) : id(id_) {}
};

struct InSalesConfiguration {
  std::string shopName;
  std::string shopId;
  std::string token;
  bool productRequest = true;
  InSalesDeliveryVariant defaultDeliveryVariant{2334534};
  InSalesPaymentGetaway defaultPaymentGetaway{1036425};
  std::string protocol = "https";
  std::string inSalesOrders = "//admin/orders.json?force=true";
  std::string inSalesProducts = "//admin/products.json";
  std::string inSalesPlatform;
  bool useProxy = true;
  std::string proxyServer;
  std::string inSalesProxyProducts = "/InSalesProxy/InSalesProducts.php";
  std::string inSalesProxyOrders = "/InSalesProxy/InSalesSendOrder.php";

  // The developer setting that lets useProxy off reach the platform directly; off in the
  // program, so the proxy is the only road (never read from or written to JSON).
  static inline bool allowDirectRoad = false;

  // The direct addresses: protocol + "://" + the host (inSalesPlatform without its leading "@")
  // + the path. The credential goes in the header of DirectHeaders, not in the address.
  std::string InSalesOrders() const;
  std::string InSalesProducts() const;
  std::string InSalesProxyOrders() const;
  std::string InSalesProxyProducts() const;
  // The proxy address unless useProxy is off and the direct road is allowed.
  std::string InSalesOrdersWithProxy() const;
  std::string InSalesProductsWithProxy() const;
  bool UsesDirectRoad() const { return !useProxy && allowDirectRoad; }
  // proxyServer, or the resources server address when it is empty.
  std::string GetProxyServer() const;
  // "Authorization: Basic <base64 of the token>" on the direct road with a token; else none.
  std::vector<std::pair<std::string, std::string>> DirectHeaders() const;

  std::string ToJson() const;
  // Throws on a text that is not a configuration.
  static InSalesConfiguration FromJson(const std::string& json);
  // Base64 of the UTF-8 bytes of ToJson() (stored ASCII reads the same).
  std::string ToBase64() const;
  // Throws on a text that is not Base64 of a configuration.
  static InSalesConfiguration FromBase64(const std::string& text);
};

// The authoring form of a shop's configuration: the configuration and its Base64 form, which is
// pasted into a company's online-shop settings. Its file is general JSON:
// {"inSalesConfiguration": {...}, "base64Json": "..."}.
struct InSalesConfigAsset {
  InSalesConfiguration inSalesConfiguration;
  std::string base64Json;

  // base64Json becomes the configuration's Base64 form. The company's settings reach every
  // client, so while the proxy is the road (useProxy) the credential stays with the proxy and is
  // left out of that form.
  void ConvertToJsonBase64();
  std::string ToJson() const;
  // Throws on a text that is not such an asset.
  static InSalesConfigAsset FromJson(const std::string& json);
};

struct InSalesProductVariant {
  std::int64_t id = 0;
  std::string title, sku, price, weight;
  // 0 for an empty price; otherwise the text read with the decimal point ("," taken too).
  float Price() const;
};

struct InSalesProduct {
  std::int64_t id = 0;
  std::string title, description;
  std::vector<InSalesProductVariant> variants;
};

struct OrderLinesAttribute {
  std::int64_t variant_id = 0;
  std::int32_t quantity = 0;
  std::int32_t vat = -1;
};

struct InSalesOrderRequest {
  std::vector<OrderLinesAttribute> order_lines_attributes;
  std::int32_t delivery_variant_id = 0;
  std::int32_t payment_gateway_id = 0;
};

struct InSalesClientRequest {
  std::string name, email, surname, middlename, phone;
};

struct InSalesShippingAddressRequest {
  std::string full_locality_name;
};

struct InSalesSendOrderRequest {
  InSalesOrderRequest order;
  InSalesClientRequest client;
  InSalesShippingAddressRequest shipping_address;
};

struct InSalesOrderLinesResponse {
  std::int64_t order_id = 0;
};

struct InSalesOrderResponse {
  std::vector<InSalesOrderLinesResponse> order_lines;
  float total_price = 0.0f;
};

struct NrxMapperData {
  std::string title, module, article;
};

struct NrxFullMapperData {
  NrxMapperData nrxMapperData;
  std::optional<std::string> moduleOrigin, facadeOrigin, color;
  std::optional<std::string> aliasFacadeUpColor, aliasFacadeDownColor, originFacadeUpColor, originFacadeDownColor;
};

// The builder of a mapper table (prepared outside the running program, shipped in the price JSON).
struct NrxMapperUnit {
  std::string origin, alias, color;
};
struct NrxMainMapperUnit {
  std::string title, module, article;
};
struct NrxMapperParsing {
  std::vector<NrxMapperUnit> modules, facades;
  std::vector<NrxMainMapperUnit> main;
  std::vector<NrxFullMapperData> nrxFullMapperData;

  // For each main unit: every module unit whose alias is its module and every facade unit whose
  // alias is its title (letter case ignored), paired, modules outer.
  void DoMapping();
  static std::string GetPreparedFacadeForFiska(std::string facade);
  static std::string GetPreparedNameForFiska(std::string name);
  static std::string GetFirstFacadeColorForFiska(const std::string& description);
  static std::string GetSecondFacadeColorForFiska(const std::string& description);
  void ParseMain() {}
  void ParseFacades() {}
  void ParseCorpuses() {}
};

void to_json(nlohmann::ordered_json& j, const InSalesPaymentDeliveryVariant& r);
void from_json(const nlohmann::json& j, InSalesPaymentDeliveryVariant& r);
void to_json(nlohmann::ordered_json& j, const InSalesDeliveryVariant& r);
void from_json(const nlohmann::json& j, InSalesDeliveryVariant& r);
void to_json(nlohmann::ordered_json& j, const InSalesPaymentGetaway& r);
void from_json(const nlohmann::json& j, InSalesPaymentGetaway& r);
void to_json(nlohmann::ordered_json& j, const InSalesConfiguration& r);
void from_json(const nlohmann::json& j, InSalesConfiguration& r);
void to_json(nlohmann::ordered_json& j, const InSalesProductVariant& r);
void from_json(const nlohmann::json& j, InSalesProductVariant& r);
void to_json(nlohmann::ordered_json& j, const InSalesProduct& r);
void from_json(const nlohmann::json& j, InSalesProduct& r);
void to_json(nlohmann::ordered_json& j, const InSalesSendOrderRequest& r);
void from_json(const nlohmann::json& j, InSalesOrderResponse& r);
void to_json(nlohmann::ordered_json& j, const NrxFullMapperData& r);
void from_json(const nlohmann::json& j, NrxFullMapperData& r);

// Lower case with every blank removed (the mapper's module and facade comparison).
std::string InSalesNorm(const std::string& text);
// Lower case (UTF-8 aware), blanks around trimmed when `trim`.
std::string InSalesLower(const std::string& text, bool trim = false);

}  // namespace DuduverudIzeriv
