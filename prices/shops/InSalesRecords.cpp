#include "prices/shops/InSalesRecords.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <stdexcept>

#include "core/base/UtilsFiles.h"
#include "engine/core/Json.h"
#include "engine/core/TextCase.h"
#include "net/HttpConfigController.h"

namespace DuduverudIzeriv {

namespace {

// Members of the general reader: a missing or null member keeps the field's value; a member of
// another type throws.
template <class T>
void Take(const nlohmann::json& j, const char* key, T& field) {
  if (const nlohmann::json* it = engine::JsonMember(j, key)) field = it->get<T>();
}

void TakeOptional(const nlohmann::json& j, const char* key, std::optional<std::string>& field) {
  const nlohmann::json* it = engine::JsonMember(j, key);
  if (!it) {
    field.reset();
    return;
  }
  field = it->get<std::string>();
}

// A price may come as a text or as a number.
void TakeText(const nlohmann::json& j, const char* key, std::string& field) {
  const nlohmann::json* it = engine::JsonMember(j, key);
  if (!it) return;
  if (it->is_string())
    field = it->get<std::string>();
  else if (it->is_number())
    field = it->dump();
  else
    throw std::runtime_error(std::string("the member ") + key + " is not a text");
}

// Records whose members are all read as Take does list them once for both directions.
template <class R, class List>
void ReadMembers(const nlohmann::json& j, R& r, List list) {
  engine::JsonReadMembers(j, r, list, [](const nlohmann::json& o, const char* key, auto& member) { Take(o, key, member); });
}

constexpr auto kVariantMembers = [](auto& r, auto&& f) {
  f("id", r.id);
  f("title", r.title);
  f("description", r.description);
  f("payment_delivery_variants", r.payment_delivery_variants);
};

constexpr auto kConfigurationMembers = [](auto& r, auto&& f) {
  f("shopName", r.shopName);
  f("shopId", r.shopId);
  f("token", r.token);
  f("productRequest", r.productRequest);
  f("defaultDeliveryVariant", r.defaultDeliveryVariant);
  f("defaultPaymentGetaway", r.defaultPaymentGetaway);
  f("protocol", r.protocol);
  f("inSalesOrders", r.inSalesOrders);
  f("inSalesProducts", r.inSalesProducts);
  f("inSalesPlatform", r.inSalesPlatform);
  f("useProxy", r.useProxy);
  f("proxyServer", r.proxyServer);
  f("inSalesProxyProducts", r.inSalesProxyProducts);
  f("inSalesProxyOrders", r.inSalesProxyOrders);
};

constexpr auto kProductMembers = [](auto& r, auto&& f) {
  f("id", r.id);
  f("title", r.title);
  f("description", r.description);
  f("variants", r.variants);
};

std::string Host(const std::string& platform) { return !platform.empty() && platform[0] == '@' ? platform.substr(1) : platform; }

std::string RemoveAll(std::string text, const std::string& pattern) {
  if (pattern.empty()) return text;
  for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at)) text.erase(at, pattern.size());
  return text;
}

std::string Trimmed(const std::string& text) { return std::string(engine::TextCase::Trim(text)); }

}  // namespace

std::string InSalesLower(const std::string& text, bool trim) {
  return trim ? engine::TextCase::LowerTrim(text) : engine::TextCase::ToLower(text);
}

std::string InSalesNorm(const std::string& text) {
  std::string lower = engine::TextCase::ToLower(text);
  lower.erase(std::remove(lower.begin(), lower.end(), ' '), lower.end());
  return lower;
}

/* InSalesConfiguration */

std::string InSalesConfiguration::InSalesOrders() const { return protocol + "://" + Host(inSalesPlatform) + inSalesOrders; }
std::string InSalesConfiguration::InSalesProducts() const {
  return protocol + "://" + Host(inSalesPlatform) + inSalesProducts;
}
std::string InSalesConfiguration::InSalesProxyOrders() const { return GetProxyServer() + inSalesProxyOrders; }
std::string InSalesConfiguration::InSalesProxyProducts() const { return GetProxyServer() + inSalesProxyProducts; }
std::string InSalesConfiguration::InSalesOrdersWithProxy() const {
  return UsesDirectRoad() ? InSalesOrders() : InSalesProxyOrders();
}
std::string InSalesConfiguration::InSalesProductsWithProxy() const {
  return UsesDirectRoad() ? InSalesProducts() : InSalesProxyProducts();
}
std::string InSalesConfiguration::GetProxyServer() const {
  return proxyServer.empty() ? HttpConfigController::ResourcesServerAddress() : proxyServer;
}

std::vector<std::pair<std::string, std::string>> InSalesConfiguration::DirectHeaders() const {
  if (!UsesDirectRoad() || token.empty()) return {};
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(token.data()), token.size());
  return {{"Authorization", "Basic " + UtilsFiles::ToBase64(bytes)}};
}

std::string InSalesConfiguration::ToJson() const { return engine::JsonDumpOrdered(nlohmann::ordered_json(*this)); }

