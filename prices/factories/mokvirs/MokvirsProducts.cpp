/*
 * Turns the JSON product list into product, offer and collection records, brings them into a
 * searchable form and looks offers up by name, colour and module system. The order matters:
 * ReadMokvirsProducts only copies the texts, and PrepareProducts must then run once over the list,
 * because it fills the collections and numeric prices that the searches read. The searches return
 * pointers into the caller's list, or null without a match, so a result is valid only while that
 * list is neither changed nor destroyed.
 */
#include "prices/factories/mokvirs/MokvirsProducts.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv {

namespace rk = router_kit;
using rk::Json;

namespace {

// A member as text: a string as it is, a number in its JSON form, absent or null empty.
std::string Text(const Json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return it->dump();
  // A boolean, list or object ends up here, and the exception abandons the reading of the whole
  // list, not just of this record.
  throw rk::PriceRuleError(std::string(name) + " is not a text");
}

// Treats an absent member and a JSON null alike, as nullptr. The pointer refers into j and must
// not outlive it.
const Json* Member(const Json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return nullptr;
  return &*it;
}

MokvirsCollection ReadCollection(const Json& j) {
  rk::NeedObject(j, "a collection");
  return MokvirsCollection{Text(j, "XML_ID"), Text(j, "NAME")};
}

MokvirsOffer ReadOffer(const Json& j) {
  rk::NeedObject(j, "an offer");
  MokvirsOffer offer;
  offer.PRODUCT_ID = Text(j, "PRODUCT_ID");
  offer.NAME = Text(j, "NAME");
  // PRICE stays unset when absent, which PrepareProducts tells apart from a price it cannot parse.
  // A JSON number is kept as text, 1250.5 as "1250.5".
  if (const Json* price = Member(j, "PRICE")) offer.PRICE = price->is_string() ? price->get<std::string>() : price->dump();
  if (const Json* props = Member(j, "PROPS")) {
    rk::NeedObject(*props, "the offer's properties");
    if (const Json* colour = Member(*props, "ATT_COLOR")) {
      rk::NeedObject(*colour, "the offer's colour");
      offer.PROPS.ATT_COLOR = MokvirsColorProp{Text(*colour, "UF_NAME"), Text(*colour, "ID")};
    }
  }
  return offer;
}

MokvirsProduct ReadProduct(const Json& j) {
  rk::NeedObject(j, "a product");
  MokvirsProduct product;
  product.ID = Text(j, "ID");
  product.NAME = Text(j, "NAME");
  if (const Json* offers = Member(j, "OFFERS")) {
    if (!offers->is_array()) throw rk::PriceRuleError("OFFERS is not a list");
    for (const Json& o : *offers) product.OFFERS.push_back(ReadOffer(o));
  }
  if (const Json* categories = Member(j, "CATEGORIES")) {
    // An empty PHP array arrives as [] instead of {}.
    if (categories->is_array() && !categories->empty()) throw rk::PriceRuleError("CATEGORIES is not a map");
    if (categories->is_object())
      for (auto it = categories->begin(); it != categories->end(); ++it)
        product.CATEGORIES.emplace_back(it.key(), ReadCollection(it.value()));
  }
  return product;
}

// Blanks are halved twice because one pass over a run of four leaves two. The left-to-right mark
// goes only together with the blank after it, and only the small "ё" becomes "е". For example,
// "Стол  «Лёд»" becomes "Стол Лед".
std::string ProductName(std::string name) {
  name = rk::ReplaceAll(name, "  ", " ");
  name = rk::ReplaceAll(name, "  ", " ");
  name = rk::RemoveAll(name, "«");
  name = rk::RemoveAll(name, "»");
  name = rk::RemoveAll(name, "&quot;");
  name = rk::ReplaceAll(name, "ё", "е");
  name = rk::ReplaceAll(name, "\u200E ", " ");
  return rk::Trim(name);
}

// Cuts blanks at the end only; leading ones stay part of the key.
std::string TrimEndLower(std::string_view text) { return engine::TextCase::TrimEnd(rk::Lower(text)); }

// The key must already be in the form compared here: passed through Norm when trimmed is true,
// through Lower otherwise. Before PrepareProducts has run, collections is empty and nothing
// matches.
bool HasCollection(const MokvirsProduct& product, const std::string& key, bool trimmed) {
  for (const MokvirsCollection& c : product.collections)
    if ((trimmed ? rk::Norm(c.NAME) : rk::Lower(c.NAME)) == key) return true;
  return false;
}

}  // namespace

