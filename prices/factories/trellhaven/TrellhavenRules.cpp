// The pricing rules of the Trellhaven router that run first, in their fixed order: tables,
// chairs, stools and shoe racks, kitchen tables, living-room items, beds and sliding-door
// wardrobes. Each tests the parts dictionary and, when it applies, looks rows up in the price
// list, sets or adds to one of the nine partial prices and makes its lines and its not-found
// reports. The lines wait with the partial price they priced, so that a rule setting that price
// again drops them; the lines left are recorded once the rules have run.

#include <charconv>
#include <cmath>
#include <system_error>
#include <exception>
#include <initializer_list>

#include "prices/factories/trellhaven/TrellhavenRequest.h"
#include "prices/factories/trellhaven/TrellhavenRouter2.h"
#include "prices/factories/trellhaven/TrellhavenSpecialModule.h"

namespace DuduverudIzeriv {

namespace {

using namespace trellhaven_rules;
using router_kit::Contains;
using router_kit::Lower;
using router_kit::Need;
using router_kit::NeedPiece;
using router_kit::RemoveAll;
using router_kit::ReplaceAll;
using router_kit::Trim;

// R21 (its trigger tested by the caller).
void KitchenModule(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request,
                   const PartsDictionary& parts, const TrellhavenFacade* savedPanel) {
  // Works in stages: it turns the parts texts into search words, tries the special modules, then a
  // printed front, then the facade and the carcass, and last the mirrors and Lumo glass. The
  // special and printed stages return early, so nothing after them applies to such a module. The
  // caller has already found the four keys read here through Need.
  const TrellhavenWords& w = router.words;
  const std::string& K = Need(parts, "Корпус");
  const std::string& colourValue = Need(parts, "Цвет");
  const std::string& system = Need(parts, "Модульная система");
  const auto chosen = [&parts](const std::string& key) { return router_kit::IsChosen(parts, key); };
  const auto anyChosen = [&](std::initializer_list<std::string> keys) {
    for (const std::string& key : keys)
      if (chosen(key)) return true;
    return false;
  };
  const auto in = [](const std::string& text, const std::string& part) { return Contains(text, part); };
  // A missing palette and an empty one both give an empty string, so callers test just empty(). A
  // value comes back in lower case, ready to stand in for the colour.
  const auto palette = [&parts](const char* key) -> std::string {
    const std::string* v = router_kit::Find(parts, key);
    return v && !v->empty() ? Lower(*v) : std::string();
  };
  const ExportModuleType FacadeType = ExportModuleType::Facade, CarcassType = ExportModuleType::Carcass;

  // Working values.
  TrellhavenFacadeType type = TrellhavenFacadeType::NONE;
  // The test runs on the raw system text, so it needs the capitalised collection word. "ЛДСП" in
  // the colour wins over "МДФ". In other systems the type stays NONE.
  if (in(system, w.brennaCapital + " металлик"))
    type = in(colourValue, "ЛДСП") ? TrellhavenFacadeType::LDSP
                                    : in(colourValue, "МДФ") ? TrellhavenFacadeType::MDF : TrellhavenFacadeType::NONE;
  // Not const, unlike lower: the Lumo glass test further down can overwrite it. Either flag being
  // true opens the facade lookup for the module.
  bool upper = anyChosen({"AdditionalParts_Фасады верхние", "AdditionalParts_Фасады верхние пенала",
                          "AdditionalParts_Фасады узкие верхние", "AdditionalParts_Фасады стеклянные",
                          "AdditionalParts_Фасады ШВБ", "AdditionalParts_Фасады ШВБУ", "AdditionalParts_Фасады ШНД",
                          "AdditionalParts_Фасады верхние " + w.brenna,
                          "AdditionalParts_Фасады узкие верхние " + w.brenna, "AdditionalParts_Фасады ШВУ550"});
  const bool lower = anyChosen({"AdditionalParts_Фасады нижние", "AdditionalParts_Фасады нижние пенала",
                                "AdditionalParts_Фасады ящиков", "AdditionalParts_Фасады узкие нижние",
                                "AdditionalParts_Фасады комбинированные", "AdditionalParts_Фасады нижние " + w.brenna,
                                "AdditionalParts_Фасады узкие нижние " + w.brenna,
                                "AdditionalParts_Фасады ящиков " + w.brenna, "AdditionalParts_Фасады ящиков пенала"});
  const std::string corpusName = Trim(RemoveAll(Lower(K), "комбинированный"));
  // The words are removed before the text is lower-cased, so only the capitalised "Дуб" and the
  // decor word as spelled in the settings are dropped. "Дуб землин" becomes empty and "Дуб
  // светлый" becomes "светлый".
  std::string corpusColour =
      Trim(Lower(RemoveAll(RemoveAll(Need(parts, "Корпус цвет"), "Дуб"), " " + w.zemlin)));
  std::string kitchen = Trim(Lower(RemoveAll(system, "Кухня")));
  std::string colour = colourValue.empty() ? std::string("empty color") : Lower(colourValue);
  // Read here because the steps below strip the finish words from the colour; the collection rules
  // still need to know the finish afterwards. With both words in the colour, "глянец" wins.
  const std::string finish = in(colour, "глянец") ? "глянец" : in(colour, "металлик") ? "металлик" : "";
  // This collection needs the oak word that was stripped from the carcass colour a few lines
  // above, so it is put back in front, in lower case.
  if (in(kitchen, w.weskel)) {
    corpusColour = "дуб " + corpusColour;
    colour = ReplaceAll(colour, "серый", "белый");
  }
  static const char* kTall[] = {"п 400", "п 800", "п1 600", "п1я 600", "п2 600", "п2я 600", "пб 200"};
  bool tall = false;
  for (const char* code : kTall) tall = tall || in(corpusName, code);
  // On a tall code the palette of the tall cabinet's upper facades replaces the module colour.
  // With no palette chosen, the brown concrete decor stands in for whatever colour the module had.
  if (in(kitchen, w.fendor) && tall) {
    const std::string chosenColour = palette("Палитра_Фасад верхние пенала");
    colour = chosenColour.empty() ? std::string("бетон коричневый") : chosenColour;
  }
  if (in(kitchen, w.brenna + " глянец") && tall && !palette("Палитра_Фасады верхние пенала").empty())
    colour = palette("Палитра_Фасады верхние пенала");
  colour = Trim(RemoveAll(colour, Lower(w.fendor)));
  OptText colour2;
  if (!palette("Цвет2").empty()) colour2 = palette("Цвет2");
  // The finish leaves the colours and also the kitchen name, so that later lookups use the plain
  // collection name. In the next block Brenna is the exception for "металлик": its kitchen name
  // keeps the word while the colours lose it.
  if (in(kitchen, "глянец")) {
    colour = RemoveAll(colour, "глянец");
    if (colour2) colour2 = RemoveAll(*colour2, "глянец");
    kitchen = Trim(RemoveAll(kitchen, "глянец"));
  }
  if (in(kitchen, "металлик")) {
    colour = RemoveAll(colour, "металлик");
    if (colour2) colour2 = RemoveAll(*colour2, "металлик");
    if (!in(kitchen, w.brenna)) kitchen = Trim(RemoveAll(kitchen, "металлик"));
  }
  if (in(colour, "глянец")) colour = Trim(RemoveAll(colour, "глянец"));
  if (in(kitchen, w.lindqar) && in(colour, "голубой")) colour = "голубой тик";
  if (in(kitchen, w.pelsin) && in(colour, "бирюза металлик")) colour = "металлик бирюза";
  // Moves the finish to the front, for example "океан глянец" becomes "глянец океан". The loop
  // needs no break: once rewritten, the text no longer ends in the finish, so the remaining decors
  // do not match it.
  if (colour2 && in(kitchen, w.hollin))
    for (const std::string& decor : {w.pallith, w.darkChocolate, std::string("дым"), std::string("океан")})
      if (in(*colour2, decor + " глянец")) colour2 = "глянец " + decor;
  if (colour2 && in(kitchen, w.lindqar) && in(*colour2, "голубой")) colour2 = "голубой тик";
  // The two bytes compared are one Cyrillic letter in UTF-8. A name ending in "н", such as "шв
  // 600н", therefore counts as premier just as one containing "премьер" does. The name is already
  // in lower case here.
  const bool premier = in(corpusName, "премьер") || (corpusName.size() >= 2 && corpusName.compare(corpusName.size() - 2, 2, "н") == 0);
  const std::string code = TrellhavenRouter2::PrepareCorpusNameForSearch(corpusName);
  // For Lumo glass this assigns the flag and does not add to it, so an upper set chosen above no
  // longer counts by itself. A premier "шв 600" gives true; a code with "у" or a width other than
  // 600 or 800 gives false.
  if (const std::string* glass = router_kit::Find(parts, "AdditionalParts_Фасады стеклянные");
      glass && in(*glass, w.lumoCapital))
    upper = premier && !in(*glass, "Отсутствует") && (in(code, "600") || in(code, "800")) && !in(Lower(code), "у");

  // Facade colours.
  const bool tavrin = in(system, w.tavrinCapital);
  const auto prepare = [&](const OptText& c) {
    return tavrin ? router.GetPreparedColorForStandartFacadeTavrin(c) : router.GetPreparedColorForStandartFacade(c);
  };
  // U is the colour used for the facade and print lookups and also goes to the special modules. T
  // and D go to the special modules alone. T is copied from U before the collection rules run, so
  // a later change to U does not reach T.
  OptText U = prepare(colour), T = U, D = prepare(colour2);
  // Puts the finish first: a colour "белый" with the finish "глянец" becomes "глянец белый". The
  // second colour is made glossy whatever the finish; stripping the word before adding it keeps it
  // from appearing twice.
  if (in(kitchen, w.pelsin)) {
    if (!finish.empty() && U && !in(*U, finish)) U = finish + " " + *U;
    if (D && !D->empty()) D = "глянец " + Trim(RemoveAll(*D, "глянец"));
  }
  // The variant word of the kitchen name becomes a prefix of the colour, but not equally for the
  // three colours: U takes "line", "stoun" or "wind", D takes "line" or "wind", and T takes "line"
  // alone.
  if (in(kitchen, w.lumo)) {
    const bool line = in(kitchen, w.lumo + " line"), stoun = in(kitchen, w.lumo + " stoun"), wind = in(kitchen, w.lumo + " wind");
    if (U) U = (line ? "line " : stoun ? "stoun " : wind ? "wind " : "") + *U;
    if (D) D = (line ? "line " : wind ? "wind " : "") + *D;
    if (T && line) T = "line " + *T;
  }
  if (in(kitchen, w.hollin) && in(finish, "глянец")) {
    U = U && !U->empty() ? "глянец " + Trim(RemoveAll(*U, "глянец")) : std::string();
    T = T && !T->empty() ? "глянец " + Trim(RemoveAll(*T, "глянец")) : std::string();
  }
  // For this premier tall module the finish must be present and come first. "белый" becomes
  // "глянец белый", and "белый глянец" has its two words swapped to the same text.
  if (in(kitchen, w.hollin) && premier && in(code, "п2 600") && T) {
    if (!in(*T, "глянец")) T = "глянец " + *T;
    const auto pieces = router_kit::Words(*T);
    if (pieces.size() >= 2 && !in(pieces[0], "глянец")) T = pieces[1] + " " + pieces[0];
  }
  if (in(kitchen, w.brenna) && premier && in(code, "п2 600") && T) {
    if (in(*T, "глянец")) T = Trim(RemoveAll(*T, "глянец"));
    if (in(*T, "металлик")) T = Trim(RemoveAll(*T, "металлик"));
  }
  // rfind with position 0 is a prefix test: the code must start with "п" but not with "пл". For
  // those premier Brenna modules the finish is taken out of T, while U keeps what it had.
  if (in(kitchen, w.brenna) && premier && code.rfind("п", 0) == 0 && code.rfind("пл", 0) != 0 && T) {
    if (in(finish, "глянец")) T = Trim(RemoveAll(*T, "глянец"));
    if (in(finish, "металлик")) T = Trim(RemoveAll(*T, "металлик"));
  }

  // Special modules.
  TrellhavenSpecialModule special(kitchen, code, corpusColour, U.value_or(""), premier, D.value_or(""), T.value_or(""));
  special.lumoWord = w.lumo;
  special.otherCollectionWord = w.ilvy;
  if (special.isSpecialModule()) {
    TrellhavenCorpus2 cor;  // a found carcass row always has its name
    std::vector<TrellhavenFacade> facades;
    std::vector<NotFoundItemPrice> missing;
    // One call gives the price and fills the carcass row, the facade rows and the list of missing
    // items. The price is set as a whole; the rows are then recorded as its lines and do not
    // change it.
    const float price = special.GetPrice(list, upper, lower, type, cor, facades, missing);
    // An unset name means that no carcass row was found. The miss is then reported under the names
    // the special module searched by, since the empty row has none to give.
    const bool found = cor.name.has_value();
    request.SetPrice(kModule, price);
    if (found)
      request.Record(kModule, cor, CarcassType, system);
    else
      request.MissOf(kModule, special.corpus, special.corpusColor, CarcassType, request.DefaultMs());
    for (const TrellhavenFacade& row : facades) request.Record(kModule, row, FacadeType, system, row.amount);
    for (const NotFoundItemPrice& item : missing)
      request.MissOf(kModule, item.name, item.color, item.exportModuleType, item.moduleSystem);
    // An end panel may have set this partial price earlier in the same run. A special module is
    // priced as a whole in kModule, so the panel's price and its lines are dropped here.
    request.Reset(kFacade);
    return;
  }

  // The carcass and its facade.
  const std::string S = Trim(RemoveAll(RemoveAll(code, "с зеркалом"), "с двумя зеркалами"));
  std::string F = S;
  // Swaps the module code for the one its facade goes by: "шва 600" becomes "швг 600" and "швса
  // 600" becomes "швгс 600". The 400 and 450 widths keep their own code.
  if ((in(S, "шва") || in(S, "швса")) && !in(S, "400") && !in(S, "450"))
    F = ReplaceAll(ReplaceAll(S, "шва", "швг"), "швса", "швгс");
  // E tells whether the facade is looked up within the kitchen's collection; the named "ФДБ 200"
  // and "ФД 400" fronts clear it, and the lookup then gets no collection. A is the number of
  // facades priced.
  bool E = true;
  int A = 1;
  if (const std::string* v = router_kit::Find(parts, "AdditionalParts_Фасады узкие нижние");
      v && !in(*v, "Отсутствует") && in(*v, "Фасад ФДБ 200"))
    F = "ФДБ 200", E = false;
  const std::string* lowerSet = router_kit::Find(parts, "AdditionalParts_Фасады нижние");
  const std::string* upperSet = router_kit::Find(parts, "AdditionalParts_Фасады верхние");
  if (lowerSet && in(*lowerSet, "ФД 400")) {
    F = "ФД 400", E = false, A = in(S, "800") ? 2 : 1;
    if (upperSet && in(*upperSet, "ФД 400") && in(S, "800")) A = 2;
  }
  // The first try uses the colour alone, the second puts the kitchen name before it, for example
  // "люмо" and "белый" give "люмо белый". The return comes before the carcass lookup, so kModule
  // is not set here, and a print missing from the list is not reported.
  if ((lowerSet && in(*lowerSet, "с принтом")) || (upperSet && in(*upperSet, "с принтом"))) {
    // A printed module: the print row is its facade (recorded); the rest needs the plain kitchen name.
    const TrellhavenFacade* print = list.FindPrint(kitchen, std::string("шв 800"), U);
    if (!print) print = list.FindPrint(kitchen, std::string("шв 800"), Trim(kitchen) + " " + Trim(U.value_or("")));
    if (print) request.Set(kFacade, *print, FacadeType, system);
    return;
  }
  // In these collections a wide module is priced as two fronts of half its width: "шв 1000"
  // becomes two "ШВ 500" and "шн 600" two "ШН 300". This overrides a facade code chosen above.
  if (in(kitchen, w.fendor) || in(kitchen, w.lumo)) {
    if (in(S, "шн 800") || in(S, "шнм 800") || in(S, "п 800")) F = "ШН 400", A = 2;
    if (in(S, "шн 600") || in(S, "шнм 600")) F = "ШН 300", A = 2;
    if (in(S, "шв 1000"))
      F = "ШВ 500", A = 2;
    else if (in(S, "шв 800"))
      F = "ШВ 400", A = 2;
    else if (in(S, "шв 600"))
      F = "ШВ 300", A = 2;
  }
  // A width of 1000 takes two fronts in every collection, so the count is set again outside the
  // block for Fendor and Lumo. The matching 500 code is chosen in the next line.
  if (in(S, "шв 1000") || in(S, "швс 1000")) A = 2;
  std::string C = in(S, "пд 200") ? "фпд 200" : in(S, "швс 1000") ? "ШВС 500" : in(S, "шв 1000") ? "ШВ 500" : F;
  // K2 is the carcass code and C the facade code. A Lumo "швс 450" borrows the "шв 450" carcass
  // while its facade keeps its own code. For "швф 200" both become "шв 200".
  std::string K2 = in(kitchen, w.lumo) && in(S, "швс 450") ? std::string("шв 450") : S;
  if (in(S, "швф 200")) K2 = C = RemoveAll(S, "ф");
  const OptText N = E ? OptText(kitchen) : std::nullopt;
  // A "пд 200" module gets its facade looked up even when no facade set is chosen. In the other
  // modules without a chosen set, the end panel found by the panel rule is used again, this time
  // with the count A.
  if (upper || lower || in(S, "пд 200")) {
    std::string Uc = U.value_or("");
    if (N && in(*N, w.hollin) && in(finish, "глянец") && !in(Uc, "глянец")) Uc = "глянец " + Uc;
    if (const auto* row = list.FindFacade(C, N, Uc, premier, type, 0, false))
      request.Set(kFacade, *row, FacadeType, system, true, A);
    else
      request.MissOf(kFacade, C, Uc, FacadeType, request.DefaultMs());
  } else if (savedPanel) {
    request.Set(kFacade, *savedPanel, FacadeType, system, true, A);
  }
  // Set replaces what an earlier rule left in kModule, such as the price of a facade sold as an
  // item. The mirrors and the glass use Add, so they have to come after this step.
  if (const auto* row = list.FindCorpus(K2, corpusColour, premier))
    request.Set(kModule, *row, CarcassType, system);
  else
    request.MissOf(kModule, K2, corpusColour, CarcassType, request.DefaultMs());
  // Mirrors: priced into the module and recorded.
  for (const char* key : {"AdditionalParts_Зеркало", "AdditionalParts_Зеркало2"}) {
    // The two keys are priced separately with the same row, so a module with both mirrors chosen
    // pays for it twice.
    if (!chosen(key)) continue;
    if (const auto* row = list.FindKitchen(std::string("ЗШК"), N, std::nullopt))
      request.Add(kModule, *row, CarcassType, system);
    else
      request.MissOf(kModule, "ЗШК" + N.value_or(""), "", CarcassType, request.DefaultMs());
  }
  // Lumo glass facades.
  if (const std::string* glass = router_kit::Find(parts, "AdditionalParts_Фасады стеклянные");
      glass && in(*glass, w.lumoCapital)) {
    // Starts again from the raw module name, so none of the facade codes worked out above apply to
    // the glass.
    std::string G = Trim(Lower(K));
    const bool glassPremier = in(G, "премьер") || in(G, "н");
    G = RemoveAll(G, "н");
    if (in(G, "швса") && !in(S, "450")) G = ReplaceAll(G, "швса", "швгс");
    bool twice = false;
    // Wide glass modules take two fronts of half the width: "шв 800" becomes "шв 400" with a count
    // of 2. A "швг" code keeps its single front at 600 and 800, and a code with "у" keeps it at
    // 600 and 1000.
    if (in(G, "600") && !in(G, "швг") && !in(G, "у")) G = ReplaceAll(G, "600", "300"), twice = true;
    if (in(G, "800") && !in(G, "швг")) G = ReplaceAll(G, "800", "400"), twice = true;
    if (in(G, "1000") && !in(G, "у")) G = ReplaceAll(G, "1000", "500"), twice = true;
    if (const auto* row = list.FindFacadeByRequiredParams(G, w.lumoCapital, std::string("софт черный"), glassPremier))
      request.Add(kModule, *row, FacadeType, system, twice ? 2 : 1);
    else
      request.MissOf(kModule, G, "софт черный", FacadeType, w.lumoCapital);
  }
}

// The kitchen rules: end panels, cornices, soft closers, fillings and printed standard facades.
void KitchenRules(TrellhavenRouter2& router, const TrellhavenParser2& list, Request& request,
                  const PartsDictionary& parts) {
  // The rules share the partial prices in the request, so their order is part of the result: Set
  // replaces what an earlier rule left, Add builds on it. The panel row found by R19 is handed on
  // to R21.
  const TrellhavenWords& words = router.words;
  const std::string* body = router_kit::Find(parts, "Корпус");
  const std::string* colourValue = router_kit::Find(parts, "Цвет");
  const std::string* system = router_kit::Find(parts, "Модульная система");
  const std::string K = body ? *body : std::string();
  const auto has = [&K](const std::string& part) { return Contains(K, part); };
  // This helper and the next dereference their pointers without a test, so a rule may call them
  // only after checking that the system and the colour are present. K needs no such test: without
  // a body it is empty and matches no code.
  const auto kitchenName = [&]() { return Trim(Lower(RemoveAll(*system, "Кухня"))); };
  const auto kitchenColour = [&]() { return colourValue->empty() ? std::string("empty color") : Lower(*colourValue); };

  // R19. End panels (sizes written with the Cyrillic "х").
  request.Reset(kFacade);
  // Points at a row inside the price list, so the list must stay unchanged until the module rule
  // has used it.
  const TrellhavenFacade* savedPanel = nullptr;
  if (body && Contains(Lower(K), "фасад т") && colourValue && system) {
    const std::string kitchen = kitchenName();
    std::string colour = kitchenColour();
    // The tests go from general to specific and the last match wins, so their order matters.
    // "Фасад ТПВ пенал (премьер)" first gives "ТПВ", then "ТПВ пенал" without premier, and then
    // "ТПВ пенал" with premier.
    std::string code = has("296х715х16") || has("ТПВ") ? "ТПВ" : "";
    bool premier = false;
    if (has("296х920х16") || has("ТПВ (премьер)")) code = "ТПВ", premier = true;
    if (has("562х715х16") || has("ТПН")) code = "ТПН", premier = false;
    if (has("576х1316х16") || has("ТПВ пенал")) code = "ТПВ пенал", premier = false;
    if (has("576х1521х16") || has("ТПВ пенал (премьер)")) code = "ТПВ пенал", premier = true;
    if (has("576х715х16") || has("ТПН пенал")) code = "ТПН пенал", premier = false;
    if (has("ТПН шнт"))
      code = "ТПН шнт";
    else if (has("ТПВ швт"))
      code = "ТПВ швт";
    else if (has("ТПВА"))
      code = "ТПВА";
    if (has("New")) code += " NEW";
    // The finish is stripped first and then put in front for Hollin, so "белый глянец" ends as
    // "глянец белый" and the word never stands twice.
    if (Contains(colour, "глянец")) colour = Trim(RemoveAll(colour, "глянец"));
    if (Contains(kitchen, words.hollin)) colour = "глянец " + colour;
    if (Contains(kitchen, words.lindqar) && Contains(colour, "голубой")) colour = "голубой тик";
    if (Contains(colour, "металлик")) colour = Trim(RemoveAll(colour, "металлик"));
    const OptText prepared = Contains(kitchen, words.tavrin) ? router.GetPreparedColorForStandartFacadeTavrin(colour)
                                                             : router.GetPreparedColorForStandartFacade(colour);
    // The three variant codes are searched without the premier mark even when the size in the name
    // has set it, as "296х920х16" does.
    const bool asPremier = premier && !has("ТПВА") && !has("ТПВ швт") && !has("ТПН шнт");
    if (const auto* row = list.FindFacade(code, kitchen, prepared, asPremier, TrellhavenFacadeType::NONE, 0, false)) {
      request.Set(kFacade, *row, ExportModuleType::Facade, *system);
      savedPanel = row;
    }
    else
      request.Miss(code + " " + kitchen, prepared.value_or(""), ExportModuleType::Facade, request.DefaultMs());
  }

  // R20. Facades sold as items.
  if (body && colourValue && system &&
      (has("ШНПМ 450") || has("ШНПМ 600") || (Contains(Lower(K), "фасад") && !Contains(Lower(K), "фасад т")))) {
    std::string kitchen = kitchenName();
    std::string colour = kitchenColour();
    // The collection word loses its "ё" here, which is why the word-order test below compares with
    // the "е" spelling. Testing for the plain settings word after this point would miss the
    // collection.
    if (Contains(kitchen, words.tavrin)) kitchen = ReplaceAll(kitchen, "ё", "е");
    if (Contains(kitchen, words.lindqar) && Contains(colour, "голубой")) colour += " тик";
    if (Contains(kitchen, words.lumo + " line")) colour = "line " + colour;
    // The two sizes carry the variant in different places: a 600 facade has "wind" in its colour,
    // while for a 450 one the word is taken out of the kitchen name.
    if (Contains(kitchen, words.lumo + " wind")) {
      if (has("600")) colour = "wind " + colour;
      if (has("450")) kitchen = Trim(RemoveAll(kitchen, "wind"));
    }
    TrellhavenFacadeType type = TrellhavenFacadeType::NONE;
    if (Contains(kitchen, words.brenna + " лдсп")) {
      colour = Trim(RemoveAll(colour, "лдсп"));
      type = Contains(*colourValue, "ЛДСП") ? TrellhavenFacadeType::LDSP : TrellhavenFacadeType::NONE;
    }
    if (Contains(kitchen, words.hollin) || Contains(kitchen, ReplaceAll(words.tavrin, "ё", "е")) ||
        Contains(kitchen, words.pelsin) || Contains(kitchen, words.ambrel)) {
      // The last word first; a colour of one word keeps it.
      const std::vector<std::string> pieces = router_kit::Words(colour);
      // Brings the last word to the front and keeps the order of the others: "дуб белый глянец"
      // becomes "глянец дуб белый", and "белый глянец" becomes "глянец белый".
      if (pieces.size() >= 3) {
        std::string reordered = pieces.back();
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) reordered += " " + pieces[i];
        colour = reordered;
      } else if (pieces.size() == 2) {
        colour = pieces[1] + " " + pieces[0];
      }
    }
    if (Contains(kitchen, words.brenna + " глянец")) {
      colour = Trim(RemoveAll(colour, "глянец"));
      kitchen = Trim(RemoveAll(kitchen, "глянец"));
      if (Contains(*colourValue, "МДФ")) type = TrellhavenFacadeType::MDF;
    }
    if (Contains(kitchen, words.brenna + " металлик")) {
      colour = Trim(RemoveAll(colour, "металлик"));
      if (Contains(colour, "сиреневый")) colour = Trim(ReplaceAll(colour, "сиреневый", "сирень"));
    }
    std::string facadeColour = Trim(RemoveAll(RemoveAll(Lower(colour), "лдсп"), "мдф"));
    if (Contains(Lower(facadeColour), "клён")) facadeColour = ReplaceAll(facadeColour, "клён", "клен");
    const std::string module = Trim(RemoveAll(Lower(K), "фасад"));
    const int valves = has("600") && (Contains(kitchen, "wind") || Contains(kitchen, words.fendor)) ? 1 : 0;
    const auto* row = list.FindFacade(module, kitchen, facadeColour, false, type, valves, false);
    // The search has already run, but its result counts only when lower facades are chosen;
    // otherwise nothing is priced and no miss is reported. The price goes to kModule, where R21
    // may replace it with a carcass.
    if (router_kit::IsChosen(parts, "AdditionalParts_Фасады нижние")) {
      if (row)
        request.Set(kModule, *row, ExportModuleType::Facade, *system);
      else
        request.Miss(K + " " + kitchen, facadeColour, ExportModuleType::Facade, request.DefaultMs());
    }
  }

