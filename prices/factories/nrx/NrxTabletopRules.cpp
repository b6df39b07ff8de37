// The Nrx rules of the tabletop modules.

#include <string>

#include "prices/factories/nrx/NrxRuleWords.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

using namespace nrx_rule_text;
using router_kit::Contains;
using router_kit::Lower;
using router_kit::ReplaceAll;
using router_kit::Trim;

/* TABLETOP MODULES */

float PriceReaderNrxUpdater3::PriceTabletopModule(const PartsDictionary& parts, bool& taken) {
  std::string name = ValueOr(parts, "Корпус");
  const std::string ms = ValueOr(parts, "Модульная система");
  // The name may also carry the dimensions 300, 400 and 850; they are stripped first so that their
  // digits don't run into the thickness.
  const int thickness = NeedInt(
      WithoutTabletopLetters(
          router_kit::RemoveAll(router_kit::RemoveAll(router_kit::RemoveAll(name, "300"), "400"), "850")),
      "the tabletop's thickness");
  // A missing parser ends up on the same path as a thickness with no grid.
  const NRXTableTop* grid = tableTopParsing ? tableTopParsing->FindTableTopByTitleSize(thickness) : nullptr;
  std::string colour;
  if (const std::string* top = router_kit::Find(parts, "Столешница2")) {
    const std::vector<std::string> fields = router_kit::Split(*top, "|");
    if (fields.size() >= 2) colour = fields[1];
  }
  // taken is left untouched here, which separates this 0 from the 0 of a miss: the title and
  // colour are only kept in members.
  if (!grid) {
    tableTopTitle_ = name;
    tableTopColor_ = colour;
    return 0.0f;
  }
  taken = true;
  const std::string size = ValueOr(parts, "Размер");
  std::string first = size;
  // Cyrillic and Latin x look alike, so the size is cut at both; "600х38" leaves "600".
  for (const char* x : {"х", "x"}) first = router_kit::Split(first, x)[0];
  float length = 0.0f;
  if (!router_kit::ParseDecimal(first, length)) throw router_kit::PriceRuleError("the tabletop's length is no number: " + size);
  const bool end = Contains(name, "торцевая");
  auto miss = [&](const std::string& what) {
    AddNotFoundModuleData(what, colour, ExportModuleType::Tabletop, ms, "0");
    return 0.0f;
  };
  // Exactly 3050 still passes, or 2950 for an end top.
  if (length > 3050.0f || (end && length > 2950.0f)) return miss(name + " " + router_kit::DefaultFloatText(length) + " мм");
  const int rounded = static_cast<int>(router_kit::RoundHalfToEven(length));
  // Short end tops of thickness 38 come only in 300 and 400: 600 is a miss, while 999.5 rounds to
  // 1000 and passes.
  if (thickness == 38 && end && length != 400.0f && length != 300.0f && rounded <= 999)
    return miss(name + " " + std::to_string(rounded) + " мм");
  float width = length;
  // Lengths are raised or lowered to a stock size: at thickness 26, 1200 becomes 2000 and 2400
  // becomes 3000; at others, 3020 becomes 3000.
  if (thickness == 26 && length > 1050.0f) width = length <= 2000.0f ? 2000.0f : 3000.0f;
  else if (length > 3000.0f && length < 3051.0f) width = 3000.0f;
  tableTopWidth_ = width;
  const int widthWhole = static_cast<int>(router_kit::RoundHalfToEven(width));
  std::string sizeText, variant;
  float price = grid->GetPriceByApproximateSize(width, sizeText);
  const bool corner = end || Contains(name, "угловая");
  // The exact lookup replaces the approximate price, but sizeText from the first call still sets
  // the metres below.
  if (corner) price = grid->GetPriceBySize(widthWhole, variant, true);
  if (price == -1.0f && variant.empty()) return miss(name + " " + std::to_string(widthWhole) + " мм");
  // A negative price that came with a variant becomes 0, so an article price can still replace it.
  if (price < 0.0f) price = 0.0f;
  if (corner || Contains(name, "850х850")) name = variant + " " + std::to_string(thickness);
  auto metresOf = [](const std::string& text) {
    float value = 0.0f;
    router_kit::ParseDecimal(router_kit::Split(text, " ")[0], value, true);
    return static_cast<float>(static_cast<int>(value)) / 1000.0f;
  };
  float metres = sizeText.empty() ? static_cast<float>(static_cast<int>(width)) / 1000.0f : metresOf(sizeText);
  if (corner && !Contains(name, "угловая") && !variant.empty()) metres = metresOf(variant);
  std::string metresText = ReplaceAll(router_kit::DefaultFloatText(metres), ",", ".");
  // Whole metres need their decimal in the article key: "2" turns into "2.0".
  if (Contains(name, "850*850")) metresText = "0.85*0.85";
  else if (metres == 1.0f || metres == 2.0f || metres == 3.0f) metresText += ".0";
  std::string key = "столешница " + colour + " " + metresText + " " + std::to_string(thickness);
  if (Contains(name, "торц")) {
    const std::string* orient = router_kit::Find(parts, "Ориентация");
    // A missing orientation counts as right-handed.
    key += std::string(" ") + (orient && Contains(*orient, "лев") ? "левая" : "правая");
  }
  const std::string article = GetNRXArticle(key, "").value_or("");
  // This overrides even a price found in the grid; a zero from either source is a miss.
  if (UsePriceFromArticles) price = GetPriceFromAritcles(article);
  if (price == 0.0f) return miss(name + " " + router_kit::DefaultFloatText(width));
  // The width recorded is the adjusted one, not the requested length.
  AddModuleData(name, 1, price, colour, ms, ExportModuleType::Tabletop, width, "", article);
  return price;
}


}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
