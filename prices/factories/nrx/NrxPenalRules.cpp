// The Nrx rules of the penals (tall cabinets) and of the end facades.

#include <algorithm>
#include <string>
#include <vector>

#include "prices/factories/nrx/NrxRuleWords.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

using namespace nrx_rule_text;
using router_kit::Contains;
using router_kit::Lower;
using router_kit::ReplaceAll;
using router_kit::Trim;

/* END FACADES */

// The facade's name is the collection's, the carcass and, for the collections that sell their end
// facades by decor, the decor; some collections sell theirs under another collection's name. The
// line records the bare price; the markup is added once, to the result.
float PriceReaderNrxUpdater3::PriceEndFacade(const std::string& carcass, const std::string& ms,
                                             const std::string& colour) {
  const NrxWords& w = words;
  std::string m = Trim(Lower(ms)), c = Trim(Lower(colour));
  const auto replaced = [](const std::string& text, const std::string& from, const std::string& to) {
    return Trim(ReplaceAll(text, from, to));
  };
  // Later tests see the substituted name: zanver in one of the two soft colours goes on as tamsk
  // and can still meet the tamsk rules below.
  if (Contains(m, w.zanver))
    m = replaced(m, w.zanver, Contains(c, w.greySoft) || Contains(c, w.pallithSoft) ? w.tamsk : w.fyrn);
  // Enamel of these two collections replaces the whole collection name by tamsk, and an enamel
  // white becomes softWhite, which the tamsk rule below then adds to the name.
  if ((Contains(m, w.sorvanta) || Contains(m, w.tusvel)) && Contains(c, w.enamel)) {
    m = w.tamsk;
    if (Contains(c, "белый")) c = w.softWhite;
  }
  // From here the name n and the collection m go separate ways: rules that rewrite n leave m
  // alone, so the tests keep asking about the collection as settled above, until haskel or uzel
  // sets m as well.
  std::string n = m + " " + Trim(Lower(carcass));
  const auto withDecor = [&] { n += " " + c; };
  const auto stone = [&] {
    for (const std::string& s : w.stoneDecors)
      if (Contains(c, s)) return true;
    return false;
  };
  if (Contains(m, w.brenna)) {
    if (Contains(c, "кофе")) c = w.coffeeWithMilk;
    if (c == "белый") c = "белый глянец";
    if (c == w.pallith || c == w.ostrel || c == w.dunmere || c == "белый глянец" || c == w.coffeeWithMilk ||
        c == w.chocolate)
      withDecor();
  }
  if (Contains(m, w.quivel)) {
    // The gloss word is dropped for the comparison and given back to white alone: "белый глянец"
    // becomes "белый" and then "белый глянец" again, while other gloss colours stay without it.
    c = Trim(router_kit::RemoveAll(c, "глянец"));
    if (c == "белый") c = "белый глянец";
    if (c == "белый глянец" || c == w.coffeeWithMilk || c == w.chocolate) withDecor();
  }
  if (Contains(m, w.velbrik) || (Contains(m, w.sorvanta) && !Contains(c, w.enamel))) withDecor();
  if (Contains(m, w.tusvel) &&
      ((Contains(c, "белый") && !Contains(c, w.enamel) && !Contains(c, "патина")) || c == w.kelvane))
    withDecor();
  if (Contains(m, w.dorvik) && Contains(c, w.plaster)) withDecor();
  if (Contains(m, w.vornet)) {
    // Only n becomes tamsk here; m is still vornet, so the tamsk rule below does not add softWhite
    // to the name.
    if (Contains(c, w.softWhite)) n = replaced(n, w.vornet, w.tamsk);
    else if (Contains(c, w.blackQuartz) || Contains(c, w.beigeQuartz)) withDecor();
    else n = replaced(n, w.vornet, w.fyrn);
  }
  if (Contains(m, w.pelmora)) n = replaced(n, w.pelmora, w.tamsk);
  if (Contains(m, w.tamsk) && (stone() || Contains(c, w.blackQuartz) || Contains(c, w.beigeQuartz) ||
                               Contains(c, w.greyEnamel) || Contains(c, w.softWhite)))
    withDecor();
  if (Contains(m, w.lomvey) && Contains(c, "камень")) withDecor();
  for (const std::string* sold : {&w.haskel, &w.uzel})
    if (Contains(m, *sold)) {
      // The dorvik rule above has already passed, so the decor is added here for every colour and
      // not just for plaster; m changes too, so that the special-colour test below asks about
      // dorvik.
      n = ReplaceAll(n, *sold, w.dorvik) + " " + c;
      m = w.dorvik;
    }
  if (Contains(m, w.tamsk)) {
    if (stone()) n = replaced(n, w.tamsk, w.fyrn);
    if (Contains(c, w.oliveGreen)) n = replaced(n, w.tamsk, w.dulcan);
  }
  // A decor the collection does not sell its end facades in leaves the name (an empty decor
  // removes nothing).
  if (isSpecificColors && !c.empty() && !KeepsSpecialColour(spicialColorsEndFacades, Trim(Lower(m)), c))
    n = Trim(DoubleBlanksToSingle(router_kit::RemoveAll(n, c)));
  // The article is looked up with the colour even when the rules left it out of n; the price by
  // name uses n as it stands.
  const std::string key = Contains(n, c) ? n : n + " " + c;
  const std::string article = GetNRXArticle(key, "").value_or("");
  const float price = UsePriceFromArticles ? GetPriceFromAritcles(article) : GetModulePriceByName(n);
  if (price == 0.0f) AddNotFoundModuleData(n, c, ExportModuleType::FacadeSide, ms, "0");
  else AddModuleData(key, 1, price, c, ms, ExportModuleType::FacadeSide, 1, "", article);
  return price;
}