  // R21. Kitchen modules: the special modules, or the carcass and its facade.
  const std::string* carcassColourValue = router_kit::Find(parts, "Корпус цвет");
  if (body && carcassColourValue && colourValue && system && !Contains(*system, words.belloCapital))
    KitchenModule(router, list, request, parts, savedPanel);

  // R22. The module's tabletop.
  bool tabletopFound = false;
  const std::string* top = router_kit::Find(parts, "Столешница");
  const std::string* top2 = router_kit::Find(parts, "Столешница2");
  const std::string* top3 = router_kit::Find(parts, "Столешница3");
  const std::string* side = router_kit::Find(parts, "Ориентация");
  if (top && top3 && body && side && top2) {
    const std::string width = has("ШНУ 850") ? std::string("850х850") : TrellhavenRouter2::PrepareSizeForTabletop(*top);
    // The pieces are counted from 0, so this is the text after the first "|". A colour that is not
    // blank in the same place of "Столешница3" takes precedence over it.
    std::string colour = router.PrepareColorForTabletop(NeedPiece(*top2, "|", 1));
    const std::vector<std::string> fields3 = router_kit::Split(*top3, "|");
    if (fields3.size() > 1 && !Trim(fields3[1]).empty()) colour = router.PrepareColorForTabletop(fields3[1]);
    const std::string first3 = fields3.empty() ? std::string() : fields3[0];
    int thickness = 0;
    // The thicknesses 26, 27 and 28 are one group, searched as 28. Since 38 is tested last, it
    // wins when both appear, and a text with none of them leaves 0.
    if (Contains(first3, "28") || Contains(first3, "26") || Contains(first3, "27")) thickness = 28;
    if (Contains(first3, "38")) thickness = 38;
    auto orientation = Contains(*side, "лев") ? TrellhavenTabletopOrientation::LEFT : TrellhavenTabletopOrientation::NONE;
    if (Contains(*side, "прав")) orientation = TrellhavenTabletopOrientation::RIGHT;
    // A module without a corner loses the side read from "Ориентация". The words for left or right
    // in the module's own name are tested after that, so they count for both kinds and have the
    // last say.
    if (!TrellhavenRouter2::IsCornerModule(K)) orientation = TrellhavenTabletopOrientation::NONE;
    if (has("левая") || has("левый")) orientation = TrellhavenTabletopOrientation::LEFT;
    if (has("правая") || has("правый")) orientation = TrellhavenTabletopOrientation::RIGHT;
    const std::string* choice = router_kit::Find(parts, "AdditionalParts_Столешницы");
    const bool lookUp = !(choice && Contains(*choice, "Отсутствует"));
    const TrellhavenTableTop* row = lookUp ? list.FindTabletop(width, thickness, colour, orientation) : nullptr;
    // The corner palette is a second try, made only when the first colour found no row. It
    // replaces the colour in any case, so a miss is reported under the corner colour.
    if (const std::string* corner = router_kit::Find(parts, "Палитра_Столешница угловая")) {
      colour = router.PrepareColorForTabletop(*corner);
      if (lookUp && !row) row = list.FindTabletop(width, thickness, colour, orientation);
    }
    if (row) {
      tabletopFound = true;
      // The group searched as 28 is recorded with size 26; a 38 tabletop keeps its number.
      request.Set(kTabletop, *row, ExportModuleType::TabletopTH, "", true, 1,
                  static_cast<float>(thickness == 27 || thickness == 28 ? 26 : thickness));
    } else if (lookUp) {
      request.Miss("Столешница " + std::to_string(thickness), colour, ExportModuleType::TabletopTH, "", width);
    }
  }