InSalesConfiguration InSalesConfiguration::FromJson(const std::string& json) {
  const nlohmann::json parsed = engine::JsonParse(json);
  if (!parsed.is_object()) throw std::runtime_error("the configuration is not a JSON object");
  return parsed.get<InSalesConfiguration>();
}

std::string InSalesConfiguration::ToBase64() const {
  const std::string json = ToJson();
  return UtilsFiles::ToBase64(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(json.data()), json.size()));
}

InSalesConfiguration InSalesConfiguration::FromBase64(const std::string& text) {
  const std::optional<std::vector<std::uint8_t>> bytes = UtilsFiles::FromBase64(Trimmed(text));
  if (!bytes) throw std::runtime_error("the configuration is not Base64 text");
  return FromJson(std::string(bytes->begin(), bytes->end()));
}

float InSalesProductVariant::Price() const {
  std::string text = Trimmed(price);
  if (text.empty()) return 0.0f;
  std::replace(text.begin(), text.end(), ',', '.');
  float value = 0.0f;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size() ? value : 0.0f;
}

/* JSON */

void to_json(nlohmann::ordered_json& j, const InSalesPaymentDeliveryVariant& r) {
  j = {{"id", r.id}, {"delivery_variant_id", r.delivery_variant_id}};
}
void from_json(const nlohmann::json& j, InSalesPaymentDeliveryVariant& r) {
  Take(j, "id", r.id);
  Take(j, "delivery_variant_id", r.delivery_variant_id);
}

void to_json(nlohmann::ordered_json& j, const InSalesDeliveryVariant& r) { engine::JsonWriteMembers(j, r, kVariantMembers); }
void from_json(const nlohmann::json& j, InSalesDeliveryVariant& r) { ReadMembers(j, r, kVariantMembers); }
void to_json(nlohmann::ordered_json& j, const InSalesPaymentGetaway& r) { engine::JsonWriteMembers(j, r, kVariantMembers); }
void from_json(const nlohmann::json& j, InSalesPaymentGetaway& r) { ReadMembers(j, r, kVariantMembers); }

void to_json(nlohmann::ordered_json& j, const InSalesConfiguration& r) { engine::JsonWriteMembers(j, r, kConfigurationMembers); }
void from_json(const nlohmann::json& j, InSalesConfiguration& r) { ReadMembers(j, r, kConfigurationMembers); }

void to_json(nlohmann::ordered_json& j, const InSalesProductVariant& r) {
  j = {{"id", r.id}, {"title", r.title}, {"sku", r.sku}, {"price", r.price}, {"weight", r.weight}};
}
void from_json(const nlohmann::json& j, InSalesProductVariant& r) {
  Take(j, "id", r.id);
  Take(j, "title", r.title);
  TakeText(j, "sku", r.sku);
  TakeText(j, "price", r.price);
  TakeText(j, "weight", r.weight);
}
void to_json(nlohmann::ordered_json& j, const InSalesProduct& r) { engine::JsonWriteMembers(j, r, kProductMembers); }
void from_json(const nlohmann::json& j, InSalesProduct& r) { ReadMembers(j, r, kProductMembers); }

void to_json(nlohmann::ordered_json& j, const InSalesSendOrderRequest& r) {
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  for (const OrderLinesAttribute& l : r.order.order_lines_attributes)
    lines.push_back({{"variant_id", l.variant_id}, {"quantity", l.quantity}, {"vat", l.vat}});
  j = nlohmann::ordered_json::object();
  j["order"] = {{"order_lines_attributes", lines},
                {"delivery_variant_id", r.order.delivery_variant_id},
                {"payment_gateway_id", r.order.payment_gateway_id}};
  j["client"] = {{"name", r.client.name},
                 {"email", r.client.email},
                 {"surname", r.client.surname},
                 {"middlename", r.client.middlename},
                 {"phone", r.client.phone}};
  j["shipping_address"] = {{"full_locality_name", r.shipping_address.full_locality_name}};
}

void from_json(const nlohmann::json& j, InSalesOrderResponse& r) {
  if (!j.is_object()) throw std::runtime_error("the order reply is not an object");
  if (const nlohmann::json* it = engine::JsonMember(j, "order_lines"))
    for (const nlohmann::json& line : *it) {
      InSalesOrderLinesResponse l;
      Take(line, "order_id", l.order_id);
      r.order_lines.push_back(l);
    }
  Take(j, "total_price", r.total_price);
}

void to_json(nlohmann::ordered_json& j, const NrxFullMapperData& r) {
  j = nlohmann::ordered_json::object();
  j["nrxMapperData"] = {{"title", r.nrxMapperData.title}, {"module", r.nrxMapperData.module}, {"article", r.nrxMapperData.article}};
  j["moduleOrigin"] = engine::JsonOrNull(r.moduleOrigin);
  j["facadeOrigin"] = engine::JsonOrNull(r.facadeOrigin);
  j["color"] = engine::JsonOrNull(r.color);
  j["aliasFacadeUpColor"] = engine::JsonOrNull(r.aliasFacadeUpColor);
  j["aliasFacadeDownColor"] = engine::JsonOrNull(r.aliasFacadeDownColor);
  j["originFacadeUpColor"] = engine::JsonOrNull(r.originFacadeUpColor);
  j["originFacadeDownColor"] = engine::JsonOrNull(r.originFacadeDownColor);
}

