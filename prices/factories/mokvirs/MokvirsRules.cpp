// The pricing rules of the Mokvirs router: a running price, set or added to by the steps in their
// order, the collection rules fixing the offer colour (or moving it into the name) collection by
// collection, and the markup at the end.

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "prices/factories/mokvirs/MokvirsRouter.h"
#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv {

namespace rk = router_kit;

namespace {

using Colour = std::optional<std::string>;

bool Has(const std::string& text, std::string_view part) { return rk::Contains(text, part); }
// A missing colour contains nothing, so the rules can test the colour without first asking whether
// there is one. The match minds case: callers lower the text first or look for both spellings.
bool Has(const Colour& colour, std::string_view part) { return colour && rk::Contains(*colour, part); }

// `otherwise` decides what a miss means. Steps that set the price pass the running price, which a
// miss then leaves alone; steps that add to it pass 0.
float FirstOfferPrice(const MokvirsProduct* product, float otherwise) {
  if (product == nullptr) return otherwise;
  const MokvirsOffer* offer = product->GetOffer();
  return offer == nullptr ? otherwise : offer->price;
}

// The collection rules, in their order.
void ApplyCollectionRules(const MokvirsRouter& router, const std::string& ms, std::string& name, Colour& colour) {
  // The name, the module system and the colour arrive in lower case. The rules run from top to
  // bottom without an early return, and each one sees what the earlier ones wrote, so moving a
  // rule can change prices.
  const MokvirsWords& w = router.words;
  // An empty word switches its collection's rules off; searched for, it would be found in any
  // module system.
  auto in = [&](const std::string& word) { return !word.empty() && Has(ms, rk::Lower(word)); };
  const bool c1 = in(w.c1), c2 = in(w.c2), c3 = in(w.c3), c4 = in(w.c4), c5 = in(w.c5), c6 = in(w.c6);

  if (c1 && Has(name, "кровать нижняя") && Has(colour, "топаз")) colour = w.d1;  // 1
  // The retailer has these pink beds as products of their own, so the colour moves into the name
  // and is cleared, which sends the caller to the product look-up: "кровать левая малая" in
  // "розовый" becomes "кровать левая малая розовая" without a colour. A bed that names no side
  // keeps its colour and goes on to rule 15.
  if (c1 && Has(name, "кровать") && Has(colour, "розов")) {                     // 2
    name = rk::RemoveAll(name, "без лесенки ");
    // The "малая" forms are tested before the bare sides they contain; the other way round "левая
    // малая" would become "левая розовая малая".
    if (Has(name, "левая малая")) name = rk::ReplaceAll(name, "левая малая", "левая малая розовая"), colour.reset();
    else if (Has(name, "правая малая")) name = rk::ReplaceAll(name, "правая малая", "правая малая розовая"), colour.reset();
    else if (Has(name, "правая")) name = rk::ReplaceAll(name, "правая", "правая розовая"), colour.reset();
    else if (Has(name, "левая")) name = rk::ReplaceAll(name, "левая", "левая розовая"), colour.reset();
  }
  if (c2 && colour && Has(name, "стеллаж узкий")) {  // 3
    if (Has(colour, "аква")) colour = w.d2;
    if (Has(colour, "имбирь")) colour = w.d3;
    if (Has(colour, "розовый")) colour = w.d4;
  }
  // Only the one word is exchanged, the rest of the colour stays: with the default words "розовый
  // / белый" becomes "фламинго / белый".
  if (c2 && colour && !Has(name, "стеллаж узкий")) colour = rk::ReplaceAll(*colour, "розовый", w.d4Pink);  // 4
  if (c2 && Has(name, "шкаф угловой") && Has(name, "гармошк")) {                                        // 5
    // The whole name is replaced by the configured product name, lowered because the later rules
    // look for lower-case words in it.
    if (Has(name, "слева")) name = rk::Lower(router.garmoshkaLeft);
    if (Has(name, "справа")) name = rk::Lower(router.garmoshkaRight);
  }
  if (c3 && colour && Has(name, "полка малая")) {  // 6
    if (Has(colour, "синий")) colour = "клен / синий";
    if (Has(colour, "оранж")) colour = "клен / оранж";
  }
  if (c4 && colour && (Has(name, "стеллаж - перегородка") || Has(name, "стеллаж-трансформер") || Has(name, "шкаф угловой"))) {  // 7
    if (Has(colour, "аква")) colour = w.d5;
    if (Has(colour, "розов")) colour = w.d6;
  }
  // Rule 7 has already handled the corner wardrobes; this one takes in the remaining wardrobes,
  // for this colour alone. A corner wardrobe passes both and ends with the same text.
  if (c4 && Has(name, "шкаф") && Has(colour, "аква")) colour = w.d5;                  // 8
  // In rules 9 and 13 to 16 the colour's ending follows the noun: "розовая" for тумба, полка and
  // кровать, "розовые" for ступени.
  if (c4 && Has(name, "тумба вставная") && Has(colour, "розовый")) colour = "розовая";  // 9
  if (c4 && Has(name, "тумба вставная") && Has(colour, "аква")) colour = w.d7;          // 10
  if (c4 && Has(name, "полка") && Has(colour, "аква")) colour = "аква";                 // 11
  if (c4 && Has(name, "полка") && Has(colour, "серая")) colour = "серый";               // 12
  if (c4 && Has(name, "полка") && Has(colour, "розовый")) colour = "розовая";           // 13
  if (c1 && Has(name, "полка") && Has(colour, "розовый")) colour = "розовая";           // 14
  if (c1 && Has(name, "кровать") && Has(colour, "розовый")) colour = "розовая";         // 15
  if (c1 && Has(name, "ступени") && Has(colour, "розовый")) colour = "розовые";         // 16
  if (c4 && colour && Has(name, "кровать")) {                                           // 17
    if (Has(colour, "аква")) colour = w.d5;
    if (Has(colour, "розов")) colour = w.d6;
  }
  if (c4 && colour && !Has(name, "кровать") && (Has(name, "комод") || Has(name, "пенал")) && Has(colour, "розов"))
    colour = w.d8;  // 18
  // The two shelves are matched by their full names and have already passed the shelf rules above:
  // "полка 2 куба" in "серая" turns to "серый" in rule 12 and from there to "серый / белый" in
  // rule 19.
  const bool cubes = name == "полка 2 куба" || name == "полка 3 куба";
  if (c4 && cubes && Has(colour, "серый")) colour = w.d9;                        // 19
  if (c4 && cubes && Has(colour, "безнин")) colour = w.d10;                      // 20
  if (c4 && name == "ящик выкатной" && Has(colour, "безнин")) colour = w.d11;    // 21
  if (c4 && name == "ящик выкатной" && Has(colour, "серая")) colour = w.d9;      // 22
  if (c5 && Has(name, "стол тумба")) {                                           // 23
    if (Has(colour, "лайм")) colour = w.d12Lime;
    if (Has(colour, "топаз")) colour = w.d12Topaz;
    if (Has(colour, "фиолет")) colour = w.d12Violet;
  }
  const std::string printFull = rk::Lower(w.printFull);
  // With the default words "принт зоопарк_лайм_белый" loses "принт зоопарк_" and ends as "лайм /
  // белый". The empty check matters because a bare "_" would otherwise be enough to match.
  if (c5 && Has(name, "комод") && !printFull.empty() && Has(colour, printFull + "_")) {  // 24
    colour = rk::ReplaceAll(rk::RemoveAll(*colour, "принт " + printFull + "_"), "_", " / ");
  }
  if (c5 && Has(name, "шкаф") && Has(colour, "фиолет")) colour = w.d12Violet;  // 25
  const std::string dFull = rk::Lower(w.dFull);
  // Used where no colour came with the piece: the bunk bed gets the full decor as its colour, so
  // the caller searches for an offer instead of a product. The module system leaves the name
  // because the look-up receives it separately.
  auto bunkBed = [&] {
    if (Has(name, "кровать 2х-ярусная")) {
      name = rk::Trim(rk::RemoveAll(name, ms));
      colour = w.dFull;
    }
  };
  if (c6) {
    if (Has(name, "комод") || Has(name, "пенал петли")) {  // 26
      if (colour) {
        // The decor is cut to its short form for these pieces: by default "дуб / белый / графит"
        // becomes "дуб / белый". Rule 27 does the same for the transformer desk.
        if (!dFull.empty() && Has(colour, dFull)) colour = rk::ReplaceAll(*colour, dFull, rk::Lower(w.dShort));
      } else {
        bunkBed();
      }
    } else {  // 27
      if (colour) {
        if (Has(name, "стол трансформер") && !dFull.empty() && Has(colour, dFull))
          colour = rk::ReplaceAll(*colour, dFull, rk::Lower(w.dShort));
      } else {
        bunkBed();
      }
    }
  }
  if (c4 && Has(name, "кровать 2х-ярусная")) name = rk::Trim(rk::RemoveAll(name, ms));  // 28
}

}  // namespace

