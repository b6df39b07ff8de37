/*
 * Prices one kitchen module from its parts, using the rows its Excel reader holds, and builds a
 * flat listing of those rows. GetModulePrice first gathers the parts it knows, then picks the
 * module row by the last word of the system name and the chosen category, and adds what
 * GetTableTopPrice finds. Read has to fill xlsReader before prices can be found. The chosen
 * category steers GetModulePrice, while GetAllModulesPrice lists the categories side by side and
 * keeps the result in pairs until ClearPrices.
 */
#include "prices/factories/brisko/PriceReaderBriskoUpdater.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "prices/ExelManager.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::Lower;
using router_kit::Norm;

void PriceReaderBriskoUpdater::Register() {
  ExelManager::RegisterRouterType(kTypeName, [](engine::SceneObject& o) -> engine::Component* {
    return o.AddComponent<PriceReaderBriskoUpdater>();
  });
}

bool PriceReaderBriskoUpdater::Read() {
  try {
    // A reader without rows is turned into an exception, so that it takes the same logging path as
    // a failure inside the reader. FillData runs only after a successful Read.
    if (!xlsReader.Read(fullpath)) throw std::runtime_error("the Excel reader gives no rows");
    xlsReader.FillData();
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kReadError) + fullpath);
    engine::Log::Error(e.what());
  }
  return false;
}

// Drops the cached listing only. The rows inside xlsReader stay, so GetModulePrice goes on pricing
// from them, but a reference handed out by GetAllModulesPrice ends here.
void PriceReaderBriskoUpdater::ClearPrices() {
  if (pairs) pairs->clear();
  pairs.reset();
}

std::string PriceReaderBriskoUpdater::GetPriceCategory() {
  // The default is written back, so later calls and GetModulePrice see it too. priceCategories
  // must hold at least one entry, as front() of an empty vector is undefined.
  if (priceCategory_.empty()) priceCategory_ = priceCategories.front();
  return priceCategory_;
}

