/*
 * Turns the shop's nested sections, elements and offers into the flat rows of the price list, and
 * gathers the rows taken by a pricing into order lines. A list comes in either from shop prices or
 * from saved JSON; both ways index its rows at once. Settings change only the router's own copies
 * of the exclusive systems and excluded collections, not the parser held here. Both recording
 * methods share exportModulesData and must form the same key for the same article, or one article
 * would be split over two lines.
 */
#include "prices/factories/kwem/KwemRouter.h"

#include "engine/core/Log.h"
#include "engine/core/TextCase.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv {

using router_kit::Json;
using router_kit::Lower;
using router_kit::PriceRuleError;
using router_kit::Trim;

namespace {

// Absent text fails just as unreadable text does, so a caller may dereference the optional once
// this has returned.
int NeedInt(const std::optional<std::string>& text, const std::string& what) {
  int value = 0;
  if (!text || !router_kit::ParseInt(*text, value))
    throw PriceRuleError(what + " \"" + (text ? *text : std::string()) + "\" is no integer");
  return value;
}

}  // namespace

void KwemRouter::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<KwemRouter>();
  });
}

void KwemRouter::ApplySettings(const nlohmann::ordered_json& settings) {
  router_kit::NeedObject(settings, "the settings of the Kwem router");
  // Read whole before anything is taken, so that bad settings change nothing.
  std::vector<KwemMSExlusive> systems = exlusiveMS;
  std::vector<std::string> excluded = excludedCorpusCollections_;
  // A missing key keeps the systems in force, while a present one replaces them whole, with no
  // merging by name.
  if (settings.contains("exlusiveMS")) {
    // The empty modules array lets the parser's own reader check the systems without a real price
    // list.
    const KwemParser read = KwemParser::FromJson(Json{{"modules", Json::array()}, {"exlusiveMS", settings["exlusiveMS"]}});
    systems = read.exlusiveMS ? *read.exlusiveMS : std::vector<KwemMSExlusive>();
  }
  router_kit::ReadMember(settings, "excludedCorpusCollections", excluded);
  exlusiveMS = std::move(systems);
  excludedCorpusCollections_ = std::move(excluded);
}

void KwemRouter::SetFromShopJson(const KwemShopPrice& kwemShop) {
  // Built aside: a rebuild that fails keeps the list in force.
  std::vector<KwemSection> sections;
  sections.reserve(kwemShop.SECTIONS.size());
  for (const auto& [key, s] : kwemShop.SECTIONS) {
    KwemSection& section = sections.emplace_back();
    section.id = s.ID ? NeedInt(s.ID, "the section ID") : 0;
    // Without PARENT the parentId stays empty, which is distinct from a parent numbered 0.
    if (s.PARENT) section.parentId = NeedInt(s.PARENT, "the section PARENT");
    section.name = s.NAME;
  }
  // The rows are written over those of the list before the one in force, kept for this, so that
  // a rebuild of about the same shop makes no new texts while the old ones have room.
  std::vector<KwemModule> modules = std::move(spareModules_);
  // From here a failure loses only the spare rows: the next rebuild then starts from empty
  // vectors, and the list in force is untouched.
  std::vector<KwemProduct> products = std::move(spareProducts_);
  spareModules_.clear();
  spareProducts_.clear();
  std::size_t moduleCount = 0, productCount = 0;
  modules.reserve(kwemShop.ELEMENT.size());
  products.reserve(kwemShop.ELEMENT.size());
  for (const KwemShopElement& element : kwemShop.ELEMENT) {
    const int sectionId = NeedInt(element.SECTION, "the element SECTION");
    // The lookup uses the text of SECTION as the map key, not the number parsed from it.
    const KwemShopSection* section = kwemShop.SECTIONS.Find(*element.SECTION);
    if (!section) throw PriceRuleError("the element SECTION \"" + *element.SECTION + "\" names no section");
    // A reused slot still holds an old product, so every field has to be assigned; the same goes
    // for the rows below.
    KwemProduct& product = productCount < products.size() ? products[productCount] : products.emplace_back();
    ++productCount;
    product.id = 0;
    product.name = element.NAME;
    product.parentId = sectionId;
    // The reference to the row is good only within one call, since the next emplace_back may move
    // the rows: the reserve counts elements, and offers can outnumber them.
    const auto add = [&](const KwemText& name, const KwemText& code, const KwemText& priceText) {
      KwemModule& m = moduleCount < modules.size() ? modules[moduleCount] : modules.emplace_back();
      ++moduleCount;
      m.sectionId = 0;
      m.productId = 0;
      m.parentId = 0;
      m.color.reset();
      m.name = name;
      m.fullName = name;
      m.vendorCode = code;
      m.sectionName = section->NAME;
      m.price = 0.0f;
      float price = 0.0f;
      if (priceText && router_kit::ParseDecimal(*priceText, price)) {
        m.price = price;
      } else {
        engine::Log::Error("price error " + name.value_or("") + " " + priceText.value_or(""));
      }
    };
    // An element without variants but with an article of its own is its own offer.
    if (element.OFFERS.empty() && element.CODE && !element.CODE->empty()) add(element.NAME, element.CODE, element.PRICE);
    // An element with three offers gives one product and three rows; one with neither offers nor a
    // code gives a product and no row.
    for (const KwemShopOffer& offer : element.OFFERS) add(offer.NAME, offer.CODE, offer.PRICE);
  }
  // Cuts off leftovers of the older list: with 500 spare rows and 480 written, the last 20 go.
  modules.resize(moduleCount);
  products.resize(productCount);
  if (!parser) parser.emplace();
  parser->sections = std::move(sections);
  // The outgoing rows must be moved to the spares before the new ones take their place.
  spareModules_ = std::move(parser->modules);
  spareProducts_ = std::move(parser->products);
  parser->modules = std::move(modules);
  parser->products = std::move(products);
  parser->Reindex();
  parser->BuildIndex();
  ClearAllModules();
}

