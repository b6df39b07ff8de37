/*
 * Reads and writes the equipment section of a price text, three lists of named prices, and finds a
 * panel by colour. FromJson checks every item and throws invalid_argument on a wrong form; ToJson
 * writes an absent list or name as null, which reads back as absent.
 */
#include "prices/model/AdditionalEquipmentParsing.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/TextCase.h"

namespace DuduverudIzeriv {

using EquipmentJson = nlohmann::ordered_json;

namespace {

// A member missing from the object keeps the item's default. A null name makes the name absent,
// but a null price is refused because it is not a number.
SimpleEquipment ReadItem(const EquipmentJson& j) {
  if (!j.is_object()) throw std::invalid_argument("an equipment item is not an object");
  SimpleEquipment item;
  if (const auto name = j.find("name"); name != j.end()) {
    if (name->is_null())
      item.name.reset();
    else if (name->is_string())
      item.name = name->get<std::string>();
    else
      throw std::invalid_argument("an equipment name is not a text");
  }
  if (const auto price = j.find("price"); price != j.end()) {
    if (!price->is_number()) throw std::invalid_argument("an equipment price is not a number");
    const double value = price->get<double>();
    // The bound is the largest finite float. It is checked before the cast, since converting a
    // double beyond the float range is undefined.
    if (!std::isfinite(value) || std::fabs(value) > 3.4028234663852886e38)
      throw std::invalid_argument("an equipment price is out of range");
    item.price = static_cast<float>(value);
  }
  return item;
}

void ReadList(const EquipmentJson& j, const char* member, std::optional<std::vector<SimpleEquipment>>& list) {
  const auto it = j.find(member);
  // A missing member leaves the list as the section was constructed, whereas an explicit null
  // makes it absent.
  if (it == j.end()) return;
  if (it->is_null()) {
    list.reset();
    return;
  }
  if (!it->is_array()) throw std::invalid_argument(std::string(member) + " is not a list");
  // Items are collected aside, so a bad element throws before the target list is touched.
  std::vector<SimpleEquipment> read;
  read.reserve(it->size());
  for (const EquipmentJson& element : *it) read.push_back(ReadItem(element));
  list = std::move(read);
}

EquipmentJson WriteList(const std::optional<std::vector<SimpleEquipment>>& list) {
  if (!list) return nullptr;
  EquipmentJson out = EquipmentJson::array();
  for (const SimpleEquipment& item : *list) {
    EquipmentJson j = EquipmentJson::object();
    j["name"] = item.name ? EquipmentJson(*item.name) : EquipmentJson(nullptr);
    j["price"] = item.price;
    out.push_back(std::move(j));
  }
  return out;
}

}  // namespace

const SimpleEquipment* AdditionalEquipmentParsing::GetPanelByColor(const std::string& color) const {
  // An empty colour has to be turned away here, because an empty text is found in every name and
  // the first named panel would be returned.
  if (color.empty() || !panels) return nullptr;
  const std::string wanted = engine::TextCase::ToLower(color);
  // The colour may stand anywhere in the name, in either case: "белый" finds "Панель Белый
  // глянец". When several panels fit, the first in the list is returned.
  for (const SimpleEquipment& panel : *panels)
    if (panel.name && engine::TextCase::ToLower(*panel.name).find(wanted) != std::string::npos) return &panel;
  return nullptr;
}

AdditionalEquipmentParsing AdditionalEquipmentParsing::FromJson(const EquipmentJson& json) {
  if (!json.is_object()) throw std::invalid_argument("the equipment section is not an object");
  AdditionalEquipmentParsing section;
  ReadList(json, "panels", section.panels);
  ReadList(json, "furniture", section.furniture);
  ReadList(json, "promotionalItems", section.promotionalItems);
  return section;
}

EquipmentJson AdditionalEquipmentParsing::ToJson() const {
  EquipmentJson j = EquipmentJson::object();
  j["panels"] = WriteList(panels);
  j["furniture"] = WriteList(furniture);
  j["promotionalItems"] = WriteList(promotionalItems);
  return j;
}

}  // namespace DuduverudIzeriv
