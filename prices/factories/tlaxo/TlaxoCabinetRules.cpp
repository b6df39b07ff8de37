// The cabinet-furniture sections of the Tlaxo pricing: room collections, wardrobes, beds and
// small furniture, each product a row of the complex-module list found by its module system and
// by its name, which carries the product's colour words.

#include "prices/factories/tlaxo/TlaxoRouter.h"

namespace DuduverudIzeriv {

using router_kit::Contains;
using tlaxo_rules::TextOf;
using router_kit::Norm;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;

namespace {

// A colour value: lower case, trimmed, without "_"; empty when the key is absent or empty.
std::string CleanColour(const std::string* value, const std::vector<std::string>& drop = {}) {
  if (!value || value->empty()) return {};
  // Underscores go before the trim, so a blank that stood beside one is trimmed as well: "Белый _"
  // ends as "белый".
  std::string colour = Trim(RemoveAll(Norm(*value), "_"));
  // The text is already lower case here, so the words in `drop` must be given in lower case to
  // match. The last trim takes the blank they leave at an end: "дуб натуральный" becomes "дуб".
  for (const std::string& word : drop) colour = RemoveAll(colour, word);
  return Trim(colour);
}

// The facade colour, or carcass and facade colours together when both are given and differ.
std::string Combined(const std::string& c, const std::string& cc) {
  // The carcass colour stands first: facade "белый" with carcass "венге" gives "венге/белый", and
  // two equal colours give one. An empty facade colour gives an empty result even when a carcass
  // colour is known.
  return !c.empty() && !cc.empty() && c != cc ? cc + "/" + c : c;
}

// The product name: lower case, double blanks made single, trimmed.
std::string ProductName(const std::string& body) {
  return Trim(ReplaceAll(router_kit::Lower(body), "  ", " "));
}

// Whether the additional-part option of `key` is taken.
bool Taken(const TlaxoRouter::Pricing& p, const char* key) {
  // An absent key means not taken; a key that is present with an empty value counts as taken.
  const std::string* value = p.Find(key);
  return value && !Contains(*value, "Отсутствует");
}

// A non-empty value of `key`, trimmed and lower-cased; empty otherwise.
std::string Palette(const TlaxoRouter::Pricing& p, const char* key) {
  const std::string* value = p.Find(key);
  return value && !value->empty() ? Norm(*value) : std::string();
}

}  // namespace

// Adds to p.carcass instead of setting it, so callers run it after their own row has set the
// carcass price. When that row was not found, the base is still added to whatever p.carcass holds.
void TlaxoRouter::BedBase(Pricing& p) {
  if (!Taken(p, "AdditionalParts_Основание для кроватей")) return;
  // The pointer needs no check of its own, because Taken() has returned false for an absent key.
  const std::string value = Norm(*p.Find("AdditionalParts_Основание для кроватей"));
  // Keeps the text before the first "|"; without one, find() gives npos and substr() returns the
  // whole value.
  const std::string base = value.substr(0, value.find('|'));
  static const std::string kBases = "основание для кроватей";
  if (const TlaxoComplexModule* row = parser.FindComplexModule(kBases, base, "")) {
    p.carcass += row->price;
    Record(TextOf(row->fullName), row->price, "", kBases, ExportModuleType::Other);
  } else {
    Report(base, "", ExportModuleType::Other, kBases);
  }
}

// Rewrites name, system and colour step by step into the price list's wording, then makes one main
// look-up. The steps depend on their order, since later tests read the texts that earlier ones
// changed. Fronts priced apart go to p.facade before that look-up; the cube and the bed base are
// added to p.carcass after it.
void TlaxoRouter::RoomSection(Pricing& p) {
  const std::string* body = p.body;
  const std::string* system = p.system;
  if (!body || !system) return;
  bool room = false;
  for (const char* kind : {"Гостиная", "Спальня", "Прихожая", "Детская", "Подростковая"})
    room = room || Contains(*system, kind);
  if (!room) return;
  const TlaxoVocabulary& v = vocabulary;
  std::string c = CleanColour(p.Find("Цвет"));
  const std::string cc = CleanColour(p.Find("Корпус цвет"));
  std::string n = Norm(*body);
  std::string ms = Norm(*system);
  // Works on `n` in place: "кровать (1,6)" becomes "корпус кровати (1,6м)". The ")" is replaced in
  // names without a bed too. A second run on the same name would add another "м", so a system
  // should match just one of the collections that call it.
  const auto bedCarcass = [&n]() { n = ReplaceAll(ReplaceAll(n, "кровать", "корпус кровати"), ")", "м)"); };

  if (Contains(ms, v.livingL1)) ms = Trim(RemoveAll(ms, "-18"));
  // Colours are changed before Combined() runs, so the new value also enters the joined colour
  // text.
  if (Contains(ms, v.bedroomB1) && Contains(c, "дуб")) c = "белый";
  if (Contains(ms, v.bedroomB2)) bedCarcass();
  if (Contains(ms, v.bedroomB3)) {
    // This test has to stand before bedCarcass(), which turns "кровать" into "кровати", after
    // which the bed would no longer be recognised.
    if (Contains(c, "акрил") && !Contains(n, "кровать")) c = "белый акрил";
    bedCarcass();
  }
  if (Contains(ms, v.bedroomB4)) bedCarcass();
  if (Contains(ms, v.bedroomB5)) bedCarcass();
  std::string combined = Combined(c, cc);
  // These pieces are listed with the carcass colour on both sides, "венге/венге", a form
  // Combined() would shorten to a single colour.
  if (Contains(ms, v.bedroomB6) &&
      (Contains(n, "комод") || Contains(n, "стол косметический") || Contains(n, "тумба прикроватная")))
    combined = cc + "/" + cc;
  // The soft back is looked up under a system name of its own, with the velour as its colour if
  // one is given. The collection tests below then see this new system name instead of the room's.
  if (Contains(n, "спинка мягкая сп")) {
    const std::string velour = Palette(p, "Палитра_Велюр");
    if (!velour.empty()) combined = velour;
    ms = "спинка мягкая сп";
  }
  if (Contains(ms, v.teenT1)) {
    // The fronts of these pieces are priced apart.
    struct Front {
      // A part of the normalised product name that selects this entry.
      const char* trigger;
      const char* row;  // null: the piece's own name
      ExportModuleType kind;
    };
    static const Front kFronts[] = {
        {"комод", nullptr, ExportModuleType::Facade},
        {"навесная секция", "фасад для навесной секции", ExportModuleType::Other},
        {"надстройка на стол", "фасад для надстройки на стол", ExportModuleType::Other},
        {"пенал", "фасад для пенала", ExportModuleType::Other},
        {"стеллаж книжный", "фасад для стеллажа книжного", ExportModuleType::Other},
        {"шкаф 2-хств", "фасад для шкафа 2-хств", ExportModuleType::Other},
        {"шкаф-купе", "фасад для шкафа-купе", ExportModuleType::Other},
    };
    // The loop does not stop at a match: a name with several triggers records every front found,
    // and p.facade keeps the price of the last one.
    for (const Front& front : kFronts) {
      if (!Contains(n, front.trigger)) continue;
      // "пенал" is looked up as "фасад для пенала", while "комод" has no row name and is looked up
      // under the product's full name.
      const std::string name = front.row ? front.row : n;
      if (const TlaxoComplexModule* row = parser.FindComplexModule(ms, name, c)) {
        p.facade = row->price;
        Record(TextOf(row->fullName), row->price, c, ms, ExportModuleType::Other);
      } else {
        Report(name, c, front.kind, ms);
      }
      // The front was looked up with the facade colour, so the main look-up below takes the
      // carcass colour alone, whether or not the front was found.
      combined = cc;
    }
  }
  // Whole names are compared here: "пенал" becomes "пенал я", but a name with further words stays
  // as it is.
  if (Contains(ms, v.teenT2) && (n == "кровать" || n == "пенал")) n += " я";
  if (Contains(ms, v.childC1)) {
    // Tests the name as it stands before the next line removes the collection's word from it.
    if (n == "кровать 0,9") combined = Trim(RemoveAll(combined, "+акрил белый"));
    n = Trim(RemoveAll(n, v.childC1a));
  }
  // Puts the facade colour first for a white carcass: facade "венге" and carcass "белый" give
  // "венге/белый" in place of "белый/венге".
  if (Contains(ms, v.hallwayH1) && Contains(cc, "белый")) combined = c + "/" + cc;

  const std::string colour = Contains(ms, v.hallwayH2) ? cc : combined;
  // The childC1b word is removed for this look-up alone; the recorded line, the report and the
  // cube's look-up keep the full system name.
  if (const TlaxoComplexModule* row = parser.FindComplexModule(Trim(RemoveAll(ms, v.childC1b)), n, colour)) {
    // Sets the price, so the cube and the bed base, which add to it, must come later.
    p.carcass = row->price;
    Record(TextOf(row->fullName), row->price, colour, ms, ExportModuleType::Other);
  } else {
    Report(n, colour, ExportModuleType::Other, ms);
  }
  if (Taken(p, "AdditionalParts_Куб")) {
    // The cube is matched by the facade colour alone, not by the joined colour of the main piece.
    if (const TlaxoComplexModule* row = parser.FindComplexModule(ms, "куб", c)) {
      p.carcass += row->price;
      Record(TextOf(row->fullName), row->price, c, ms, ExportModuleType::Other);
    } else {
      Report("куб", c, ExportModuleType::Other, ms);
    }
  }
  BedBase(p);
}

// Wardrobe rows carry the model word inside the name, so the word found in the system is inserted
// into the product name before the single look-up.
void TlaxoRouter::WardrobeSection(Pricing& p) {
  const std::string* body = p.body;
  const std::string* system = p.system;
  if (!body || !system || !Contains(*system, "Шкаф")) return;
  const TlaxoVocabulary& v = vocabulary;
  const std::string combined = Combined(CleanColour(p.Find("Цвет")), CleanColour(p.Find("Корпус цвет")));
  std::string n = ProductName(*body);
  const std::string ms = Norm(*system);
  // "шкаф-2" becomes "шкаф", the model word, "-2".
  if (Contains(ms, v.wardrobeW1)) n = ReplaceAll(n, "-2", v.wardrobeW1 + "-2");
  if (Contains(ms, v.wardrobeW2)) n = ReplaceAll(n, "шкаф", "шкаф " + v.wardrobeW2);
  if (Contains(ms, v.wardrobeW3)) {
    // The word follows each "й", so "угловой" becomes "угловой" plus the word; names with "пенал"
    // get it after that word as well.
    n = ReplaceAll(n, "й", "й " + v.wardrobeW3);
    n = ReplaceAll(n, "пенал", "пенал " + v.wardrobeW3);
  }
  if (const TlaxoComplexModule* row = parser.FindComplexModule(ms, n, combined)) {
    p.carcass = row->price;
    Record(TextOf(row->fullName), row->price, combined, ms, ExportModuleType::Other);
  } else {
    Report(n, combined, ExportModuleType::Other, ms);
  }
}

// Selected by catalog and subcatalog, not by module system; the system to search, `bms`, is
// derived from the model word in the name. The main row sets p.carcass, then base and headboard
// add to it.
void TlaxoRouter::BedSection(Pricing& p) {
  const std::string* body = p.body;
  const std::string* catalog = p.Find("НазваниеКаталога");
  const std::string* subcatalog = p.Find("НазваниеПодкаталога");
  if (!body || !catalog || !Contains(*catalog, "Мебель для спальни") || !subcatalog ||
      !Contains(*subcatalog, "Кровати"))
    return;
  const TlaxoVocabulary& v = vocabulary;
  const std::string combined = Combined(CleanColour(p.Find("Цвет")), CleanColour(p.Find("Корпус цвет")));
  std::string n = ProductName(*body);
  std::string bms;
  // These tests are not exclusive: a later match overwrites `bms`, and with no match it stays
  // empty. bedE1 and bedE3 are also cut from the name, while bedE2 and bedE4 stay in it.
  if (Contains(n, v.bedE1)) {
    n = Trim(RemoveAll(n, v.bedE1));
    bms = v.bedM1;
  }
  if (Contains(n, v.bedE2)) bms = "кровать " + v.bedE2 + " корпус";
  if (Contains(n, v.bedE3)) {
    n = Trim(RemoveAll(n, v.bedE3));
    bms = "спальня " + v.bedE3;
  }
  if (Contains(n, v.bedE4)) bms = "кровать " + v.bedE4;
  if (const TlaxoComplexModule* row = parser.FindComplexModule(bms, n, combined)) {
    p.carcass = row->price;
    Record(TextOf(row->fullName), row->price, combined, bms, ExportModuleType::Other);
  } else {
    Report(n, combined, ExportModuleType::Other, bms);
  }
  BedBase(p);
  if (Taken(p, "AdditionalParts_Мягкое изголовье")) {
    // The last word of the name leads the headboard's row name: "кровать 1,6" gives "1,6 мягкое
    // изголовье".
    const std::vector<std::string> words = router_kit::Words(n);
    const std::string name = (words.empty() ? std::string() : words.back()) + " мягкое изголовье";
    const std::string colour = Palette(p, "Палитра_Изголовье");
    // Turns "кровать … корпус", the form set for bedE2, into "кровать … изголовье"; a system
    // without "корпус" is searched unchanged.
    const std::string ms = ReplaceAll(bms, "корпус", "изголовье");
    if (const TlaxoComplexModule* row = parser.FindComplexModule(ms, name, colour)) {
      p.carcass += row->price;
      Record(TextOf(row->fullName), row->price, "", TextOf(row->ms), ExportModuleType::Other);
    } else {
      Report(name, colour, ExportModuleType::Other, ms);
    }
  }
}

// Turns the plural group name of the system into the price list's singular one and, for some
// models, replaces the joined colour with `both`. Without a system, `ms` is empty, no group
// matches and the look-up runs with the empty text.
void TlaxoRouter::SmallFurnitureSection(Pricing& p) {
  const std::string* body = p.body;
  const std::string* catalog = p.Find("НазваниеКаталога");
  if (!body || !catalog || !Contains(*catalog, "Малые формы")) return;
  const TlaxoVocabulary& v = vocabulary;
  const std::vector<std::string> drop = {"необработанный", "натуральный", v.decorD5};
  const std::string c = CleanColour(p.Find("Цвет"), drop);
  const std::string cc = CleanColour(p.Find("Корпус цвет"), drop);
  std::string n = ProductName(*body);
  const std::string* system = p.system;
  std::string ms = system && !system->empty() ? Norm(*system) : std::string();
  std::string combined = Combined(c, cc);
  // Facade first, the reverse of Combined(), and both parts are kept even when equal:
  // "белый/белый".
  const std::string both = c + "/" + cc;
  if (Contains(ms, "тумбы тв")) {
    // Closes the gap before a bracket: "тумба (2)" becomes "тумба(2)". The model tests below read
    // this form.
    n = ReplaceAll(n, " (", "(");
    if (c == v.decorD4) combined = both;
    ms = "тумба тв";
    if (Contains(n, v.modelP1)) {
      ms = "тумба тв " + v.modelP1;
      if (Contains(n, "3") && (cc == "венге" || cc == v.decorD6)) combined = both;
    }
  }
  if (Contains(ms, "комоды")) {
    // An absent carcass colour also counts as not white here, which leaves `both` ending in "/".
    if (Contains(n, v.modelP2) && cc != "белый") combined = both;
    ms = "комод";
  }
  if (Contains(ms, "столы журнальные")) {
    ms = "журнальный стол " + v.modelP3;
    if (cc != "белый") combined = both;
  }
  // Without either model word the plural system name stays; with both, modelP5 wins because it is
  // tested last.
  if (Contains(ms, "столы компьютерные")) {
    if (Contains(n, v.modelP4)) ms = "компьютерный стол " + v.modelP4;
    if (Contains(n, v.modelP5)) {
      ms = "компьютерный стол " + v.modelP5;
      if (Contains(n, v.modelP5 + "-2") && cc == v.decorD4) combined = both;
    }
  }
  if (Contains(ms, "столы-книжки")) ms = "стол-книжка";
  if (Contains(ms, "стеллажи")) ms = "стеллаж";
  if (Contains(ms, "полки навесные")) ms = "полка";
  if (const TlaxoComplexModule* row = parser.FindComplexModule(ms, n, combined)) {
    p.carcass = row->price;
    Record(TextOf(row->fullName), row->price, combined, ms, ExportModuleType::Other);
  } else {
    Report(n, combined, ExportModuleType::Other, ms);
  }
}

}  // namespace DuduverudIzeriv