/* PENALS */

// A tall cabinet: its facades by the penal definition's parts (each counted only when its upper or
// lower facade is chosen), its carcass and, for the second variant, its side panels. The carcass
// price of article mode stays in this pricing: the price list is not changed.
float PriceReaderNrxUpdater3::PricePenal(const PartsDictionary& parts) {
  using router_kit::RemoveAll;
  const NrxWords& w = words;
  const bool r = march22RenamePenals;
  // All four entries must be present, since the pointers returned by Find are dereferenced at
  // once.
  const std::string& carcass = *router_kit::Find(parts, "Корпус");
  const std::string& rawColour = *router_kit::Find(parts, "Цвет");
  const std::string& rawColour2 = *router_kit::Find(parts, "Цвет2");
  const std::string& ms = *router_kit::Find(parts, "Модульная система");
  std::string name = Trim(Lower(carcass));
  bool second = false;
  // The suffix _2 marks the second variant, the only one that gets side panels. "пня 400_2"
  // becomes "пня 400/2" in both naming modes; another name such as "пн 600_2" becomes "пн 600/2"
  // with march22RenamePenals and "пн 600" without it.
  if (Contains(name, "пня 400_2")) {
    name = Trim(ReplaceAll(name, "_", "/"));
    second = true;
  } else if (Contains(name, "_2")) {
    name = Trim(r ? ReplaceAll(name, "_2", "/2") : RemoveAll(name, "_2"));
    second = true;
  }
  // This look-up needs the name before the letter м is added, spaced or removed below.
  const NrxPenal* penal = penalParsing->GetPenalByName(name);
  if (!penal) {
    AddNotFoundModuleData("пенал " + carcass, rawColour + ":" + rawColour2, ExportModuleType::Other, ms, "0");
    return 0.0f;
  }
  // Remembers that the name itself carried м, which the first definition test needs even after the
  // letter is removed. "пн 600м" becomes "пн 600 м" and sets it; without march22RenamePenals "пн
  // 600" gains " м" but leaves it false.
  bool letter = false;
  if (Contains(name, "пнс 600") || Contains(name, "пня 400/2") || (r && Contains(name, "400"))) {
    letter = false;
  } else if (Contains(name, "м")) {
    name = Trim(ReplaceAll(name, "0м", "0 м"));
    letter = true;
  } else if (!r) {
    name += " м";
  }
  if (r) name = Trim(RemoveAll(name, "м"));
  // The definition whose article (lower-cased, trimmed) holds the name, by three tests in turn:
  // a 600 with or without the niche as the letter says (no "пнс"), a 400, a "пнс". Each article
  // is lowered once for all three.
  const ModulePart* definition = nullptr;
  // Keeps its strings between calls on a thread and only grows, so entries past definitions.size()
  // may be left from an earlier call and must not be read.
  thread_local std::vector<std::string> articles;
  const std::vector<ModulePart>& definitions = penals;
  if (articles.size() < definitions.size()) articles.resize(definitions.size());
  for (std::size_t i = 0; i < definitions.size(); ++i) engine::TextCase::ToLower(definitions[i].article, articles[i]);
  // The test is the outer loop, so a definition that passes an earlier test wins over one that
  // stands earlier in the list but passes only a later test.
  for (int test = 0; test < 3 && !definition; ++test)
    for (std::size_t i = 0; i < definitions.size(); ++i) {
      const ModulePart& d = definitions[i];
      const std::string& article = articles[i];
      if (!Contains(engine::TextCase::Trim(article), name)) continue;
      const bool passes = test == 0   ? Contains(d.name, "600") && !Contains(article, "пнс") &&
                                          Contains(d.name, "без ниши") == letter
                          : test == 1 ? Contains(d.article, "400")
                                      : Contains(article, "пнс");
      if (passes) {
        definition = &d;
        break;
      }
    }
  if (!definition) return 0.0f;

  const std::string s = Trim(Lower(ms));
  const std::string orient = OrientationWord(parts);
  const bool quivel = Contains(Lower(ms), w.quivel);
  const auto stone = [&](const std::string& c) {
    for (const std::string& decor : w.stoneDecors)
      if (Contains(c, decor)) return true;
    return false;
  };
  float facades = 0.0f;
  for (const std::string& part : definition->parts) {
    // "Фасад П 601" becomes "п601". The word "фасад" must go before the test for a lower part,
    // because it contains the letter с itself and would turn an upper part into a lower one.
    std::string t = Trim(RemoveAll(Trim(ReplaceAll(Trim(Lower(part)), "п 601", "п601")), "фасад"));
    if (Contains(t, "пня") && !Contains(t, "м")) t += "м";
    // A с in the shortened name marks the lower facade, which takes "Цвет2" and lower_; the others
    // take "Цвет" and upper_.
    const bool lowerPart = Contains(t, "с");
    std::string colour = lowerPart ? LowerTrim(parts, "Цвет2") : LowerTrim(parts, "Цвет");
    const bool counts = lowerPart ? lower_ : upper_;
    if (quivel && !Contains(colour, "белый")) colour = Trim(RemoveAll(colour, "глянец"));
    // Rebuilt for each part, as the upper and lower colours can differ.
    std::string k = s;
    if (Contains(s, w.brenna) && (colour == w.pallith || colour == w.ostrel || colour == w.dunmere)) k = s + " " + colour;
    const bool quartz = Contains(colour, w.blackQuartz) || Contains(colour, w.beigeQuartz);
    // In these cases the colour goes into the name between collection and part, unlike the end
    // facades, where it follows the carcass.
    if (Contains(s, w.velbrik) || Contains(s, w.sorvanta) ||
        (Contains(s, w.tusvel) && ((Contains(colour, "белый") && !Contains(colour, "патина")) || colour == w.kelvane ||
                                   Contains(colour, w.enamel))) ||
        (Contains(s, w.dorvik) && Contains(colour, w.plaster)) ||
        (Contains(s, w.vornet) && (Contains(colour, w.softWhite) || quartz)) ||
        (Contains(s, w.tamsk) && (stone(colour) || quartz || Contains(colour, w.greyEnamel) || Contains(colour, w.softWhite))) ||
        (Contains(s, w.lomvey) && Contains(colour, "камень")))
      k += " " + colour;
    std::string f = k + " " + t;
    if (isSpecificColors && !colour.empty() && !KeepsSpecialColour(Lower(ms), colour))
      f = Trim(DoubleBlanksToSingle(RemoveAll(f, colour)));
    // The article key is built from s and not from f, so it keeps the colour that the
    // special-colour rule may have removed.
    const std::string code = GetNRXArticle(s + " " + t + " " + colour, orient).value_or("");
    const float price = UsePriceFromArticles ? GetPriceFromAritcles(code) : penal->GetFacadePriceByName(f);
    // A facade that is not chosen adds neither money nor a line, not even a not-found one.
    if (!counts) continue;
    facades += price;
    if (price == 0.0f) AddNotFoundModuleData(f, colour, ExportModuleType::Facade, ms, "0");
    else AddModuleData(Trim(f + " " + orient), 1, price, colour, ms, ExportModuleType::Facade, 1, "", code);
  }

  std::string carcassName = penal->moduleName.value_or("");
  if (!Contains(carcassName, "корпус универсальный серый")) carcassName = "корпус универсальный серый " + carcassName;
  const std::string carcassCode = GetNRXArticle(Trim(RemoveAll(Lower(carcassName), "м")), "").value_or("");
  const float carcassPrice = UsePriceFromArticles ? GetPriceFromAritcles(carcassCode) : penal->corpusPrice;
  AddModuleData(carcassName, 1, carcassPrice, "", ms, ExportModuleType::Carcass, 1, "", carcassCode);

  float panels = 0.0f;
  // Ends as 0, 1 or 2, one for each side whose chosen part is such a panel; the first variant
  // leaves it 0.
  int amount = 0;
  if (second)
    for (const char* side : {"AdditionalParts_Боковина левая", "AdditionalParts_Боковина правая"})
      if (const std::string* v = router_kit::Find(parts, side); v && Contains(*v, "УБ для пеналов")) ++amount;
  if (amount >= 1) {
    std::string panelColour = rawColour;
    if (quivel && !Contains(Lower(panelColour), "белый")) panelColour = Trim(RemoveAll(panelColour, "глянец"));
    std::string u = "УБ для пеналов (боковина пеналов)";
    float each = UBPriceForPenal(s, panelColour, u);
    const std::string lowerPanel = Lower(panelColour);
    const std::string code = GetNRXArticle(Contains(u, lowerPanel) ? u : u + " " + lowerPanel, "").value_or("");
    if (UsePriceFromArticles) each = GetPriceFromAritcles(code);
    // The line gets the amount and the price of all panels together: two sides at 1500 each are
    // entered as 2 and 3000.
    panels = each * static_cast<float>(amount);
    if (panels == 0.0f) AddNotFoundModuleData(u, rawColour, ExportModuleType::Other, s, "0");
    else
      AddModuleData(Contains(Lower(u), lowerPanel) ? u : u + " " + rawColour, amount, panels, rawColour, s,
                    ExportModuleType::Other, 1, "", code);
  }
  if (carcassPrice == 0.0f)
    AddNotFoundModuleData(penal->moduleName.value_or(""), "универсальный серый", ExportModuleType::Carcass, s, "0");
  return panels + facades + carcassPrice;
}


}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
