// The Nrx rules of the ready-made sets of the modular-system catalogs and of the Fiska 16/20 sets.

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

/* READY-MADE SETS */

float PriceReaderNrxUpdater3::PriceReadyMadeSet(const PartsDictionary& parts) {
  using router_kit::CollapseWhiteSpace;
  using router_kit::RemoveAll;
  const NrxWords& w = words;
  const std::string catalog = ValueOr(parts, "НазваниеКаталога");
  std::string name = Trim(Lower(ValueOr(parts, "Корпус")));
  const std::string ms = LowerTrim(parts, "Модульная система");
  const std::string color = LowerTrim(parts, "Цвет");
  const std::string carcassColor = LowerTrim(parts, "Корпус цвет");
  // The rows of the complex sets are searched by both colours in this order, carcass first: a
  // white carcass with a grey facade gives "белый/серый". Some article keys below use another
  // order or one colour alone, so the pair cannot stand in for them.
  const std::string pair = carcassColor + "/" + color;
  // A local copy, so that the collection words set here reach the look-ups of this call without
  // changing the member collectionWords.
  NrxCollectionWords setWords = collectionWords;
  setWords.nuvra = w.nuvra;
  setWords.kavi = w.kavi;
  setWords.wenzo = w.wenzo;
  setWords.jubra = w.jubra;
  setWords.stelvar = w.stelvar;
  setWords.crevan = w.crevan;
  const auto collapsed = [](const std::string& text) { return CollapseWhiteSpace(text); };
  const auto article = [this](const std::string& key, const std::string& orient = std::string()) {
    return GetNRXArticle(key, orient).value_or("");
  };
  // The line's amount and price are independent arguments: the price passed in has to be the total
  // for the amount already, because nothing here multiplies them.
  const auto record = [&](const std::string& line, float price, const std::string& colour, ExportModuleType type,
                          const std::string& code, int amount = 1) {
    AddModuleData(line, amount, price, colour, ms, type, 0, "", code);
  };
  // A report adds no money, so callers go on with 0 for the part and the rest of the set is still
  // priced.
  const auto report = [&](const std::string& what, const std::string& colour, ExportModuleType type) {
    AddNotFoundModuleData(what, colour, type, ms, "0");
  };
  // A part priced by its article: the line, or the report when the article or its price is missing.
  const auto byArticle = [&](const std::string& key, const std::string& code, const std::string& colour,
                             ExportModuleType type, bool reportMiss = true) {
    // A part with no article or with a zero price counts as missing and gives 0, so two calls can
    // simply be added. With reportMiss off the miss leaves no trace in the lines or in the
    // reports.
    const float price = GetPriceFromAritcles(code);
    if (price == 0.0f || code.empty()) {
      if (reportMiss) report(key, colour, type);
      return 0.0f;
    }
    record(key, price, colour, type, code);
    return price;
  };
  // A whole set priced by one article.
  const auto oneArticle = [&](const std::string& key, const std::string& colour) {
    // Unlike byArticle, this has no switch to silence the report, and its type is Other because
    // the one article covers carcass and facade together.
    const std::string code = article(key);
    const float price = GetPriceFromAritcles(code);
    if (price == 0.0f) report(key, colour, ExportModuleType::Other);
    else record(key, price, colour, ExportModuleType::Other, code);
    return price;
  };
  // The blocks below are tested one after another without else and share this price, so when a
  // module system matches two of them, the later block's result is the one returned. A new block
  // must keep its condition narrow enough not to overwrite an earlier one.
  float price = 0.0f;

  // Nuvra and Kavi single items.
  if (Contains(ms, w.nuvra) || (Contains(ms, w.kavi) && !Contains(ms, "прихожая"))) {
    // The article keys leave out the word for oak in the carcass colour and the gloss in the
    // facade colour: "дуб сонома" with "белый глянец" gives "сонома/белый".
    const std::string bare = Trim(RemoveAll(carcassColor, "дуб"));
    std::string keyColor = bare + "/" + Trim(RemoveAll(color, "глянец"));
    // A mirror has no facade colour of its own in the keys, so its second half is fixed to white
    // whatever colour was asked.
    if (Contains(name, "зеркало")) keyColor = bare + "/белый";
    // When both Kavi colours are equal the key names the colour once. This comes after the mirror
    // step and therefore wins over it for a Kavi mirror.
    if (Contains(ms, w.kavi) && color == carcassColor) keyColor = color;
    // The slash has to be in place before the key is made, because the prefix dropped there is
    // "тумба/": "тумба_прикроватная 500" becomes "тумба/прикроватная 500" and ends up as "500" in
    // the key. The row look-up gets the name with the slash, not the shortened one.
    name = ReplaceAll(name, "_", "/");
    const std::string key = Trim(collapsed("мс " + ms + " " + RemoveAll(RemoveAll(name, "прикроватная"), "тумба/") + " " + keyColor));
    const std::string code = article(key);
    if (UsePriceFromArticles) {
      price = GetPriceFromAritcles(code);
      if (price == 0.0f) report(key, keyColor, ExportModuleType::Other);
      else record(key, price, keyColor, ExportModuleType::Other, code);
    } else if (const NRXComplexSimpleModule* set =
                   complexParsing ? complexParsing->FindSimpleModule(ms, name, keyColor, setWords) : nullptr) {
      // The recorded colour comes from the found row, not from the request. Kavi lines also carry
      // it in their text, which the Nuvra lines do not.
      price = set->price;
      std::string full = set->fullName.value_or("");
      if (Contains(ms, w.kavi)) full += " " + set->color.value_or("");
      record(full, price, set->color.value_or(""), ExportModuleType::Other, code);
    } else {
      report(name, keyColor, ExportModuleType::Other);
      price = 0.0f;
    }
  }

  // Zoltry: a carcass and a facade, or the set's row with both prices.
  if (Contains(ms, w.zoltry)) {
    // The order matters: "шкаф-пенал стекло" first loses "шкаф-", and then "пенал стекло" becomes
    // "шкаф-пенал". If the prefix were removed last it would be cut off again, and if "стекло"
    // went first the replacement would find nothing.
    std::string n = ReplaceAll(RemoveAll(name, "шкаф-"), "пенал стекло", "шкаф-пенал");
    n = RemoveAll(RemoveAll(RemoveAll(n, "тв-"), "для кровати"), "стекло");
    const std::string carcassKey = Trim(collapsed("мс " + ms + " корпус " + n + " " + carcassColor));
    std::vector<std::string> nameWords;
    for (const std::string& word : router_kit::Split(name, " "))
      if (!word.empty()) nameWords.push_back(word);
    // The facade key is made of the last two words of the name, so a shorter name cannot be priced
    // and stops the rule with an error. This happens before the pricing mode is chosen, hence also
    // when the prices come from the rows.
    if (nameWords.size() < 2) throw router_kit::PriceRuleError("a Zoltry module's name has one word: " + name);
    const std::string facadeKey = Trim(collapsed("мс " + ms + " фасад " + nameWords[nameWords.size() - 2] + " " +
                                                 nameWords.back() + " " + color));
    // The facade's article depends on the opening side, the carcass's does not, so the orientation
    // is passed for the facade alone.
    const std::string carcassCode = article(carcassKey), facadeCode = article(facadeKey, OrientationWord(parts));
    if (UsePriceFromArticles) {
      // The facade "фасад мкр 800.1" may lack an article without being reported; the module then
      // costs its carcass alone.
      price = byArticle(carcassKey, carcassCode, carcassColor, ExportModuleType::Carcass) +
              byArticle(facadeKey, facadeCode, color, ExportModuleType::Other, !Contains(facadeKey, "фасад мкр 800.1"));
    } else if (const NRXComplexCFPModule* set = complexParsing ? complexParsing->FindZoltryModule(name, pair) : nullptr) {
      // The price returned is the row's own total, while the two lines carry the row's carcass and
      // facade prices. A zero facade price gives no line at all.
      price = set->price;
      const std::string full = set->fullName.value_or("");
      record(full + " " + carcassColor, set->priceCorpus, carcassColor, ExportModuleType::Carcass, carcassCode);
      if (set->priceFacade != 0.0f) record(full + " " + color, set->priceFacade, color, ExportModuleType::Facade, facadeCode);
    } else {
      report(name, pair, ExportModuleType::Other);
    }
  }

  // Bravik hallways: one article or one row.
  if (catalog == "Прихожие" && Contains(ms, w.bravik)) {
    // The article key has a dot where the name has a decimal comma, "1,2" becoming "1.2", and
    // drops the collection word and the brackets. The row look-up below still receives the name as
    // it came.
    const std::string n = RemoveAll(RemoveAll(RemoveAll(ReplaceAll(name, ",", "."), w.bravik), "("), ")");
    // The articles name the Bravik oak by its newer word, so the old word in the pair is exchanged
    // for the key alone; reports and the row look-up keep the pair unchanged.
    const std::string key = collapsed(ms + " " + n + " " + ReplaceAll(pair, w.bravikOakOld, w.bravikOakNew));
    if (UsePriceFromArticles) {
      price = oneArticle(key, pair);
    } else if (const NRXComplexSimpleModule* set =
                   complexParsing ? complexParsing->FindBravikHallway(name, pair) : nullptr) {
      price = set->price;
      record(set->fullName.value_or(""), price, set->color.value_or(""), ExportModuleType::Other, article(key));
    } else {
      report(name, pair, ExportModuleType::Other);
    }
  }

  // Fiska hallways and living rooms: the carcass and the facade, each its own line.
  const auto carcassAndFacade = [&](const std::string& carcassKey, const std::string& facadeKey,
                                    const NRXComplexCFPModule* set, const std::string& carcassLine,
                                    const std::string& facadeLine) {
    // Both codes are looked up in either mode, because the lines priced from a row carry the
    // article codes too.
    const std::string carcassCode = article(carcassKey), facadeCode = article(facadeKey);
    if (UsePriceFromArticles) {
      price = byArticle(carcassKey, carcassCode, carcassColor, ExportModuleType::Carcass) +
              byArticle(facadeKey, facadeCode, color, ExportModuleType::Other);
    } else if (set) {
      price = set->price;
      record(carcassLine, set->priceCorpus, carcassColor, ExportModuleType::Carcass, carcassCode);
      record(facadeLine, set->priceFacade, color, ExportModuleType::Facade, facadeCode);
    } else {
      report(name, pair, ExportModuleType::Other);
    }
  };
  if (catalog == "Прихожие" && Contains(ms, w.fiska)) {
    const std::string n = RemoveAll(name, w.fiska);
    // With article prices the row is not needed and not searched; carcassAndFacade reads the set
    // in the other mode alone, so a null there means that the row was not found.
    const NRXComplexCFPModule* set =
        !UsePriceFromArticles && complexParsing ? complexParsing->FindFiskaHallway(name, pair) : nullptr;
    carcassAndFacade(collapsed(ms + " " + n + " корпус " + carcassColor), collapsed(ms + " " + n + " фасад " + color), set,
                     set ? set->fullName.value_or("") : std::string(), name + " " + color);
  }

  // Kavi hallways: one article or one row.
  if (catalog == "Прихожие" && Contains(ms, w.kavi)) {
    const NRXComplexSimpleModule* set = complexParsing ? complexParsing->FindKaviHallway(name, color) : nullptr;
    // The hallway's key names the collection word itself rather than the module system's text, and
    // it has a single colour, as the row look-up above does.
    const std::string key = Trim(collapsed("мс " + w.kavi + " прихожая " + name + " (мп) " + color));
    if (UsePriceFromArticles) {
      price = oneArticle(key, color);
    } else if (set) {
      price = set->price;
      record(set->fullName.value_or(""), price, set->color.value_or(""), ExportModuleType::Other, article(key));
    } else {
      report(name, color, ExportModuleType::Other);
    }
  }

  // Skelvo chests and Tirvana teenage rooms: one article or one row.
  const auto oneRow = [&](const std::string& key, const NRXComplexSimpleModule* set, bool withColour) {
    // Both modes report a miss under the pair; they differ in the name reported, which is the
    // article key in one and the module's name in the other.
    if (UsePriceFromArticles) {
      price = oneArticle(key, pair);
    } else if (set) {
      price = set->price;
      std::string line = set->fullName.value_or("");
      if (withColour) line += " " + set->color.value_or("");
      record(line, price, set->color.value_or(""), ExportModuleType::Other, article(key));
    } else {
      report(name, pair, ExportModuleType::Other);
    }
  };
  if (catalog == "Комоды" && Contains(ms, w.skelvo))
    oneRow(collapsed("мс " + ms + " " + name + " " + color),
           complexParsing ? complexParsing->FindSkelvoModule(name, pair) : nullptr, true);
  // The Tirvana key turns the pair round: for a white carcass and a grey facade it ends in
  // "серый/белый", while the row is searched by "белый/серый". The carcass colour is first taken
  // out of the name so that the key does not repeat it.
  if (catalog == "Подростковые" && Contains(ms, w.tirvana))
    oneRow(collapsed(w.tirvanaKey + " " + RemoveAll(name, carcassColor) + " " + color + "/" + carcassColor),
           complexParsing ? complexParsing->FindTirvanaModule(name, pair) : nullptr, false);

  if (catalog == "Гостиные" && Contains(ms, w.fiska)) {
    const std::string n = RemoveAll(name, w.fiska);
    const NRXComplexCFPModule* set =
        !UsePriceFromArticles && complexParsing ? complexParsing->FindFiskaLivingRoom(name, pair) : nullptr;
    const std::string full = set ? set->fullName.value_or("") : std::string();
    // The facade key drops the words "шкаф" and "гостиная", which the carcass key keeps. The two
    // line texts begin with the row's full name and are used when the row was found.
    carcassAndFacade(collapsed("мс " + w.fiska + " корпус " + n + " " + carcassColor),
                     collapsed("мс " + w.fiska + " фасад " + RemoveAll(RemoveAll(n, "шкаф"), "гостиная") + " " + color),
                     set, full + " " + carcassColor, full + " " + color);
  }

  // A facade element priced by its article: amount × price, or the report.
  const auto elementByArticle = [&](const std::string& key, const std::string& element, int amount,
                                    const std::string& colour) {
    const std::string code = article(key);
    const float each = GetPriceFromAritcles(code);
    if (each == 0.0f || code.empty()) {
      report(element, colour, ExportModuleType::Other);
      return 0.0f;
    }
    // The line holds the price of all the pieces: an element at 1200 with amount 3 is recorded as
    // 3600 with amount 3, and 3600 is returned. A miss is reported under the element's name from
    // the set, not under the article key.
    record(key, each * static_cast<float>(amount), colour, ExportModuleType::Other, code, amount);
    return each * static_cast<float>(amount);
  };

  // Wenzo: the set's carcass in its colour and its facade elements, each by its amount.
  if (Contains(ms, w.wenzo)) {
    // The set is needed in both modes, since its list of facade elements says which facades to
    // price and how many. Without it nothing can be priced, even when articles exist.
    if (const NRXComplexExtendModule* set =
            complexParsing ? complexParsing->FindExtendedModule(w.wenzo, name, setWords) : nullptr) {
      const std::string carcassKey = collapsed("мс " + w.wenzo + " корпус " + name + " " + carcassColor);
      float carcassPrice = 0.0f;
      if (UsePriceFromArticles) {
        carcassPrice = byArticle(carcassKey, article(carcassKey), carcassColor, ExportModuleType::Carcass);
      } else if (const NRXComplexSimpleModule* corpus = set->FindCorpus(carcassColor)) {
        carcassPrice = corpus->price;
        record(set->fullName.value_or("") + " " + carcassColor, corpus->price, corpus->color.value_or(""),
               ExportModuleType::Carcass, "");
      } else {
        report(name, carcassColor, ExportModuleType::Carcass);
      }
      float facades = 0.0f;
      if (set->facadeElements)
        for (const auto& [element, amount] : *set->facadeElements) {
          // The element's text is brought to the spelling of the article keys: "гл." is written
          // out and the blank after a slash goes. The row look-up below uses the element as the
          // set spells it, so these steps must stay out of it.
          std::string text = ReplaceAll(ReplaceAll(collapsed(element), "гл.", "глухой"), "/ ", "/");
          // The Latin letter c is exchanged for the Cyrillic letter that looks the same; the two
          // compare as different text, so a key with the Latin one would not match.
          text = ReplaceAll(text, "c", "с");
          if (UsePriceFromArticles) {
            facades += elementByArticle(collapsed("мс " + w.wenzo + " фасад " + text + " " + color), element, amount, color);
          } else if (const NRXComplexSimpleModule* facade = set->FindFacade(element, color)) {
            const float total = facade->price * static_cast<float>(amount);
            facades += total;
            record(facade->name.value_or("") + " " + color, total, facade->color.value_or(""), ExportModuleType::Other, "",
                   amount);
          } else {
            report(element, color, ExportModuleType::Other);
          }
        }
      price = carcassPrice + facades;
    } else {
      report(name, pair, ExportModuleType::Other);
    }
  }

  // Jubra, Stelvar and Crevan teenage rooms: the set's carcass and its facade elements.
  if (catalog == "Подростковые" && (Contains(ms, w.jubra) || Contains(ms, w.stelvar) || Contains(ms, w.crevan))) {
    const bool crevan = Contains(ms, w.crevan), stelvar = Contains(ms, w.stelvar);
    // Crevan carcasses come in the colour asked; for Jubra and Stelvar the carcass is white
    // whatever carcass colour was sent.
    const std::string setColour = crevan ? carcassColor : std::string("белый");
    const NRXComplexExtendModule* set =
        complexParsing ? complexParsing->FindExtendedModule(Trim(RemoveAll(ms, "подростковая")), name, setWords) : nullptr;
    if (!set) {
      report(name, "", ExportModuleType::Other);
      return price;
    }
    // The replacements build on each other: "кровать 900 с ящиками" becomes "кровать с ящиками"
    // and then "диван-кровать". With the last step moved to the front, that name would stay a
    // plain "кровать с ящиками".
    std::string n = ReplaceAll(ReplaceAll(ReplaceAll(name, "комод 800", "комод"), "кровать 900", "кровать"),
                               "кровать с ящиками", "диван-кровать");
    n = RemoveAll(RemoveAll(RemoveAll(n, "письменный"), "450 с ящиками"), "900 с ящиками");
    const std::string carcassKey = collapsed("ку " + n + " " + setColour);
    float carcassPrice = 0.0f;
    if (UsePriceFromArticles) {
      carcassPrice = byArticle(carcassKey, article(carcassKey), setColour, ExportModuleType::Carcass);
    } else {
      const NRXComplexSimpleModule* corpus = set->FindCorpus();
      // A white Crevan room has the Stelvar room's carcass of the same name.
      if (crevan && Contains(setColour, "белый")) {
        // complexParsing needs no test here, because the set found above could not exist without
        // it. If the Stelvar room is missing, corpus becomes null and the carcass is reported
        // instead of taking the Crevan one.
        const NRXComplexExtendModule* same = complexParsing->FindExtendedModule(w.stelvar, name, setWords);
        corpus = same ? same->FindCorpus() : nullptr;
      }
      if (corpus) {
        carcassPrice = corpus->price;
        record(set->fullName.value_or("") + " " + corpus->name.value_or("") + " " + setColour, corpus->price,
               corpus->color.value_or(""), ExportModuleType::Carcass, "");
      } else {
        report(name, setColour, ExportModuleType::Carcass);
      }
    }
    float facades = 0.0f;
    if (set->facadeElements)
      for (const auto& [element, amount] : *set->facadeElements) {
        std::string t = collapsed(element);
        // The article keys have "фасад" before these codes. None of the four is contained in
        // another, so a code does not get the word twice.
        for (const char* word : {"фкмд", "фдкд", "фстд", "фтд"}) t = ReplaceAll(t, word, std::string("фасад ") + word);
        std::string key = Trim(collapsed("мс " + ms + " " + t));
        if (stelvar) {
          // For Stelvar the list of codes is longer, and the numbers must stand apart from their
          // letters: "д450" becomes "д 450".
          for (const char* word : {"фкрд", "фнд", "фплд"}) key = ReplaceAll(key, word, std::string("фасад ") + word);
          key = Trim(collapsed(ReplaceAll(ReplaceAll(key, "д450", "д 450"), "у765", "у 765")));
        }
        if (crevan)
          key = Trim(collapsed(RemoveAll(RemoveAll(RemoveAll(key, "(сфд 97-90)"), "(сфд 11-104)"), "(сфд 25-77)")));
        if (UsePriceFromArticles) {
          facades += elementByArticle(key, element, amount, "");
        } else if (const NRXComplexSimpleModule* facade = set->FindFacade(element)) {
          const float total = facade->price * static_cast<float>(amount);
          facades += total;
          record(facade->name.value_or(""), total, facade->color.value_or(""), ExportModuleType::Other, "", amount);
        } else {
          report(element, "", ExportModuleType::Other);
        }
      }
    // This block returns its own sum and leaves price alone, so a block added below it would not
    // be reached for these rooms.
    return carcassPrice + facades;
  }
  return price;
}


