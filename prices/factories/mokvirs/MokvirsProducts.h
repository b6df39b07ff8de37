#pragma once
// The retailer Mokvirs's product list as its product-list service sends it (a JSON array of
// products, each with its offers, one per colour variant), its preparation for the look-ups, the
// colour mapper that turns the furniture's colour names into the retailer's, and the look-ups
// over the list that the router's pricing and the retailer's order use.
//
// Names and colours are compared without regard to case; the list is read once per arrival.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "prices/factories/router/RouterJson.h"

namespace DuduverudIzeriv {

struct MokvirsColorProp {
  std::string UF_NAME;
  std::string ID;
};

struct MokvirsProps {
  MokvirsColorProp ATT_COLOR;
};

struct MokvirsOffer {
  std::string PRODUCT_ID;
  std::string NAME;
  std::optional<std::string> PRICE;
  float price = 0.0f;
  MokvirsProps PROPS;
};

struct MokvirsCollection {
  std::string XML_ID;
  std::string NAME;
};

struct MokvirsCollectionResponse {
  std::map<std::string, MokvirsCollection> collection;
};

struct MokvirsProduct {
  std::string ID;
  std::string NAME;
  std::vector<MokvirsOffer> OFFERS;
  // In the reply's order.
  std::vector<std::pair<std::string, MokvirsCollection>> CATEGORIES;
  // Filled by the preparation: the values of CATEGORIES.
  std::vector<MokvirsCollection> collections;

  // The first offer, or null.
  const MokvirsOffer* GetOffer() const { return OFFERS.empty() ? nullptr : &OFFERS.front(); }
};

using MokvirsProducts = std::vector<MokvirsProduct>;

// The reply text as a list of products; throws (nlohmann's errors, router_kit::PriceRuleError)
// when it is not a JSON array of products. Absent or null members read as empty.
MokvirsProducts ReadMokvirsProducts(const std::string& text);

struct MokvirColorMapperItem {
  std::string moduleSystem;
  std::string color;
  std::string colorAlias;
};

struct MokvirColorMapper {
  std::vector<MokvirColorMapperItem> colors;

  // Throws when `text` is not an object with a `colors` array of the items.
  static MokvirColorMapper FromJson(const std::string& text);
  std::string ToJson() const;
};

namespace mokvirs {

// Offer prices read ("," as "." ; a text that is no number logged, price 0), "ё" to "е" in the
// colour names, `collections` from CATEGORIES, names cleaned (double blanks, typographic quotes,
// "&quot;", "ё", the left-to-right mark before a blank) and trimmed.
void PrepareProducts(MokvirsProducts& products);

const MokvirsProduct* FindProductByName(const MokvirsProducts& products, const std::string& name);
const MokvirsProduct* FindProduct(const MokvirsProducts& products, const std::string& name, const std::string& ms);
const MokvirsOffer* FindProductOffer(const MokvirsProducts& products, const std::string& name);
// The offers of `color` of the products whose name contains `name` in the collection
// `moduleSystem`: the only one, or with several the most expensive (`print`) or the cheapest,
// the first of equals.
const MokvirsOffer* FindProductOffer(const MokvirsProducts& products, const std::string& name, const std::string& color,
                                     const std::string& moduleSystem, bool print);
const MokvirsOffer* FindProductOfferByNameAndColor(const MokvirsProducts& products, const std::string& name,
                                                   const std::string& color, bool contains);
const MokvirsOffer* FindProductOfferContainsNameAndColor(const MokvirsProducts& products, const std::string& name,
                                                         const std::string& color);
// The retailer's name of `color` in the module system `ms`; `color` itself without an item.
std::optional<std::string> GetColor(const MokvirColorMapper& mapper, const std::optional<std::string>& color,
                                    const std::string& ms);

}  // namespace mokvirs
}  // namespace DuduverudIzeriv
