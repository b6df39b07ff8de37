// The pricing rules of the Vrenka router, in their fixed order: A furniture sets, B Lirana
// kitchen modules with their facades, C single Lirana facades, D tabletops, E Lirana wall panels,
// F Lirana plinths. Each rule tests its own keys, so one piece can pass several. Every row found
// is recorded as a line under its full name and article; every row missing is reported.

#include <array>

#include "prices/factories/vrenka/VrenkaRouter.h"

namespace DuduverudIzeriv {

namespace {

using router_kit::Contains;
using router_kit::IsChosen;
using router_kit::Lower;
using router_kit::Need;
using router_kit::Norm;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;

// Choosing any one of these parts switches on the facade pricing of rule B. Which facades are
// priced then follows mostly from the module's code.
constexpr std::array<const char*, 4> kFacadeParts = {"AdditionalParts_Фасады верхние", "AdditionalParts_Фасады нижние",
                                                     "AdditionalParts_Фасады ящиков",
                                                     "AdditionalParts_Фасады стеклянные"};

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& text, std::string_view suffix) {
  // The size is tested first because the subtraction is unsigned and would wrap for a text shorter
  // than the suffix.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The text of `value` or the empty text.
std::string Or(const std::string* value) { return value ? *value : std::string(); }

// The name of a chosen additional part: the text before the first "|".
std::string PartName(const std::string& value) { return router_kit::Split(value, "|").front(); }

// The `n`-th word (from 0); PriceRuleError when the name has fewer.
std::string Word(const std::string& text, std::size_t n) {
  const std::vector<std::string> words = router_kit::Words(text);
  // Counts from 0 while the message counts from 1: asking for word 1 of "ня" reports that word 2
  // is missing.
  if (words.size() <= n) throw router_kit::PriceRuleError("the module name \"" + text + "\" has no word " +
                                                          std::to_string(n + 1));
  return words[n];
}

}  // namespace

// Collects three sums, for the set, the facades and the tabletop, while the rules record found and
// missing rows on the way. BeginPricing has to come first and RaiseNotFound last, around all the
// rules. A PriceRuleError thrown by Need or Word leaves at once, so neither the missing rows are
// raised nor a price is returned.
float VrenkaRouter::GetModulePrice(const PartsDictionary& parts) {
  BeginPricing();
  static const VrenkaParser kEmpty;
  // Without a parser the rules run against an empty list, so each look-up ends as a reported miss
  // and needs no null test.
  const VrenkaParser& list = parser ? *parser : kEmpty;
  // Records the line with the price for all its pieces, before the markup: 2 pieces of a row
  // priced 1500 give 3000. It does not touch the sums, so each caller has to add the price as
  // well.
  const auto line = [this](const VrenkaModule& row, int count, const std::string& colour, const std::string& ms) {
    AddModuleData(row.FullName(), count, row.price * static_cast<float>(count), colour, ms, ExportModuleType::Other,
                  0.0f, "", row.code.value_or(""));
  };
  const auto miss = [this](const std::string& name, const std::string& colour, ExportModuleType type,
                           const std::string& ms, const std::string& size = std::string()) {
    AddNotFoundModuleData(name, colour, type, ms, size);
  };

  float set = 0.0f;
  float facade = 0.0f;
  float tabletop = 0.0f;
  const std::string* body = router_kit::Find(parts, "Корпус");
  const std::string* complexValue = router_kit::Find(parts, "Комплексный");
  const std::string* colourValue = router_kit::Find(parts, "Цвет");
  const std::string* carcassColour = router_kit::Find(parts, "Корпус цвет");
  const std::string lowerComplex = complexValue ? Lower(*complexValue) : std::string();
  // True only when the key "Комплексный" is present, which is why rules B, E and F dereference
  // complexValue without testing it.
  const bool lirana = complexValue && Contains(lowerComplex, "кухня лирана");

  // A. Furniture sets.
  if (body && complexValue && colourValue && !Contains(lowerComplex, "кухня")) {
    std::string fc = Norm(*colourValue);
    std::string cc = carcassColour && !carcassColour->empty() ? Norm(*carcassColour) : std::string();
    const std::string s = Norm(*complexValue);
    std::string n = Norm(*body);
    // The first fitting alias ends the search and its result is not looked up again: with a→b and
    // b→c, the colour a is priced as b. The comparison is exact against a normalised text, so an
    // alias entry written with capitals would not be met.
    for (const VrenkaColorAlias& a : colorsAliases)
      if (a.nameColor == fc) {
        fc = a.aliasColor;
        break;
      }
    if (!cc.empty())
      for (const VrenkaColorAlias& a : colorsAliases)
        if (a.nameColor == cc) {
          cc = a.aliasColor;
          break;
        }
    // Comes before the tests on n below, which therefore see the alias and not the name the piece
    // came with.
    for (const VrenkaModuleAlias& a : mudulesAliases)
      if (a.name == n) {
        n = a.alias;
        break;
      }
    std::string col = fc;
    if (Contains(s, "ровелла") && carcassColour) {
      // In this collection a row is named by both colours, carcass first: "белый" and "графит"
      // give "белый-графит". The mirror and the beds named here go by the carcass colour alone.
      col = Contains(n, "зеркало зс-900") || Contains(n, "кровать крс") ? cc : cc + "-" + fc;
      if (IsChosen(parts, "AdditionalParts_Изголовье")) {
        const std::string h = Norm(PartName(Need(parts, "AdditionalParts_Изголовье")));
        const std::string* palette = router_kit::Find(parts, "Палитра_Изголовье");
        // A velour headboard takes its colour from its own palette when one is given; otherwise
        // the facade colour is used.
        const std::string hc = Contains(h, "велюр") && palette ? Norm(*palette) : fc;
        if (const VrenkaModule* row = list.GetModule(s, h + " " + hc)) {
          // Plain assignment loses nothing, since no earlier step has added to the set sum. The
          // steps after this one have to add.
          set = row->price;
          line(*row, 1, hc, s);
        } else {
          miss(h, hc, ExportModuleType::Other, s);
        }
      }
      const std::string* shelves = router_kit::Find(parts, "AdditionalParts_Полки");
      if (shelves && Contains(*shelves, "Полки")) {
        const std::string p = Norm(PartName(*shelves));
        if (const VrenkaModule* row = list.GetModule(s, p + " " + cc)) {
          set += row->price;
          line(*row, 1, cc, s);
        } else {
          miss(p, cc, ExportModuleType::Other, s);
        }
      }
    }
    if (Contains(n, "с зеркалом")) {
      // The mirror is a separate row of the list, so its words must leave the wardrobe's name
      // before the final look-up: "шкаф 3с2я с зеркалом" is priced as the mirror row plus "шкаф
      // 3с2я" in its colour.
      n = Trim(RemoveAll(n, "с зеркалом"));
      static const std::string kMirror = "зеркало для шкафа 3с2я, 4с2я";
      if (const VrenkaModule* row = list.GetModule(s, kMirror)) {
        set += row->price;
        line(*row, 1, "", *complexValue);
      } else {
        miss(kMirror, "", ExportModuleType::Other, *complexValue);
      }
    }
    if (IsChosen(parts, "Добавочные элементы") &&
        (Contains(n, "шкаф 1с1зр") || Contains(n, "пенал 1с") || Contains(n, "шкаф угловой") || Contains(n, "шкаф 2с"))) {
      std::string e = Norm(Need(parts, "Добавочные элементы"));
      if (Contains(e, "перегородка с полками в шкаф 2с")) e = "перегородка в шкаф 2с";
      // Puts the letter "з" where the text has the digit 3, so that the element's name agrees with
      // the spelling "1с1зр" used for the wardrobe.
      e = ReplaceAll(e, "1с13р", "1с1зр");
      static const std::string kLight = "тальвин светлый";
      if (const VrenkaModule* row = list.GetModule(s, e + " " + kLight)) {
        set += row->price;
        line(*row, 1, kLight, *complexValue);
      } else if (!Contains(e, "штанга") && !e.empty()) {
        // A missing element is reported unless it is a rod ("штанга"), which is passed over and
        // costs nothing.
        miss(e, kLight, ExportModuleType::Other, *complexValue);
      }
    }
    // The piece itself comes last, after its additions, because the steps above may still shorten
    // n.
    if (const VrenkaModule* row = list.GetModule(s, n + " " + col)) {
      set += row->price;
      line(*row, 1, col, *complexValue);
    } else {
      miss(n, col, ExportModuleType::Other, *complexValue);
    }
  }

  // B. Lirana kitchen modules with their facades.
  if (lirana && body && carcassColour) {
    const std::string k = Norm(*body);
    const std::string fcol = Or(colourValue);
    const std::string& ccol = *carcassColour;
    const std::string& ms = *complexValue;
    const bool high = Contains(k, "х925") || Contains(k, "х2340");
    // The height leaves the code because it is matched through the row's height class instead.
    // Closing the gap before "г" makes number and letter one word: "вс 600 г х925" becomes "вс
    // 600г".
    const std::string item = ReplaceAll(Trim(RemoveAll(RemoveAll(k, "х925"), "х2340")), "0 г", "0г");
    if (const VrenkaKitchenLirana* row = list.GetKitchenLirana(item, ccol, high)) {
      // The set sum is still 0 here, since rule A skips each set whose name contains "кухня".
      set = row->price;
      line(*row, 1, fcol, ms);
    } else {
      miss(item, ccol, ExportModuleType::Other, ms);
    }
    bool anyFacade = false;
    for (const char* key : kFacadeParts) anyFacade = anyFacade || IsChosen(parts, key);
    if (anyFacade) {
      // One facade code of `count` pieces: found adds to the facade part, missing is reported.
      const auto price = [&](const std::string& code, int count, bool tall) {
        if (const VrenkaKitchenLirana* row = list.GetKitchenLirana(code, fcol, tall)) {
          facade += row->price * static_cast<float>(count);
          line(*row, count, fcol, ms);
        } else {
          miss(code, fcol, ExportModuleType::Facade, ms);
        }
      };
      if (Contains(item, "ня")) {
        // Drawer units state their fronts in the code: "ня 600 2б1м" gives two "фрбя 600" and one
        // "фрмя 600". A code without a second word throws.
        const std::string w = Word(item, 1);
        const int big = Contains(item, "2б") ? 2 : Contains(item, "1б") ? 1 : 0;
        const int small = Contains(item, "2м") ? 2 : Contains(item, "1м") ? 1 : 0;
        if (big > 0) price("фрбя " + w, big, false);
        if (small > 0) price("фрмя " + w, small, false);
      } else if (Contains(item, "п 450")) {
        price("фр 450", 2, false);
        price("фр 592", 1, false);
      } else if (!high && Contains(item, "п 600 дс")) {
        price("фр 600", 1, false);
        price("фрбя 320", 1, false);
      } else if (high && Contains(item, "п 600 дс")) {
        // The two doors are looked up among the tall rows, the drawer front among the ordinary
        // ones, although both belong to one tall unit.
        price("фр 300", 2, true);
        price("фрбя 320", 1, false);
      } else if (!high && Contains(item, "п 600 д")) {
        // "п 600 дс" also contains "п 600 д", so both "дс" branches have to stand before this one
        // and the next.
        price("фр 600", 2, false);
      } else if (high && Contains(item, "п 600 д")) {
        price("фр 300", 2, true);
        price("фрбя 600", 2, false);
      } else if ((Contains(item, "вс ") || Contains(item, "вск ")) && EndsWith(item, "г") && !Contains(item, "2")) {
        // The width is the second word without its closing "г": "вс 600г" gives "600" and then
        // "фрг 600" or "фрсг 600". The loop cuts by the letter's size in bytes, as a Cyrillic
        // letter takes more than one in UTF-8.
        std::string w = Word(item, 1);
        while (EndsWith(w, "г")) w.resize(w.size() - std::string_view("г").size());
        // Only the facades the user chose are priced, or reported when they have no row.
        if (IsChosen(parts, "AdditionalParts_Фасады верхние")) price("фрг " + w, 1, false);
        if (IsChosen(parts, "AdditionalParts_Фасады стеклянные")) price("фрсг " + w, 1, false);
      } else {
        // For the other units the facade code is made from the carcass code by replacing its
        // letters, and the order matters: longer codes go before the single letters they contain.
        // "н 600 левый 1д" ends as one "фр 600".
        std::string d = RemoveAll(RemoveAll(item, "левый"), "правый");
        d = ReplaceAll(d, "нб", "фр");
        d = ReplaceAll(d, "нм", "фр");
        d = ReplaceAll(d, "нт 340", "фр 340");
        d = ReplaceAll(d, "н", "фр");
        d = Trim(RemoveAll(d, "1д"));
        // The result starts with "ф", so the next test does not apply to it as well. Both have to
        // run before "в" is replaced below, or "гв" would no longer be recognised.
        if (StartsWith(d, "гв")) d = "фрсг" + d.substr(std::string_view("гв").size());
        if (StartsWith(d, "г")) d = "фрг" + d.substr(std::string_view("г").size());
        // Must precede the general "в" step and the halving of widths. "ву 600" becomes one "фр
        // 400"; left to the later steps it would turn into two "фру 300".
        d = ReplaceAll(d, "вус 600", "фрс 400");
        d = ReplaceAll(d, "ву 600", "фр 400");
        d = ReplaceAll(d, "вт", "фр");
        d = ReplaceAll(d, "в", "фр");
        int count = 1;
        // Holds when the code has the width 600 or 800 and the unit has neither "1д" nor "г" in
        // its name. Such a unit gets two facades of half the width: "н 800" becomes two "фр 400".
        if (!(!Contains(d, "600") && !Contains(d, "800")) && !Contains(item, "1д") && !Contains(item, "г")) {
          count = 2;
          d = ReplaceAll(ReplaceAll(d, "600", "300"), "800", "400");
        }
        // Stands after the halving, so a unit 1000 wide keeps the count 1: "н 1000" gives a single
        // "фр 400".
        d = ReplaceAll(d, "1000", "400");
        bool tall = high;
        if (EndsWith(item, "г")) {
          // Starts again from the unit's code and drops what was derived above. "вк 600г" gives
          // two "фрг 600" and "вс2к 600г" two "фрсг 600", both looked up outside the tall class.
          // "вс2к" has to go before "вс2", or a stray "к" would remain.
          d = Trim(RemoveAll(item, "г"));
          d = ReplaceAll(d, "вс2к", "фрсг");
          d = ReplaceAll(d, "вк", "фрг");
          d = ReplaceAll(d, "вс2", "фрсг");
          d = ReplaceAll(d, "в", "фрг");
          count = 2;
          tall = false;
        }
        price(d, count, tall);
      }
    }
  }

  // C. Single Lirana facades.
  if (body && (Contains(*body, "ФР-450") || Contains(*body, "ФР-500") || Contains(*body, "ФР-600"))) {
    // "ФР-450" is looked up as "фр 450"; the rows are expected to write the code with a space.
    const std::string code = Trim(ReplaceAll(Lower(*body), "-", " "));
    const std::string colour = Or(colourValue);
    if (const VrenkaKitchenLirana* row = list.GetKitchenLirana(code, colour, false)) {
      facade = row->price;
      line(*row, 1, colour, Or(complexValue));
    } else {
      // The set's name is required only on this path: a facade that is found without one is
      // recorded with an empty text, a missing one throws.
      miss(code, colour, ExportModuleType::Facade, Need(parts, "Комплексный"));
    }
  }

  // D. Tabletops.
  const std::string* length = router_kit::Find(parts, "Столешница");
  if (length && !length->empty() &&
      ((body && Contains(*body, "Столешница")) || IsChosen(parts, "AdditionalParts_Столешницы"))) {
    std::string len = Trim(*length);
    const bool side = body && Contains(Lower(*body), "нт");
    const std::string* orientation = router_kit::Find(parts, "Ориентация");
    const std::string orient = orientation ? Lower(*orientation) : std::string();
    // For side tabletops the width 0,34 is looked up as 0,35.
    if (side) len = ReplaceAll(len, "0,34", "0,35");
    // The width is matched as a part of the row's name, and a bare "2" would also be found in
    // "1,2". Written as "2,0" it no longer is.
    if (len == "1" || len == "2" || len == "3") len += ",0";
    const VrenkaKitchenLirana* row = list.GetKitchenLiranaTabletop(len, side, orient);
    std::string colour;
    if (const std::string* description = router_kit::Find(parts, "Столешница2")) {
      const std::vector<std::string> pieces = router_kit::Split(*description, "|");
      // The colour is the second piece of the description: "столешница|дуб" gives "дуб". With
      // fewer pieces it stays empty, which affects the recorded line but not the look-up.
      if (pieces.size() >= 2) colour = pieces[1];
    }
    if (row) {
      tabletop = row->price;
      line(*row, 1, colour, Need(parts, "Комплексный"));
    } else {
      // The body is required here though the rule can also be entered without one, through a
      // chosen additional tabletop.
      miss(Need(parts, "Корпус"), colour, ExportModuleType::Tabletop, Need(parts, "Комплексный"), len);
    }
  }

  // E. Lirana wall panels.
  if (lirana && body && Contains(Lower(*body), "панель")) {
    const std::string colour = Or(colourValue);
    if (const VrenkaKitchenLirana* row = list.GetKitchenLirana(*body, colour, false)) {
      // Added, not assigned, because rule B may already have priced the same piece.
      set += row->price;
      line(*row, 1, colour, *complexValue);
    } else {
      miss(*body, colour, ExportModuleType::Other, *complexValue);
    }
  }

  // F. Lirana plinths.
  if (lirana && body && Contains(Lower(*body), "цоколь пвх")) {
    // Brings the name into the list's spelling in two steps: "Цоколь ПВХ 100 4 м" first becomes
    // "Цоколь ПВХ 1004 м" and then "Цоколь ПВХ 100(4м.)". Case does not matter, as the look-up
    // normalises it.
    const std::string code = ReplaceAll(ReplaceAll(*body, "100 ", "100"), "4 м", "(4м.)");
    static const std::string kGrey = "серый";
    if (const VrenkaKitchenLirana* row = list.GetKitchenLirana(code, kGrey, false)) {
      set += row->price;
      line(*row, 1, kGrey, *complexValue);
    } else {
      miss(code, kGrey, ExportModuleType::Other, *complexValue);
    }
  }

  // Waits until all rules have run, so that the misses of the whole piece are raised together.
  RaiseNotFound();
  // The markup goes on the total here, whereas the recorded lines carry prices without it.
  return GetPriceWithMarkup(tabletop + (facade + set), Markup());
}

}  // namespace DuduverudIzeriv
