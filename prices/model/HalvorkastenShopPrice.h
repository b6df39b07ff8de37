#pragma once
// HalvorkastenShopPrice: the catalog of the retailer Halvorkasten's shop as the shop delivers it,
// a JSON object with the sections ("SECTIONS", key to section) and the goods ("ELEMENT", key to
// element), both kept in the order of the text. The shop hands the part that holds the modular
// kitchens of one collection to the Trellhaven router, which builds its corpus and facade prices
// from the element names.
//
// Every field is a text, absent when the catalog gives none (or null); a number is taken as its
// JSON text, so that a price written as a number reads as one written as a text.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prices/model/OrderedMap.h"

namespace DuduverudIzeriv {

struct HalvorkastenShopSection {
  std::optional<std::string> NAME;
  std::optional<std::string> ID;
  std::optional<std::string> PARENT;
};

struct HalvorkastenShopElement {
  std::optional<std::string> ID;
  std::optional<std::string> NAME;
  std::optional<std::string> SECTION;
  std::optional<std::string> PRICE;
  std::optional<std::string> QUANTITY;
  std::optional<std::string> PICTURE;
  std::optional<std::string> DESCRIPTION;
  std::optional<std::string> COLOR;
};

// The collection whose modular kitchens the Trellhaven prices come from, as the catalog writes it.
inline constexpr const char* kHalvorkastenDunvikName = "дунвик";

struct HalvorkastenShopPrice {
  OrderedMap<std::string, HalvorkastenShopSection> SECTIONS;
  OrderedMap<std::string, HalvorkastenShopElement> ELEMENT;

  // The catalog text; std::runtime_error naming what does not read when it is no such catalog.
  static HalvorkastenShopPrice FromJsonText(std::string_view text);
  std::string ToJsonText() const;

  // Every section whose PARENT is `section`'s ID, each followed directly by the sections below it
  // (depth first, in SECTIONS order), keyed by their keys. A section reached twice (a repeated key,
  // or sections that are each other's parents) is an error (std::runtime_error naming the key).
  OrderedMap<std::string, HalvorkastenShopSection> GetSections(const HalvorkastenShopSection& section) const;
  // Every element whose SECTION is the ID of one of `sections`, in ELEMENT order.
  OrderedMap<std::string, HalvorkastenShopElement> GetElements(
      const OrderedMap<std::string, HalvorkastenShopSection>& sections) const;
  // The modular kitchens of `collection`: the first section whose lower-case NAME holds
  // "кухни модульные" and the collection's name, the sections below it and their elements. None
  // when the catalog has no such section.
  std::optional<HalvorkastenShopPrice> GetTrellhaven(const std::string& collection = kHalvorkastenDunvikName) const;
  // The Kwem kitchens: the first section whose lower-case NAME holds "кухни модульные" and "коб".
  std::optional<HalvorkastenShopPrice> GetKwem() const;
  // The tabletops: the first section whose lower-case NAME is "столешницы". Elements directly in
  // the matching section are not part of any of these parts.
  std::optional<HalvorkastenShopPrice> GetHalvorkastenTabletop() const;
  // The NAMEs of the elements sitting directly in that tabletops' section, which the part leaves
  // out (only the sections below it hold the priced tabletops), in ELEMENT order.
  std::vector<std::string> TabletopsOutsideTheirSubsections() const;

 private:
  std::optional<HalvorkastenShopPrice> PartOf(const std::function<bool(const std::string&)>& sectionTest) const;
};

}  // namespace DuduverudIzeriv
