/*
 * Turns shop price elements into tabletop rows and finds them again by their properties.
 * ParesTabletop takes the free text of an element's name apart into size, thickness, colour, shape
 * and side, with the three GetTabletop helpers working on the lower-cased text. The rows gather in
 * `tabletops`, which the look-up, the price map and ToJson read. FromJson rebuilds the same rows
 * from the text ToJson writes, without taking names apart again.
 */
#include "prices/factories/halvorkasten/HalvorkastenParser.h"

#include "engine/core/Log.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Json;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::RemoveAll;
using router_kit::Trim;

namespace {

std::string TextOf(const std::optional<std::string>& text) { return text ? *text : std::string(); }

// A missing or null member leaves the field as it was, which for a fresh row is its default.
void ReadText(const Json& row, const char* name, std::string& field) {
  const auto it = row.find(name);
  if (it == row.end() || it->is_null()) return;
  router_kit::ReadValue(*it, field, name);
}

}  // namespace

// "1,5м угол левая (дуб)" gives "дуб". Without an opening bracket the colour is empty; without a
// closing one find returns npos and the whole rest is taken.
std::string HalvorkastenParser::GetTabletopColor(const std::string& desc) {
  const std::size_t open = desc.find('(');
  if (open == std::string::npos) return {};
  const std::string after = Trim(desc.substr(open + 1));
  return Trim(after.substr(0, after.find(')')));
}

std::string HalvorkastenParser::GetTabletopType(const std::string& desc) {
  // Tested before "угол", so a text with both words counts as "радиус". A text with neither is a
  // straight top.
  if (Contains(desc, "радиус")) return "радиус";
  if (Contains(desc, "угол")) return "угол";
  return "прямая";
}

std::string HalvorkastenParser::GetTabletopOrient(const std::string& desc) {
  // Accepts the full word or the short form after the shape, as in "угол лев". Left is tested
  // first; a text without a side gives an empty orientation.
  if (Contains(desc, "левая") || Contains(desc, "угол лев") || Contains(desc, "радиус лев")) return "левая";
  if (Contains(desc, "правая") || Contains(desc, "угол прав") || Contains(desc, "радиус прав")) return "правая";
  return {};
}

// Appends to `tabletops` without clearing it, so a second call adds its rows to those of the
// first.
void HalvorkastenParser::ParesTabletop(const HalvorkastenShopPrice& shopPrice) {
  for (const auto& [key, element] : shopPrice.ELEMENT) {
    const std::string name = TextOf(element.NAME);
    // Tested on the name as written, before it is put in lower case.
    if (Contains(name, "ПФП") || Contains(name, "ПФР")) continue;
    const std::string desc = Trim(RemoveAll(router_kit::Lower(name), "столешница"));
    float price = 0.0f;
    // A price that does not read is logged and the row is still kept, with price 0.
    if (!router_kit::ParseDecimal(TextOf(element.PRICE), price, true)) {
      price = 0.0f;
      engine::Log::Error("[Halvorkasten] the price of \"" + name + "\" does not read: \"" + TextOf(element.PRICE) +
                         "\"");
    }
    const std::vector<std::string> words = router_kit::Words(desc);
    const std::string first = words.empty() ? std::string() : words.front();
    HalvorkastenTabletop row;
    row.name = "столешница";
    row.fullName = name;
    // "м." is removed before "м", since the other order would leave the dot behind: both "1,5м."
    // and "1,5м" give "1,5".
    row.size = Trim(RemoveAll(RemoveAll(first, "м."), "м"));
    // A text that names neither 38 nor 40 counts as 26.
    row.weight = Contains(desc, "38мм") ? "38" : Contains(desc, "40мм") ? "40" : "26";
    row.color = GetTabletopColor(desc);
    row.type = GetTabletopType(desc);
    row.orient = GetTabletopOrient(desc);
    row.price = price;
    row.code = TextOf(element.ID);
    tabletops.push_back(std::move(row));
  }
}

const HalvorkastenTabletop* HalvorkastenParser::FindHalvorkastenTabletop(const std::string& weight,
                                                                         const std::string& size,
                                                                         const std::string& color,
                                                                         const std::string& type,
                                                                         const std::string& orient) const {
  const std::string w = Norm(weight), s = Norm(size), c = Norm(color), t = Norm(type), o = Norm(orient);
  // A straight top asked for without a side matches rows of any orientation. For the other shapes
  // an empty side matches just rows whose side is empty.
  const bool anyOrient = t == "прямая" && o.empty();
  for (const HalvorkastenTabletop& row : tabletops) {
    if (Norm(row.weight) != w || Norm(row.size) != s || Norm(row.color) != c || Norm(row.type) != t) continue;
    if (!anyOrient && Norm(row.orient) != o) continue;
    // The first matching row in list order wins.
    return &row;
  }
  return nullptr;
}

std::unordered_map<std::string, float> HalvorkastenParser::GetAllPrices() const {
  std::unordered_map<std::string, float> prices;
  // The key runs from code to side, as in "17 столешница 38 1,5 дуб угол левая". For rows with
  // equal keys the later price stays.
  for (const HalvorkastenTabletop& row : tabletops)
    prices[Trim(row.code + " " + row.name + " " + row.weight + " " + row.size + " " + row.color + " " + row.type +
                " " + row.orient)] = row.price;
  return prices;
}

Json HalvorkastenParser::ToJson() const {
  Json rows = Json::array();
  for (const HalvorkastenTabletop& row : tabletops) {
    Json j = Json::object();
    // The member names here must stay the same as those FromJson reads.
    j["name"] = row.name;
    j["fullName"] = row.fullName;
    j["weight"] = row.weight;
    j["size"] = row.size;
    j["orient"] = row.orient;
    j["price"] = row.price;
    j["code"] = row.code;
    j["color"] = row.color;
    j["type"] = row.type;
    rows.push_back(std::move(j));
  }
  Json out = Json::object();
  out["tabletops"] = std::move(rows);
  return out;
}

HalvorkastenParser HalvorkastenParser::FromJson(const Json& json) {
  router_kit::NeedObject(json, "the Halvorkasten tabletop list");
  const auto list = json.find("tabletops");
  // A list that is absent or of another type is an error, while a null list is a valid empty one.
  if (list == json.end()) throw PriceRuleError("the text has no Halvorkasten tabletop list");
  HalvorkastenParser parser;
  if (list->is_null()) return parser;
  if (!list->is_array()) throw PriceRuleError("tabletops is not a list");
  for (const Json& j : *list) {
    // One row that is not an object ends the whole reading; no partial list is returned.
    router_kit::NeedObject(j, "a tabletop row");
    HalvorkastenTabletop row;
    ReadText(j, "name", row.name);
    ReadText(j, "fullName", row.fullName);
    ReadText(j, "weight", row.weight);
    ReadText(j, "size", row.size);
    ReadText(j, "orient", row.orient);
    router_kit::ReadMember(j, "price", row.price);
    ReadText(j, "code", row.code);
    ReadText(j, "color", row.color);
    ReadText(j, "type", row.type);
    parser.tabletops.push_back(std::move(row));
  }
  return parser;
}

}  // namespace DuduverudIzeriv
