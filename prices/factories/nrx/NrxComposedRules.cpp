// The Nrx rules of the composed module: carcass, facades, tabletop and extras.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "prices/factories/nrx/NrxRuleWords.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

using namespace nrx_rule_text;
using router_kit::Contains;
using router_kit::Lower;
using router_kit::ReplaceAll;
using router_kit::Trim;

/* THE COMPOSED MODULE */

float PriceReaderNrxUpdater3::PriceComposed(const PartsDictionary& parts) {
  // Most words of w are compared with lower-cased text, while most words of cap are matched
  // against the text as it was given, so the case of a text decides which set fits it.
  const NrxWords& w = words;
  const RuleWords& cap = CurrentRuleWords();
  // The pointers tell a missing part from an empty one, and later branches depend on that
  // difference. The string copies stand in as empty text where a line or a report needs a value
  // anyway.
  const std::string* carcass = router_kit::Find(parts, "Корпус");
  const std::string* ms = router_kit::Find(parts, "Модульная система");
  const std::string* colour = router_kit::Find(parts, "Цвет");
  const std::string msOrEmpty = ms ? *ms : std::string();
  const std::string moduleTag = carcass ? *carcass : std::string();
  const std::string orientOrEmpty = ValueOr(parts, "Ориентация");

  // 1. The facade's source.
  std::string f = ValueOr(parts, "Фасад");
  if (Contains(f, cap.fiska)) f = ValueOr(parts, "Корпус");

  // 2. The carcass key.
  std::string carcassKey;
  // Without a carcass the key stays empty, which sections 8 and 13 read as no price, no line and
  // no report.
  if (carcass) {
    std::string i = *carcass;
    // The pattern wants letters ending in "ф", then blanks and digits. "СФ 400" matches and
    // becomes "С 400", which gives the key "корпус универсальный серый с 400".
    static const router_kit::RouterRegex facadeLetter("[а-я]+ф\\s+\\d+");
    // The pattern needs the letter "ф" (either case): the search runs only on a text that has one,
    // and the letter is removed in both cases, as the case-blind pattern finds it.
    if ((Contains(i, "ф") || Contains(i, "Ф")) && facadeLetter.Search(i))
      i = router_kit::RemoveAll(router_kit::RemoveAll(i, "ф"), "Ф");
    // "ПЛК 600" becomes "ПЛК600". "П 700" is compared as a whole text, so "ВП 700" keeps its
    // blank.
    if (Contains(i, "ПЛК") || i == "П 700") i = router_kit::RemoveAll(i, " ");
    // The lower case of "Корпус универсальный Серый " + i: the blank before the name leaves the
    // name's lower case as it is alone.
    std::string key = "корпус универсальный серый ";
    if (engine::TextCase::IsLower(i)) key += i;
    else key += Lower(i);
    // The codes are tested on i, which still has its capitals, while the word to replace is looked
    // for in the key, which is already lower case.
    if (Contains(i, "ПЛД") || Contains(i, "ПЛВ") || Contains(i, "ПК") || Contains(i, "ОПМ"))
      key = Trim(ReplaceAll(key, "серый", w.shelfOak));
    // The oak words may bring capitals into the key, and the later tests, such as "ст 400" below,
    // look for lower case.
    carcassKey = engine::TextCase::IsLower(key) ? std::move(key) : Lower(key);
  }

  // 3. The tabletop.
  float tabletopPrice = 0.0f;
  // The text must have exactly three fields: thickness, colour and width. With any other count
  // nothing is set here. Section 14 reads tableTopTitle_ in either case and takes an empty title
  // to mean that there is no tabletop to price or report.
  if (const std::string* top = router_kit::Find(parts, "Столешница2")) {
    const std::vector<std::string> fields = router_kit::Split(*top, "|");
    if (fields.size() == 3) {
      const int thickness = NeedInt(WithoutTabletopLetters(fields[0]), "the tabletop's thickness");
      const int width = NeedInt(fields[2], "the tabletop's width");
      const NRXTableTop* grid = tableTopParsing ? tableTopParsing->FindTableTopByTitleSize(thickness) : nullptr;
      tableTopTitle_ = "Столешница " + std::to_string(thickness);
      tableTopWidth_ = static_cast<float>(width);
      tableTopColor_ = fields[1];
      // "Столешница3", when present, overrides the colour just taken from "Столешница2".
      if (const std::string* top3 = router_kit::Find(parts, "Столешница3")) tableTopColor_ = router_kit::NeedPiece(*top3, "|", 1);
      if (grid) {
        const bool corner = Contains(carcassKey, "ст 400") || Contains(carcassKey, "сту 300");
        std::string variant;
        // variant goes in empty and is read after the call, where it replaces the plain title for
        // corner units and for "су 850х850".
        tabletopPrice = grid->GetPriceBySize(width, variant, corner);
        if (corner || Contains(carcassKey, "су 850х850")) tableTopTitle_ = variant + " " + std::to_string(thickness);
        // A price of -1 stands for no exact match, so the approximate size is tried. What is still
        // negative becomes 0, the value that section 14 takes as not priced; a negative price
        // would otherwise reduce the module's sum.
        if (tabletopPrice == -1.0f) tabletopPrice = grid->GetPriceByApproximateSize(tableTopWidth_);
        if (tabletopPrice < 0.0f) tabletopPrice = 0.0f;
      }
    }
  }

  // 4. The facade's name.
  // The first three special lines begin with Velbrik's word, the last two with Sorvanta's: a text
  // without the word holds none of its lines.
  auto special = [&](const std::string& text) {
    if (Contains(text, cap.velbrik))
      for (std::size_t i = 0; i < 3; ++i)
        if (Contains(text, cap.specials[i])) return true;
    if (Contains(text, cap.sorvanta))
      for (std::size_t i = 3; i < 5; ++i)
        if (Contains(text, cap.specials[i])) return true;
    return false;
  };
  // The thread_local buffer is reused between calls to save allocations. The text is lowered
  // first, so both enamel words have to be in lower case to match.
  auto enamelName = [&](const std::string& text) {
    thread_local std::string l;
    engine::TextCase::ToLower(text, l);
    return Contains(l, cap.whiteEnamel) || Contains(l, cap.greyEnamel);
  };
  // Both flags describe the facade text before any change and are kept, because the steps below
  // rewrite f and could remove the very words tested here.
  const bool isSpecial = special(f), isEnamel = enamelName(f);
  // The colour goes together with the blank after it, so a colour at the very end of the text
  // stays. The test for an empty colour matters: the text to remove would then be a single blank,
  // and the name would lose all its blanks.
  if (!isSpecial && !isEnamel && colour && !colour->empty() && Contains(f, *colour))
    f = router_kit::RemoveAll(f, *colour + " ");
  // Special and enamel names are rebuilt from series, carcass and colour. If the colour is
  // missing, series and carcass are enough, except for Fiska; in the other cases f stays as it
  // was.
  if (isSpecial || isEnamel) {
    if (colour && carcass && ms) f = Trim(*ms) + " " + Trim(*carcass) + " " + Trim(*colour);
    else if (!Contains(f, cap.fiska) && carcass && ms) f = Trim(*ms) + " " + Trim(*carcass);
  }
  const std::string lc = colour ? Lower(*colour) : std::string();
  if (Contains(f, cap.brenna)) {
    // A missing colour and an empty one differ here: the missing one rebuilds the name from series
    // and carcass, the empty one leaves f alone.
    if (colour && !colour->empty()) {
      if (lc == w.pallith || lc == w.ostrel || lc == w.dunmere) f += " " + *colour;
    } else if (!colour) {
      f = ValueOr(parts, "Модульная система") + " " + ValueOr(parts, "Корпус");
    }
  }
  auto anyStone = [&] {
    for (const std::string& s : w.stoneDecors)
      if (Contains(lc, s)) return true;
    return false;
  };
  if (colour) {
    bool append = false;
    // The first series found in the name decides, and later branches are not tried. For the first
    // one "белый" is appended but "белый патина" is not, unless it also holds the enamel word.
    // This runs after the colour was removed above, so that the name does not carry it twice.
    if (Contains(f, cap.tusvel))
      append = (Contains(lc, "белый") && !Contains(lc, "патина")) || lc == w.kelvane || Contains(lc, w.enamel);
    else if (Contains(f, cap.dorvik)) append = Contains(*colour, cap.plaster);
    else if (Contains(f, cap.tamsk))
      append = anyStone() || Contains(lc, w.blackQuartz) || Contains(lc, w.beigeQuartz) || Contains(lc, w.greyEnamel) ||
               Contains(lc, w.softWhite);
    else if (Contains(f, cap.lomvey)) append = Contains(*colour, "Камень");
    else if (Contains(f, cap.vornet))
      append = Contains(lc, w.softWhite) || Contains(lc, w.blackQuartz) || Contains(lc, w.beigeQuartz);
    if (append) f += " " + *colour;
  }
  // f is moved from here, so only facade may be read below.
  std::string facade = std::move(f);
  router_kit::RemoveEach(facade, {" левый", " правый"});
  // A 601 unit takes its carcass from the 600 size, while the facade keeps 601: "ВП 601" gives the
  // key "корпус универсальный серый вп 600". This replaces the key of section 2 completely. "П
  // 601" must be joined before the facade is lowered, since it is matched in capitals, and the "с
  // 601" replacements further down rely on the lower case.
  if (carcass && ms && Contains(*carcass, "601")) {
    if (Contains(*carcass, "П 601") && !Contains(*carcass, "ВП")) facade = ReplaceAll(facade, "П 601", "П601");
    facade = Lower(facade);
    carcassKey = Lower("корпус универсальный серый " + ReplaceAll(*carcass, "601", "600"));
  }
  // The result tells whether the text was found, which the callers use to clear the carcass key or
  // to double the facade. Trimming happens only after a replacement.
  auto swap = [&](std::string_view from, std::string_view to, bool trim = false) {
    if (!Contains(facade, from)) return false;
    facade = ReplaceAll(facade, from, to);
    if (trim) facade = Trim(facade);
    return true;
  };
  swap("СН 600", "СН 600М");
  if (carcass && *carcass == "П 700") swap("П 700", "П700");
  // Each group's replacements need the text the group is tested for first: without it none of
  // them finds anything, and the facade stays as it is through the group.
  if (Contains(facade, "МЯ ")) {
    swap("СМЯ ", "СМЯ");
    swap("КМЯ ", "КМЯ");
  }
  swap("_2", "", true);
  // Clearing the key leaves the unit without a carcass price, line or report, unless section 9
  // sets a new key.
  if (swap("Фасад С450", "С 450", true)) carcassKey.clear();
  if (Contains(facade, "601")) {
    if (swap("фасад с601", "с 601", true)) carcassKey.clear();
    swap("мс 601", "с 601", true);
  }
  if (Contains(facade, "Я ")) {
    // Section 8 makes the same two renamings in the carcass key, in lower case, so facade and
    // carcass stay under matching names.
    swap("МСЯ 400", "МСЯШ 400", true);
    swap("С1Я 600", "С1ЯШ 600", true);
  }
  {
    thread_local std::string l;
    // The codes are searched in a lowered copy, because the facade can still have capitals here.
    // An empty facade gets no price by name in sections 5 and 7 and no report in section 12.
    engine::TextCase::ToLower(facade, l);
    // All but the first hold the letter "п".
    if (Contains(l, "сту 300")) facade.clear();
    if (Contains(l, "п"))
      for (const std::string_view shelf : {"пту 300", "плд", "плк", "опм", "пк", "плв"})
        if (Contains(l, shelf)) facade.clear();
  }
  bool doubled = false;
  if (const std::string* glass = router_kit::Find(parts, "AdditionalParts_Фасады стекло"); glass && Contains(*glass, "ПВС")) {
    // Widths 300 and 400 stay one facade under the "ПВС" name. "ПС 600" is priced as two "ПВС 300"
    // and "ПС 800" as two "ПВС 400", which doubled records.
    if (Contains(facade, "ПС 300") || Contains(facade, "ПС 400")) facade = ReplaceAll(facade, "ПС", "ПВС");
    else if (swap("ПС 600", "ПВС 300")) doubled = true;
    else if (swap("ПС 800", "ПВС 400")) doubled = true;
  }
  // This catches names that came with "ПВС" already. Names converted just above now hold 300 or
  // 400, so their width is not halved a second time.
  if (Contains(facade, "ПВС") && (Contains(facade, "800") || Contains(facade, "600"))) {
    facade = Trim(ReplaceAll(Trim(ReplaceAll(facade, "600", "300")), "800", "400"));
    doubled = true;
  }
  bool facadesPresent = upper_ || lower_;
  const std::string* drawers = router_kit::Find(parts, "AdditionalParts_Фасады ящики");
  // "СДШ" is matched in capitals because the facade has not been lowered yet. Section 16 repeats
  // the test in lower case, after section 5 has lowered the name.
  if (Contains(facade, "СДШ") && drawers) facadesPresent = facadesPresent || !Contains(Lower(*drawers), "отсутствует");

  // 5. The facade's price.
  const std::string msLower = ms ? Lower(*ms) : std::string();
  // LowerTrim of the colour, made of its lower case above.
  const std::string colourLT = colour && !colour->empty() ? Trim(lc) : std::string();
  auto specialColour = [&](std::string name) {
    if (isSpecificColors && !KeepsSpecialColour(msLower, colourLT))
      name = Trim(router_kit::RemoveAll(Lower(name), colourLT));
    return name;
  };
  int amount = 1;
  float facadePrice = 0.0f;
  if (!facade.empty()) {
    // Removed words leave double blanks behind. One pass may not be enough, as three blanks can
    // first become two, so the loop runs until no pair is left.
    std::string named = specialColour(std::move(facade));
    while (Contains(named, "  ")) router_kit::ReplaceAllIn(named, "  ", " ");
    engine::TextCase::ToLower(engine::TextCase::Trim(named), facade);
    const float price = GetModulePriceByName(facade);
    // facadePrice holds the total for both pieces, not the price of one: at 300 each, the line
    // gets amount 2 and price 600.
    amount = doubled ? 2 : 1;
    facadePrice = doubled ? price * 2 : price;
  }

  // 6. The second facade. It has a line of its own, under its name and at its own price; the
  // first facade keeps its name and its price for its line below.
  float secondRecorded = 0.0f;
  // "ДПН 600" is left out here; for Fiska, section 9 names its lower facade itself from "Цвет2".
  if (const std::string* second = router_kit::Find(parts, "Фасад2"); second && !Contains(ValueOr(parts, "Корпус"), "ДПН 600")) {
    std::string f2 = *second;
    if (Contains(f2, cap.fiska)) f2 = ValueOr(parts, "Корпус");
    const std::string* colour2 = router_kit::Find(parts, "Цвет2");
    if (!special(f2) && colour2 && !colour2->empty() && Contains(f2, *colour2))
      f2 = router_kit::RemoveAll(f2, *colour2 + " ");
    if (colour2) {
      const std::string l2 = Lower(*colour2);
      if (Contains(f2, cap.brenna) && (l2 == w.pallith || l2 == w.ostrel || l2 == w.dunmere))
        f2 += " " + *colour2;
      if (Contains(f2, cap.tusvel) &&
          ((l2 == "белый" && !Contains(ValueOr(parts, "Цвет"), "патина")) || l2 == w.kelvane))
        f2 += " " + *colour2;
    }
    const std::string name2 = router_kit::RemoveAll(router_kit::RemoveAll(Lower(f2), " левый"), " правый");
    // Like the first, it counts (and has its line or its report) only with the facades present.
    if (!name2.empty() && facadesPresent) {
      // The suffix is used for the price lookup only; the line and the report carry the plain
      // name.
      const float price2 = GetModulePriceByName(name2 + "#1");
      const std::string colourOf2 = colour2 ? *colour2 : std::string();
      if (price2 == 0.0f) {
        AddNotFoundModuleData(name2, colourOf2, ExportModuleType::Facade, msOrEmpty, "0");
      } else {
        AddFacadeData(name2, 1, price2, colourOf2, ValueOr(parts, "Модульная система"), ExportModuleType::Facade,
                      moduleTag, orientOrEmpty);
        // The price joins the running total and is also kept apart, so that section 12 can take it
        // out of the first facade's line.
        facadePrice += price2;
        secondRecorded = price2;
      }
    }
  }

  // 7. A second chance for the (first) facade.
  if (facadePrice == secondRecorded && !facade.empty()) {
    // The retry spells the code another way: "СМЯ 400" became "смя400" above and is now looked up
    // as "ся 400". facade itself is not changed, so a line or report still shows the first
    // spelling.
    const std::string again = specialColour(
        ReplaceAll(ReplaceAll(engine::TextCase::IsLower(facade) ? facade : Lower(facade), "смя", "ся "), "кмя", "ск2 "));
    facadePrice = secondRecorded + GetModulePriceByName(again);
  }

  // 8. The carcass's price.
  float carcassPrice = 0.0f;
  {
    // k refers to carcassKey itself, so the normalised name is also the one that section 13 writes
    // to the line or report.
    std::string& k = carcassKey;
    if (!engine::TextCase::IsLower(k)) k = Lower(k);
    router_kit::ReplaceAllIn(k, "сн 600", "сн 600м");
    router_kit::ReplaceAllIn(k, "су 1050", "су 1000");
    router_kit::ReplaceAllIn(k, "кмя ", "кмя");
    router_kit::ReplaceAllIn(k, "смя ", "смя");
    if (Contains(k, "_2")) k = Trim(router_kit::RemoveAll(k, "_2"));
    if (Contains(k, "мся 400")) k = Trim(ReplaceAll(k, "мся 400", "мсяш 400"));
    if (Contains(k, "с1я 600")) k = Trim(ReplaceAll(k, "с1я 600", "с1яш 600"));
    // Dropping "вс" turns "пвс 600" into "п 600": the carcass is looked up under the plain name,
    // though the facade may be a "ПВС" one.
    if (Contains(k, "пвс")) k = Trim(router_kit::RemoveAll(k, "вс"));
    carcassPrice = k.empty() ? 0.0f : GetModulePriceByName(k);
  }

  // The colour of the lines.
  std::string lineColour = (ms && carcass && colour) ? *colour : std::string();

  // 9. Fiska: its own carcass and facade keys; in list mode the prices of its facade list.
  std::string fiskaLowerKey;
  // Like secondRecorded, this is the share of facadePrice that already has its own line.
  float fiskaLowerRecorded = 0.0f;
  // The key, the line and the article lookup in section 15 all take the colour from here, so they
  // agree on its text.
  const auto lowerFiskaColour = [&] { return Trim(ReplaceAll(LowerTrim(parts, "Цвет2"), "глянец", w.diamond)); };
  if (ms && carcass && colour && Contains(msLower, w.fiska)) {
    const std::string& k = *carcass;
    const std::string dpn = "мс " + w.fiska + " фасад дп 601 ";
    const std::string dsn = "мс " + w.fiska + " фасад дс 601 ";
    const bool upperFiska = Present(parts, "AdditionalParts_Фасады верх");
    const bool lowerFiska = Present(parts, "AdditionalParts_Фасады низ");
    carcassKey = Trim("мс " + w.fiska + " корпус белый " + ReplaceAll(k, "601", "600"));
    // In article mode this block only builds the names. The upper facade gets its article price in
    // section 12 and the lower one in section 15.
    if (UsePriceFromArticles) {
      const std::string c = Trim(ReplaceAll(lineColour, "глянец", w.diamond));
      facade = "мс " + w.fiska + " фасад " + Trim(k) + " " + c;
      // "ДПН 600" has two facades: the upper one is named as "дп 601" and the lower one as "дс
      // 601". facade now names the upper one alone, so facadesPresent is narrowed to it.
      if (Lower(k) == "дпн 600") {
        facade = dpn + c;
        facadesPresent = upperFiska;
        if (lowerFiska) fiskaLowerKey = dsn + lowerFiskaColour();
      }
    } else {
      if (Contains(Lower(lineColour), "белый")) lineColour = "белый " + w.diamond;
      const std::string& c = lineColour;
      facade = "мс " + w.fiska + " фасад " + Trim(k) + " " + Trim(c);
      const FiskaNRXModule* module = nullptr;
      if (fiskaParsing) {
        // These two carcasses share one facade row, so the carcass name is needed to tell them
        // apart. Other units are looked up by facade name, and by carcass name if that finds
        // nothing. With no module found, the prices of the earlier sections stand.
        if (k == "ДС 800" || k == "ДСМ 800") module = fiskaParsing->GetFiskaNRXModuleByFacadeNameAndCorpusName("ДС/ДСМ 800", k);
        else module = fiskaParsing->GetFiskaNRXModuleByFacadeName(k);
        if (!module) module = fiskaParsing->GetFiskaNRXModuleByCorpusName(k);
      }
      if (module) {
        facadePrice = module->GetPriceByColor(c);
        carcassPrice = module->corpusPrice;
        if (Lower(module->corpusName.value_or("")) == "дпн 600") {
          const std::string lowerColour = lowerFiskaColour();
          facade = dpn + c;
          fiskaLowerKey = dsn + lowerColour;
          facadesPresent = upperFiska;
          const float upperPrice = module->GetPriceByColor(c);
          if (upperPrice == 0.0f && upperFiska) {
            // The report is needed here: once a lower price is added, section 12 sees a total
            // equal to ownLines and writes nothing about the upper facade.
            AddNotFoundModuleData(facade, c, ExportModuleType::Facade, cap.fiska, "0");
            facadePrice = 0.0f;
          } else {
            facadePrice = upperFiska ? upperPrice : 0.0f;
          }
          if (lowerFiska) {
            const float lowerPrice = module->GetPriceBySecondColor(lowerColour);
            if (lowerPrice == 0.0f) {
              AddNotFoundModuleData(fiskaLowerKey, lowerColour, ExportModuleType::Facade, cap.fiska, "0");
            } else {
              AddFacadeData(fiskaLowerKey, 1, lowerPrice, lowerColour, cap.fiska, ExportModuleType::Facade, moduleTag,
                            orientOrEmpty);
              facadePrice += lowerPrice;
              fiskaLowerRecorded = lowerPrice;
            }
          }
        }
      }
    }
  }

  // 10. Extras.
  float extras = 0.0f;
  if (const std::string* bottle = router_kit::Find(parts, "AdditionalParts_Бутылочница металлическая");
      bottle && Contains(Lower(*bottle), "бутылочница")) {
    const std::string name = "бутылочница 2-х уровневая";
    const std::string article = GetNRXArticle(name, "").value_or("");
    const float price = UsePriceFromArticles ? GetPriceFromAritcles(article) : GetModulePriceByName(name);
    if (price == 0.0f) AddNotFoundModuleData(name, "", ExportModuleType::Other, msOrEmpty, "0");
    else {
      AddModuleData(name, 1, price, "", msOrEmpty, ExportModuleType::Other, 1, "", article);
      extras = price;
    }
  }
  {
    // Both sides share one line with the count and the total: two at 150 give amount 2 and price
    // 300. A missing price is reported once, whatever the count.
    int count = 0;
    for (const char* side : {"AdditionalParts_Боковина левая", "AdditionalParts_Боковина правая"})
      if (const std::string* v = router_kit::Find(parts, side); v && Contains(*v, "УБ для антресоли АНП")) ++count;
    if (count >= 1) {
      std::string u = "УБ для антресоли АНП";
      const std::string s = ms ? Trim(Lower(*ms)) : std::string();
      const std::string c = colour ? Trim(Lower(*colour)) : std::string();
      float price = UBPriceForANP(s, c, u);
      const std::string article = GetNRXArticle(u, "").value_or("");
      if (UsePriceFromArticles) price = GetPriceFromAritcles(article);
      if (price == 0.0f) AddNotFoundModuleData(u, c, ExportModuleType::Other, s, "0");
      else {
        AddModuleData(u, count, price * static_cast<float>(count), c, s, ExportModuleType::Other, 0, "", article);
        extras += price * static_cast<float>(count);
      }
    }
  }

  // 11. Quivel's colour.
  if (ms && Contains(msLower, w.quivel) && !Contains(Lower(lineColour), "белый"))
    lineColour = Trim(router_kit::RemoveAll(lineColour, "глянец"));

  // 12. The facade's line.
  bool multiPriced = false;
  if (UsePriceFromArticles && facadesPresent) {
    // The first facade by its own article; a second facade recorded above keeps its price.
    const std::string o = OrientationWord(parts);
    // This assignment discards the price found by name, including the second facade's share, which
    // is why secondRecorded is added back below.
    facadePrice = GetPriceFromAritcles(GetFacadeArticle(&facade, &lineColour, &o));
    if (doubled) facadePrice *= 2;
    if (facadePrice == 0.0f && ms) {
      facadePrice = AddMultiFacadesData(facade, amount, 0, lineColour, *ms, ExportModuleType::Facade, moduleTag, o);
      // A price found this way keeps the code below from adding another line for the same facade.
      multiPriced = facadePrice != 0.0f;
    }
    facadePrice += secondRecorded;
  }
  // Fiska's lower facade and the second facade have their own lines: this line carries the rest of
  // the facade price, under the first facade's name.
  const float ownLines = fiskaLowerRecorded + secondRecorded;
  if (facadePrice == 0.0f || !facadesPresent) {
    if (!facade.empty() && facadesPresent)
      AddNotFoundModuleData(facade, lineColour, ExportModuleType::Facade, msOrEmpty, "0");
  } else if (!multiPriced && facadePrice != ownLines) {
    // With a first facade at 1000 and a second at 400, facadePrice is 1400 and ownLines 400, so
    // this line gets 1000.
    AddFacadeData(facade, amount, facadePrice - ownLines, lineColour, ValueOr(parts, "Модульная система"),
                  ExportModuleType::Facade, moduleTag, orientOrEmpty);
  } else if (!multiPriced && secondRecorded != 0.0f && !facade.empty()) {
    // Only the second facade had a price: the first is reported, not recorded under the second's name.
    AddNotFoundModuleData(facade, lineColour, ExportModuleType::Facade, msOrEmpty, "0");
  }

  // 13. The carcass's line.
  if (carcassPrice == 0.0f && !carcassKey.empty()) {
    // The article is only a fallback for the carcass, used when the lookup by name gave 0. The
    // facade differs: in article mode its article price replaces the one found by name.
    if (UsePriceFromArticles) {
      const std::string article = GetCarcassArticle(carcassKey);
      carcassPrice = GetPriceFromAritcles(article);
      if (carcassPrice != 0.0f)
        AddModuleData(carcassKey, 1, carcassPrice, lineColour, ValueOr(parts, "Модульная система"),
                      ExportModuleType::Carcass, 1, "", article);
    }
    if (carcassPrice == 0.0f) AddNotFoundModuleData(carcassKey, "", ExportModuleType::Carcass, msOrEmpty, "0");
  } else if (carcassPrice != 0.0f) {
    AddModuleData(carcassKey, 1, carcassPrice, lineColour, ValueOr(parts, "Модульная система"), ExportModuleType::Carcass,
                  1, "", GetCarcassArticle(carcassKey));
  }

  // 14. The tabletop's line.
  const std::string orientOrRight = router_kit::Find(parts, "Ориентация") ? ValueOr(parts, "Ориентация") : std::string("правая");
  // The order is the same as for the carcass: size grid, then article, then report. The article
  // lookup assumes "правая" when no orientation is given.
  if (tabletopPrice == 0.0f && !tableTopTitle_.empty()) {
    if (UsePriceFromArticles) {
      const std::string article = GetTabletopArticle(tableTopWidth_, tableTopTitle_, tableTopColor_, orientOrRight);
      tabletopPrice = GetPriceFromAritcles(article);
      if (tabletopPrice != 0.0f)
        AddModuleData(tableTopTitle_, 1, tabletopPrice, tableTopColor_, msOrEmpty, ExportModuleType::TabletopModule,
                      tableTopWidth_, "", article);
    }
    if (tabletopPrice == 0.0f)
      AddNotFoundModuleData(tableTopTitle_, tableTopColor_, ExportModuleType::TabletopModule, msOrEmpty,
                            router_kit::DefaultFloatText(tableTopWidth_));
  } else if (tabletopPrice != 0.0f) {
    AddModuleData(tableTopTitle_, 1, tabletopPrice, tableTopColor_, msOrEmpty, ExportModuleType::TabletopModule,
                  tableTopWidth_, "",
                  GetTabletopArticle(tableTopWidth_, tableTopTitle_, tableTopColor_, orientOrRight));
  }

  // 15. Fiska's lower facade in article mode.
  if (lower_ && !fiskaLowerKey.empty() && UsePriceFromArticles) {
    const std::string lowerColour = lowerFiskaColour();
    const std::string code = GetNRXArticle(fiskaLowerKey, "").value_or("");
    const float price = GetPriceFromAritcles(code);
    if (price == 0.0f) {
      AddNotFoundModuleData(fiskaLowerKey, lowerColour, ExportModuleType::Other, msOrEmpty, "0");
    } else {
      AddFacadeData(fiskaLowerKey, 1, price, lowerColour, msOrEmpty, ExportModuleType::Facade, moduleTag, orientOrEmpty);
      // This is added after section 12 has written its line, so it reaches the sum without having
      // to be taken out of that line.
      facadePrice += price;
    }
  }

  // 16. The sum of the parts.
  const bool facadesCount = upper_ || lower_ ||
                            (Contains(Lower(facade), "сдш") && drawers && !Contains(Lower(*drawers), "отсутствует"));
  // facadesCount is used instead of facadesPresent because section 9 narrows the latter to the
  // upper facade; a "ДПН 600" with only a lower one still needs its price in the sum. Carcass,
  // tabletop and extras count even when the facades do not.
  return (facadesCount ? facadePrice : 0.0f) + carcassPrice + tabletopPrice + extras;
}


}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
