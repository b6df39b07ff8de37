/*
 * Reads price JSON into sections and goods with simdjson, and writes such a price back with
 * nlohmann's ordered JSON, which keeps keys in the order they were added. A value of the wrong
 * shape stops the reading with an exception, and the outer levels put the section or element in
 * front of the message. An absent text is written as null and null is read as absent, so absence
 * survives a round trip.
 */
#include "prices/model/KwemShopPrice.h"

#include <stdexcept>

#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace DuduverudIzeriv {

namespace kwem_shop_json {

using KwemShopJson = nlohmann::ordered_json;

// Leaves the field as it was for a missing key or null. A number is written out again from its
// parsed value, so 12.50 becomes "12.5"; true, a list or an object throws.
void ReadKwemShopText(simdjson::dom::object row, const char* name, std::optional<std::string>& field) {
  simdjson::dom::element value;
  if (row.at_key(name).get(value) || value.is_null()) return;
  if (value.is_string()) field = std::string(std::string_view(value));
  else if (value.is_number()) field = simdjson::to_string(value);
  else throw std::runtime_error(std::string("the member ") + name + " is not a text");
}

simdjson::dom::object NeedKwemShopObject(simdjson::dom::element e, const std::string& what) {
  simdjson::dom::object o;
  if (e.get(o)) throw std::runtime_error(what + " is not an object");
  return o;
}

KwemShopJson KwemShopText(const std::optional<std::string>& value) { return value ? KwemShopJson(*value) : KwemShopJson(nullptr); }

}  // namespace kwem_shop_json

using namespace kwem_shop_json;

KwemShopPrice KwemShopPrice::FromJsonText(std::string_view text) {
  // The parser owns the parsed tree and the elements are views into it, so it must outlive them;
  // the texts are copied into the result.
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (const auto error = parser.parse(text.data(), text.size()).get(root); error)
    throw std::runtime_error(std::string("the shop prices are no JSON: ") + simdjson::error_message(error));
  const simdjson::dom::object object = NeedKwemShopObject(root, "the shop prices");
  KwemShopPrice price;
  simdjson::dom::element sections;
  if (!object.at_key("SECTIONS").get(sections) && !sections.is_null()) {
    simdjson::dom::array empty;
    // An empty list counts as no sections. When SECTIONS is not a list, get reports an error and
    // the object reading takes over; a list with entries also goes there and throws.
    if (sections.get(empty) || empty.size() != 0) {
      for (const auto field : NeedKwemShopObject(sections, "SECTIONS")) {
        const std::string key(field.key);
        const simdjson::dom::object row = NeedKwemShopObject(field.value, "section " + key);
        // A repeated key starts from a fresh section, so nothing of the earlier one mixes into the
        // later.
        KwemShopSection& s = price.SECTIONS[key] = KwemShopSection();
        try {
          ReadKwemShopText(row, "NAME", s.NAME);
          ReadKwemShopText(row, "ID", s.ID);
          ReadKwemShopText(row, "PARENT", s.PARENT);
        } catch (const std::runtime_error& e) {
          throw std::runtime_error("section " + key + ": " + e.what());
        }
      }
    }
  }
  simdjson::dom::element elements;
  if (!object.at_key("ELEMENT").get(elements) && !elements.is_null()) {
    simdjson::dom::array list;
    if (elements.get(list)) throw std::runtime_error("ELEMENT is not a list");
    price.ELEMENT.reserve(list.size());
    std::size_t index = 0;
    for (const simdjson::dom::element item : list) {
      const std::string what = "element " + std::to_string(index++);
      const simdjson::dom::object row = NeedKwemShopObject(item, what);
      // The reference stays valid for this pass because nothing else is added to the list until
      // the next element.
      KwemShopElement& e = price.ELEMENT.emplace_back();
      try {
        ReadKwemShopText(row, "NAME", e.NAME);
        ReadKwemShopText(row, "SECTION", e.SECTION);
        ReadKwemShopText(row, "CODE", e.CODE);
        ReadKwemShopText(row, "PRICE", e.PRICE);
        simdjson::dom::element offers;
        if (!row.at_key("OFFERS").get(offers) && !offers.is_null()) {
          simdjson::dom::array offerList;
          if (offers.get(offerList)) throw std::runtime_error("OFFERS is not a list");
          for (const simdjson::dom::element o : offerList) {
            const simdjson::dom::object offer = NeedKwemShopObject(o, "an offer");
            KwemShopOffer& read = e.OFFERS.emplace_back();
            ReadKwemShopText(offer, "NAME", read.NAME);
            ReadKwemShopText(offer, "CODE", read.CODE);
            ReadKwemShopText(offer, "PRICE", read.PRICE);
          }
        }
      } catch (const std::runtime_error& err) {
        // Yields messages such as "element 3: OFFERS is not a list", counted from 0.
        throw std::runtime_error(what + ": " + err.what());
      }
    }
  }
  return price;
}

std::string KwemShopPrice::ToJsonText() const {
  KwemShopJson out = KwemShopJson::object();
  KwemShopJson sections = KwemShopJson::object();
  // Values go out as strings, so a PRICE read as the number 1200 returns as "1200".
  for (const auto& [key, s] : SECTIONS) sections[key] = KwemShopJson{{"NAME", KwemShopText(s.NAME)}, {"ID", KwemShopText(s.ID)}, {"PARENT", KwemShopText(s.PARENT)}};
  out["SECTIONS"] = std::move(sections);
  KwemShopJson elements = KwemShopJson::array();
  for (const KwemShopElement& e : ELEMENT) {
    KwemShopJson offers = KwemShopJson::array();
    for (const KwemShopOffer& o : e.OFFERS)
      offers.push_back(KwemShopJson{{"NAME", KwemShopText(o.NAME)}, {"CODE", KwemShopText(o.CODE)}, {"PRICE", KwemShopText(o.PRICE)}});
    elements.push_back(KwemShopJson{{"NAME", KwemShopText(e.NAME)}, {"SECTION", KwemShopText(e.SECTION)}, {"OFFERS", std::move(offers)},
                            {"CODE", KwemShopText(e.CODE)}, {"PRICE", KwemShopText(e.PRICE)}});
  }
  out["ELEMENT"] = std::move(elements);
  // dump throws on text that is not valid UTF-8; simdjson has already checked texts that came
  // through FromJsonText.
  return out.dump();
}

}  // namespace DuduverudIzeriv