// The loop only gathers the parts: the tabletop price needs the carcass and the orientation, which
// may come after the tabletop in the dictionary. Prices are worked out once the loop is over.
float PriceReaderBriskoUpdater::GetModulePrice(const PartsDictionary& parts) {
  const std::vector<TableTop> tableTops = xlsReader.GetTableTops();
  std::string carcass, orientation, systemWord, tabletopPart;
  std::optional<TableTop> tabletop;
  bool tabletopDue = false;
  for (const auto& [key, value] : parts) {
    if (key == "Корпус") {
      // Both the Latin x and the Cyrillic х become "*", after lower-casing has dealt with the
      // capitals: "600X720" turns into "600*720".
      carcass = router_kit::ReplaceAll(router_kit::ReplaceAll(Lower(value), "x", "*"), "х", "*");
    } else if (key == "Ориентация") {
      orientation = value;
    } else if (key == "Столешница2") {
      const std::vector<std::string> fields = router_kit::Split(value, "|");
      if (fields.size() < 3 || fields[0].empty() || fields[1].empty() || tableTops.empty()) {
        tabletopDue = false;
        continue;
      }
      // The width: the first field without its Cyrillic letters.
      std::string digits;
      for (std::size_t i = 0; i < fields[0].size();) {
        const auto lead = static_cast<unsigned char>(fields[0][i]);
        // The lead byte tells how many bytes the UTF-8 character has, so a letter is kept or
        // dropped whole.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string ch = fields[0].substr(i, length);
        i += length;
        // а–я (U+0430…U+044F) and А–Я (U+0410…U+042F): two bytes D0 90 … D1 8F.
        if (ch.size() == 2) {
          // Puts the code point together from the two bytes: "м" is D0 BC, so 0x10 << 6 | 0x3C =
          // 0x43C, which is in the range and dropped. "38мм" leaves "38".
          const unsigned code = ((static_cast<unsigned char>(ch[0]) & 0x1Fu) << 6) | (static_cast<unsigned char>(ch[1]) & 0x3Fu);
          if (code >= 0x410 && code <= 0x44F) continue;
        }
        digits += ch;
      }
      int width = 0;
      // A width that is no number, or one without a matching row below, adds no tabletop; the
      // module is still priced.
      if (!router_kit::ParseInt(digits, width)) continue;
      for (const TableTop& row : tableTops)
        if (row.width == width) {
          tabletop = row;
          tabletopPart = value;
          tabletopDue = true;
          break;
        }
    } else if (key == "Модульная система") {
      const std::vector<std::string> words = router_kit::Words(value);
      systemWord = words.empty() ? std::string() : words.back();
    }
  }
  const std::string category = priceCategory_;
  float modulePrice = 0.0f;
  if (Lower(systemWord) == Lower(venlaName)) {
    const VenlaModule* row = xlsReader.GetVenlaModuleByName(carcass);
    // A missing row or an unknown category gives 0 for the whole furniture, the tabletop included.
    if (!row) return 0.0f;
    if (category == "суперопт") modulePrice = static_cast<float>(row->superOptPrice);
    else if (category == "опт") modulePrice = static_cast<float>(row->optPrice);
    else if (category == "баз") modulePrice = static_cast<float>(row->singlePrice);
    else return 0.0f;
  } else if (!systemWord.empty()) {
    // There is no look-up for "баз" here: the row stays null and the result is 0. Without any
    // system word this branch is skipped and the tabletop is priced alone.
    const FurnitureModule* row = category == "суперопт" ? xlsReader.GetFurnitureModuleByNameForSuperOpt(carcass)
                                 : category == "опт"    ? xlsReader.GetFurnitureModuleByNameForOpt(carcass)
                                                        : nullptr;
    if (!row) return 0.0f;
    int facade = 0;
    const std::string wanted = Lower(systemWord);
    // A carcass of 1000 with a matching facade price of 500 gives 1500; without a matching facade
    // name the carcass price stands by itself.
    for (const auto& [name, price] : row->facadePrices)
      if (Lower(name) == wanted) {
        facade = price;
        break;
      }
    modulePrice = static_cast<float>(row->corpusPrice + facade);
  }
  const float tabletopPrice =
      tabletopDue && tabletop ? static_cast<float>(GetTableTopPrice(tabletopPart, *tabletop, carcass, orientation)) : 0.0f;
  const float total = modulePrice + tabletopPrice;
  // Nothing was priced, so 0 goes back without the markup and still reads as "no price".
  if (total == 0.0f) return 0.0f;
  return GetPriceWithMarkup(total, Markup());
}

int PriceReaderBriskoUpdater::GetTableTopPrice(const std::string& tableTopPart, const TableTop& tableTop,
                                               const std::string& module, const std::string& orientation) const {
  const std::vector<std::string> fields = router_kit::Split(tableTopPart, "|");
  if (fields.size() < 3) return 0;
  const std::string& colour = fields[1];
  const std::string& size = fields[2];
  const int variant = GetTableTopColorVariantByColor(colour, tableTop);
  bool oriented = false;
  for (const std::string& m : moduleWithOrientation) oriented = oriented || Lower(m) == Lower(module);
  const std::string side = router_kit::RemoveAll(orientation, ".");
  // For the listed modules the orientation, without its dots, takes the place of "мм" as the
  // second text a size label must hold; "лев." is looked up as "лев".
  const int index = oriented && !side.empty() ? GetTableTopSizeIndexBySize(size, tableTop, side)
                                              : GetTableTopSizeIndexBySize(size, tableTop);
  if (variant == 0 || index < 0) return 0;
  // The price lists run parallel to the sizes but may be shorter; a size beyond the end of its
  // list costs 0.
  const auto at = [index](const std::vector<int>& prices) {
    return static_cast<std::size_t>(index) < prices.size() ? prices[static_cast<std::size_t>(index)] : 0;
  };
  return variant == 1 ? at(tableTop.firstVariantPrices) : at(tableTop.secondVariantPrices);
}

