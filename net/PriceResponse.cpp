#include "net/PriceResponse.h"

#include "engine/core/Json.h"

namespace DuduverudIzeriv {

const char* ToString(ContentFormat format) { return format == ContentFormat::JSON ? "JSON" : "EXCEL"; }

const char* ToString(PriceType type) {
  switch (type) {
    case PriceType::TEMPLATE: return "TEMPLATE";
    case PriceType::KEY_PRICE: return "KEY_PRICE";
    case PriceType::RETAIL: return "RETAIL";
    case PriceType::PERSONAL: return "PERSONAL";
    case PriceType::ROLE_PRICE: return "ROLE_PRICE";
  }
  return "RETAIL";
}

namespace {

bool ReadObject(const nlohmann::json& o, PriceResponse& r, std::string& error) {
  if (!o.is_object()) {
    error = "the price description is not a JSON object";
    return false;
  }
  auto text = [&](const char* key, std::string& out) {
    const auto f = o.find(key);
    if (f == o.end() || f->is_null()) return true;
    if (!f->is_string()) {
      error = std::string("the price description's \"") + key + "\" is not a text";
      return false;
    }
    out = f->get<std::string>();
    return true;
  };
  auto number = [&](const char* key, auto& out) {
    const auto f = o.find(key);
    if (f == o.end() || f->is_null()) return true;
    if (!f->is_number_integer()) {
      error = std::string("the price description's \"") + key + "\" is not a whole number";
      return false;
    }
    out = f->get<std::remove_reference_t<decltype(out)>>();
    return true;
  };
  return text("file", r.file) && text("json", r.json) && text("routerName", r.routerName) &&
         text("format", r.format) && number("status", r.status) && text("companyName", r.companyName) &&
         number("updatedTime", r.updatedTime);
}

}  // namespace

std::optional<PriceResponse> PriceResponse::Parse(const std::string& text, std::string& error) {
  nlohmann::json o;
  if (!engine::TryJsonParse(text, o, &error)) {
    error = "the price description is not JSON: " + error;
    return std::nullopt;
  }
  PriceResponse r;
  if (!ReadObject(o, r, error)) return std::nullopt;
  return r;
}

std::optional<PriceListResponse> PriceListResponse::Parse(const std::string& text, std::string& error) {
  nlohmann::json o;
  if (!engine::TryJsonParse(text, o, &error)) {
    error = "the price list is not JSON: " + error;
    return std::nullopt;
  }
  if (!o.is_array()) {
    error = "the price list is not a JSON array";
    return std::nullopt;
  }
  PriceListResponse list;
  list.priceResponses.reserve(o.size());
  for (const nlohmann::json& item : o) {
    PriceResponse r;
    if (!ReadObject(item, r, error)) return std::nullopt;
    list.priceResponses.push_back(std::move(r));
  }
  return list;
}

}  // namespace DuduverudIzeriv
