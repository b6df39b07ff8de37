// The pricing rules of the Vanta router, in their fixed order: the module rules (carcass
// modules, false panels and sides, false panels written with an underscore, plinths, the
// single-key items, tables on a support, stools), then the worktop, the module lid, the two
// handle profiles and the loose additional parts. Every rule composes a lookup key from the
// piece's parts as the price list writes its keys, and records what it found or did not find.

#include <cmath>
#include <string>
#include <vector>

#include "prices/factories/vanta/VantaRouter.h"

namespace DuduverudIzeriv {

namespace {

using router_kit::CollapseWhiteSpace;
using router_kit::Contains;
using router_kit::Lower;
using router_kit::Norm;
using router_kit::PriceRuleError;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;

// A colour of a texture name: lower case, without "_" and ".png", trimmed.
std::string ColourOf(const std::string& v) { return Trim(RemoveAll(RemoveAll(Lower(v), "_"), ".png")); }
// A decor: lower case, without ".png", "ё" written as "е", trimmed.
std::string Decor(const std::string& v) { return Trim(ReplaceAll(RemoveAll(Lower(v), ".png"), "ё", "е")); }

bool ContainsAny(const std::string& text, std::initializer_list<const char*> parts) {
  for (const char* p : parts)
    if (Contains(text, p)) return true;
  return false;
}

// The value of `key`, or null; the key compared in place (the rules ask with literals).
const std::string* Get(const PartsDictionary& parts, std::string_view key) {
  // The result points into `parts` itself, so it holds only while the dictionary lives and is not
  // changed. A null means the key is absent; a key with an empty value still gives a pointer, a
  // difference several rules depend on.
  for (const auto& [k, v] : parts)
    if (k == key) return &v;
  return nullptr;
}

// The value of a key that is present and not empty, or null.
const std::string* Filled(const PartsDictionary& parts, std::string_view key) {
  const std::string* value = Get(parts, key);
  return value && !value->empty() ? value : nullptr;
}

// A part's choice: present, not empty and not "Отсутствует".
const std::string* Chosen(const PartsDictionary& parts, std::string_view key) {
  const std::string* value = Filled(parts, key);
  // The word is searched anywhere in the value, so "Отсутствует|0" counts as no choice too.
  return value && !Contains(*value, "Отсутствует") ? value : nullptr;
}

// The width written first in a size text ("600x560x720" -> 600), as a decimal number.
float WidthOf(const std::string& size) {
  // Without an "x" find gives npos and the whole text is taken, so "600" reads as 600 just like
  // "600x560x720". A text that does not parse throws, which ends the whole pricing and not only
  // the rule that asked.
  const std::string first = Trim(size.substr(0, size.find('x')));
  float value = 0.0f;
  if (!router_kit::ParseDecimal(first, value, true)) throw PriceRuleError("the size \"" + size + "\" is no number");
  return value;
}

// The cast drops the fraction, so the caller decides the rounding first: 599.6 gives "599" after
// trunc and "600" after rounding.
std::string IntText(double value) { return std::to_string(static_cast<long long>(value)); }

// The text cut before its first "(", trimmed.
std::string BeforeBracket(const std::string& text) { return Trim(text.substr(0, text.find('('))); }

// The module lid of a piece: its look-up key and its estimate row's texts.
struct Lid {
  std::string key, label, sizeText, decor;
};
// Builds the lid for both the pricing and the estimate row, so the two look up the same key. With
// the lid "38 мм", the size "600x560x720" and no palette, the key is the system followed by "
// крышка для модулей 38мм 600мм дуб сонома". The key is not normalized here; both callers pass it
// through Norm.
Lid LidOf(const PartsDictionary& parts, const std::string& lidValue, const std::string& system,
          const VantaVocabulary& words) {
  Lid out;
  const std::string lid = Trim(router_kit::NeedPiece(lidValue, "|", 0));
  // 38 is tested first and wins if both numbers occur. With neither, the label stays empty, and so
  // does the decor unless a palette is chosen.
  if (Contains(lid, "38")) {
    out.label = "38мм";
    out.decor = words.lidDecor38;
  } else if (Contains(lid, "16")) {
    out.label = "16мм";
    out.decor = words.lidDecor16;
  }
  // The palette's part key is made from the trimmed first piece of the lid value: "38 мм|..." asks
  // for "Палитра_38 мм". A chosen palette replaces the default decor.
  if (const std::string* palette = Chosen(parts, "Палитра_" + lid)) out.decor = Decor(*palette);
  if (const std::string* size = Filled(parts, "Размер")) out.sizeText = Trim(IntText(std::trunc(WidthOf(*size)))) + "мм";
  out.key = system + " крышка для модулей " + out.label + " " + out.sizeText + " " + out.decor;
  return out;
}

}  // namespace

float VantaRouter::GetModulePrice(const PartsDictionary& parts) {
  BeginPricing();
  // A PriceRuleError thrown anywhere in PriceParts ends here as the price 0, so no partial sum
  // gets out.
  return router_kit::GuardPricing(RouterName().empty() ? std::string(kTypeName) : RouterName(), 0.0f,
                                  [&] { return PriceParts(parts); });
}

// The module rules are separate tests rather than an else chain, so one piece may pass several.
// They set `module`; the lid and the handle profiles then add to it, so those sections have to
// stay below the rules.
float VantaRouter::PriceParts(const PartsDictionary& parts) {
  if (!parser) throw PriceRuleError("the router has no price list");
  const VantaParser& list = *parser;
  const VantaVocabulary& w = vocabulary;

  // `body` and `systemValue` stay null when the part is missing, while the texts made from them
  // become empty. Later tests use the pointers for presence and the texts for content.
  const std::string* body = Get(parts, "Корпус");
  const std::string* systemValue = Get(parts, "Модульная система");
  const std::string corpus = body ? Norm(*body) : std::string();
  const std::string rawSystem = systemValue ? *systemValue : std::string();
  const std::string lowSystem = systemValue ? Norm(*systemValue) : std::string();
  // "кухня милана" becomes "милана". M1 and M2 build keys from this shortened system, while M10
  // and M11 start from `lowSystem`.
  const std::string kitchenSystem = Trim(RemoveAll(lowSystem, "кухня"));
  // Reduces a longer system name to the word used in the keys: "милана люкс" gives "милана",
  // "эконом плюс" gives "лдсп". The second test sees the result of the first, so a name holding
  // both default words ends as "милана".
  const auto collectionStep = [&w](std::string s) {
    if (Contains(s, w.collectionWordA)) s = w.collectionWordA;
    if (Contains(s, w.collectionWordB)) s = "лдсп";
    return s;
  };
  // Colours of "лдсп" keep their catalog names; in other systems the alias is used where one
  // exists.
  const auto aliasOr = [this](const std::string& colour, const std::string& system) {
    const std::string* alias = system != "лдсп" ? Alias(colour) : nullptr;
    return alias ? *alias : colour;
  };
  // Normalizing happens here, so rules may compose keys from raw text such as `rawSystem`. A
  // reported miss shows the key as composed.
  const auto lookup = [&list](const std::string& key) { return list.GetModule(Norm(key)); };
  // `price` is the price of the whole line, not of one unit: the loose parts pass it already
  // multiplied by `amount`.
  const auto line = [this](const VantaModule& row, int amount, float price, const std::string& colour,
                           const std::string& system) {
    AddModuleData(row.fullName, amount, price, colour, system, ExportModuleType::Other, 0.0f, "", row.secondCode);
  };

  /* THE MODULE RULES */
  float module = 0.0f;
  // Kept apart from the price so that a row costing 0 still counts as found and silences the
  // misses.
  bool modulePriced = false;
  // A module rule's miss is reported only when no module rule priced the piece.
  struct Miss {
    std::string key, system;
  };
  std::vector<Miss> moduleMisses;
  // Assigns the price instead of adding it, so when several module rules match, the last one found
  // stands.
  const auto found = [&](const VantaKitchenModule& row, const std::string& system, bool withColour = true) {
    module = row.price;
    modulePriced = true;
    line(row, 1, row.price, withColour ? row.fullDescription : std::string(), system);
  };
  const auto settle = [&](const VantaKitchenModule* row, const std::string& key, const std::string& system,
                          bool withColour = true) {
    if (row) found(*row, system, withColour);
    else moduleMisses.push_back({key, system});
  };

  // M1, carcass modules.
  if (body && systemValue && Get(parts, "Цвет") && Get(parts, "Корпус цвет") &&
      !(Contains(corpus, "стол") && Contains(corpus, "опора"))) {
    // Tables on a support are kept out of this rule because M10 composes their keys differently,
    // with the decor of the top and no carcass colour.
    const std::string system = collectionStep(kitchenSystem);
    std::string colour = ColourOf(*Get(parts, "Цвет"));
    const std::string carcass = ColourOf(*Get(parts, "Корпус цвет"));
    const std::string* second = Filled(parts, "Цвет2");
    std::string colour2 = second ? ColourOf(*second) : std::string();
    colour = aliasOr(colour, system);
    // Joins the two-word variants with a plus sign: "шн-600 глухой стекло" becomes "шн-600
    // глухой+стекло". The tests and keys below use `c`, not `corpus`.
    const std::string c = ReplaceAll(ReplaceAll(corpus, "глухой стекло", "глухой+стекло"), "стекло_пилястра", "стекло+пилястра");
    // The usual key is system, module, carcass colour, front colour. The tests below rewrite it
    // one after another and a later one overrides an earlier one, so their order is part of the
    // rule.
    std::string key = system + " " + c + " " + carcass + " " + colour;
    // These modules are keyed by the carcass alone, without a front colour.
    if (ContainsAny(c, {"сто-", "што-", "шо-", "пнд-", "сж-", "см-650"})) key = system + " " + c + " " + carcass;
    // Outside the collections A, C and D this module is keyed without any system, replacing the
    // key set just above.
    if (Contains(c, "см-650") && !Contains(system, w.collectionWordA) && !Contains(system, w.collectionWordC) &&
        !Contains(system, w.collectionWordD))
      key = c + " " + carcass;
    if (ContainsAny(c, {"пм-450", "пм-600"})) key = system + " " + c + " " + colour;
    // Swaps the system inside the finished key, leaving the rest: "глория пнд-400 белый" becomes
    // "стандарт пнд-400 белый". `system` itself is unchanged, so the report still names the
    // piece's own system.
    if (Contains(c, "пнд-") && !Contains(system, w.collectionWordC)) key = ReplaceAll(key, system, w.collectionWordD);
    if (Contains(c, "сж-300") && !Contains(system, w.collectionWordD) && !Contains(system, w.collectionWordA))
      key = ReplaceAll(key, system, w.collectionWordC);
    if (ContainsAny(c, {"шнс-400", "ш-400_н10 (стекло)"}) && Contains(system, w.collectionWordE))
      key = system + " " + c + " " + carcass;
    if (Contains(c, "щит для гостиной")) key = system + " " + c;
    // An exact comparison, unlike the Contains tests around it. This collection's keys end with
    // the second colour after a slash, as in "модена шн-600 белый дуб/серый"; the slash is added
    // even when "Цвет2" is missing. The island unit replaces the key with one of fixed wording.
    if (system == w.collectionWordF) {
      if (const std::string* alias = Alias(colour2)) colour2 = *alias;
      key += "/" + colour2;
      if (Contains(c, "тумба кухонная островная"))
        key = system + " " + c + " " + carcass + " глянцевая белый/" + colour + " дуб классический";
    }
    // Stands after the second-colour step, so a "пмм-" key never carries the slash and second
    // colour.
    if (Contains(c, "пмм-")) key = system + " фасад " + c + " " + colour;
    if (Contains(c, "параметрический")) {
      if (const std::string* size = Filled(parts, "Размер")) {
        long long width = static_cast<long long>(std::trunc(WidthOf(*size)));
        // Rounds the width up to the next ten: 563 gives 563 + (10 - 3) = 570, while 600 stays.
        // The fraction was cut before, so 560.9 counts as 560.
        if (width % 10 != 0) width += 10 - ((width % 10) + 10) % 10;
        key = system + " " + c + " " + std::to_string(width) + " " + carcass + " " + colour;
      }
    }
    // The composed key first; the other candidates only when it finds nothing.
    const VantaKitchenModule* row = lookup(key);
    if (!row) {
      std::vector<std::string> candidates;
      if (ContainsAny(c, {"сто-", "што-", "шо-"})) candidates.push_back(c + " " + carcass);
      if (Contains(c, "пмм-")) {
        candidates.push_back(system + " фасад " + c + " " + carcass + " " + colour);
        candidates.push_back(system + " " + c + " " + colour);
        candidates.push_back(system + " " + c + " " + carcass + " " + colour);
      }
      // Stops at the first candidate found. When none is found, `key` holds the last one tried,
      // and that is the key reported as missing.
      for (std::string& candidate : candidates) {
        key = std::move(candidate);
        if ((row = lookup(key))) break;
      }
    }
    settle(row, key, system);
  }

  // M2, false panels and false sides.
  if ((Contains(corpus, "фальшпанель") || Contains(corpus, "фальшбок")) && Get(parts, "Цвет") && systemValue) {
    const bool side = Contains(corpus, "фальшбок");
    std::string colour = ColourOf(*Get(parts, "Цвет"));
    std::string system = kitchenSystem;
    if (Contains(system, w.collectionWordA)) system = w.collectionWordA;
    // A false side knows two systems only: C keeps its name, everything else becomes D, including
    // a system just reduced to A.
    if (side && !Contains(system, w.collectionWordC)) system = w.collectionWordD;
    // For a side the colour is taken from "Фальшбок" if present, else from the second piece of
    // "Столешница3", else from "Цвет". A "Столешница3" without that piece fails the pricing even
    // when "Фальшбок" would replace it.
    if (side) {
      if (const std::string* top = Get(parts, "Столешница3"))
        colour = Trim(RemoveAll(Lower(router_kit::NeedPiece(*top, "|", 1)), ".png"));
      if (const std::string* decor = Get(parts, "Фальшбок")) colour = Trim(RemoveAll(Lower(*decor), ".png"));
    }
    std::string c = corpus;
    for (const std::string& word : w.classicGroupWords)
      if (Contains(system, word)) {
        // In the classic group the cabinet letters are dropped from the key: "фальшпанель ш_720"
        // becomes "фальшпанель_720". One matching word is enough, so the loop ends there.
        c = Trim(ReplaceAll(ReplaceAll(RemoveAll(c, "навесному"), " шн_", "_"), " ш_", "_"));
        break;
      }
    // Removing a word from the middle leaves two spaces, which would spoil the key.
    c = CollapseWhiteSpace(c);
    // The empty system never equals "лдсп", so a panel's alias is looked up in every system,
    // "лдсп" included. A side's decor is used without an alias.
    if (!side) colour = aliasOr(colour, "");
    const std::string key = system + " " + c + " " + colour;
    settle(lookup(key), key, system);
  }

  // M3, false panels written with an underscore.
  if (Contains(corpus, "фальш_панель") && Get(parts, "Цвет")) {
    std::string colour = ColourOf(*Get(parts, "Цвет"));
    // A piece without a system is priced as "r 5".
    const std::string system = systemValue && Contains(Lower(*systemValue), "лдсп") ? "лдсп" : "r 5";
    colour = aliasOr(colour, system);
    const std::string key = system + " " + corpus + " " + colour;
    settle(lookup(key), key, system);
  }

  // M4, plinths.
  if (Contains(corpus, "цоколь") && Get(parts, "Цвет")) {
    std::string colour = ColourOf(*Get(parts, "Цвет"));
    std::string c = corpus;
    // All end plinths share one key whatever else their name says, and an empty colour falls back
    // to the default one. The system is not part of a plinth's key; it only goes into the report.
    if (Contains(c, "цоколь торцевой")) {
      c = "цоколь торцевой н100";
      if (colour.empty()) colour = "белый (шагрень)";
    }
    const std::string key = c + " " + colour;
    settle(lookup(key), key, rawSystem);
  }

  // M5 to M9, the items of one key.
  if (Contains(corpus, "бт50")) settle(lookup(corpus), corpus, rawSystem);
  if (Contains(corpus, "опора " + w.collectionWordC)) settle(lookup(corpus), corpus, rawSystem);
  if (Contains(corpus, "стойка барная") && systemValue && Contains(Lower(*systemValue), w.collectionWordF)) {
    const std::string key = rawSystem + " " + corpus + " дуб классический";
    settle(lookup(key), key, rawSystem);
  }
  // The false leaves the colour of the recorded line empty.
  if (Contains(corpus, "пндм-")) settle(lookup(corpus), corpus, rawSystem, false);
  if (Contains(corpus, "стеновая панель") && Get(parts, "Цвет")) {
    // The price list spells the word "висячие", so "Птицы висящие.png" is looked up as "птицы
    // висячие".
    const std::string colour =
        Trim(ReplaceAll(RemoveAll(RemoveAll(Lower(*Get(parts, "Цвет")), "_"), ".png"), "висящие", "висячие"));
    const std::string key = corpus + " " + colour;
    settle(lookup(key), key, rawSystem);
  }

  // M10, tables on a support.
  if (Contains(corpus, "стол") && Contains(corpus, "опора")) {
    const std::string* colourValue = Filled(parts, "Цвет");
    std::string colour = colourValue ? Decor(*colourValue) : std::string();
    const std::string* top = Filled(parts, "Столешница3");
    const std::string topColour = top ? Decor(router_kit::NeedPiece(*top, "|", 1)) : std::string();
    const std::string system = collectionStep(lowSystem);
    colour = aliasOr(colour, system);
    // Missing colours leave extra spaces, hence the collapse. The key is tried without a system
    // first, as "стол опора белый дуб", and only after a miss with it, as "милана стол опора белый
    // дуб".
    std::string key = CollapseWhiteSpace(corpus + " " + colour + " " + topColour);
    const VantaKitchenModule* row = lookup(key);
    if (!row && !system.empty()) {
      key = system + " " + key;
      row = lookup(key);
    }
    settle(row, key, system);
  }

  // M11, stools.
  if (Contains(corpus, "табурет")) {
    const std::string* seatValue = Filled(parts, "Столешница 38 мм");
    // Only the decor before the bracket belongs to the key: "Дуб (38 мм).png" gives "дуб".
    const std::string seat = seatValue ? BeforeBracket(Decor(*seatValue)) : std::string();
    const std::string system = collectionStep(lowSystem);
    const std::string key = CollapseWhiteSpace(corpus + " " + seat);
    settle(lookup(key), key, system);
  }

  // The misses are held back until here because a piece may fail one module rule and be priced by
  // another.
  if (!modulePriced)
    for (const Miss& miss : moduleMisses)
      AddNotFoundModuleData(miss.key, "", ExportModuleType::Other, miss.system, "");

  /* THE WORKTOP */
  float worktop = 0.0f;
  const std::string* worktopChoice = Get(parts, "Столешница2");
  const std::string* worktopPart = Get(parts, "AdditionalParts_Столешницы");
  // A worktop is priced either as a piece of its own or as an addition to a module, and may come
  // without any "Корпус". False sides are left out although they can carry worktop parts, since M2
  // reads those for the decor.
  if (Get(parts, "Столешница") && worktopChoice && (!body || !Contains(corpus, "фальшбок")) &&
      ((!corpus.empty() && Contains(corpus, "столешница")) || (worktopPart && !Contains(*worktopPart, "Отсутствует")))) {
    const std::vector<std::string> pieces = router_kit::Split(*worktopChoice, "|");
    // The first piece holds the thickness, the second the decor and the last the size: "38
    // мм|Дуб.png|3000" gives 38, "дуб" and "3000".
    std::string size = pieces.back();
    const std::string first = Norm(pieces.front());
    // 26 applies when neither number is found. Here the later test wins, so a text with both
    // numbers counts as 16.
    std::int32_t thickness = 26;
    if (Contains(first, "38")) thickness = 38;
    if (Contains(first, "16")) thickness = 16;
    // Read even when "Столешница3" replaces it below, so a "Столешница2" without a second piece
    // fails the pricing in either case.
    std::string decor = Decor(router_kit::NeedPiece(*worktopChoice, "|", 1));
    if (const std::string* second = Get(parts, "Столешница3")) decor = Decor(router_kit::NeedPiece(*second, "|", 1));
    std::string name = "столешница";
    std::string edge = "обычная";
    const std::string original = body ? *body : std::string();
    // Tested on the text as written, since the capital letters tell the module code from the
    // ordinary word "столешница". Without an orientation the bevel is on the right; an orientation
    // naming neither side keeps the edge "обычная".
    if (Contains(original, "СТ")) {
      const std::string* orientation = Get(parts, "Ориентация");
      const std::string side = orientation ? *orientation : std::string("прав");
      if (Contains(side, "лев")) edge = "скос левый";
      else if (Contains(side, "прав")) edge = "скос правый";
    }
    if (Contains(original, "МУ-850")) {
      name = "столешница угловая";
      decor = BeforeBracket(decor);
    }
    if (Contains(original, "БТ50") || Contains(original, "БС-")) {
      name = "столешница барная";
      // Bar tops are looked up under this one size, whatever size was chosen.
      size = "1000";
    }
    if (Contains(original, "Столешница")) {
      const std::string lc = Norm(original);
      if (Contains(lc, "угловая")) {
        name = "столешница угловая";
        decor = BeforeBracket(decor);
      }
      if (Contains(lc, "барная")) name = "столешница барная";
      std::string candidate = Contains(lc, "скос") ? "скос лев_прав" : edge;
      // An end top names the bevel opposite to its orientation: "прав" gives "скос левый",
      // anything else, or no orientation, "скос правый". This overrides the two-sided bevel chosen
      // above.
      if (Contains(lc, "торц")) {
        const std::string* orientation = Get(parts, "Ориентация");
        candidate = orientation && Contains(*orientation, "прав") ? "скос левый" : "скос правый";
      }
      edge = candidate;
    }
    // Added last so that it follows whichever name was chosen, as in "столешница угловая г.450".
    if (ContainsAny(corpus, {"г.450", "(394)", "(415)"})) name += " г.450";
    if (const VantaTabletop* row = list.GetTabletop(name, thickness, size, edge, decor)) {
      worktop = row->price;
      line(*row, 1, row->price, row->fullDescription, rawSystem);
    } else {
      AddNotFoundModuleData(name + " " + std::to_string(thickness) + " " + edge, decor, ExportModuleType::Tabletop,
                            rawSystem, size);
    }
  }

  /* THE MODULE LID */
  if (const std::string* lidValue = body ? Chosen(parts, "AdditionalParts_Крышка для модулей") : nullptr) {
    const Lid lid = LidOf(parts, *lidValue, rawSystem, w);
    const std::string& key = lid.key;
    const std::string& decor = lid.decor;
    if (const VantaKitchenModule* row = lookup(key)) {
      line(*row, 1, row->price, row->fullDescription, rawSystem);
      // Adds to the module's price, so a lid is charged even when the module itself was not found.
      module += row->price;
    } else {
      AddNotFoundModuleData(key, decor, ExportModuleType::Other, rawSystem, "");
    }
  }

  /* THE HANDLE PROFILES, L-shaped then U-shaped */
  for (const char* profileKey : {"AdditionalParts_Профиль-ручка L-обр.", "AdditionalParts_Профиль-ручка П-обр."}) {
    // "Цвет" must be present for a profile to be priced, although the key uses the palette of the
    // profile instead.
    const std::string* value = body && Get(parts, "Цвет") ? Chosen(parts, profileKey) : nullptr;
    if (!value) continue;
    const std::string profile = Trim(router_kit::NeedPiece(*value, "|", 0));
    const std::string* paletteValue = Filled(parts, "Палитра_Ручка-профиль");
    const std::string palette = paletteValue ? Decor(*paletteValue) : std::string();
    const std::string* size = Get(parts, "Размер");
    // Rounds halves to the even number, unlike the lid's cut: 596.5 gives "596" and 597.5 gives
    // "598".
    std::string length = size ? IntText(router_kit::RoundHalfToEven(WidthOf(*size))) : std::string();
    // This module takes a fixed length for its L-shaped profile; the U-shaped one keeps the length
    // read from the size.
    if (Contains(profileKey, "L-обр.") && Contains(corpus, "мп-1000")) length = "560";
    const std::string key = profile + " " + length + " " + palette;
    if (const VantaKitchenModule* row = lookup(key)) {
      line(*row, 1, row->price, row->fullDescription, rawSystem);
      module += row->price;
    } else {
      AddNotFoundModuleData(key, palette, ExportModuleType::Other, rawSystem, "");
    }
  }

  /* THE LOOSE ADDITIONAL PARTS: every priced entry adds its price */
  float additional = 0.0f;
  bool anyPart = false;
  for (const auto& [key, value] : parts) {
    // The key is matched by the marker it contains, so a piece can carry many such entries, each
    // with its own ending.
    if (!Contains(key, "AdditionalParts_estimater_") || Contains(value, "Отсутствует")) continue;
    anyPart = true;
    const std::string part = Decor(router_kit::NeedPiece(value, "|", 0));
    const std::string amountText = router_kit::NeedPiece(value, "|", 1);
    float amount = 0.0f;
    if (!router_kit::ParseDecimal(amountText, amount, true))
      throw PriceRuleError("the amount \"" + amountText + "\" of " + key + " is no number");
    // Only whole units are charged: "2.7" counts as 2, so a row of 250 adds 500. An amount that is
    // no number fails the whole piece instead of skipping the entry.
    const int count = static_cast<int>(std::trunc(amount));
    if (const VantaKitchenModule* row = lookup(part)) {
      const float price = row->price * static_cast<float>(count);
      additional += price;
      line(*row, count, price, row->fullDescription, rawSystem);
    } else {
      AddNotFoundModuleData(part, "", ExportModuleType::Other, rawSystem, "");
    }
  }

  /* THE REPORT AND THE TOTAL */
  try {
    // Has its own catch so that a failing handler is only logged; left to the outer guard, it
    // would turn a finished price into 0.
    RaiseNotFound();
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] A handler of the not-found report failed: " + e.what());
  }
  // A piece of loose parts only (the additional-parts catalog's) costs its parts.
  if (!body && anyPart) return GetPriceWithMarkup(additional, Markup());
  // Items that were not found have added nothing, so a piece with misses still costs the sum of
  // what was found.
  return GetPriceWithMarkup((worktop + module) + additional, Markup());
}

