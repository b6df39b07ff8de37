#pragma once
// The words by which the factory Nrx's price sheets and catalog write its collections and decors
// (lower case, as the price list spells them). They are configuration: the router's "words"
// setting gives them; the defaults are the plain names, so that a router without them still
// compiles its sheets into keys of the same shapes.

#include <cstddef>
#include <string>
#include <vector>

#include "prices/factories/router/RouterJson.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

struct NrxWords {
  /* COLLECTIONS */
  std::string brenna = "brenna", quivel = "quivel", dorvik = "dorvik", vornet = "vornet", velbrik = "velbrik",
              sorvanta = "sorvanta", kimlo = "kimlo", tusvel = "tusvel", ravko = "ravko", tamsk = "tamsk",
              fyrn = "fyrn", zanver = "zanver", haskel = "haskel", lomvey = "lomvey", uzel = "uzel",
              pelmora = "pelmora", dulcan = "dulcan", fiska = "fiska", kavi = "kavi", nuvra = "nuvra",
              zoltry = "zoltry", bravik = "bravik", skelvo = "skelvo", tirvana = "tirvana", wenzo = "wenzo",
              jubra = "jubra", stelvar = "stelvar", crevan = "crevan";
  // The teenage rooms' collection as the price keys begin it (the catalog writes it with "ё").
  std::string tirvanaKey = "tirvana";
  /* DECORS */
  std::string pallith = "pallith", ostrel = "ostrel", dunmere = "dunmere";  // light gloss decors of Brenna
  std::string coffeeWithMilk = "кофе с молоком", chocolate = "шоколад";
  std::string tammor = "tammor", wendrick = "wendrick", lorvet = "lorvet";
  std::string enamel = "эмаль", whiteEnamel = "белая эмаль", greyEnamel = "серая эмаль";
  std::string kelvane = "kelvane";
  std::string plaster = "штукатурка", whitePlaster = "белая штукатурка", greyPlaster = "серая штукатурка";
  std::string softWhite = "soft white", greySoft = "grey soft", pallithSoft = "pallith soft";
  std::string oliveGreen = "оливковый";
  std::string blackQuartz = "черный кварц", beigeQuartz = "бежевый кварц";
  std::vector<std::string> stoneDecors = {"мрамор", "гранит 1", "гранит 2", "гранит 3"};
  std::string lightStone = "светлый камень", darkStone = "темный камень";
  std::string moonlight = "moonlight", whiteLeather = "белая кожа";
  std::string shelfOak = "дуб";
  std::string blackShagreen = "черный шагрень";
  // The word the Fiska facade list writes for gloss ("белый " + it: the diamond-white decor).
  std::string diamond = "diamond";
  // The Bravik hallways' oak, as the catalog writes it and as the price list does.
  std::string bravikOakOld = "дуб бравикд", bravikOakNew = "дуб бравикт";

  bool operator==(const NrxWords&) const = default;
};

// From the router's settings: every member optional, a missing one keeps its word.
void ReadValue(const router_kit::Json& j, NrxWords& words, const char* what);

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
