// The module price rules of the Brisko router: one kitchen module priced from its parts
// dictionary as its carcass, the facade set of the carcass and its tabletop.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "prices/factories/brisko/BriskoPRU3.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using router_kit::DefaultFloatText;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;

namespace {

// The facade groups whose chosen set asks for the facade price.
constexpr const char* kFacadeKeys[] = {
    "AdditionalParts_Фасады верхние",   "AdditionalParts_Фасады нижние",    "AdditionalParts_Фасады ящиков",
    "AdditionalParts_Фасады стеклянные", "AdditionalParts_Фасады НД",        "AdditionalParts_Фасады ШВР",
    "AdditionalParts_Фасады ШНРЛ",      "AdditionalParts_Фасады ШНРП",      "AdditionalParts_Фасады АМ",
    "AdditionalParts_Фасады верхние_",  "AdditionalParts_Фасады нижние_"};

// The heights the factory's models are measured at that stand for 850 mm, with the carcass codes
// each holds for; the first row whose height and code apply decides.
struct HeightRow {
  std::vector<float> heights;
  // Searched for anywhere inside the module's code, so a short entry such as "шн" also covers "шнд
  // 600".
  std::vector<const char*> codes;
};
// Built once, on the first call. No height stands in two rows at present, so the order of rows
// matters only once a height is repeated.
const std::vector<HeightRow>& HeightTable() {
  static const std::vector<HeightRow> table = {
      {{848, 859}, {"пм", "смг", "сн", "шн", "мн"}},
      {{865, 851, 864}, {"шну 800х800", "шнму 800х800"}},
      {{861}, {"шну 1", "смг 600", "смгу 100", "шн 600", "шн 800", "шн(1)я", "шнпу 300", "шнм 500"}},
      {{858}, {"смгяш 400", "шня(3)", "шня(4)", "мня(3)", "мня(4)"}},
      {{862}, {"сн 600", "шн2к", "мн2к"}},
      {{860}, {"шнкя 1000", "шнд 600", "шнм 600", "шнм 800"}},
      {{863}, {"шнуд"}},
  };
  return table;
}

// Changes the measured size in place, so that a model's measuring difference is not taken for a
// non-standard size. "шн 600" at 861 becomes 850; "пм 600" at 861 matches no code of that row and
// stays 861. Heights are compared exactly, without a tolerance.
void NormaliseHeight(Size& actual, const std::string& code) {
  for (const HeightRow& row : HeightTable()) {
    bool height = false;
    for (const float h : row.heights) height = height || actual.height == h;
    if (!height) continue;
    bool holds = false;
    for (const char* c : row.codes) holds = holds || Contains(code, c);
    if (!holds) continue;
    // Tests the measured height of 863, so it has to come before the height is overwritten with
    // 850.
    if (actual.height == 863.0f && actual.width == 298.0f && Contains(code, "шнуд 300")) actual.width = 300.0f;
    actual.height = 850.0f;
    return;
  }
}

// A texture name as a colour: lower case, without ".png", trimmed.
std::string ColourOf(const std::string& value) { return Trim(RemoveAll(Lower(value), ".png")); }

// Written from the size after NormaliseHeight, so a height of 861 that was accepted as standard
// appears here as 850.
std::string NonStandardSuffix(const Size& actual) {
  return " (нестандарт: " + DefaultFloatText(actual.width) + "x" + DefaultFloatText(actual.height) + "x" +
         DefaultFloatText(actual.length) + ")";
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

float BriskoPRU3::GetModulePrice(const PartsDictionary& parts) {
  BeginPricing();
  // Attention: a price asked before the first list was loaded is 0 and reports nothing; the price
  // manager loads the list first.
  if (!briskoPRU3Parser) return 0.0f;
  // PriceParts works without the markup: the amounts it hands to AddModuleData are list prices
  // with any size surcharge, and only the returned total is marked up.
  const float price = PriceParts(parts);
  RaiseNotFound();
  return GetPriceWithMarkup(price, Markup());
}

float BriskoPRU3::PriceParts(const PartsDictionary& parts) {
  const BriskoPRU3Parser& list = *briskoPRU3Parser;
  float carcassPrice = 0.0f, facadePrice = 0.0f, tabletopPrice = 0.0f;
  float surcharge = 0.0f;
  bool nonStandard = false;
  Size standard, actual;

  /* Step 1: the carcass and its facade set. */
  const std::string* carcassValue = router_kit::Find(parts, "Корпус");
  const std::string* systemValue = router_kit::Find(parts, "Модульная система");
  const std::string* colourValue = router_kit::Find(parts, "Цвет");
  if (carcassValue && systemValue && colourValue) {
    std::string code = Trim(ReplaceAll(Lower(*carcassValue), "пдш(2)я", "пдш2я"));
    // "Кухня" is removed while it still has its capital, and Trim comes last to drop the space
    // left behind: "Кухня Saffrin" gives "saffrin". This is the key for row lookups, while
    // moduleSystem below keeps the whole name for the reported lines.
    const std::string collection = Trim(Lower(RemoveAll(*systemValue, "Кухня")));
    std::string facadeColour = colourValue->empty() ? std::string() : ColourOf(*colourValue);
    const std::string* carcassColourValue = router_kit::Find(parts, "Корпус цвет");
    const std::string carcassColour =
        carcassColourValue && !carcassColourValue->empty() ? ColourOf(*carcassColourValue) : std::string();
    const std::string moduleSystem = Norm(*systemValue);

    const std::string* sizeValue = router_kit::Find(parts, "Размер");
    const std::string* standardValue = router_kit::Find(parts, "СтандартныйРазмер");
    if (sizeValue && standardValue) {
      if (UpdateSize(standard, Trim(*standardValue)) && UpdateSize(actual, Trim(*sizeValue))) {
        // Has to run before the size comparison, and before "х" is replaced by "*" further down:
        // the height table spells its codes with the letter, as in "шну 800х800", and would no
        // longer match.
        NormaliseHeight(actual, code);
        nonStandard = actual.width != standard.width || actual.height != standard.height ||
                      actual.length != standard.length;
      } else {
        engine::Log::Error("[" + RouterName() + "] The sizes \"" + *sizeValue + "\" and \"" + *standardValue +
                           "\" do not read; the module is priced at its standard size");
        // Both sizes are reset because one may already have been filled. The comparison is
        // skipped, so nonStandard stays false and no surcharge is added.
        standard = actual = Size();
      }
      // A non-standard size adds a fifth to the carcass, facade and tabletop alike: 5000 becomes
      // 6000. Without both size parts the surcharge stays 0.
      surcharge = nonStandard ? 0.2f : 0.0f;
    }

    // Both the Cyrillic and the Latin letter become "*", so "шну 800х800" is looked up as "шну
    // 800*800". Panel codes are looked up as they are.
    if (!Contains(code, "панель")) code = ReplaceAll(ReplaceAll(code, "х", "*"), "x", "*");

    // Panels and smart cubes ask for a facade price by their code alone. For other modules one
    // facade group that is present and not marked "Отсутствует" is enough; an empty value counts
    // as chosen.
    bool wantFacade = Contains(code, "панель") || Contains(code, "смарт куб");
    for (const char* key : kFacadeKeys)
      if (const std::string* v = router_kit::Find(parts, key); v && !Contains(*v, "Отсутствует")) wantFacade = true;

    const BriskoModule* row = list.GetModule(code, collection);

    // A bar module is priced by tabletop colour as well: the category joins the code, so "бс 600
    // 26 мм" in category 2 is looked up as "бс 600 26 мм 2 к". This replaces the row found above
    // and must precede the labels, which show the extended code.
    if (StartsWith(code, "бс")) {
      const std::int32_t thickness = Contains(code, "26 мм") ? 26 : Contains(code, "38 мм") ? 38 : 0;
      std::string tabletopColour;
      if (const std::string* tabletop = router_kit::Find(parts, "Столешница3")) {
        const std::vector<std::string> fields = router_kit::Split(*tabletop, "|");
        if (fields.size() >= 2) tabletopColour = Trim(RemoveAll(fields[1], ".png"));
      }
      facadeColour = tabletopColour;
      const std::int32_t category = list.GetTabletopCategory(tabletopColour, thickness);
      code += " " + std::to_string(category) + " к";
      row = list.GetModule(code);
    }

    const std::string suffix = nonStandard ? NonStandardSuffix(actual) : std::string();
    const std::string carcassLabel = code + suffix;
    if (row) {
      carcassPrice = row->corpusPrice * (1.0f + surcharge);
      if (carcassPrice != 0.0f)
        AddModuleData(carcassLabel, 1, carcassPrice, carcassColour, moduleSystem, ExportModuleType::Other, 0.0f, "",
                      "");
    } else {
      AddNotFoundModuleData(carcassLabel, "", ExportModuleType::Other, collection, "");
    }

    const std::string facadeLabel = collection + " " + code + suffix;
    if (wantFacade) {
      // A facade price of 0 is treated like a missing one and reported, so a module without a row
      // that wants a facade is reported twice, once for each part.
      const float set = row ? row->GetPriceByFacadeName(collection) : 0.0f;
      if (set != 0.0f) {
        facadePrice = set * (1.0f + surcharge);
        AddModuleData(facadeLabel + " " + facadeColour, 1, facadePrice, facadeColour, moduleSystem,
                      ExportModuleType::Other, 0.0f, "", "");
      } else {
        AddNotFoundModuleData(facadeLabel + " " + code, "", ExportModuleType::Facade, collection, "");
      }
    }
  } else if (carcassValue && colourValue && !systemValue) {
    // A module placed on its own, in no set: of no module system, so of no facade set; it costs
    // its carcass, the price its card shows.
    std::string code = Trim(ReplaceAll(Lower(*carcassValue), "пдш(2)я", "пдш2я"));
    if (!Contains(code, "панель")) code = ReplaceAll(ReplaceAll(code, "х", "*"), "x", "*");
    // No sizes are read for such a module, so it carries no surcharge. A row priced 0 is reported
    // as not found here.
    if (const BriskoModule* row = list.GetModule(code); row && row->corpusPrice != 0.0f) {
      carcassPrice = row->corpusPrice;
      AddModuleData(code, 1, carcassPrice, "", "", ExportModuleType::Other, 0.0f, "", "");
    } else {
      AddNotFoundModuleData(code, "", ExportModuleType::Other, "", "");
    }
  }

  /* Step 2: the tabletop. */
  const std::string* tabletopValue = router_kit::Find(parts, "Столешница3");
  const std::string* orientationValue = router_kit::Find(parts, "Ориентация");
  if (!tabletopValue || !orientationValue) return carcassPrice + facadePrice + tabletopPrice;
  bool corner = false, left = false, right = false;
  if (carcassValue) {
    // Normalised afresh from the part, without the "*" replacement of step 1, and compared in this
    // form with the corner and left-or-right lists.
    const std::string code = Norm(*carcassValue);
    for (const std::string& c : angular800X800DownModules) corner = corner || c == code;
    if (!orientationValue->empty()) {
      const std::string orientation = Norm(*orientationValue);
      for (const std::string& c : leftOrRightDownModules)
        if (c == code) {
          if (Contains(orientation, "прав")) right = true;
          if (Contains(orientation, "лев")) left = true;
        }
    }
    // A bar module's tabletop is part of its carcass row.
    if (StartsWith(code, "бс")) return carcassPrice + facadePrice + tabletopPrice;
  }
  std::int32_t thickness = 0, lookupLength = 0, shownLength = 0;
  std::string colour;
  // Expects thickness, colour and length: "38 мм|Дуб.png|601" gives 38, "Дуб" and 601. With
  // another number of fields all three keep their empty values, and the lookup below still runs.
  if (const std::vector<std::string> fields = router_kit::Split(*tabletopValue, "|"); fields.size() == 3) {
    thickness = Contains(fields[0], "38") ? 38 : Contains(fields[0], "26") ? 26 : 0;
    colour = Trim(RemoveAll(fields[1], ".png"));
    if (!router_kit::ParseInt(fields[2], lookupLength)) {
      engine::Log::Error("[" + RouterName() + "] The tabletop length \"" + fields[2] + "\" is no whole number");
      lookupLength = 0;
    }
    // The list is asked for the standard width, while the drawn length is kept for the label: 650
    // drawn over a standard 600 is priced from the 600 row plus the surcharge.
    if (nonStandard) {
      shownLength = lookupLength;
      lookupLength = static_cast<std::int32_t>(standard.width);
    }
  }
  const BriskoPRU3Tabletop* row = list.GetTableTopByTitleSizeAndSize(thickness, lookupLength, corner, left, right);
  // The list's tabletop rows are the tabletops of its modules, by module width, while the worktop
  // drawn over a module runs past it (the kitchen's 1 mm joint): a length without a row of its own
  // is the tabletop of the module's standard width.
  if (!row && standard.width > 0.0f && static_cast<std::int32_t>(standard.width) != lookupLength) {
    // With a standard width of 600, a drawn length of 601 without its own row is looked up again
    // as 600.
    const std::int32_t moduleWidth = static_cast<std::int32_t>(standard.width);
    if (const BriskoPRU3Tabletop* own = list.GetTableTopByTitleSizeAndSize(thickness, moduleWidth, corner, left, right)) {
      row = own;
      // The label and the reported line below then show the length that was priced, not the one
      // drawn.
      lookupLength = moduleWidth;
    }
  }
  std::string label = corner ? "столешница угловая " : "столешница ";
  if (left) label += "лев. ";
  if (right) label += "прав. ";
  label += std::to_string(thickness) + " " + std::to_string(lookupLength);
  if (nonStandard)
    label += " (нестандарт: " + std::to_string(shownLength) +
             (corner ? "*" + DefaultFloatText(actual.length) : std::string()) + ")";
  if (!row) {
    AddNotFoundModuleData(label, colour, ExportModuleType::Other, "", "");
    return carcassPrice + facadePrice + tabletopPrice;
  }
  float categoryPrice = 0.0f;
  // The category, found from colour and thickness, chooses the price column: category 3 at 2000
  // costs 2400 when non-standard. A category outside 1 to 4 is reported and leaves the price at 0,
  // so no line is added below.
  switch (list.GetTabletopCategory(colour, thickness)) {
    case 1: categoryPrice = row->firstPrice; break;
    case 2: categoryPrice = row->secondPrice; break;
    case 3: categoryPrice = row->thirdPrice; break;
    case 4: categoryPrice = row->fourthPrice; break;
    default: AddNotFoundModuleData(label, colour, ExportModuleType::Other, "", ""); break;
  }
  tabletopPrice = categoryPrice * (1.0f + surcharge);
  if (tabletopPrice != 0.0f)
    AddModuleData(label + " " + colour, 1, tabletopPrice, colour, systemValue ? Norm(*systemValue) : std::string(),
                  ExportModuleType::Other, static_cast<float>(lookupLength), "", "");
  return carcassPrice + facadePrice + tabletopPrice;
}

}  // namespace DuduverudIzeriv