/* FISKA 16/20 SETS */

float PriceReaderNrxUpdater3::PriceFiskaSet(const PartsDictionary& parts) {
  const NrxWords& w = words;
  // The three members are read without a test because PriceStandard calls this rule after finding
  // the carcass and both colours. Another caller has to make the same checks.
  const std::string& carcass = *router_kit::Find(parts, "Корпус");
  const std::string colour = Lower(*router_kit::Find(parts, "Цвет"));
  const std::string colour2 = Lower(*router_kit::Find(parts, "Цвет2"));
  const std::string postfix = Contains(carcass, Capital(w.fiska) + " 2.0")   ? "2.0"
                              : Contains(carcass, Capital(w.fiska) + " 1.6") ? "1.6"
                                                                             : "";
  const FiskaNrx1620* set = fiskaNrx1620Parsing ? fiskaNrx1620Parsing->GetModuleByPostfix(postfix) : nullptr;
  const std::string ms = w.fiska + " (мп)";
  const std::string stem = ms + " " + postfix;
  struct Piece {
    std::string name, colour, code;
    float price = 0.0f;
  };
  // The order of the pieces is fixed, as the row prices below are given by position: carcass,
  // upper facades in the first colour, lower facades in the second. The carcass is priced in white
  // regardless of the colours.
  Piece pieces[] = {{stem + " корпус белый", "белый", "", 0.0f},
                    {stem + " комплект верхних фасадов " + colour, colour, "", 0.0f},
                    {stem + " комплект нижних фасадов " + colour2, colour2, "", 0.0f}};
  for (Piece& piece : pieces) piece.code = GetNRXArticle(piece.name, "").value_or("");
  float total = 0.0f;
  if (UsePriceFromArticles) {
    for (Piece& piece : pieces) piece.price = GetPriceFromAritcles(piece.code);
  } else if (set) {
    // With neither article prices nor a row, the prices stay 0 and the loop below reports all
    // three pieces.
    pieces[0].price = set->corpusPrice;
    pieces[1].price = set->GetFacadeUpPriceByColor(colour);
    pieces[2].price = set->GetFacadeDownPriceByColor(colour2);
  }
  for (const Piece& piece : pieces) total += piece.price;
  // A set may be priced in part: with 5000, 0 and 2000 the carcass and the lower facades are
  // recorded, the upper facades reported, and 7000 is returned.
  for (const Piece& piece : pieces)
    if (total == 0.0f || piece.price == 0.0f) AddNotFoundModuleData(piece.name, piece.colour, ExportModuleType::Other, ms, "0");
    else AddModuleData(piece.name, 1, piece.price, piece.colour, ms, ExportModuleType::Other, 1, "", piece.code);
  return total;
}


}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