// Reading into a local first means a text that fails to parse throws before the held parser is
// replaced.
bool KwemRouter::LoadParser(const Json& json) {
  KwemParser read = KwemParser::FromJson(json);
  parser = std::move(read);
  parser->BuildIndex();
  return true;
}

// For rows with equal code and name the first price stays, as emplace does not overwrite. Trim
// drops the leading space left when there is no code.
void KwemRouter::FillAllModules(std::unordered_map<std::string, float>& prices) const {
  if (!parser) return;
  prices.reserve(parser->modules.size());
  for (const KwemModule& m : parser->modules)
    prices.emplace(Trim(m.vendorCode.value_or("") + " " + m.fullName.value_or("")), m.price);
}

/* RECORDING */

void KwemRouter::AddModuleData(const KwemModule& row) {
  // An absent vendor code is an error, but an empty one is accepted and the row is then keyed by
  // its name.
  if (!row.vendorCode) throw PriceRuleError("the Kwem row \"" + row.fullName.value_or("") + "\" has no vendor code");
  if (!row.fullName) throw PriceRuleError("a Kwem price row has no fullName");
  // A row met again adds to its line: the line's texts are not made again.
  if (!row.vendorCode->empty()) {
    std::string& key = lineKey_;
    engine::TextCase::ToLower(*row.vendorCode, key);
    if (ExportModuleData* line = exportModulesData.Find(key)) {
      line->amount += 1;
      line->price += row.price;
      return;
    }
  }
  // Reached for the first row of an article and for each row with an empty code; the overload
  // makes the key again and creates or extends the line.
  AddModuleData(Trim(*row.fullName), 1, row.price, row.color.value_or(""), "", ExportModuleType::Other, 1.0f, "",
                *row.vendorCode, "");
}

// The price is the total for the given amount, not a unit price: 2 pieces for 300 and then 1 for
// 150 make a line of 3 for 450. The colon keeps a name key such as ":k10" apart from the vendor
// code "k10".
void KwemRouter::AddModuleData(const std::string& name, int amount, float price, const std::string& color,
                               const std::string& moduleSystem, ExportModuleType exportModuleType, float size,
                               const std::string& moduleTag, const std::string& vendorCode,
                               const std::string& characteristicCode) {
  // Rows without an article are told apart by their names, so that different goods stay apart.
  const std::string key = vendorCode.empty() ? ":" + Lower(name) : Lower(vendorCode);
  // Only amount and price grow on a repeat; the texts, type and size stay those of the first call.
  if (ExportModuleData* line = exportModulesData.Find(key)) {
    line->amount += amount;
    line->price += price;
    return;
  }
  ExportModuleData& line = exportModulesData[key];
  line.name = name + " " + color;
  line.amount = amount;
  line.price = price;
  line.moduleSystem = moduleSystem;
  line.color = color;
  line.exportModuleType = exportModuleType;
  line.size = size;
  line.moduleTag = moduleTag;
  line.vendorCode = vendorCode;
  line.characteristicCode = characteristicCode;
}

}  // namespace DuduverudIzeriv
