// The pricing rules of the Zelto router, in their fixed order: 1 collections (kitchen carcass and
// facade; the other collections' module with its cornice and soft seat, under the collections'
// name corrections), 2 modules priced from the facade table and wall panels, 3 the sliding-door
// wardrobe "Шкаф Кварн", 4 small furniture, 5 tabletops. The whole computation is guarded: a
// failure is logged and the piece costs 0.
//
// Rules 2 to 4 may price the facade or the carcass anew. Their price then takes the place of the
// earlier one, and so do their lines and reports: the lines and misses of the part replaced are
// withdrawn, so that the lines of a pricing always add up to its total.

#include <array>
#include <optional>
#include <vector>

#include "prices/factories/zelto/ZeltoRouter.h"

namespace DuduverudIzeriv {

namespace {

using router_kit::Contains;
using router_kit::IsChosen;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;

// Options that call for a facade. One chosen option is enough, and choosing several still prices a
// single facade row.
constexpr std::array<const char*, 8> kFacadeParts = {
    "AdditionalParts_Фасады верхние", "AdditionalParts_Фасады нижние", "AdditionalParts_Фасады ящиков",
    "AdditionalParts_Фасады стеклянные", "AdditionalParts_Фасады НД",  "AdditionalParts_Фасады ШВР",
    "AdditionalParts_Фасады ШНРЛ",     "AdditionalParts_Фасады ШНРП"};

// A colour key's value as rows write it: lower case, without underscores, trimmed.
std::string WithoutUnderscores(const std::string& value) { return Trim(RemoveAll(Lower(value), "_")); }

// The colour of a facade colour and a carcass colour: one when they agree, else carcass/facade.
std::string PairColour(const std::string& facade, const std::string& carcass) {
  // The carcass comes first: facade "белый" on carcass "графит" gives "графит/белый", while two
  // equal colours give just the one.
  return facade == carcass ? facade : carcass + "/" + facade;
}

}  // namespace

float ZeltoRouter::GetModulePrice(const PartsDictionary& parts) {
  return router_kit::GuardPricing(RouterName(), 0.0f, [&] { return PriceByRules(parts); });
}

// Runs the rules one after another over three separate amounts. Each rule is tested on its own, so
// one piece can pass several of them, and a rule whose part keys are missing is skipped. A row
// that is not found adds a miss and pricing goes on, so the misses of all rules are gathered
// before they are raised at the end.
float ZeltoRouter::PriceByRules(const PartsDictionary& parts) {
  BeginPricing();
  if (!parser) throw router_kit::PriceRuleError("the router has no price list");
  const ZeltoRouterParser& list = *parser;

  // What one part of the total recorded, so that a rule pricing it anew can take it back.
  struct Recorded {
    std::vector<std::pair<std::string, ExportModuleData>> lines;  // line key, amount and price added
    std::vector<NotFoundItemPrice> misses;
  };
  Recorded carcassRecord, facadeRecord;
  // Adds one unit of a row to the export lines and, when given a record, notes what was added. The
  // key built here has to equal the one the export lines are stored under, or withdraw would not
  // find the line. A null record marks a line that no later rule takes back.
  const auto line = [this](Recorded* record, const ZeltoModule& row, const std::string& ms, ExportModuleType type,
                           bool withArticle) {
    const std::string name = row.fullName.value_or("");
    const std::string colour = row.color.value_or("");
    AddModuleData(name, 1, row.price, colour, ms, type, 0.0f, "", withArticle ? row.code.value_or("") : "");
    if (record) {
      ExportModuleData added;
      added.amount = 1;
      added.price = row.price;
      record->lines.emplace_back(Lower(name + ":" + ms + ":" + colour + ":" + router_kit::DefaultFloatText(0.0f)),
                                 added);
    }
  };
  // The record copies the entry just appended to the list, so that withdraw can compare it field
  // by field with what the list holds.
  const auto miss = [this](Recorded* record, const std::string& name, const std::string& colour,
                           ExportModuleType type, const std::string& ms) {
    AddNotFoundModuleData(name, colour, type, ms, "");
    if (record) record->misses.push_back(NotFoundModulePrice().notFoundedElements.back());
  };
  // Takes back what one part recorded. Amounts are subtracted instead of erasing the line
  // outright, because another part may have added to the same key: a line of amount 2 and price
  // 6000 keeps 1 and 3000 after a row of 3000 is withdrawn, and it goes only when its amount
  // reaches 0.
  const auto withdraw = [this](Recorded& record) {
    for (const auto& [key, added] : record.lines)
      if (ExportModuleData* kept = exportModulesData.Find(key)) {
        kept->amount -= added.amount;
        kept->price -= added.price;
        if (kept->amount <= 0) exportModulesData.erase(key);
      }
    std::vector<NotFoundItemPrice>& found = NotFoundModulePrice().notFoundedElements;
    // The search runs from the end, so the newest equal miss is removed, one for each recorded
    // miss. The loop stops right after the erase because the iterator is no longer valid.
    for (const NotFoundItemPrice& m : record.misses)
      for (auto it = found.end(); it != found.begin();) {
        --it;
        if (it->name == m.name && it->color == m.color && it->exportModuleType == m.exportModuleType &&
            it->moduleSystem == m.moduleSystem) {
          found.erase(it);
          break;
        }
      }
    // Emptying the record makes a second withdrawal harmless, and lets the rule's own new line be
    // recorded next.
    record = Recorded();
  };

  float carcass = 0.0f;
  float facade = 0.0f;
  float tabletop = 0.0f;
  const std::string* body = router_kit::Find(parts, "Корпус");
  const std::string* system = router_kit::Find(parts, "Модульная система");
  const std::string* colourValue = router_kit::Find(parts, "Цвет");
  const std::string* carcassColour = router_kit::Find(parts, "Корпус цвет");
  const std::string* catalog = router_kit::Find(parts, "НазваниеКаталога");
  const std::string lowerSystem = system ? Lower(*system) : std::string();
  // "Кухня Лорна" becomes "лорна", the form in which facade collections are searched. lowerSystem
  // keeps the whole name and serves as a label in the later rules.
  const std::string ms = system ? Trim(RemoveAll(Norm(*system), "кухня")) : std::string();

  // 1. Collections.
  if (body && system && colourValue && carcassColour) {
    std::string n = Norm(*body);
    const std::string fc = WithoutUnderscores(*colourValue);
    const std::string cc = WithoutUnderscores(*carcassColour);
    // Kitchens price carcass and facade from separate lists; other catalogues have one module row
    // that covers both, searched by a combined colour.
    if (catalog && Contains(Lower(*catalog), "кухни")) {
      if (const ZeltoCorpus* row = list.GetCorpus(n, cc)) {
        carcass = row->price;
        line(&carcassRecord, *row, ms, ExportModuleType::Carcass, true);
      } else {
        miss(&carcassRecord, n, cc, ExportModuleType::Carcass, ms);
      }
      // These three carcasses get a facade even when no facade option is chosen.
      bool anyFacade = n == "мшнт 85" || n == "мшвт72" || n == "мшпт215";
      for (const char* key : kFacadeParts) anyFacade = anyFacade || IsChosen(parts, key);
      if (anyFacade) {
        // The facade search writes this name without the space, while the carcass search above
        // uses it with the space, so the change is made on a copy.
        const std::string f = ReplaceAll(n, "мшнт 85", "мшнт85");
        if (const ZeltoFacade* row = list.GetFacade(ms, f, fc)) {
          facade = row->price;
          line(&facadeRecord, *row, ms, ExportModuleType::Other, true);
        } else {
          miss(&facadeRecord, f, fc, ExportModuleType::Facade, ms);
        }
      }
    } else {
      const bool rovellaBed = Contains(ms, "спальня ровелла") && Contains(n, "кровать");
      // The beds of this bedroom put the facade colour first, the reverse of PairColour: facade
      // "белый" and carcass "графит" give "белый/графит".
      const std::string col = rovellaBed && fc != cc ? fc + "/" + cc : PairColour(fc, cc);
      // The corrections from here on turn the piece's name into the wording searched for in the
      // module rows; this one makes "кровать (1,6)" into "кровать (1,6м)". They come before the
      // look-ups because the cornice and the seat build their names from the corrected one.
      if (rovellaBed) n = ReplaceAll(n, ")", "м)");
      if (Contains(ms, "спальня тессина")) n = Trim(RemoveAll(ReplaceAll(n, "двухъярусная", "двойная"), "выкатная"));
      if (Contains(ms, "прихожая")) n = Trim(ReplaceAll(n, "центральная секция", "цс"));
      // Double spaces are reduced before the collection's word is put in front of the bracket:
      // "шкаф  (2)" becomes "шкаф (2)" and then "шкаф брунд (2)".
      if (Contains(ms, "шкаф брунд")) n = Trim(ReplaceAll(ReplaceAll(n, "  ", " "), "(", "брунд ("));
      // This look-up is case-sensitive and all three arguments are lower case here, so it finds
      // only rows written in lower case.
      if (const ZeltoCorpusModule* row = list.GetCorpusModule(ms, n, col)) {
        carcass = row->price;
        line(&carcassRecord, *row, ms, ExportModuleType::Other, false);
      } else {
        miss(&carcassRecord, n, col, ExportModuleType::Other, ms);
      }
      if (IsChosen(parts, "AdditionalParts_Карниз")) {
        const std::string cornice = "карниз " + n;
        if (const ZeltoCorpusModule* row = list.GetCorpusModule(ms, cornice, col)) {
          // The cornice is added to the carcass amount and to its record, so a later rule that
          // replaces the carcass removes the cornice as well. The same holds for the seat below.
          carcass += row->price;
          line(&carcassRecord, *row, ms, ExportModuleType::Other, false);
        } else {
          miss(&carcassRecord, cornice, col, ExportModuleType::Other, ms);
        }
      }
      if (IsChosen(parts, "AdditionalParts_Мягкое сиденье")) {
        // The seat is searched by the last word of the module's name: "тумба 90" leads to "сиденье
        // мягкое 90". Its colour is fixed and does not depend on the piece.
        const std::string seat = "сиденье мягкое " + router_kit::Words(n).back();
        static const std::string kLeather = "кожа ферн";
        if (const ZeltoCorpusModule* row = list.GetCorpusModule(ms, seat, kLeather)) {
          carcass += row->price;
          line(&carcassRecord, *row, ms, ExportModuleType::Other, false);
        } else {
          miss(&carcassRecord, seat, kLeather, ExportModuleType::Other, ms);
        }
      }
    }
  }

  // 2. Modules priced from the facade table, and wall panels.
  if (body && system && colourValue) {
    const std::string n = Norm(*body);
    // Unlike in the first rule, underscores in the colour are kept here.
    const std::string c = Norm(*colourValue);
    if (Contains(n, "м45пм") || Contains(n, "м60пм") || Contains(n, "м6пм")) {
      // Facade rows are searched under the short form, so "м60пм" becomes "м6пм"; names with
      // "м45пм" or "м6пм" pass unchanged.
      const std::string code = ReplaceAll(n, "м60пм", "м6пм");
      if (const ZeltoFacade* row = list.GetFacade(ms, code, c)) {
        // The earlier facade is withdrawn only once a replacement is found. On a miss its price
        // and lines stay, and the new miss is reported beside them.
        withdraw(facadeRecord);
        facade = row->price;
        line(&facadeRecord, *row, ms, ExportModuleType::Other, true);
      } else {
        miss(nullptr, code, c, ExportModuleType::Other, ms);
      }
    }
    // Tested separately from the modules above, so if a name fits both, the panel's price replaces
    // the module's.
    if (Contains(n, "стеновая панель")) {
      if (const ZeltoAddEquipment* row = list.GetWallPanel(c)) {
        withdraw(facadeRecord);
        facade = row->price;
        line(&facadeRecord, *row, ms, ExportModuleType::Other, true);
      } else {
        miss(nullptr, "стеновая панель", c, ExportModuleType::Other, ms);
      }
    }
  }

  // 3. The sliding-door wardrobe "Шкаф Кварн".
  if (body && colourValue && carcassColour && Contains(*body, "Шкаф Кварн")) {
    const std::string col = PairColour(WithoutUnderscores(*colourValue), WithoutUnderscores(*carcassColour));
    static const std::string kWardrobe = "шкаф-купе кварн";
    if (const ZeltoCorpusModule* row = list.GetCorpusModule(kWardrobe, "кварн", col)) {
      // This takes back everything the first rule put into the carcass, including a cornice and a
      // seat, and its misses too. Without it the piece would show lines that are not in the total.
      withdraw(carcassRecord);
      carcass = row->price;
      line(&carcassRecord, *row, lowerSystem, ExportModuleType::Other, false);
    } else {
      miss(nullptr, kWardrobe, col, ExportModuleType::Other, lowerSystem);
    }
  }

  // 4. Small furniture.
  if (body && colourValue && carcassColour && catalog && Contains(*catalog, "Малые формы")) {
    std::string n = Norm(*body);
    const std::string c = WithoutUnderscores(*colourValue);
    const std::string cc = WithoutUnderscores(*carcassColour);
    // The order is normally carcass/facade. Only "скму-3" with a golden facade is reversed: facade
    // "золотой" and carcass "графит" give "золотой/графит" there and "графит/золотой" elsewhere.
    std::string col = c == cc ? c : Contains(n, "скму-3") && Contains(c, "золотой") ? c + "/" + cc : cc + "/" + c;
    if (Contains(n, "комод км-1")) col = cc;
    // Only the part after the slash changes: "дуб/белый" becomes "дуб/графит", while a plain
    // "белый" stays as it is.
    if (Contains(n, "твм-4")) col = ReplaceAll(col, "/белый", "/графит");
    std::string category;
    // The loop does not stop at a match, so the last kind found in the name wins. With no match
    // the category stays empty.
    for (const char* kind : {"журнальный стол", "комод", "компьютерный стол", "полка", "стеллаж"})
      if (Contains(n, kind)) category = kind;
    if (Contains(n, "тумба тв")) {
      // The space after the removed word stays: "тумба тв твм-4" is searched as " тв твм-4", which
      // a row name still contains if the word stands before it.
      n = RemoveAll(n, "тумба");
      category = "тумба тв";
    }
    if (const ZeltoCorpusModule* row = list.GetCorpusModule(category, n, col)) {
      withdraw(carcassRecord);
      carcass = row->price;
      line(&carcassRecord, *row, category, ExportModuleType::Other, false);
    } else {
      miss(nullptr, n, col, ExportModuleType::Other, category);
    }
  }

  // 5. Tabletops.
  const std::string* length = router_kit::Find(parts, "Столешница");
  const std::string* description = router_kit::Find(parts, "Столешница2");
  if (length && description && ((body && Contains(*body, "Столешница")) || IsChosen(parts, "AdditionalParts_Столешницы"))) {
    std::string len = Trim(*length);
    // Whole lengths are given the decimal form because GetTabletop compares sizes exactly: "2"
    // becomes "2,0", while "1,5" is left alone.
    if (len == "1" || len == "2" || len == "3") len += ",0";
    // The text before the bar describes the top and the text after it is the colour: "Угловая
    // левая 38|Дуб" gives the colour "дуб", the shape "угловая", the side "левая" and the
    // thickness "38".
    const std::string colour = Norm(router_kit::NeedPiece(*description, "|", 1));
    const std::string d = Norm(router_kit::NeedPiece(*description, "|", 0));
    // The first shape found wins, and a description that names none counts as straight.
    std::string shape = Contains(d, "радиусная") ? "радиусная"
                        : Contains(d, "торцевая") ? "торцевая"
                        : Contains(d, "угловая")  ? "угловая"
                                                  : "прямая";
    std::optional<std::string> side;
    if (Contains(d, "левая")) side = "левая";
    else if (Contains(d, "правая")) side = "правая";
    const std::string thickness = Contains(d, "38") ? "38" : "26";
    // For these carcasses the body decides shape and side, whatever the description says: "МШНРЛ"
    // contains "РЛ" and is left, "МШНРП" is right. The next block does the same for the end
    // shapes.
    if (body && (Contains(*body, "МШНРЛ") || Contains(*body, "МШНРП"))) {
      shape = "радиусная";
      side = Contains(*body, "РЛ") ? "левая" : "правая";
    }
    if (body && (Contains(*body, "МШНТОЛ") || Contains(*body, "МШНТОП"))) {
      shape = "торцевая";
      side = Contains(*body, "ТОЛ") ? "левая" : "правая";
    }
    if (const ZeltoTabletop* row = list.GetTabletop(thickness, len, colour, shape, side)) {
      tabletop = row->price;
      line(nullptr, *row, lowerSystem, ExportModuleType::Other, true);
    } else {
      miss(nullptr, "Столешница " + thickness + "мм " + len + "м " + shape + " " + side.value_or(""), colour,
           ExportModuleType::Other, lowerSystem);
    }
  }

  // Raised only after the last rule, when the misses of replaced parts have already been
  // withdrawn.
  RaiseNotFound();
  return GetPriceWithMarkup(facade + carcass + tabletop, Markup());
}

}  // namespace DuduverudIzeriv