  // R23. A tabletop sold as a module (the nearest width); silent when the list lacks it.
  if (!tabletopFound) {
    // Runs only when R22 found no row; otherwise this reset would wipe out the tabletop price just
    // set. A tabletop switched off by "Отсутствует" also leaves the flag false, so such a module
    // still reaches this rule.
    request.Reset(kTabletop);
    if (has("Столешница") && side && top && top2) {
      const std::string width = TrellhavenRouter2::PrepareSizeForTabletop(*top);
      const std::string colour = Lower(router.PrepareColorForTabletop(NeedPiece(*top2, "|", 1)));
      int thickness = has("28") || has("26") || has("27") ? 28 : 0;
      if (has("38")) thickness = 38;
      const auto orientation = Contains(*side, "прав")  ? TrellhavenTabletopOrientation::RIGHT
                               : Contains(*side, "лев") ? TrellhavenTabletopOrientation::LEFT
                                                        : TrellhavenTabletopOrientation::NONE;
      if (const auto* row = list.FindTabletop(width, thickness, colour, orientation))
        request.Set(kTabletop, *row, ExportModuleType::TabletopTH, "", true, 1,
                    static_cast<float>(thickness == 28 ? 26 : thickness));
    }
  }

  // R24. Cornices: the 2.7-long bars this module adds to the composite set.
  request.Reset(kCornice);
  const std::string* length = router_kit::Find(parts, "Карниз длина");
  if (length && colourValue) {
    std::string colour = Lower(*colourValue);
    if (Contains(colour, "софт")) colour = "софт " + Trim(RemoveAll(colour, "софт"));
    if (Contains(colour, words.pallith + " глянец")) colour = "глянец " + words.pallith;
    const double total = NeedLength(Need(parts, "Карниз общая длина"), "the cornice total length");
    const double own = NeedLength(*length, "the cornice length");
    // Counts the bars needed with this module less the bars needed without it, so that rounding is
    // not paid again for each module. With a total of 6.0 and an own length of 2.0 that is 3 - 2 =
    // 1 bar; with 5.0 and 2.0 it is 2 - 2 = 0, and nothing is priced.
    const int pieces =
        static_cast<int>(std::ceil(total / 2.7)) - static_cast<int>(std::ceil((total - own) / 2.7));
    if (pieces >= 1) {
      if (const auto* row = list.FindCornice(colour))
        request.Set(kCornice, *row, ExportModuleType::Cornise, "", true, pieces);
      else
        request.Miss("Карниз ", colour, ExportModuleType::Cornise, "");
    }
  }

