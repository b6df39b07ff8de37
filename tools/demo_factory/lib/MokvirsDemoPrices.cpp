/*
 * Returns two fixed JSON texts, a product list and a colour table, that have to agree in their
 * strings.
 */
#include "tools/demo_factory/lib/PackBuilder.h"

namespace demo_factory {

std::string MokvirsDemoProducts() {
  // «подушка белый» has neither categories nor colour properties, unlike the other two products.
  return R"([
  {"ID": "m1", "NAME": "Стол растущий белый", "CATEGORIES": {"1": {"XML_ID": "c1", "NAME": "Растимир"}},
   "OFFERS": [{"PRODUCT_ID": "m1", "NAME": "Стол растущий белый", "PRICE": "15900", "PROPS": {"ATT_COLOR": {"UF_NAME": "белый", "ID": "w"}}}]},
  {"ID": "m2", "NAME": "подушка белый", "OFFERS": [{"PRODUCT_ID": "m2", "NAME": "Подушка", "PRICE": "1900"}]},
  {"ID": "m3", "NAME": "Комод", "CATEGORIES": {"2": {"XML_ID": "c4", "NAME": "Лучик"}},
   "OFFERS": [{"PRODUCT_ID": "m3", "NAME": "Комод белый", "PRICE": "21900", "PROPS": {"ATT_COLOR": {"UF_NAME": "белый", "ID": "w"}}},
              {"PRODUCT_ID": "m3", "NAME": "Комод аква", "PRICE": "23900", "PROPS": {"ATT_COLOR": {"UF_NAME": "аква / белый", "ID": "a"}}}]}
]
)";
}

// The alias «аква / белый» repeats the UF_NAME of the chest's second offer, and «Лучик» its
// category; changing one side alone breaks the match.
std::string MokvirsDemoColors() {
  return R"({"colors": [{"moduleSystem": "Лучик", "color": "Аква", "colorAlias": "аква / белый"}]}
)";
}

}  // namespace demo_factory
