#pragma once
// The words by which the factory Nrx's price sheets and catalog write its collections and decors
// (lower case, as the price list spells them). They are configuration: the router's "words"
// setting gives them; the defaults are the plain names, so that a router without them still
// compiles its sheets into keys of the same shapes.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "prices/factories/router/RouterJson.h"

namespace DuduverudIzeriv::NRXPriceReaderUpdate3 {

// Whether two short texts are equal, compared eight bytes at a time without a library call.
[[gnu::always_inline]] inline bool SameText(const std::string& a, const std::string& b) {
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, p + i, 8);
    std::memcpy(&y, q + i, 8);
    if (x != y) return false;
  }
  for (; i < size; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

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
  // The same test, each text compared in place.
  bool SameAs(const NrxWords& o) const {
    if (stoneDecors.size() != o.stoneDecors.size()) return false;
    for (std::size_t i = 0; i < stoneDecors.size(); ++i)
      if (!SameText(stoneDecors[i], o.stoneDecors[i])) return false;
    return SameText(brenna, o.brenna) && SameText(quivel, o.quivel) && SameText(dorvik, o.dorvik) &&
           SameText(vornet, o.vornet) && SameText(velbrik, o.velbrik) && SameText(sorvanta, o.sorvanta) &&
           SameText(kimlo, o.kimlo) && SameText(tusvel, o.tusvel) && SameText(ravko, o.ravko) &&
           SameText(tamsk, o.tamsk) && SameText(fyrn, o.fyrn) && SameText(zanver, o.zanver) &&
           SameText(haskel, o.haskel) && SameText(lomvey, o.lomvey) && SameText(uzel, o.uzel) &&
           SameText(pelmora, o.pelmora) && SameText(dulcan, o.dulcan) && SameText(fiska, o.fiska) &&
           SameText(kavi, o.kavi) && SameText(nuvra, o.nuvra) && SameText(zoltry, o.zoltry) &&
           SameText(bravik, o.bravik) && SameText(skelvo, o.skelvo) && SameText(tirvana, o.tirvana) &&
           SameText(wenzo, o.wenzo) && SameText(jubra, o.jubra) && SameText(stelvar, o.stelvar) &&
           SameText(crevan, o.crevan) && SameText(tirvanaKey, o.tirvanaKey) && SameText(pallith, o.pallith) &&
           SameText(ostrel, o.ostrel) && SameText(dunmere, o.dunmere) && SameText(coffeeWithMilk, o.coffeeWithMilk) &&
           SameText(chocolate, o.chocolate) && SameText(tammor, o.tammor) && SameText(wendrick, o.wendrick) &&
           SameText(lorvet, o.lorvet) && SameText(enamel, o.enamel) && SameText(whiteEnamel, o.whiteEnamel) &&
           SameText(greyEnamel, o.greyEnamel) && SameText(kelvane, o.kelvane) && SameText(plaster, o.plaster) &&
           SameText(whitePlaster, o.whitePlaster) && SameText(greyPlaster, o.greyPlaster) &&
           SameText(softWhite, o.softWhite) && SameText(greySoft, o.greySoft) && SameText(pallithSoft, o.pallithSoft) &&
           SameText(oliveGreen, o.oliveGreen) && SameText(blackQuartz, o.blackQuartz) &&
           SameText(beigeQuartz, o.beigeQuartz) && SameText(lightStone, o.lightStone) &&
           SameText(darkStone, o.darkStone) && SameText(moonlight, o.moonlight) &&
           SameText(whiteLeather, o.whiteLeather) && SameText(shelfOak, o.shelfOak) &&
           SameText(blackShagreen, o.blackShagreen) && SameText(diamond, o.diamond) &&
           SameText(bravikOakOld, o.bravikOakOld) &&
           SameText(bravikOakNew, o.bravikOakNew);
  }
};
// A word added is to be compared by SameAs too.
static_assert(sizeof(NrxWords) == 59 * sizeof(std::string) + sizeof(std::vector<std::string>));

// From the router's settings: every member optional, a missing one keeps its word.
void ReadValue(const router_kit::Json& j, NrxWords& words, const char* what);

}  // namespace DuduverudIzeriv::NRXPriceReaderUpdate3