// Runs outside the pricing guard and so catches its own errors. It needs the same parts as the lid
// section of PriceParts, "Корпус" included.
std::vector<AdditionalPartForEstimate> VantaRouter::GetAdditionalPartsForEstimate(const PartsDictionary& parts) {
  std::vector<AdditionalPartForEstimate> out;
  const std::string* lidValue = Chosen(parts, "AdditionalParts_Крышка для модулей");
  if (!lidValue || !Get(parts, "Корпус")) return out;
  try {
    const std::string* systemValue = Get(parts, "Модульная система");
    const std::string system = systemValue ? *systemValue : std::string();
    const Lid lid = LidOf(parts, *lidValue, system, vocabulary);
    const VantaKitchenModule* row = parser ? parser->GetModule(Norm(lid.key)) : nullptr;
    AdditionalPartForEstimate part;
    part.groupName = "Крышка для модулей " + system;
    part.name = lid.label + " " + lid.sizeText + " " + lid.decor;
    part.amount = 1;
    // The plain list price, with no markup applied here. A lid missing from the list is still
    // shown, at 0.
    part.fullPrice = row ? row->price : 0.0f;
    out.push_back(std::move(part));
  } catch (const std::exception& e) {
    // A lid whose size is no number is not listed rather than ending the estimate.
    engine::Log::Error("[" + RouterName() + "] The lid of the piece cannot be listed: " + e.what());
    out.clear();
  }
  return out;
}

}  // namespace DuduverudIzeriv
