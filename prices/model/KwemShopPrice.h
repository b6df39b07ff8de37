#pragma once
// KwemShopPrice: the price JSON of the factory Kwem's web shop as the hosting page delivers it:
// the sections ("SECTIONS", any key to section, in the order of the text) and the goods
// ("ELEMENT", a list), every element with its variants ("OFFERS"). Every value is a text, absent
// when the JSON gives none (or null); a number is taken as its JSON text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prices/model/OrderedMap.h"

namespace DuduverudIzeriv {

struct KwemShopSection {
  std::optional<std::string> NAME;
  std::optional<std::string> ID;
  std::optional<std::string> PARENT;
};

struct KwemShopOffer {
  std::optional<std::string> NAME;
  std::optional<std::string> CODE;
  std::optional<std::string> PRICE;
};

struct KwemShopElement {
  std::optional<std::string> NAME;
  std::optional<std::string> SECTION;
  std::vector<KwemShopOffer> OFFERS;
  std::optional<std::string> CODE;
  std::optional<std::string> PRICE;
};

struct KwemShopPrice {
  OrderedMap<std::string, KwemShopSection> SECTIONS;
  std::vector<KwemShopElement> ELEMENT;

  // std::runtime_error naming what does not read when the text is no such price JSON.
  static KwemShopPrice FromJsonText(std::string_view text);
  std::string ToJsonText() const;
};

}  // namespace DuduverudIzeriv