MokvirsProducts ReadMokvirsProducts(const std::string& text) {
  Json j = rk::ParseJson(text);
  if (!j.is_array()) throw rk::PriceRuleError("the product list is not an array");
  MokvirsProducts products;
  products.reserve(j.size());
  for (const Json& p : j) products.push_back(ReadProduct(p));
  return products;
}

MokvirColorMapper MokvirColorMapper::FromJson(const std::string& text) {
  Json j = rk::ParseJson(text);
  rk::NeedObject(j, "the colour mapper");
  MokvirColorMapper mapper;
  if (const Json* colors = Member(j, "colors")) {
    if (!colors->is_array()) throw rk::PriceRuleError("colors is not a list");
    for (const Json& item : *colors) {
      rk::NeedObject(item, "a colour item");
      mapper.colors.push_back({Text(item, "moduleSystem"), Text(item, "color"), Text(item, "colorAlias")});
    }
  }
  return mapper;
}

std::string MokvirColorMapper::ToJson() const {
  Json items = Json::array();
  for (const auto& c : colors) items.push_back(Json{{"moduleSystem", c.moduleSystem}, {"color", c.color}, {"colorAlias", c.colorAlias}});
  return Json{{"colors", items}}.dump();
}

namespace mokvirs {

// Works in place. An offer without PRICE keeps the price it had; one whose text is no number stays
// in the list at 0.
void PrepareProducts(MokvirsProducts& products) {
  for (MokvirsProduct& product : products) {
    for (MokvirsOffer& offer : product.OFFERS) {
      if (offer.PRICE) {
        float value = 0.0f;
        // A decimal comma is turned into a point first, so "1250,50" is read as 1250.5.
        if (rk::ParseDecimal(rk::ReplaceAll(*offer.PRICE, ",", "."), value)) {
          offer.price = value;
        } else {
          engine::Log::Error("Mokvirs: the price \"" + *offer.PRICE + "\" of the offer " + offer.NAME + " is no number");
          offer.price = 0.0f;
        }
      }
      if (!offer.PROPS.ATT_COLOR.UF_NAME.empty())
        offer.PROPS.ATT_COLOR.UF_NAME = rk::ReplaceAll(offer.PROPS.ATT_COLOR.UF_NAME, "ё", "е");
    }
    // Clearing first keeps a second call from doubling the collections.
    product.collections.clear();
    for (const auto& entry : product.CATEGORIES) product.collections.push_back(entry.second);
    product.NAME = ProductName(product.NAME);
  }
}

const MokvirsProduct* FindProductByName(const MokvirsProducts& products, const std::string& name) {
  const std::string key = rk::Norm(name);
  for (const MokvirsProduct& p : products)
    if (rk::Norm(p.NAME) == key) return &p;
  return nullptr;
}

// Name and collection are compared in lower case only, not through Norm as in FindProductByName,
// and both must match in the same product.
const MokvirsProduct* FindProduct(const MokvirsProducts& products, const std::string& name, const std::string& ms) {
  const std::string key = rk::Lower(name), system = rk::Lower(ms);
  for (const MokvirsProduct& p : products)
    if (rk::Lower(p.NAME) == key && HasCollection(p, system, false)) return &p;
  return nullptr;
}

const MokvirsOffer* FindProductOffer(const MokvirsProducts& products, const std::string& name) {
  const std::string key = rk::Norm(name);
  for (const MokvirsProduct& p : products)
    for (const MokvirsOffer& o : p.OFFERS)
      if (rk::Norm(o.NAME) == key) return &o;
  return nullptr;
}

// Gathers candidates across all products whose name contains the given name, then picks by price:
// the dearest when print is true, the cheapest otherwise. With offers at 900, 1200 and 900, print
// gives the 1200 one and no print the first 900 one, since the strict comparison keeps the earlier
// offer on a tie.
const MokvirsOffer* FindProductOffer(const MokvirsProducts& products, const std::string& name, const std::string& color,
                                     const std::string& moduleSystem, bool print) {
  const std::string colourKey = rk::Norm(color), systemKey = rk::Norm(moduleSystem);
  const std::string nameKey = rk::Lower(name);
  const MokvirsOffer* chosen = nullptr;
  for (const MokvirsProduct& p : products) {
    if (!rk::Contains(rk::Lower(p.NAME), nameKey)) continue;
    // An empty system finds nothing; without this check it would match a collection that has no
    // name.
    if (systemKey.empty() || !HasCollection(p, systemKey, true)) continue;
    for (const MokvirsOffer& o : p.OFFERS) {
      // Offers without a colour carry an empty UF_NAME, so an empty colour is refused rather than
      // matched with them.
      if (colourKey.empty() || rk::Norm(o.PROPS.ATT_COLOR.UF_NAME) != colourKey) continue;
      if (chosen == nullptr || (print ? o.price > chosen->price : o.price < chosen->price)) chosen = &o;
    }
  }
  return chosen;
}

// With contains the product name only has to include the key, otherwise it must equal it. A
// product that fits by name but lacks the colour does not end the search; the next one is tried.
const MokvirsOffer* FindProductOfferByNameAndColor(const MokvirsProducts& products, const std::string& name,
                                                   const std::string& color, bool contains) {
  if (color.empty()) return nullptr;
  const std::string key = TrimEndLower(name), colourKey = rk::Lower(color);
  for (const MokvirsProduct& p : products) {
    const std::string productName = rk::Lower(p.NAME);
    if (contains ? !rk::Contains(productName, key) : productName != key) continue;
    for (const MokvirsOffer& o : p.OFFERS)
      if (rk::Lower(o.PROPS.ATT_COLOR.UF_NAME) == colourKey) return &o;
  }
  return nullptr;
}

// Here the colour is sought in the product's name, not in its offers: "Шкаф" and "белый" fit "Шкаф
// верхний белый". The first such product decides the result, whatever its GetOffer returns.
const MokvirsOffer* FindProductOfferContainsNameAndColor(const MokvirsProducts& products, const std::string& name,
                                                         const std::string& color) {
  if (color.empty()) return nullptr;
  const std::string key = TrimEndLower(name), colourKey = rk::Lower(color);
  for (const MokvirsProduct& p : products) {
    const std::string productName = rk::Lower(p.NAME);
    if (rk::Contains(productName, key) && rk::Contains(productName, colourKey)) return p.GetOffer();
  }
  return nullptr;
}

// The first entry matching both system and colour wins, ignoring case. Without one the colour
// comes back unchanged, in its own case, so the mapper needs entries only for colours that are
// named differently; no colour stays no colour.
std::optional<std::string> GetColor(const MokvirColorMapper& mapper, const std::optional<std::string>& color,
                                    const std::string& ms) {
  if (!color) return std::nullopt;
  const std::string colourKey = rk::Lower(*color), systemKey = rk::Lower(ms);
  for (const MokvirColorMapperItem& item : mapper.colors)
    if (rk::Lower(item.moduleSystem) == systemKey && rk::Lower(item.color) == colourKey) return item.colorAlias;
  return color;
}

}  // namespace mokvirs
}  // namespace DuduverudIzeriv