  // R25, R26. Soft closers of the hinges and of the runners.
  request.Reset(kFittings);
  const auto closers = [&](const char* choiceKey, const char* countKey, bool forDoors, const char* missName) {
    if (!router_kit::IsChosen(parts, choiceKey)) return;
    // The count follows the first "|" of the choice. A 0 there means that the number of doors or
    // drawers is used instead: "|0" with two doors gives 2 closers. If that is 0 or absent too,
    // the rule ends without a miss.
    int count = NeedCount(NeedPiece(Need(parts, choiceKey), "|", 1), "the closer count");
    if (count == 0)
      if (const std::string* n = router_kit::Find(parts, countKey)) count = NeedCount(*n, "the closer count");
    if (count == 0) return;
    if (const auto* row = list.FindColoser(forDoors, !forDoors)) {
      if (forDoors)
        request.Set(kFittings, *row, ExportModuleType::Other, "", true, count);
      else
        request.Add(kFittings, *row, ExportModuleType::Other, "", count);
    } else {
      request.Miss(missName, "", ExportModuleType::Other, "");
    }
  };
  // The hinges must come before the runners: they Set the fittings price, while the runners Add to
  // it. In the reverse order the runners' price and lines would be dropped.
  closers("AdditionalParts_Доводчики для петель", "PARTS_Дверки", true, "Доводчики для петель");
  closers("AdditionalParts_Доводчики для направляющих", "PARTS_Ящики", false, "Доводчики для направляющих");