int PriceReaderBriskoUpdater::GetTableTopColorVariantByColor(const std::string& color, const TableTop& tableTop) {
  const std::string wanted = Norm(color);
  // The first variant is searched first, so a colour held by both counts as variant 1.
  for (const std::string& c : tableTop.firstVariantColors)
    if (Norm(c) == wanted) return 1;
  for (const std::string& c : tableTop.secondVariantColors)
    if (Norm(c) == wanted) return 2;
  return 0;
}

int PriceReaderBriskoUpdater::GetTableTopSizeIndexBySize(const std::string& size, const TableTop& tableTop) {
  return GetTableTopSizeIndexBySize(size, tableTop, "мм");
}

int PriceReaderBriskoUpdater::GetTableTopSizeIndexBySize(const std::string& size, const TableTop& tableTop,
                                                         const std::string& orientation) {
  // The label has to hold both texts. When several do, the order of the sizes decides. Only the
  // label is lower-cased here; the size and the orientation are passed on as they come.
  for (std::size_t i = 0; i < tableTop.sizes.size(); ++i) {
    const std::string label = Lower(tableTop.sizes[i]);
    if (Contains(label, size) && Contains(label, orientation)) return static_cast<int>(i);
  }
  return -1;
}

const std::unordered_map<std::string, float>& PriceReaderBriskoUpdater::GetAllModulesPrice() {
  // An empty listing does not count as cached and is built again, which matters when the first
  // call came before the rows were read.
  if (pairs && !pairs->empty()) return *pairs;
  pairs.emplace();
  std::unordered_map<std::string, float>& p = *pairs;
  // The first row of a key is kept.
  const auto modules = [&p](const std::vector<FurnitureModule>& rows, const std::string& prefix) {
    // One entry for each facade with a price, its value being carcass plus facade. A facade price
    // of 0 gives no entry.
    for (const FurnitureModule& row : rows)
      for (const auto& [facade, price] : row.facadePrices)
        if (price != 0)
          p.try_emplace(prefix + row.modelName + " " + facade + " корпус: " + row.corpusType,
                        static_cast<float>(row.corpusPrice + price));
  };
  modules(xlsReader.GetAllFurnitureModulesOpt(), "ОПТ ");
  modules(xlsReader.GetAllFurnitureModulesSuperOpt(), "СУПЕРОПТ ");
  // The category prefix keeps the up to three prices of one row apart, since try_emplace would
  // drop a second one under the same key.
  for (const VenlaModule& row : xlsReader.GetAllVenlaModules()) {
    if (row.singlePrice != 0) p.try_emplace("БАЗ " + row.name + venlaName, static_cast<float>(row.singlePrice));
    if (row.optPrice != 0) p.try_emplace("ОПТ " + row.name + venlaName, static_cast<float>(row.optPrice));
    if (row.superOptPrice != 0) p.try_emplace("СУПЕРОПТ " + row.name + venlaName, static_cast<float>(row.superOptPrice));
  }
  for (const TableTop& row : xlsReader.GetTableTops()) {
    std::string first, second;
    for (const std::string& c : row.firstVariantColors) first += c + ", ";
    for (const std::string& c : row.secondVariantColors) second += c + ", ";
    // Each size is offered once per colour variant, with the joined colours as the end of the key.
    // Unlike the modules above, a tabletop without a price is listed, at 0.
    for (std::size_t i = 0; i < row.sizes.size(); ++i) {
      const std::string key = "Столешница " + std::to_string(row.width) + "мм  Размер: " + row.sizes[i] + "Цвета: ";
      p.try_emplace(key + first, i < row.firstVariantPrices.size() ? static_cast<float>(row.firstVariantPrices[i]) : 0.0f);
      p.try_emplace(key + second, i < row.secondVariantPrices.size() ? static_cast<float>(row.secondVariantPrices[i]) : 0.0f);
    }
  }
  return p;
}

}  // namespace DuduverudIzeriv
