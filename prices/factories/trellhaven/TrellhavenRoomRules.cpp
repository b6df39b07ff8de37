// The Trellhaven rules for room sets, after the kitchen rules: bedroom and nursery modules,
// hallways, living-room sets and modules, wardrobes with mirrors, frame shelving, kitchen planks
// and socles. The not-found list is emptied once, when the request starts: a rule here adds its
// misses to those of the rules before it.

#include <initializer_list>
#include <string>

#include "prices/factories/trellhaven/TrellhavenRequest.h"

namespace DuduverudIzeriv::trellhaven_rules {

namespace {

using router_kit::Contains;
using router_kit::Find;
using router_kit::Lower;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;

// Each rule tests the request's parts for its own kind of room set, rebuilds the names and colours
// the price rows use, and looks them up in the list. A row found goes into one of the request's
// partial prices: Set replaces that partial price and its earlier lines, Add extends it. A row not
// found is normally reported as a miss under the name or colour asked for. RoomRules runs the
// rules in a fixed order on the one shared Request, so a later rule can see what an earlier one
// priced and stand back.
constexpr ExportModuleType kOther = ExportModuleType::Other;

// A part chosen: the key present and its value without "Отсутствует".
const std::string* Chosen(const PartsDictionary& parts, const char* key) {
  // Null stands both for an absent key and for a part declined. A rule that must tell the two
  // apart, as Hallway does for its mirrors, uses Find instead.
  const std::string* value = Find(parts, key);
  return value && !Contains(*value, "Отсутствует") ? value : nullptr;
}

// The text before the first "|" (all of it without one).
std::string FirstPiece(const std::string& value) { return value.substr(0, value.find('|')); }

// The parts are taken out one after another, each from what the previous removal left. The blanks
// beside a removed part stay, hence the Trim around the calls.
std::string RemoveEach(std::string text, std::initializer_list<const char*> parts) {
  for (const char* p : parts) text = RemoveAll(text, p);
  return text;
}

// R29. Bedroom and nursery modules.
void Bedroom(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request, const PartsDictionary& parts,
             const std::string& K, const std::string& system) {
  const TrellhavenWords& w = router.words;
  const std::string facade = Trim(RemoveEach(system, {"Спальня", "Детская"}));
  const std::string lowFacade = Lower(facade);
  std::string name = Lower(K);
  // The whole name must equal the short form. No replacement equals a later key, so at most one
  // rewrite applies: "кр3я-80" and "кр3я" both end as "кр3я-080".
  for (const auto& [from, to] : {std::pair<const char*, const char*>{"кр-80", "кр-080"},
                                 {"кр2я-80", "кр2я-080"},
                                 {"кр3я-80", "кр3я-080"},
                                 {"кр3я", "кр3я-080"},
                                 {"крб", "крб-160"}})
    if (name == from) name = to;
  // Mirrors are priced below as rows of their own, so the carcass is looked up without them. The
  // name is already in lower case, as these words are.
  name = Trim(RemoveEach(name, {"с зеркалом", "с двумя зеркалами"}));
  if (Contains(lowFacade, w.brastow)) name = Trim(RemoveAll(name, "с ящиками"));
  if (Contains(lowFacade, w.murvel)) name = Trim(RemoveEach(name, {"с ящиком", "с двумя с-801", "с одним с-801"}));
  OptText colour;
  // Only this system's modules are asked for by colour. "зн" takes the front colour alone; other
  // names take carcass and front joined, so carcass A with front B asks for "A/B".
  if (Contains(Lower(system), Lower(w.kalva))) {
    const std::string* c = Find(parts, "Цвет");
    const std::string* cc = Find(parts, "Корпус цвет");
    const std::string front = c ? *c : std::string(), carcass = cc ? *cc : std::string();
    colour = name == "зн" ? router.FixColor(front) : router.FixColor(carcass) + "/" + router.FixColor(front);
  }
  if (const auto* row = list.FindKitchen(name, facade, colour)) {
    request.Set(kModule, *row, kOther, system);
  } else {
    // Clearing the partial price keeps the add-ons below from being summed onto an amount an
    // earlier rule left there. They are still priced when the carcass row is missing.
    request.SetPrice(kModule, 0.0f);
    request.Miss(K, "", kOther, system);
  }
  // Add-ons are rows of the same facade asked for without a colour. They must come after the
  // carcass, because its Set would drop their lines and amounts.
  const auto addOn = [&](const std::string& part, int amount) {
    if (const auto* row = list.FindKitchen(part, facade, std::nullopt))
      request.Add(kModule, *row, kOther, system, amount);
    else
      request.Miss(part, "", kOther, system);
  };
  const auto piece = [](const std::string& value) { return FirstPiece(Trim(Lower(value))); };
  // For this one facade the mirror's own text names the row; the others share the row "ЗШК".
  if (const std::string* v = Chosen(parts, "AdditionalParts_Зеркало"))
    addOn(Contains(lowFacade, w.brastow) ? piece(*v) : std::string("ЗШК"), 1);
  if (Chosen(parts, "AdditionalParts_Зеркало2")) addOn("ЗШК", 1);
  // The drawers option is charged as two of its row, so a drawer price of 500 adds 1000.
  if (const std::string* v = Chosen(parts, "AdditionalParts_Ящики")) addOn(piece(*v), 2);
  if (const std::string* v = Chosen(parts, "AdditionalParts_Я-850")) addOn(piece(*v), 1);
  if (const std::string* v = Chosen(parts, "AdditionalParts_Сиденье С-801")) {
    const std::string p = piece(*v);
    // The count is read from the text before its words are removed: "два сиденье с-801" asks for
    // the row "с-801" twice, "одно сиденье с-801" once.
    addOn(Trim(RemoveEach(p, {"сиденье", "одно", "два"})), Contains(p, "два") ? 2 : 1);
  }
}

// R30. Hallways: by the carcass, or by its name without its mirrors and each mirror chosen.
void Hallway(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request, const PartsDictionary& parts,
             const std::string& K, const std::string& system) {
  const TrellhavenWords& w = router.words;
  // The blank that stood beside the removed word stays in the text; the look-up compares trimmed
  // texts, so it does not matter there.
  const std::string facade = RemoveAll(system, "Прихожая");
  OptText colour;
  if (const std::string* c = Find(parts, "Цвет")) {
    std::string value = *c;
    if (Lower(value) == "венге " + w.zemlin) value = "венге";
    if (Lower(value) == "беленый дуб") value = "дуб " + w.quarnel;
    colour = value;
  }
  // This module is asked for in "венге" whatever colour was chosen, so the line must follow the
  // colour rewriting above.
  if (Lower(K) == "уо") colour = std::string("венге");
  const std::string* mirror = Find(parts, "AdditionalParts_Зеркало");
  const std::string* mirror2 = Find(parts, "AdditionalParts_Зеркало2");
  // The test is for the key, not for a mirror chosen. Without the key the full name is one row,
  // and a miss leaves the module price as it stood. With it, even when declined, the carcass and
  // mirrors are priced apart.
  if (!mirror) {
    if (const auto* row = list.FindHollway(K, facade, colour))
      request.Set(kModule, *row, kOther, facade);
    else
      request.Miss(K, colour.value_or(""), kOther, system);
    return;
  }
  // The second key decides which wording the name is expected to carry: with both keys "Шкаф с
  // двумя зеркалами" becomes "Шкаф".
  const std::string name = Trim(RemoveAll(K, mirror2 ? "с двумя зеркалами" : "с зеркалом"));
  if (const auto* row = list.FindHollway(name, facade, colour)) {
    request.Set(kModule, *row, kOther, facade);
  } else {
    request.SetPrice(kModule, 0.0f);
    request.Miss(name, colour.value_or(""), kOther, system);
  }
  // Both mirrors ask for the same row, so two chosen add its price twice. The second pointer may
  // be null; a declined mirror adds nothing and is not reported.
  for (const std::string* m : {mirror, mirror2}) {
    if (!m || Contains(*m, "Отсутствует")) continue;
    if (const auto* row = list.FindHollway("зеркало " + name, facade, std::nullopt))
      request.Add(kModule, *row, kOther, facade);
    else
      request.Miss("зеркало " + name, "", kOther, system);
  }
}

// R32. Living-room modules: one row, or for the Pandrel collection each front and the carcass.
void LivingRoomModule(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request,
                      const PartsDictionary& parts, const std::string& K, const std::string& system) {
  const TrellhavenWords& w = router.words;
  const std::string ms = RemoveAll(system, "Гостиная");
  std::string facade = ms;
  // The caller must have checked that "Цвет" is present, since the result of Find is dereferenced
  // untested.
  std::string colour = *Find(parts, "Цвет");
  // Any shade whose text holds "венге" is reduced to that word. The next test then reads the
  // reduced text, so at most one of the two rewrites applies.
  if (Contains(Lower(colour), "венге")) colour = "венге";
  if (Contains(Lower(colour), "беленый дуб")) colour = "дуб " + w.quarnel;
  std::string name = Trim(RemoveEach(K, {"верхний", "нижний"}));
  for (const auto& [from, to] :
       {std::pair<const char*, const char*>{"шк 500", "шк-500"}, {"шк 700", "шк-700"}, {"шу 300", "шу-300"}})
    if (Lower(name) == from) name = to;
  name = Trim(RemoveAll(name, "с зеркалом"));
  if (!Contains(Lower(facade), w.pandrel)) {
    if (const auto* row = list.FindLivingRoom(name, facade, colour)) {
      request.Set(kModule, *row, kOther, ms);
    } else {
      request.SetPrice(kModule, 0.0f);
      request.Miss(K, colour, kOther, system);
    }
    return;
  }
  // The look-ups below use the bare collection word as the facade, while the recorded lines keep
  // the fuller module system text in ms.
  facade = w.pandrel;
  name = Trim(RemoveAll(name, "с двумя зеркалами"));
  // The fronts and the carcass are all added to this partial price, so it has to start from 0 with
  // no earlier lines.
  request.SetPrice(kModule, 0.0f);
  const auto part = [&](const std::string& partName, const std::string& partColour) {
    if (const auto* row = list.FindLivingRoom(partName, facade, partColour, true, false))
      request.Add(kModule, *row, kOther, ms);
    else
      request.Miss(partName, partColour, kOther, system);
  };
  for (const char* key : {"AdditionalParts_Фасад", "AdditionalParts_Фасад с зеркалом", "AdditionalParts_Фасад2 с зеркалом",
                          "AdditionalParts_Фасад без зеркала", "AdditionalParts_Фасад2 без зеркала"}) {
    const std::string* v = Chosen(parts, key);
    if (!v) continue;
    const std::string p = FirstPiece(*v);
    // The first ")" ends the front's name and the colour follows, up to a second ")" if there is
    // one. "фасад Ф-1 (500) белый" gives the name "Ф-1 (500)" and the colour "белый". Without any
    // ")" the two cannot be told apart, so the rule throws.
    const std::size_t close = p.find(')');
    if (close == std::string::npos) throw router_kit::PriceRuleError(std::string(key) + " holds no \")\": " + *v);
    const std::string partName = Trim(RemoveAll(p.substr(0, close), "фасад")) + ")";
    const std::size_t second = p.find(')', close + 1);
    part(partName, Trim(p.substr(close + 1, second == std::string::npos ? std::string::npos : second - close - 1)));
  }
  // Here the name is the first word and the rest is the colour: "фасад с-001 белый" gives "с-001"
  // and "белый". A text without a blank is all name and leaves the colour empty.
  if (const std::string* v = Chosen(parts, "AdditionalParts_Фасады С-001")) {
    const std::string p = Trim(RemoveAll(FirstPiece(Lower(*v)), "фасад"));
    const std::string partName = p.substr(0, p.find(' '));
    part(partName, Trim(RemoveAll(p, partName)));
  }
  // The flags are the reverse of those for the fronts, so a carcass row is taken. It is added, not
  // set, because Set would wipe the fronts already summed.
  if (const auto* row = list.FindLivingRoom(name, facade, colour, false, true))
    request.Add(kModule, *row, kOther, ms);
  else
    request.Miss(K, colour, kOther, system);
}

// R33. Wardrobes and their mirrors. `reportMissing` false: the module holds its price already, so a
// wardrobe row the list lacks is no missing price of it.
void Wardrobe(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request, const PartsDictionary& parts,
              const std::string& K, const std::string& system, bool reportMissing) {
  const TrellhavenWords& w = router.words;
  // The caller guarantees the key. The spelling is replaced before the look-up so that "ЛДСП теный
  // дуб" is asked for as "темный дуб".
  const std::string colour = Trim(RemoveAll(ReplaceAll(RemoveAll(*Find(parts, "Корпус цвет"), "ЛДСП"), "теный", "темный"), w.zemlin));
  std::string name = K;
  int mirrors = 0;
  std::string mirrorName;
  if (Contains(K, "зеркал")) {
    // The name gives the number of mirrors and each declined one lowers it: "двумя" with one
    // declined leaves 1. An absent key counts as taken. The count can fall to 0 or below, which
    // the test before the mirror look-up allows for.
    mirrors = Contains(K, "двумя") ? 2 : 1;
    for (const char* key : {"AdditionalParts_Зеркало", "AdditionalParts_Зеркало2"})
      if (const std::string* v = Find(parts, key); v && Contains(*v, "Отсутствует")) --mirrors;
    std::string length;
    for (const char* l : {"1,0м", "1,5м", "1,7м"})
      if (length.empty() && Contains(K, l)) length = l;
    const std::string low = Lower(K);
    std::string model;
    // The first model word found in the name wins. Together with the length it makes the mirror's
    // row name, as in "зеркало для шк", model, "1,5м".
    for (const std::string* m : {&w.yorva, &w.quimelLower, &w.sembla})
      if (model.empty() && Contains(low, *m)) model = *m;
    name = Trim(RemoveEach(low, {"с зеркалом", "с двумя зеркалами"}));
    mirrorName = "зеркало для шк " + model + " " + length;
  }
  if (const auto* row = list.FindWardrobe(name, colour))
    request.Set(kWardrobe, *row, kOther, "");
  else if (reportMissing)
    request.Miss(name, colour, kOther, system);
  if (mirrors >= 1) {
    if (const auto* row = list.FindWardrobe(mirrorName, std::string())) {
      // One line carries all the mirrors, with the row price multiplied by their count. The
      // recolouring must follow at once, as it changes whichever line was recorded last.
      request.Add(kWardrobe, *row, kOther, "", mirrors);
      request.RecolourLast("");
    } else {
      request.Miss(mirrorName, "", kOther, "");
    }
  }
}

}  // namespace

// The order of the blocks matters: the wardrobe rule runs only if the bedroom, hallway and
// living-room rules before it left the module price at 0, and the socle rule comes last and
// replaces that price when it finds its row.
void RoomRules(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request, const PartsDictionary& parts) {
  const TrellhavenWords& w = router.words;
  const std::string* body = Find(parts, "Корпус");
  const std::string* system = Find(parts, "Модульная система");
  const std::string* colourValue = Find(parts, "Цвет");
  const std::string systemOrNone = system ? *system : std::string();

  // The pointer tests here are what allow the rules to take the name and system by reference.
  if (body && system && (Contains(*system, "Спальня") || Contains(*system, "Детская")))
    Bedroom(router, list, request, parts, *body, *system);
  if (body && system && Contains(*system, "Прихожая")) Hallway(router, list, request, parts, *body, *system);

  // R31. Living-room sets by their facade and colours.
  if (const std::string* set = Find(parts, "Модульная система2"); set && Contains(*set, "Гостиная")) {
    // The text is lowered before the word is removed, so the removal works for either case and the
    // facade can be compared directly with the word list below.
    const std::string facade = Trim(RemoveAll(Lower(*set), "гостиная"));
    const TrellhavenLivingRoom2* row = nullptr;
    if (const std::string* front = Find(parts, "Палитра_Фасад")) {
      const std::string* carcassValue = Find(parts, "Палитра_Корпус");
      // Without a carcass palette the general colour stands in, and without that an empty text.
      if (!carcassValue) carcassValue = colourValue;
      const std::string carcass = router.FixColor(carcassValue ? *carcassValue : std::string());
      // The full colour is carcass and front joined by "/". For this one facade the carcass colour
      // is used on both sides, whatever front was chosen: "белый/белый" instead of "белый/дуб".
      const std::string full = carcass + "/" + (facade == w.ossiva ? carcass : router.FixColor(*front));
      row = list.FindLivingRoomWithFullColor(facade, full);
    } else {
      row = list.FindLivingRoom(facade);
    }
    // A set not found is not reported here, and the module price stays as earlier rules left it.
    if (row) request.Set(kModule, *row, kOther, facade);
  }

  if (body && system && colourValue && Contains(*system, "Гостиная"))
    LivingRoomModule(router, list, request, parts, *body, *system);

  // This is the fallback for a body with a carcass colour that has no module or wardrobe price
  // yet. A row priced at 0 counts as unpriced too.
  if (body && Find(parts, "Корпус цвет") && request.Value(kModule) == 0.0f && request.Value(kWardrobe) == 0.0f &&
      (!system || !Contains(*system, w.belloCapital))) {
    // A kitchen module priced whole by its front rows (a printed module by its print row) leaves
    // its carcass price at 0 and is looked up here too; its price stands, so it is not reported.
    const bool pricedByFront = request.Value(kFacade) != 0.0f && !request.Missing(kFacade) && !request.Missing(kModule);
    // Misses made through Miss belong to no partial price, so the Missing tests above see only
    // those filed with MissOf.
    Wardrobe(router, list, request, parts, *body, systemOrNone, !pricedByFront);
  }

  // R34. Frame shelving: the frame and each shelf chosen.
  request.Reset(kShelves);
  // The shelf price was reset just above whether or not this rule applies, so nothing from earlier
  // rules remains in it.
  if (const std::string* shelf = Find(parts, "Палитра_Цвет полок"); body && system && shelf && Contains(*system, "Полки")) {
    const std::string shelfColour = Trim(RemoveAll(Lower(*shelf), w.zemlin));
    if (const auto* row = list.FindFrameSystemPart(*body, std::string("металл"), std::string("каркас"))) {
      request.Set(kShelves, *row, kOther, "");
    } else {
      request.SetPrice(kShelves, 0.0f);
      request.Miss(*body, "металл", kOther, systemOrNone);
    }
    // The keys only say whether a shelf is taken; their texts do not choose the row. Each shelf
    // chosen adds the same row, so three shelves add its price three times.
    for (const char* key : {"AdditionalParts_Полка 1", "AdditionalParts_Полка 2", "AdditionalParts_Полка 3"}) {
      if (!Chosen(parts, key)) continue;
      if (const auto* row = list.FindFrameSystemPart(*body, shelfColour, std::string("полка")))
        request.Add(kShelves, *row, kOther, "");
      else
        request.Miss(*body, shelfColour, kOther, systemOrNone);
    }
  }

  // R35. Planks at the ends of the tabletop, by its thickness.
  request.Reset(kPlanks);
  if (const std::string* tabletop = Find(parts, "Столешница3")) {
    const std::string first = FirstPiece(*tabletop);
    // Only the text before the first "|" is read, so digits further on cannot mislead. 26, 27 and
    // 28 all ask for 28 mm planks; a text with none of the numbers gives 0.
    const int thickness = Contains(first, "28") || Contains(first, "26") || Contains(first, "27") ? 28
                          : Contains(first, "38")                                                 ? 38
                                                                                                  : 0;
    const auto plank = [&](const char* key, const char* missName, bool set) {
      const std::string* v = Chosen(parts, key);
      if (!v) return;
      // The plank's type is what remains of its text: "Планка торцевая|..." asks for "торцевая". A
      // miss is reported under the general name instead.
      const std::string type = Trim(RemoveAll(FirstPiece(Lower(*v)), "планка"));
      if (const auto* row = list.FindPlank(type, thickness)) {
        if (set)
          request.Set(kPlanks, *row, kOther, "");
        else
          request.Add(kPlanks, *row, kOther, "");
      } else {
        request.Miss(missName, "", kOther, systemOrNone);
      }
    };
    // The left plank must come first: it sets the partial price and the right one adds to it. In
    // the other order Set would drop the right plank's line and amount.
    plank("AdditionalParts_Планки левые", "планки левые", true);
    plank("AdditionalParts_Планки правые", "планки правые", false);
  }

  // R36. Socles: the carcass row, its line in the row's own colour.
  if (body && colourValue && Contains(*body, "Цоколь")) {
    // "Цоколь 100 мм" is looked up as "Цоколь 100", among the rows that are not premier.
    const std::string corpus = Trim(RemoveAll(*body, "мм"));
    const std::string colour = Trim(RemoveAll(Lower(*colourValue), w.zemlin));
    if (const auto* row = list.FindCorpus(corpus, colour, false)) {
      request.Set(kModule, *row, kOther, "");
      request.RecolourLast(row->color.value_or(""));
    } else {
      request.Miss(*body, colour, kOther, systemOrNone);
    }
  }
}

}  // namespace DuduverudIzeriv::trellhaven_rules