// Keeps a running price in `x` while the steps go by in order. Some steps set it and others add to
// it, and a look-up that finds nothing leaves it as it was. The result is 0 when no step finds a
// price, which is also the case while the product list is empty.
float MokvirsRouter::PriceWithoutMarkup(const PartsDictionary& parts) const {
  float x = 0.0f;
  const std::string* carcassPart = rk::Find(parts, "Корпус");
  const std::string* colourPart = rk::Find(parts, "Цвет");
  const std::string carcass = carcassPart ? *carcassPart : std::string();
  // A colour that is absent differs from one that is empty: steps that need a colour are skipped
  // only when the part is missing.
  const bool colourGiven = colourPart != nullptr;
  const std::string colour = colourGiven ? *colourPart : std::string();

  // 1. Growing table.
  if (Has(carcass, "Стол растущий") && colourGiven)
    x = FirstOfferPrice(mokvirs::FindProductByName(products, rk::Trim(carcass) + " " + rk::Trim(colour)), x);
  // 2. Growing chair, with its cover.
  if (Has(carcass, "Стул растущий") && colourGiven) {
    if (rk::IsChosen(parts, "AdditionalParts_Чехол для стула"))
      x += FirstOfferPrice(mokvirs::FindProductByName(products, "чехол для стула " + words.chairCollection), 0.0f);
    const MokvirsProduct* chair = mokvirs::FindProductByName(products, rk::Trim(carcass) + " " + rk::Trim(colour));
    // A chair that is not listed by colour is taken by its plain name.
    if (chair == nullptr) chair = mokvirs::FindProductByName(products, rk::Trim(carcass));
    x += FirstOfferPrice(chair, 0.0f);
  }
  // 3. Desk accessories.
  if (Has(carcass, "Бумажница") || Has(carcass, "Карандашница") || Has(carcass, "Органайзер"))
    x = FirstOfferPrice(mokvirs::FindProductByName(products, carcass), x);
  // 4. Storage system.
  if (Has(carcass, "Система хранения") && colourGiven) {
    std::string key = rk::Lower(colour);
    // Maple combinations are reduced to the one word: "клен / синий" is looked up as "клен".
    if (Has(key, "клен")) key = "клен";
    if (const MokvirsOffer* offer = mokvirs::FindProductOfferByNameAndColor(products, rk::Trim(carcass), key, false))
      x = offer->price;
  }
  // 5. Textiles.
  if (Has(carcass, "подушка") || Has(carcass, "Подушка") || Has(carcass, "Наматрасник") || Has(carcass, "Комплект штор") ||
      Has(carcass, "Покрывало") || Has(carcass, "Чехол")) {
    std::string name = rk::Norm(carcass);
    // Sizes are written with "*" in the look-up names, so "500х750" becomes "500*750". Covers are
    // left out because "чехол" itself contains the letter "х" and would no longer be recognised
    // below.
    if (!Has(name, "чехол")) name = rk::ReplaceAll(name, "х", "*");
    if (Has(name, "подушка-спинка")) name = rk::Lower("Подушка-спинка 950*150*300");
    const std::string* size = rk::Find(parts, "Размер");
    if (Has(name, "чехол") && size != nullptr) {
      // Sizes come with a Cyrillic or a Latin letter between the numbers; both become "*" so that
      // one comparison serves. A size outside the three listed adds nothing to the name.
      const std::string s = rk::ReplaceAll(rk::ReplaceAll(*size, "х", "*"), "x", "*");
      if (Has(s, "1645*500*835")) name += " МАЛЫЙ 2550*750";
      else if (Has(s, "1955*500*835")) name += " 2850*750";
      else if (Has(s, "1955*500*935")) name += " 2950*750";
    } else if (colourGiven) {
      name = rk::Trim(name) + " " + colour;
    }
    if (Has(name, "наматрасник на резинке") && size != nullptr) {
      const std::vector<std::string> pieces = rk::Split(*size, "x");
      if (pieces.size() >= 3) {
        // The first and third measures make the name: "1600x200x2000" gives "наматрасник на
        // резинке 1600*2000". The price found here stays when the product look-up below misses.
        name = "наматрасник на резинке " + pieces[0] + "*" + pieces[2];
        if (const MokvirsOffer* offer = mokvirs::FindProductOffer(products, name)) x = offer->price;
      }
    }
    x = FirstOfferPrice(mokvirs::FindProductByName(products, name), x);
    if (rk::IsChosen(parts, "AdditionalParts_Съемный чехол на подушку 500х750"))
      x += FirstOfferPrice(mokvirs::FindProductByName(products, "Съемный чехол на подушку 500*750"), 0.0f);
  }
  // 6. Furniture of a collection.
  const std::string* alias = rk::Find(parts, "Corpus Alias");
  const std::string* system = rk::Find(parts, "Модульная система");
  if ((carcassPart != nullptr || alias != nullptr) && system != nullptr) {
    // The alias, when given, takes the place of the carcass name.
    std::string name = alias != nullptr ? rk::Norm(*alias) : rk::Lower(carcass);
    const std::string ms = rk::Lower(*system);
    const bool print = colourGiven && Has(rk::Lower(colour), "принт");
    name = rk::Trim(rk::RemoveAll(rk::RemoveAll(rk::RemoveAll(name, "«"), "»"), "\""));
    Colour offerColour = GetColor(colourGiven ? Colour(colour) : std::nullopt, ms);
    std::string composite;
    const std::string* carcassColour = rk::Find(parts, "Корпус цвет");
    const std::string* colour2 = rk::Find(parts, "Цвет2");
    if (carcassColour != nullptr && colour2 != nullptr && colourGiven)
      composite = *carcassColour + " / " + *colour2 + "/ " + colour;
    if (offerColour) {
      // PrepareProducts has turned "ё" into "е" in the list's colour names, so the wanted colour
      // needs the same spelling.
      offerColour = rk::ReplaceAll(rk::Lower(*offerColour), "ё", "е");
      const std::string shortWord = rk::Lower(words.printShort), fullWord = rk::Lower(words.printFull);
      // The short print word is part of the full one, so a colour that already has the full word
      // is left alone: a second replacement would make "зоопаркпарк" out of "зоопарк".
      if (!shortWord.empty() && Has(offerColour, shortWord) && !Has(offerColour, fullWord))
        offerColour = rk::ReplaceAll(*offerColour, shortWord, fullWord);
    }
    ApplyCollectionRules(*this, ms, name, offerColour);
    // Asked after the rules, because they can clear a colour or supply one.
    if (!offerColour || offerColour->empty()) {
      const MokvirsProduct* product = mokvirs::FindProduct(products, name, ms);
      if (product == nullptr) product = mokvirs::FindProductByName(products, name);
      x = FirstOfferPrice(product, x);
    } else {
      // From narrow to wide: the colour's offer within the module system, then a product with the
      // colour in its name, then name and colour without the system, and last the colour put
      // together from three parts.
      const MokvirsOffer* offer = mokvirs::FindProductOffer(products, name, *offerColour, ms, print);
      if (offer != nullptr) x = offer->price;
      const MokvirsProduct* product = mokvirs::FindProduct(products, name + " " + *offerColour, ms);
      if (offer == nullptr && product != nullptr) x = FirstOfferPrice(product, x);
      if (offer == nullptr && product == nullptr) {
        const MokvirsOffer* byName = mokvirs::FindProductOfferByNameAndColor(products, name, *offerColour, false);
        if (byName == nullptr) byName = mokvirs::FindProductOfferByNameAndColor(products, name, composite, false);
        if (byName != nullptr) x = byName->price;
      }
      if (x == 0.0f) engine::Log::Error("No price for color " + *offerColour);
    }
  }
  // 7. Fallback by the carcass colour.
  if (x == 0.0f && carcassPart != nullptr) {
    Colour c;
    if (const std::string* v = rk::Find(parts, "Корпус цвет")) c = *v;
    else if (colourGiven) c = colour;
    // The cushion palette outranks the carcass colour, which outranks the plain colour.
    if (const std::string* v = rk::Find(parts, "Палитра_Подушка")) c = *v;
    if (c) {
      std::string fallbackColour = rk::RemoveAll(*c, ".png");
      const Colour aliasColour = GetColor(fallbackColour, carcass);
      // GetColor returns the colour unchanged when the mapper has no item, so an equal text means
      // the carcass name was no key; the module system is tried next.
      if (!aliasColour || aliasColour->empty() || *aliasColour == fallbackColour) {
        if (system != nullptr) fallbackColour = GetColor(fallbackColour, rk::Lower(*system)).value_or(fallbackColour);
      } else {
        fallbackColour = *aliasColour;
      }
      if (const MokvirsOffer* offer = mokvirs::FindProductOfferByNameAndColor(products, carcass, fallbackColour, true)) {
        x = offer->price;
      } else {
        std::string searchName = carcass, searchColour = fallbackColour;
        const std::string k = rk::Lower(words.textileCollection);
        // For these two textile groups the second word of the name serves as the colour: "сонька
        // наматрасники" is searched as name "сонька" with colour "наматрасники".
        if (rk::Norm(carcass) == k + " наматрасники") searchName = k, searchColour = "наматрасники";
        if (rk::Norm(searchName) == k + " текстиль") searchName = k, searchColour = "текстиль";
        if (const MokvirsOffer* found = mokvirs::FindProductOfferContainsNameAndColor(products, searchName, searchColour))
          x = found->price;
      }
    }
  }
  return x;
}

}  // namespace DuduverudIzeriv
