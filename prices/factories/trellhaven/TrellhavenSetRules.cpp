// The Trellhaven rules that run last, after the room-set rules: ready kitchen sets with their
// upper, lower and 3D kits and their tabletops, the retailer's own collections Lumo and Bello, the
// 3D pencil case, and a set that nothing before priced, by its facade.
//
// A ready set's kit lines are recorded only with the set's row, whose price holds them; a set
// whose row is missing records none. The set's size is read into a copy: the caller's parts stay
// as they were given.

#include <initializer_list>
#include <string>

#include "prices/factories/trellhaven/TrellhavenRequest.h"

namespace DuduverudIzeriv::trellhaven_rules {

namespace {

using router_kit::Contains;
using router_kit::Find;
using router_kit::Lower;
using router_kit::RemoveAll;
using router_kit::Trim;

constexpr ExportModuleType kOtherLine = ExportModuleType::Other;
constexpr ExportModuleType kCarcassLine = ExportModuleType::Carcass;
constexpr ExportModuleType kFacadeLine = ExportModuleType::Facade;

// The text is taken by value, so the caller's string keeps its words and the cut copy is returned.
// The parts are views and must outlive the call.
std::string WithoutEach(std::string text, std::initializer_list<std::string_view> parts) {
  router_kit::RemoveEach(text, parts);
  return text;
}

// The value of a key that is present and not empty, else none.
const std::string* FilledValue(const PartsDictionary& parts, const char* key) {
  const std::string* value = Find(parts, key);
  return value && !value->empty() ? value : nullptr;
}

bool HoldsAnyWord(const std::string& text, std::initializer_list<const std::string*> words) {
  for (const std::string* w : words)
    if (Contains(text, *w)) return true;
  return false;
}

// R37. A ready kitchen set: its row, its kits, its tabletop.
void ReadySetRule(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request, const PartsDictionary& parts,
              const std::string& setValue, const std::string& systemOrNone) {
  const TrellhavenWords& w = router.words;
  // Lower-cased and trimmed for the lookups and word tests; `setValue` keeps the given spelling
  // for the set's own line.
  std::string set = Trim(Lower(setValue));
  const bool kitchen = Contains(set, "кухня");
  // Governs the misses of the upper and lower kits alone. Once false it stays false; a missing
  // set, 3D kit or tabletop is reported whatever it holds.
  bool report = true;
  const std::string ulvena = "кухня " + w.ulvena;
  // Two sizes of this set are listed under names without a size: "2,0м" becomes the bare name and
  // "1,6м" the name with "-2". Both still contain `ulvena`, so the palette test below holds for
  // them too.
  if (set == ulvena + " 2,0м") {
    set = ulvena;
    report = false;
  } else if (set == ulvena + " 1,6м") {
    set = ulvena + "-2";
    report = false;
  }
  std::string colour;
  if (const std::string* c = Find(parts, "Цвет")) colour = *c;
  // For this set a filled front palette takes the place of "Цвет"; an empty one leaves the colour
  // as it was.
  if (Contains(set, ulvena))
    if (const std::string* front = FilledValue(parts, "Палитра_Фасад")) colour = *front;

  // The set's size, read where a kit is named after it.
  OptText size;
  if (const std::string* s = Find(parts, "Размер")) size = *s;
  // Throws at the moment a kit name needs the size, not before, so a set without "Размер" and
  // without kit colours can still be priced.
  const auto needSize = [&size]() -> const std::string& {
    if (!size) throw router_kit::PriceRuleError("the ready set has no \"Размер\"");
    return *size;
  };
  const bool threeD = Contains(set, "3d");
  const TrellhavenKitchen2* setRow = list.FindKitchenSet(set, colour);
  // Second try, by the carcass of the given size. A 3D set of size 2.2 is looked up as "1,8", and
  // the changed size stays for the kit names below: the upper kit becomes "1,8 верх" and the 3D
  // kit "3D 1,8м". When the first lookup succeeds, the size is left as given.
  if (!setRow && size) {
    if (threeD && (*size == "2.2" || *size == "2,2")) size = std::string("1,8");
    setRow = list.FindKitchenSet("корпус " + w.dunvik + " " + *size + "м", colour);
  }
  if (threeD) report = false;

  // The kits: each a front row named after the set's size.
  struct Kit {
    const TrellhavenFacade* row = nullptr;
    float price = 0.0f;
  };
  // `report` and `size` are captured by reference, so each call sees what they hold at that
  // moment. An empty colour returns an empty kit before the size is asked for, and its zero price
  // adds nothing to the sum.
  const auto kit = [&](const char* side, const std::string& kitColour, bool print) {
    Kit k;
    if (kitColour.empty()) return k;
    const std::string name = needSize() + side;
    if (print) {
      const std::string* facade = Find(parts, "Фасад верх");
      k.row = list.FindKitWithPrint(set, name, kitColour, facade ? *facade : std::string());
    } else {
      k.row = list.FindKit(set, name, kitColour);
    }
    if (k.row)
      k.price = k.row->price;
    else if (report)
      request.Miss(name, kitColour, kFacadeLine, systemOrNone);
    return k;
  };
  std::string upperColour;
  bool upperPrint = false;
  // The first key present wins: the upper print, then the common print, then the plain upper
  // front. A plain front turns reporting off, and that lasts for the lower kit as well.
  if (const std::string* p = Find(parts, "Принт верхний")) {
    upperColour = *p, upperPrint = true;
  } else if (const std::string* p2 = Find(parts, "Принт")) {
    upperColour = *p2, upperPrint = true;
  } else if (const std::string* f = Find(parts, "Фасад верх")) {
    upperColour = *f, report = false;
  }
  const Kit upper = kit(" верх", upperColour, upperPrint);
  std::string lowerColour;
  bool lowerPrint = false;
  if (const std::string* p = Find(parts, "Принт нижний")) {
    lowerColour = *p, lowerPrint = true;
  } else if (const std::string* f = Find(parts, "Фасад нижний")) {
    lowerColour = *f, report = false;
  }
  Kit lower = kit(" низ", lowerColour, lowerPrint);
  // The 3D kit takes the place of the lower kit when its row is found; otherwise the kit found
  // above stays and the miss is reported. The name always needs the size, so a 3D set without
  // "Размер" throws here even with no kit colours.
  if (threeD) {
    const std::string name = "3D " + needSize() + "м";
    if (const TrellhavenFacade* row = list.FindKit(set, name, lowerColour))
      lower = {row, row->price};
    else
      request.Miss(name, lowerColour, kFacadeLine, systemOrNone);
  }

  if (setRow) {
    // The set's price holds its kits: their lines go with the set's.
    request.Set(kModule, *setRow, kOtherLine, setValue, false);
    if (upper.row) request.Record(kModule, *upper.row, kFacadeLine, set);
    if (lower.row) request.Record(kModule, *lower.row, kFacadeLine, set);
    request.Record(kModule, *setRow, kOtherLine, setValue);
    // The kits' prices go into the module's one price: a set at 1000 with an upper kit at 200 and
    // a lower at 300 gives 1500. Floats are summed in this order, and another order may round
    // differently.
    request.Assign(kModule, lower.price + (upper.price + setRow->price));
  } else if (kitchen) {
    // Withdrawn when a later rule prices the module.
    request.MissOf(kModule, set, colour, kOtherLine, setValue);
  }

  // The set's own tabletop.
  if (!HoldsAnyWord(set, {&w.brenna, &w.corvash, &w.ambrel, &w.lumo, &w.welmot, &w.tavrin})) return;
  const std::string* top = Find(parts, "СтолешницаНаКомплект");
  const std::string* v = Find(parts, "AdditionalParts_Столешницы");
  if (!top || !v || Contains(*v, "Отсутствует")) return;
  // Of the six words that let a set reach this point, `corvash` is the one missing here, so a set
  // that holds it alone defaults to `pelvane`.
  const std::string defaultColour =
      HoldsAnyWord(set, {&w.brenna, &w.ambrel, &w.lumo, &w.welmot, &w.tavrin}) ? std::string("черный мрамор") : w.pelvane;
  const std::string* p27 = FilledValue(parts, "Палитра_Столешницы 27 мм");
  const std::string* p26 = FilledValue(parts, "Палитра_Столешницы 26 мм");
  std::string topColour;
  bool mapped = false;
  if (Contains(*v, "27 мм")) {
    topColour = p27 ? Lower(*p27) : defaultColour;
    mapped = true;
  } else if (Contains(*v, "26 мм")) {
    if (p27 || p26) {
      const std::string* given = Find(parts, "Палитра_Столешницы 27 мм");
      topColour = Lower(given ? *given : *p26);
    } else {
      topColour = defaultColour;
    }
    mapped = true;
  } else if (Contains(*v, "38 мм")) {
    const std::string* p38 = FilledValue(parts, "Палитра_Столешницы 38 мм");
    topColour = p38 ? Lower(*p38) : "мрамор " + w.tessil;
  }
  // The 26 and 27 mm colours are brought to the list's names; a 38 mm colour is looked up as it
  // was given. The second test reads the result of the first, and it reduces a longer name that
  // holds `drusk` to that word.
  if (mapped) {
    if (Contains(topColour, w.pellish)) topColour = "черный мрамор";
    if (Contains(topColour, w.drusk)) topColour = w.drusk;
  }
  // The 26, 27 and 28 mm tops share the 26 mm rows, so a 27 mm top in black marble is looked up as
  // "черный мрамор (26мм)". The test for 38 comes last and overrides the others.
  int thickness = 0;
  if (Contains(*v, "28") || Contains(*v, "26") || Contains(*v, "27")) thickness = 26;
  if (Contains(*v, "38")) thickness = 38;
  const std::string name = "столешница " + *top + "м";
  if (const TrellhavenTable* row = list.FindTable(name, topColour + " (" + std::to_string(thickness) + "мм)"))
    request.Add(kCornice, *row, ExportModuleType::TabletopTH, "", 1, static_cast<float>(thickness));
  else
    request.Miss(name, topColour, ExportModuleType::TabletopTH, systemOrNone);
}

// R38. The Lumo collection: an item alone, or a carcass with its facade, mirror fronts, drawers
// and legs.
void LumoRule(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request, const PartsDictionary& parts,
          const std::string& K) {
  const TrellhavenWords& w = router.words;
  using Type = TrellhavenLumoCollectionType;
  const std::string variant = w.LumoVariant();
  const std::string lowK = Lower(K);
  const std::string c = Trim(lowK);
  // What is left after the collection and print words go is the code. For "шк-800 " + `lumo` + "
  // line" the code is "шк-800", the rest below is `lumo` + " line", and the facade is `lumo` with
  // `line` true.
  const std::string code = Trim(RemoveAll(Trim(WithoutEach(c, {"с фотопечатью", variant, w.lumo})), "line"));
  const std::string rest =
      Trim(WithoutEach(Trim(RemoveAll(c, code)), {std::string_view("с фотопечатью"), std::string_view(w.lumoVariantSuffix)}));
  const bool line = Contains(rest, "line");
  const std::string facade = Trim(RemoveAll(rest, "line"));
  const bool print = Contains(lowK, variant) || Contains(lowK, "с фотопечатью");
  // Counted from the code, since `item` below loses these words: "с зеркалом" gives 1, "с двумя
  // зеркалами" gives 2.
  const int mirrors = Contains(code, "зеркал") ? (Contains(code, "двумя") ? 2 : 1) : 0;
  const bool drawers = Contains(code, "ящик");
  const bool doubleMirrorDoor = Contains(code, "шк-800 с зеркалом");
  const std::string item = Trim(WithoutEach(code, {"с зеркалом", "с двумя зеркалами", "с комплектом ящиков"}));
  const std::string none;

  // A code holding one of these marks anywhere is priced as one whole item, with no carcass and
  // facade rows. The March 2022 price adds three more marks.
  bool single = false;
  for (const char* word : {"в0", "зр", "кр-160", "пл-", "по-", "с-", "ст01", "т3я-600", "то-", "фз-"})
    single = single || Contains(item, word);
  if (router.isMarch2022Price)
    for (const char* word : {"кр-", "крпм-", "тк01-400"}) single = single || Contains(item, word);

  const auto ms = [](const TrellhavenLumoCollection& row) { return row.facade.value_or(""); };
  if (single) {
    if (const auto* row = list.FindLumoCollection(item, facade, Type::ITEM, false, none))
      request.Set(kModule, *row, kOtherLine, ms(*row));
    else
      request.Miss(item, "", kOtherLine, facade);
  } else {
    if (const auto* row = list.FindLumoCollection(item, facade, Type::CORPUS, false, none))
      request.Set(kModule, *row, kCarcassLine, ms(*row));
    else
      request.Miss(item, "", kCarcassLine, facade);
    const std::string* colourValue = Find(parts, "Цвет");
    // The colour matters for printed fronts alone; for the others it stays empty, and the lookup
    // gets an empty colour.
    const std::string colour = print && colourValue ? Trim(Lower(*colourValue)) : std::string();
    // "line" is put back for the facade rows alone: carcasses, items, drawers and legs are looked
    // up under the plain facade name.
    const std::string facadeName = line ? facade + " line" : facade;
    // The cabinet's own front goes first. Without one, a mirrored cabinet gets no front line and
    // no miss here, as its mirror fronts are priced below; "шк-800 с зеркалом" is the exception
    // and takes the general front too.
    if (const auto* row = list.FindLumoCollection(item, facadeName, Type::FACADE, print, colour)) {
      request.Set(kFacade, *row, kFacadeLine, ms(*row));
    } else if (mirrors == 0 || doubleMirrorDoor) {
      // The general front of the collection's cabinets.
      const std::string general = Lower("П01/П/ШК-01/ШКУ/ШК-800х2");
      // The collection must follow the code directly, so "шк-800 с зеркалом" is not wide and gets
      // one general front beside its mirror.
      const bool wide = Contains(lowK, "шк-800 " + w.lumo);
      int amount = 1;
      if (const auto* row = list.FindLumoCollection(general, facadeName, Type::FACADE, print, colour)) {
        // A wide cabinet has two fronts: unprinted, they are one row taken twice; printed, they
        // may differ in colour, so this row counts once and the second is added below.
        amount = wide && !print ? 2 : 1;
        request.Set(kFacade, *row, kFacadeLine, ms(*row), true, amount);
      } else {
        request.Miss(general, print ? colour : std::string(), kFacadeLine, facadeName);
      }
      if (print && wide) {
        const std::string* second = FilledValue(parts, "Палитра_Фасад1");
        const std::string secondColour = second ? Trim(Lower(*second)) : std::string("кашемир лдсп");
        if (const auto* row = list.FindLumoCollection(general, facadeName, Type::FACADE, true, secondColour))
          request.Add(kFacade, *row, kFacadeLine, ms(*row), amount);
        else
          request.Miss(general, secondColour, kFacadeLine, facadeName);
      }
    }
  }
  if (mirrors != 0) {
    // Mirror fronts are separate "фз-400" items, as many as were counted above. `SetRules` empties
    // the extras before this rule runs, so nothing earlier is mixed in.
    if (const auto* row = list.FindLumoCollection(std::string("фз-400"), facade, Type::ITEM, false, none))
      request.Set(kExtras, *row, kOtherLine, ms(*row), true, mirrors);
    else
      request.Miss("фз-400", "", kOtherLine, facade);
  }
  if (drawers) {
    const std::string box = "я01";
    // Under the March 2022 price the drawer box is one item row; otherwise it is a facade row and
    // a carcass row, each added to its own slot and each reported by itself when missing.
    if (router.isMarch2022Price) {
      if (const auto* row = list.FindLumoCollection(box, facade, Type::ITEM, false, none))
        request.Add(kModule, *row, kOtherLine, ms(*row));
      else
        request.Miss(box, "", kOtherLine, facade);
    } else {
      if (const auto* row = list.FindLumoCollection(box, facade, Type::FACADE, false, none))
        request.Add(kFacade, *row, kOtherLine, ms(*row));
      else
        request.Miss(box, "", kFacadeLine, facade);
      if (const auto* row = list.FindLumoCollection(box, facade, Type::CORPUS, false, none))
        request.Add(kModule, *row, kOtherLine, ms(*row));
      else
        request.Miss(box, "", kCarcassLine, facade);
    }
  }
  // Legs: a value naming the legs generically ("ножки") or not chosen is no part to look up.
  if (const std::string* legs = Find(parts, "AdditionalParts_Ножки");
      legs && !Contains(Lower(*legs), "ножки") && !Contains(*legs, "Отсутствует")) {
    // The part's name ends at the first "|"; a value without one is used whole, since `substr`
    // takes `npos` as "to the end".
    const std::string part = legs->substr(0, legs->find('|'));
    if (const auto* row = list.FindLumoCollection(part, facade, Type::ADDITINALPART, false, none))
      request.Add(kExtras, *row, kOtherLine, ms(*row));
    else
      request.Miss(part, "", kOtherLine, facade);
  }
}

// R39. The Bello collection by its carcass and facade colours.
void BelloRule(const TrellhavenParser2& list, Request& request, const std::string& K, const std::string& carcassValue,
           const std::string& colourValue, const std::string& system) {
  const std::string name = Trim(Lower(K));
  const std::string ms = Trim(Lower(system));
  // Underscores and the system's name are cut from a colour value, which leaves the bare colour.
  // `ms` is lower-case because the value is lower-cased before the cut.
  const auto colourOf = [&ms](const std::string& value) { return Trim(RemoveAll(RemoveAll(Lower(value), "_"), ms)); };
  std::string carcass = colourOf(carcassValue), front = colourOf(colourValue);
  // When both parts are wenge, whatever their exact wording, the pair becomes "венге лдсп/глянец
  // венге мдф".
  if (Contains(carcass, "венге") && Contains(front, "венге")) {
    carcass = "венге лдсп";
    front = "глянец венге мдф";
  }
  const std::string colour = carcass + "/" + front;
  if (const auto* row = list.FindTrellhavenCollection(ms, name, colour)) {
    // The recolouring acts on the last line, so it must directly follow the `Set` that makes it.
    request.Set(kModule, *row, kOtherLine, ms, true, 1, 0.0f);
    request.RecolourLast(colour);
  } else {
    request.Miss(name, colour, kOtherLine, ms);
  }
}

}  // namespace

// The order matters: the ready set goes first, the collections and the pencil case may then set
// the module, and the facade fallback comes last because it tests whether the module still has no
// price.
void SetRules(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request, const PartsDictionary& parts) {
  const TrellhavenWords& w = router.words;
  const std::string* body = Find(parts, "Корпус");
  const std::string* system = Find(parts, "Модульная система");
  const std::string* set = Find(parts, "Модульная система2");
  const std::string systemOrNone = system ? *system : std::string();

  if (set) ReadySetRule(router, list, request, parts, *set, systemOrNone);

  // Done whether or not a collection follows, and before `LumoRule`, which fills this slot with
  // mirror fronts and legs.
  request.Reset(kExtras);
  // Lumo needs the system to be absent and Bello needs it present, so at most one of the two
  // collections runs for a request.
  if (body && !system && Contains(Lower(*body), w.lumo)) LumoRule(router, list, request, parts, *body);

  const std::string* carcassColour = Find(parts, "Корпус цвет");
  const std::string* colourValue = Find(parts, "Цвет");
  if (body && carcassColour && colourValue && system && Contains(*system, w.belloCapital))
    BelloRule(list, request, *body, *carcassColour, *colourValue, *system);

  // R40. The 3D pencil case of a kitchen, by its ready-set row in its one colour.
  if (body && Contains(*body, "Кухня 3D пенал")) {
    const std::string colour = "белый/металлик бирюза";
    // The body's text is used as given, not lower-cased as the set's name is in `ReadySetRule`.
    if (const auto* row = list.FindKitchenSet(*body, colour)) {
      request.Set(kModule, *row, kOtherLine, row->tail.fullColor.value_or(""));
      request.RecolourLast(row->color.value_or(""));
    } else {
      request.Miss(*body, colour, kOtherLine, systemOrNone);
    }
  }

  // R41. A set nothing priced: the kitchen row of its facade.
  if (set && request.Value(kModule) == 0.0f) {
    // A bedroom set is named by its facade after the word "спальня": what remains, trimmed and
    // lower-cased, is the kitchen row's key.
    const std::string facade = Trim(RemoveAll(Lower(*set), "спальня"));
    // With no row found the module stays at zero, and no miss is recorded here.
    if (const auto* row = list.FindKitchen(facade)) request.Set(kModule, *row, kOtherLine, facade);
  }
}

}  // namespace DuduverudIzeriv::trellhaven_rules
