/*
 * Turns the shop's catalog text into two ordered tables, writes them back as JSON, and cuts out
 * the part below one named section. FromJsonText fills SECTIONS and ELEMENT or throws on the first
 * thing it cannot read. The public getters for a part differ just in the name test they hand to
 * PartOf, which finds the section, lets GetSections collect the tree below it and then GetElements
 * pick the goods of those sections. Sections are linked by the texts of ID and PARENT, not by
 * their table keys.
 */
#include "prices/model/HalvorkastenShopPrice.h"

#include <functional>

#include <stdexcept>
#include <unordered_set>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/core/TextCase.h"

namespace DuduverudIzeriv {

namespace halvorkasten_json {

using ShopJson = nlohmann::ordered_json;

// An absent field is written as null, which FromJsonText reads back as absent.
ShopJson Text(const std::optional<std::string>& value) { return value ? ShopJson(*value) : ShopJson(nullptr); }

bool Holds(const std::optional<std::string>& text, const std::string& part) {
  return text && text->find(part) != std::string::npos;
}

}  // namespace halvorkasten_json

using halvorkasten_json::ShopJson;
using halvorkasten_json::Text;
using halvorkasten_json::Holds;

HalvorkastenShopPrice HalvorkastenShopPrice::FromJsonText(std::string_view text) {
  // One linear parse: a catalog has thousands of elements, which an ordered tree would insert
  // with a scan each.
  simdjson::dom::parser parser;
  // Elements, objects and string views point into memory the parser owns, so the parser must
  // outlive them; whatever the catalog keeps is copied into a std::string.
  simdjson::dom::element root;
  if (const auto error = parser.parse(text.data(), text.size()).get(root); error)
    throw std::runtime_error(std::string("the shop catalog is no JSON: ") + simdjson::error_message(error));
  simdjson::dom::object object;
  if (root.get(object)) throw std::runtime_error("the shop catalog is not an object");
  HalvorkastenShopPrice price;
  // A missing or null member leaves the field absent; a boolean, list or object throws.
  const auto readText = [](simdjson::dom::object row, const char* name, std::optional<std::string>& field) {
    simdjson::dom::element value;
    if (row.at_key(name).get(value) || value.is_null()) return;
    if (value.is_string()) field = std::string(std::string_view(value));
    else if (value.is_number()) field = simdjson::to_string(value);
    else throw std::runtime_error(std::string("the member ") + name + " is not a text");
  };
  const auto readTable = [&object](const char* name, auto&& readRow) {
    simdjson::dom::element table;
    if (object.at_key(name).get(table) || table.is_null()) return;
    // The shop writes an empty table as an empty list.
    if (simdjson::dom::array list; !table.get(list) && list.size() == 0) return;
    // A list that has rows ends up here too and throws, since just the empty one stands for an
    // empty table.
    simdjson::dom::object rows;
    if (table.get(rows)) throw std::runtime_error(std::string("the catalog's ") + name + " is not a table");
    for (const auto field : rows) {
      const std::string key(field.key);
      simdjson::dom::object row;
      if (field.value.get(row)) throw std::runtime_error(std::string(name) + " " + key + " is not an object");
      // The readers know the member but not its row, so the place is added here: a list as the
      // PRICE of element 15 gives "ELEMENT 15: the member PRICE is not a text".
      try {
        readRow(key, row);
      } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string(name) + " " + key + ": " + e.what());
      }
    }
  };
  readTable("SECTIONS", [&](const std::string& key, simdjson::dom::object row) {
    // A repeated key keeps its first place and takes its last row.
    HalvorkastenShopSection& s = price.SECTIONS[key] = HalvorkastenShopSection();
    readText(row, "NAME", s.NAME);
    readText(row, "ID", s.ID);
    readText(row, "PARENT", s.PARENT);
  });
  readTable("ELEMENT", [&](const std::string& key, simdjson::dom::object row) {
    HalvorkastenShopElement& e = price.ELEMENT[key] = HalvorkastenShopElement();
    readText(row, "ID", e.ID);
    readText(row, "NAME", e.NAME);
    readText(row, "SECTION", e.SECTION);
    readText(row, "PRICE", e.PRICE);
    readText(row, "QUANTITY", e.QUANTITY);
    readText(row, "PICTURE", e.PICTURE);
    readText(row, "DESCRIPTION", e.DESCRIPTION);
    readText(row, "COLOR", e.COLOR);
  });
  return price;
}

std::string HalvorkastenShopPrice::ToJsonText() const {
  ShopJson json = ShopJson::object();
  json["SECTIONS"] = ShopJson::object();
  for (const auto& [key, s] : SECTIONS)
    json["SECTIONS"][key] = ShopJson{{"NAME", Text(s.NAME)}, {"ID", Text(s.ID)}, {"PARENT", Text(s.PARENT)}};
  json["ELEMENT"] = ShopJson::object();
  for (const auto& [key, e] : ELEMENT)
    json["ELEMENT"][key] = ShopJson{{"ID", Text(e.ID)},           {"NAME", Text(e.NAME)},
                                {"SECTION", Text(e.SECTION)}, {"PRICE", Text(e.PRICE)},
                                {"QUANTITY", Text(e.QUANTITY)}, {"PICTURE", Text(e.PICTURE)},
                                {"DESCRIPTION", Text(e.DESCRIPTION)}, {"COLOR", Text(e.COLOR)}};
  return json.dump();
}

