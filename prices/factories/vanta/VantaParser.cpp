/*
 * Converts Vanta's price list between JSON and its row types, and searches the worktops. Reading
 * and writing mirror each other member by member, with the fields shared by modules and worktops
 * handled once in ReadModule and WriteModule. A field added to a row therefore needs both its
 * reader and its writer, or it is lost when the list is stored and read again.
 */
#include "prices/factories/vanta/VantaParser.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::NeedObject;
using router_kit::Norm;
using router_kit::ReadMember;
using router_kit::ReadValue;
using router_kit::WriteValue;

namespace {

// A text member: a null reads as the empty text (the general writer writes an unset text so).
void ReadText(const Json& j, const char* name, std::string& field) {
  // An absent member leaves the field as it was, while a null clears it; on a freshly built row
  // both give the empty text.
  const auto it = j.find(name);
  if (it == j.end()) return;
  if (it->is_null()) {
    field.clear();
    return;
  }
  ReadValue(*it, field, name);
}

void ReadModule(const Json& j, VantaModule& row, const char* what) {
  NeedObject(j, what);
  ReadText(j, "name", row.name);
  ReadText(j, "fullName", row.fullName);
  ReadText(j, "fullDescription", row.fullDescription);
  ReadMember(j, "price", row.price);
  ReadText(j, "secondCode", row.secondCode);
}

Json WriteModule(const VantaModule& row) {
  Json j = Json::object();
  j["name"] = row.name;
  j["fullName"] = row.fullName;
  j["fullDescription"] = row.fullDescription;
  j["price"] = row.price;
  j["secondCode"] = row.secondCode;
  return j;
}

// Drops only the plain space character; tabs and non-breaking spaces stay in the text.
std::string WithoutBlanks(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out.push_back(c);
  return out;
}

}  // namespace

void ReadValue(const Json& j, VantaKitchenModule& row, const char* what) {
  ReadModule(j, row, what);
  ReadText(j, "corpusColor", row.corpusColor);
  ReadText(j, "facadeColor", row.facadeColor);
  ReadText(j, "ms", row.ms);
}
Json WriteValue(const VantaKitchenModule& row) {
  Json j = WriteModule(row);
  j["corpusColor"] = row.corpusColor;
  j["facadeColor"] = row.facadeColor;
  j["ms"] = row.ms;
  return j;
}

void ReadValue(const Json& j, VantaTabletop& row, const char* what) {
  ReadModule(j, row, what);
  ReadMember(j, "width", row.width);
  ReadText(j, "size", row.size);
  ReadText(j, "type", row.type);
  ReadText(j, "color", row.color);
}
Json WriteValue(const VantaTabletop& row) {
  Json j = WriteModule(row);
  j["width"] = row.width;
  j["size"] = row.size;
  j["type"] = row.type;
  j["color"] = row.color;
  return j;
}

void ReadValue(const Json& j, VantaColorAlias& alias, const char* what) {
  NeedObject(j, what);
  ReadText(j, "name", alias.name);
  ReadText(j, "programmName", alias.programmName);
}
Json WriteValue(const VantaColorAlias& alias) {
  Json j = Json::object();
  j["name"] = alias.name;
  j["programmName"] = alias.programmName;
  return j;
}

// Fills a local parser and returns it only when everything has been read, so an exception hands
// the caller no half-read list. A table missing from the JSON stays empty.
VantaParser VantaParser::FromJson(const Json& json) {
  NeedObject(json, "the Vanta price list");
  VantaParser parser;
  // A null table reads as an empty one: the rules look up in it, and find nothing.
  const auto table = [&json](const char* name, auto& field) {
    const auto it = json.find(name);
    if (it != json.end() && !it->is_null()) ReadValue(*it, field, name);
  };
  table("modules", parser.modules);
  table("tabletops", parser.tabletops);
  table("colorAliases", parser.colorAliases);
  ReadMember(json, "colors", parser.colors);
  return parser;
}

Json VantaParser::ToJson() const {
  Json j = Json::object();
  j["modules"] = WriteValue(modules);
  j["tabletops"] = WriteValue(tabletops);
  j["colorAliases"] = WriteValue(colorAliases);
  j["colors"] = WriteValue(colors);
  return j;
}

// The blanks are taken out of the row's size only: a row with "1 000" is found by "1000", but an
// argument "1 000" matches no row. Among equal rows the first in list order wins. The pointer
// refers into tabletops, so it must not be kept once that list is replaced or changed.
const VantaTabletop* VantaParser::GetTabletop(const std::string& name, std::int32_t width, const std::string& size,
                                              const std::string& type, const std::string& color) const {
  const std::string n = Norm(name), s = Norm(size), t = Norm(type), c = Norm(color);
  for (const VantaTabletop& row : tabletops)
    if (row.width == width && Norm(row.name) == n && Norm(WithoutBlanks(row.size)) == s && Norm(row.type) == t &&
        Norm(row.color) == c)
      return &row;
  return nullptr;
}

std::vector<VantaColorAlias> ReadVantaColorAliases(const Json& json) {
  // Anything but an array, null included, throws before a list is built; VantaRouter assigns the
  // result only after a successful return, so its earlier aliases survive.
  if (!json.is_array()) throw router_kit::PriceRuleError("the colour aliases are not a list");
  std::vector<VantaColorAlias> aliases;
  ReadValue(json, aliases, "the colour aliases");
  return aliases;
}

}  // namespace DuduverudIzeriv