void from_json(const nlohmann::json& j, NrxFullMapperData& r) {
  if (!j.is_object()) throw std::runtime_error("a mapper entry is not an object");
  if (const auto it = j.find("nrxMapperData"); it != j.end() && it->is_object()) {
    Take(*it, "title", r.nrxMapperData.title);
    Take(*it, "module", r.nrxMapperData.module);
    TakeText(*it, "article", r.nrxMapperData.article);
  }
  TakeOptional(j, "moduleOrigin", r.moduleOrigin);
  TakeOptional(j, "facadeOrigin", r.facadeOrigin);
  TakeOptional(j, "color", r.color);
  TakeOptional(j, "aliasFacadeUpColor", r.aliasFacadeUpColor);
  TakeOptional(j, "aliasFacadeDownColor", r.aliasFacadeDownColor);
  TakeOptional(j, "originFacadeUpColor", r.originFacadeUpColor);
  TakeOptional(j, "originFacadeDownColor", r.originFacadeDownColor);
}

/* NrxMapperParsing */

void NrxMapperParsing::DoMapping() {
  for (const NrxMainMapperUnit& m : main) {
    const std::string module = InSalesLower(m.module), title = InSalesLower(m.title);
    std::vector<const NrxMapperUnit*> mods, facs;
    for (const NrxMapperUnit& u : modules)
      if (InSalesLower(u.alias) == module) mods.push_back(&u);
    for (const NrxMapperUnit& u : facades)
      if (InSalesLower(u.alias) == title) facs.push_back(&u);
    for (const NrxMapperUnit* mu : mods)
      for (const NrxMapperUnit* fu : facs) {
        NrxFullMapperData entry;
        entry.moduleOrigin = mu->origin;
        entry.facadeOrigin = fu->origin;
        entry.color = fu->color;
        entry.nrxMapperData = {m.title, m.module, m.article};
        nrxFullMapperData.push_back(std::move(entry));
      }
  }
}

std::string NrxMapperParsing::GetPreparedFacadeForFiska(std::string facade) {
  for (const char* word : {"Фасад", "низ", "верх"}) facade = Trimmed(RemoveAll(std::move(facade), word));
  return facade;
}

std::string NrxMapperParsing::GetPreparedNameForFiska(std::string name) {
  for (const char* word : {"Корпус", "ЛДСП", "-", "Белый", "2 М", "М"}) name = Trimmed(RemoveAll(std::move(name), word));
  std::replace(name.begin(), name.end(), ',', '.');
  name = Trimmed(name);
  for (std::size_t at = name.find("  "); at != std::string::npos; at = name.find("  ")) name.replace(at, 2, " ");
  return Trimmed(name);
}

std::string NrxMapperParsing::GetFirstFacadeColorForFiska(const std::string& description) {
  return Trimmed(description.substr(0, description.find('/')));
}

std::string NrxMapperParsing::GetSecondFacadeColorForFiska(const std::string& description) {
  const std::size_t slash = description.find('/');
  if (slash == std::string::npos) return {};
  const std::size_t next = description.find('/', slash + 1);
  return Trimmed(description.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
}

/* THE AUTHORING ASSET */

void InSalesConfigAsset::ConvertToJsonBase64() {
  InSalesConfiguration shipped = inSalesConfiguration;
  if (shipped.useProxy) shipped.token.clear();
  base64Json = shipped.ToBase64();
}

std::string InSalesConfigAsset::ToJson() const {
  nlohmann::ordered_json j;
  j["inSalesConfiguration"] = nlohmann::ordered_json(inSalesConfiguration);
  j["base64Json"] = base64Json;
  return engine::JsonDumpOrdered(j);
}

InSalesConfigAsset InSalesConfigAsset::FromJson(const std::string& json) {
  const nlohmann::json parsed = engine::JsonParse(json);
  if (!parsed.is_object()) throw std::runtime_error("the configuration asset is not a JSON object");
  InSalesConfigAsset asset;
  if (const auto c = parsed.find("inSalesConfiguration"); c != parsed.end()) {
    if (!c->is_object()) throw std::runtime_error("the asset's configuration is not a JSON object");
    asset.inSalesConfiguration = c->get<InSalesConfiguration>();
  }
  if (const auto b = parsed.find("base64Json"); b != parsed.end()) {
    if (!b->is_string()) throw std::runtime_error("the asset's base64Json is not a text");
    asset.base64Json = b->get<std::string>();
  }
  return asset;
}

}  // namespace DuduverudIzeriv