OrderedMap<std::string, HalvorkastenShopSection> HalvorkastenShopPrice::GetSections(
    const HalvorkastenShopSection& section) const {
  OrderedMap<std::string, HalvorkastenShopSection> found;
  // Explicit stack of (parent ID, next section position), so that deep trees need no recursion.
  struct Level {
    std::optional<std::string> parent;
    std::size_t next = 0;
  };
  // The starting section gives just its ID and is not itself put in the result.
  std::vector<Level> stack{{section.ID, 0}};
  while (!stack.empty()) {
    Level& level = stack.back();
    // A section without an ID can have no children, so its level ends at once instead of matching
    // sections that lack a PARENT.
    if (!level.parent || level.next >= SECTIONS.size()) {
      stack.pop_back();
      continue;
    }
    // The position moves on before the push below, which may reallocate the stack and leave
    // `level` dangling; `candidate` refers into SECTIONS and stays valid.
    const auto& [key, candidate] = SECTIONS.Entry(level.next++);
    if (!candidate.PARENT || *candidate.PARENT != *level.parent) continue;
    // This also ends cycles. With A (ID 1, PARENT 2) and B (ID 2, PARENT 1), a walk from A adds B,
    // then A, and throws on meeting B again. Two sections sharing an ID below the start throw as
    // well once they have a child, as it is reached through both.
    if (found.contains(key)) throw std::runtime_error("the catalog's section " + key + " is met twice");
    found[key] = candidate;
    stack.push_back({candidate.ID, 0});
  }
  return found;
}

OrderedMap<std::string, HalvorkastenShopElement> HalvorkastenShopPrice::GetElements(
    const OrderedMap<std::string, HalvorkastenShopSection>& sections) const {
  // Collecting the IDs first lets one pass over ELEMENT do, whatever the number of sections.
  std::unordered_set<std::string> ids;
  for (const auto& [key, s] : sections)
    if (s.ID) ids.insert(*s.ID);
  OrderedMap<std::string, HalvorkastenShopElement> found;
  for (const auto& [key, e] : ELEMENT)
    if (e.SECTION && ids.contains(*e.SECTION)) found[key] = e;
  return found;
}

std::optional<HalvorkastenShopPrice> HalvorkastenShopPrice::PartOf(
    const std::function<bool(const std::string&)>& sectionTest) const {
  // The first match decides, even when nothing lies below it: the part then has empty tables, and
  // nullopt is left for a catalog with no matching name.
  for (const auto& [key, s] : SECTIONS) {
    if (!s.NAME) continue;
    const std::optional<std::string> name = engine::TextCase::ToLower(*s.NAME);
    if (!name || !sectionTest(*name)) continue;
    HalvorkastenShopPrice part;
    part.SECTIONS = GetSections(s);
    // The matched section is missing from part.SECTIONS, which is why elements placed directly in
    // it are left out.
    part.ELEMENT = GetElements(part.SECTIONS);
    return part;
  }
  return std::nullopt;
}

std::optional<HalvorkastenShopPrice> HalvorkastenShopPrice::GetTrellhaven(const std::string& collection) const {
  // Just the catalog's name is lowered, so `collection` has to be given in lower case to match.
  return PartOf([&](const std::string& name) { return Holds(name, "кухни модульные") && Holds(name, collection); });
}

std::optional<HalvorkastenShopPrice> HalvorkastenShopPrice::GetKwem() const {
  return PartOf([](const std::string& name) { return Holds(name, "кухни модульные") && Holds(name, "коб"); });
}

std::optional<HalvorkastenShopPrice> HalvorkastenShopPrice::GetHalvorkastenTabletop() const {
  // The whole name must be equal here, so a longer name that merely contains the word does not
  // match.
  return PartOf([](const std::string& name) { return name == "столешницы"; });
}

std::vector<std::string> HalvorkastenShopPrice::TabletopsOutsideTheirSubsections() const {
  std::vector<std::string> names;
  for (const auto& [key, s] : SECTIONS) {
    // This test has to stay the same as the one in GetHalvorkastenTabletop, or the names reported
    // would belong to another section than the part.
    if (!s.NAME || engine::TextCase::ToLower(*s.NAME) != "столешницы") continue;
    // No element can refer to a section without an ID; the search still stops here, because PartOf
    // would have settled on this section too.
    if (!s.ID) return names;
    for (const auto& [elementKey, e] : ELEMENT)
      if (e.SECTION && *e.SECTION == *s.ID) names.push_back(e.NAME.value_or(elementKey));
    return names;
  }
  return names;
}

}  // namespace DuduverudIzeriv