  // R27. Fillings.
  if (const std::string* filling = router_kit::Find(parts, "AdditionalParts_Наполнение");
      filling && !Contains(*filling, "Отсутствует") && !Contains(*filling, "Ящики")) {
    // The piece before the first "|" is the name searched. The price is added, so the closers
    // priced above stay in the fittings. Fillings with "Ящики" never get here.
    const std::string name = NeedPiece(*filling, "|", 0);
    if (const auto* row = list.FindAdditionalPart(name))
      request.Add(kFittings, *row, ExportModuleType::Other, "");
    else if (body)
      request.Miss(name, "", ExportModuleType::Other, "");
  }

  // R28. Printed standard facades: the row is the module's price and its line, recorded as the
  // other print rows are (a front of the kitchen's system); silent when the list lacks it.
  if (body && has("с принтом") && colourValue && system) {
    const std::string facade = Trim(RemoveAll(*system, "Кухня"));
    // The Corvash collection is searched as an upper front even when the module name does not say
    // so.
    const bool upper = has("верхних") || Contains(facade, words.corvash);
    if (const auto* row = list.FindStandartFacade(TrellhavenRouter2::GetPreparedSizeForStandartFacade(K), facade, upper,
                                                  router.GetPreparedColorForStandartFacade(*colourValue)))
      request.Set(kModule, *row, ExportModuleType::Facade, *system);
  }
}

}  // namespace

