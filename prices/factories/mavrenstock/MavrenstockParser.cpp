#include "prices/factories/mavrenstock/MavrenstockParser.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::NeedObject;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::ReadMember;
using router_kit::ReadValue;
using router_kit::WriteValue;

/* JSON FORMS */

namespace {

void ReadModuleFields(const Json& j, MavrenstockModule& row, const char* what) {
  NeedObject(j, what);
  ReadMember(j, "name", row.name);
  ReadMember(j, "fullName", row.fullName);
  ReadMember(j, "description", row.description);
  ReadMember(j, "color", row.color);
  ReadMember(j, "article", row.article);
  ReadMember(j, "price", row.price);
}

Json WriteModuleFields(const MavrenstockModule& row) {
  Json j = Json::object();
  j["name"] = WriteValue(row.name);
  j["fullName"] = WriteValue(row.fullName);
  j["description"] = WriteValue(row.description);
  j["color"] = WriteValue(row.color);
  j["article"] = WriteValue(row.article);
  j["price"] = row.price;
  return j;
}

}  // namespace

void ReadValue(const Json& j, MavrenstockModule& row, const char* what) { ReadModuleFields(j, row, what); }
Json WriteValue(const MavrenstockModule& row) { return WriteModuleFields(row); }

void ReadValue(const Json& j, MavrenstockCorpus& row, const char* what) { ReadModuleFields(j, row, what); }
Json WriteValue(const MavrenstockCorpus& row) { return WriteModuleFields(row); }

void ReadValue(const Json& j, MavrenstockFacade& row, const char* what) {
  ReadModuleFields(j, row, what);
  ReadMember(j, "ms", row.ms);
}
Json WriteValue(const MavrenstockFacade& row) {
  Json j = WriteModuleFields(row);
  j["ms"] = WriteValue(row.ms);
  return j;
}

void ReadValue(const Json& j, MavrenstockTabletop& row, const char* what) {
  ReadModuleFields(j, row, what);
  ReadMember(j, "size", row.size);
  ReadMember(j, "width", row.width);
}
Json WriteValue(const MavrenstockTabletop& row) {
  Json j = WriteModuleFields(row);
  j["size"] = WriteValue(row.size);
  j["width"] = WriteValue(row.width);
  return j;
}

void ReadValue(const Json& j, MavrenstockSpecElementType& value, const char* what) {
  static constexpr const char* kNames[] = {"CORPUS",   "FACADE", "BOUND_FACADE", "PF_UP", "PF_DOWN", "PF_MEDIUM",
                                           "PF_BOX",   "CF_BOX", "BOX",          "MODULE", "PANEL"};
  if (j.is_number_integer()) {
    const auto n = j.get<std::int64_t>();
    if (n < 0 || n > 10) throw PriceRuleError(std::string(what) + " is no component kind");
    value = static_cast<MavrenstockSpecElementType>(n);
    return;
  }
  if (j.is_string()) {
    const std::string name = j.get<std::string>();
    for (std::int32_t i = 0; i <= 10; ++i)
      if (name == kNames[i]) {
        value = static_cast<MavrenstockSpecElementType>(i);
        return;
      }
    throw PriceRuleError(std::string(what) + " is no component kind: " + name);
  }
  throw PriceRuleError(std::string(what) + " is no component kind");
}

void ReadValue(const Json& j, MavrenstockSpecElement& element, const char* what) {
  NeedObject(j, what);
  ReadMember(j, "name", element.name);
  ReadMember(j, "isUseColor", element.isUseColor);
  ReadMember(j, "isUseMS", element.isUseMS);
  ReadMember(j, "searchMs", element.searchMs);
  ReadMember(j, "amount", element.amount);
  ReadMember(j, "type", element.type);
}
Json WriteValue(const MavrenstockSpecElement& element) {
  Json j = Json::object();
  j["name"] = WriteValue(element.name);
  j["isUseColor"] = element.isUseColor;
  j["isUseMS"] = element.isUseMS;
  j["searchMs"] = WriteValue(element.searchMs);
  j["amount"] = element.amount;
  j["type"] = static_cast<std::int32_t>(element.type);
  return j;
}

void ReadValue(const Json& j, MavrenstockSpecModule& module, const char* what) {
  NeedObject(j, what);
  ReadMember(j, "name", module.name);
  ReadMember(j, "ms", module.ms);
  ReadMember(j, "elements", module.elements);
}
Json WriteValue(const MavrenstockSpecModule& module) {
  Json j = Json::object();
  j["name"] = WriteValue(module.name);
  j["ms"] = WriteValue(module.ms);
  j["elements"] = WriteValue(module.elements);
  return j;
}

std::vector<MavrenstockSpecModule> ReadMavrenstockSpecModules(const std::string& text) {
  const Json json = router_kit::ParseJson(text);
  if (!json.is_array()) throw PriceRuleError("the special modules are no list");
  std::vector<MavrenstockSpecModule> modules;
  ReadValue(json, modules, "special modules");
  return modules;
}

Json WriteMavrenstockSpecModules(const std::vector<MavrenstockSpecModule>& modules) { return WriteValue(modules); }

MavrenstockParser MavrenstockParser::FromJson(const Json& json) {
  NeedObject(json, "the Mavrenstock price list");
  MavrenstockParser parser;
  ReadMember(json, "corpuses", parser.corpuses);
  ReadMember(json, "facades", parser.facades);
  ReadMember(json, "modules", parser.modules);
  ReadMember(json, "tabletops", parser.tabletops);
  return parser;
}

Json MavrenstockParser::ToJson() const {
  Json j = Json::object();
  j["corpuses"] = WriteValue(corpuses);
  j["facades"] = WriteValue(facades);
  j["modules"] = WriteValue(modules);
  j["tabletops"] = WriteValue(tabletops);
  return j;
}

/* LOOK-UPS */

const MavrenstockCorpus* MavrenstockParser::FindCorpus(const std::string& key) const { return corpuses.Find(Norm(key)); }
const MavrenstockFacade* MavrenstockParser::FindFacade(const std::string& key) const { return facades.Find(Norm(key)); }
const MavrenstockModule* MavrenstockParser::FindModule(const std::string& key) const { return modules.Find(Norm(key)); }
const MavrenstockTabletop* MavrenstockParser::FindTabletop(const std::string& key) const {
  return tabletops.Find(Norm(key));
}

}  // namespace DuduverudIzeriv