// Runs the rules in a fixed order over one request, which gathers the partial prices and their
// waiting lines, then records the lines and applies the markup to the sum. Several rules may match
// one piece; where they set the same partial price, the last one counts.
float TrellhavenRouter2::GetModulePrice(const PartsDictionary& parts) {
  BeginPricing();
  Request request(*this, parts);
  try {
    parser.KeepIndexed();
    const TrellhavenParser2& list = parser;
    // Two module systems are used for the lines below: the request's default one, and the empty
    // kNone for rules whose lines carry no system.
    const std::string& ms = request.DefaultMs();
    const std::string kNone;
    const std::string* body = router_kit::Find(parts, "Корпус");
    const std::string* colourValue = router_kit::Find(parts, "Цвет");
    const std::string* carcassColour = router_kit::Find(parts, "Корпус цвет");
    const std::string K = body ? *body : std::string();
    const bool withColour = body && colourValue;
    const auto has = [&K](const std::string& part) { return Contains(K, part); };
    const auto word = [&K](std::size_t n) { return NeedPiece(K, " ", n); };
    const ExportModuleType Other = ExportModuleType::Other, Carcass = ExportModuleType::Carcass,
                           Facade = ExportModuleType::Facade;

    // R1. End facades "Д 600", "Д 800": a line only for the bare code.
    if (withColour && (has("Д 600") || has("Д 800"))) {
      // A longer name containing the code is still priced when its row exists, but it makes no
      // line and, without a row, no not-found report.
      const bool bare = K == "Д 600" || K == "Д 800";
      if (const auto* row = list.FindFacade(Trim(K), std::nullopt, *colourValue, false, TrellhavenFacadeType::NONE, 0,
                                            false))
        request.Set(kModule, *row, Other, ms, bare);
      else if (bare)
        request.Miss(Trim(K), *colourValue, Other, ms);
    }
    // R2. Tables "КС-00": the carcass, then the facade.
    if (withColour && has("КС-00") && carcassColour) {
      // The carcass is Set and the facade Added, so the two must stay in this order or the carcass
      // would erase the facade's price.
      if (const auto* row = list.FindTable(K + " корпус", *carcassColour))
        request.Set(kModule, *row, Carcass, ms);
      else
        request.Miss(K + " корпус", *carcassColour, Carcass, ms);
      const TrellhavenTable* facade = nullptr;
      // A colour that names its facade is split at the "/": "КС-001" with "фасад стекло/белый"
      // searches for "КС-001 фасад стекло" in "белый". Any other colour is searched under the
      // plain "фасад" name.
      if (Contains(*colourValue, "фасад"))
        facade = list.FindTable(K + " " + NeedPiece(*colourValue, "/", 0), NeedPiece(*colourValue, "/", 1));
      else
        facade = list.FindTable(K + " фасад", *colourValue);
      if (facade)
        request.Add(kModule, *facade, Facade, ms);
      else
        request.Miss(K + " фасад", *colourValue, Facade, ms);
    }
    // R3. Kitchen tables of the table collections.
    if (body && has("СТ") && (has(words.velora) || has(words.tirsa) || has(words.kalva))) {
      const std::string w0 = word(0), w1 = word(1);
      std::string colour;
      const TrellhavenKitchen2* row = list.FindKitchen(w0, w1, std::nullopt);
      // Kalva rows are listed by both colours, so the search made without a colour is replaced.
      // "Венге" with "Беленый дуб" searches for "венге/дуб кварнель"; a colour that is absent
      // leaves its side of the "/" empty.
      if (has(words.kalva)) {
        const std::string c1 = carcassColour ? Trim(Lower(RemoveAll(*carcassColour, words.zemlin))) : std::string();
        const std::string c2 =
            colourValue ? Trim(ReplaceAll(Lower(*colourValue), "беленый дуб", "дуб " + words.quarnel)) : std::string();
        colour = c1 + "/" + c2;
        row = list.FindKitchen(w0, w1, colour);
      }
      if (row)
        request.Set(kModule, *row, Carcass, ms);
      else
        request.Miss(K, colour, ExportModuleType::ModuleSystem, ms);
    }
    // R4. The computer desk.
    if (body && carcassColour && has("компьютерный " + words.zeron)) {
      if (const auto* row = list.FindTable(K, *carcassColour))
        request.Set(kModule, *row, Carcass, ms);
      else
        request.Miss(K, *carcassColour, Carcass, ms);
    }
    // R5. The table of its own collection.
    if (withColour && has(words.calmWave)) {
      if (const auto* row = list.FindTable("стол", *colourValue))
        request.Set(kModule, *row, Carcass, ms);
      else
        request.Miss(K, *colourValue, Carcass, ms);
    }
    // R6. Extending tables with a printed glass top: the underframe, then the top.
    if (withColour && has("раздвижной с фотопечатью") && carcassColour) {
      const std::string frame = has("подстолье прямое") ? "подстолье прямое раздвижное" : "подстолье паук раздвижной";
      if (const auto* row = list.FindTable(frame, *carcassColour))
        request.Set(kModule, *row, Carcass, ms);
      else
        request.Miss(K, *carcassColour, Carcass, ms);
      if (const auto* row = list.FindTable("столешница со стеклом", *colourValue))
        request.Add(kModule, *row, Other, ms);
      else
        request.Miss("столешница со стеклом", *colourValue, Carcass, ms);
    }
    // R7, R8. Kitchen chairs and stools: the chrome frame, then the seat.
    const auto seat = [&](const char* frame, const char* seatName) {
      // The frame is the same chrome row whatever the colour; the colour chooses the seat, which
      // is added to it. The lambda dereferences the colour, so both calls test withColour first.
      if (const auto* row = list.FindTable(frame, "каркас хром"))
        request.Set(kModule, *row, Carcass, ms);
      else
        request.Miss(K, "каркас хром", Carcass, ms);
      if (const auto* row = list.FindTable(seatName, *colourValue))
        request.Add(kModule, *row, Other, ms);
      else
        request.Miss(seatName, *colourValue, Carcass, ms);
    };
    if (withColour && has("Стул кухонный")) seat("стул", "сидение для стула");
    if (withColour && has("Табурет")) seat("табурет", "сидение для табурета");
    // R9. Shoe racks: the frame, then the seat.
    if (withColour && has("Обувница")) {
      if (const auto* row = list.FindHollway("обувница", "обувница", "каркас хром"))
        request.Set(kModule, *row, Carcass, ms);
      else
        request.Miss(K, "каркас хром", Carcass, ms);
      if (const auto* row = list.FindHollway("сидение для обувницы", "сидение", *colourValue))
        request.Add(kModule, *row, Other, ms);
      else
        request.Miss("сидение для обувницы", *colourValue, Carcass, ms);
    }
    // R10. Tables "СТК-0" by carcass and facade colour.
    if (withColour && has("СТК-0") && carcassColour) {
      const std::string colour = *carcassColour + "/" + *colourValue;
      if (const auto* row = list.FindTable(K, colour))
        request.Set(kModule, *row, Carcass, ms);
      else
        request.Miss(K, colour, Carcass, ms);
    }
    // R11, R13. Tables "СТЖ-00" and of the Kesmo collection by colour.
    const auto table = [&]() {
      if (const auto* row = list.FindTable(K, *colourValue))
        request.Set(kModule, *row, Carcass, ms);
      else
        request.Miss(K, *colourValue, Carcass, ms);
    };
    if (withColour && has("СТЖ-00")) table();
    // R12. The living-room table "СТЖ-01".
    if (body && has("СТЖ-01 " + words.fendorCapital)) {
      if (const auto* row = list.FindTable("мс для гостиной " + words.fendorCapital + " СТЖ-01", "венге/бетон белый"))
        request.Set(kModule, *row, Carcass, ms);
      else
        request.Miss(K, "венге/бетон белый", Carcass, ms);
    }
    if (withColour && has(words.kesmo)) table();
    // R14. Living-room modules.
    if (body && (has("КМ-01 " + words.fendorCapital) || has("К-001 " + words.olvey))) {
      if (const auto* row = list.FindLivingRoom(word(0), word(1), std::string("венге")))
        request.Set(kModule, *row, Other, kNone);
      else
        request.Miss(K, "венге", Carcass, ms);
    }
    // R15. Kitchen modules of the table collections.
    if (body && has("КМ") && (has(words.velora) || has(words.tirsa) || has(words.kalva))) {
      const TrellhavenKitchen2* row = nullptr;
      if (has(words.kalva)) {
        const OptText cc = carcassColour ? OptText(*carcassColour) : std::nullopt;
        const OptText fc = colourValue ? OptText(*colourValue) : std::nullopt;
        row = list.FindKitchen(word(0), word(1), FixColor(cc) + "/" + FixColor(fc));
      } else {
        row = list.FindKitchen(word(0), word(1), std::nullopt);
      }
      if (row)
        request.Set(kModule, *row, Other, kNone);
      else
        request.Miss(K, "", Other, ms);
    }
    // R16. Living rooms.
    if (body && has("Гостиная") &&
        (has(words.olvey + "-14") || has(words.olvey + "-16") || has(words.olvey + "-18") || has(words.wintra))) {
      const std::string facade = word(1);
      // The "-18" and Wintra living rooms are searched by colour as well when one is given. The
      // others are searched by the second word of the name alone.
      const TrellhavenLivingRoom2* row = (has(words.olvey + "-18") || has(words.wintra)) && colourValue
                                             ? list.FindLivingRoom(facade, *colourValue)
                                             : list.FindLivingRoom(facade);
      if (row) {
        const std::string* second = router_kit::Find(parts, "Модульная система2");
        request.Set(kModule, *row, Other, second ? Trim(RemoveAll(*second, "Гостиная")) : std::string());
      } else {
        request.Miss(K, "", Carcass, ms);
      }
    }
    // R17. Beds.
    if (body && has("Кровать") && (has(words.nestra) || has(words.orbek))) {
      const std::string colour = "дуб " + words.harbel + "/белый";
      if (const auto* row = list.FindTable(K, colour))
        request.Set(kModule, *row, Other, kNone);
      else
        request.Miss(K, colour, Other, kNone);
    }
    // R18. Sliding-door wardrobes.
    request.Reset(kWardrobe);
    if (body && has("купе") && (has(words.sarvo) || (has(words.quimel) && !has("зеркал")))) {
      // The presence of a carcass colour decides which colour is searched: with it "Цвет" is
      // required and used, without it the wardrobe is searched in "венге".
      const std::string colour = carcassColour ? Need(parts, "Цвет") : std::string("венге");
      if (const auto* row = list.FindWardrobe(K, colour))
        request.Set(kWardrobe, *row, Other, kNone);
      else
        request.Miss(K, colour, Other, kNone);
    }

    // These rule sets run after the ones above on the same request, so a kModule price set above
    // can still be replaced here, for instance by a carcass found in R21.
    KitchenRules(*this, list, request, parts);
    RoomRules(*this, list, request, parts);
    SetRules(*this, list, request, parts);

    request.RecordLines();
    // The markup is applied once, to the sum of the partial prices, and not to each of them; the
    // recorded lines are made before this step.
    const float price = GetPriceWithMarkup(request.Sum(), Markup());
    RaiseNotFound();
    return price;
  } catch (const std::exception& e) {
    engine::Log::Error("[" + RouterName() + "] " + e.what());
    // The lines made before the failure stay.
    request.RecordLines();
  }
  // Reached only after a caught failure. The partial prices already set are not returned, and
  // RaiseNotFound is not called on this path.
  return 0.0f;
}

}  // namespace DuduverudIzeriv
