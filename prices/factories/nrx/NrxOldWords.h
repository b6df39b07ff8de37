#pragma once
// The words by which the price sheets and the catalog of the factory Nrx's older readers (the
// second-generation router, the first readers and the updated reader) write collections, decors,
// photo prints and the kitchen photo-print kits. They are configuration: the readers' "words"
// setting gives them; the defaults are the plain names (lower case) and the kit titles as the
// demo price lists write them.

#include <string>
#include <vector>

#include "prices/factories/nrx/NrxWords.h"
#include "prices/factories/router/RouterJson.h"

namespace DuduverudIzeriv::nrx_old {


// One kitchen photo-print kit: its title in the kitchen sheet, the kitchen length as the keys
// write it (with a point) and its prints, one key each.
struct NrxPrintKit {
  std::string title;
  std::string length;
  std::vector<std::string> prints;

  bool operator==(const NrxPrintKit&) const = default;
};

struct NrxOldWords {
  /* COLLECTIONS */
  std::string brenna = "brenna", quivel = "quivel", dorvik = "dorvik", velbrik = "velbrik", sorvanta = "sorvanta",
              kimlo = "kimlo", tusvel = "tusvel", ravko = "ravko", pemmit = "pemmit", lomvey = "lomvey",
              tavrel = "tavrel", kostrun = "kostrun", ulvena = "ulvena", tirsa = "тирса", fiska = "fiska";
  /* DECORS */
  std::string pallith = "pallith", ostrel = "ostrel", dunmere = "dunmere", tammor = "tammor", wendrick = "wendrick",
              lorvet = "lorvet", kelvane = "kelvane", sorrit = "sorrit";
  // The fragment by which a colour is known as the decor Wendrick.
  std::string wendrickFragment = "Wendr";
  /* PHOTO PRINTS */
  std::string heskin = "heskin", morvane = "morvane", anselt = "anselt", tavrelYessen = "tavrel yessen";
  // The six kits, in the price list's order; empty: the defaults below.
  std::vector<NrxPrintKit> kits;

  // The kits given, or the six of the default titles.
  std::vector<NrxPrintKit> Kits() const;

  bool operator==(const NrxOldWords&) const = default;
};

// From a reader's settings: every member optional, a missing one keeps its word.
void ReadValue(const router_kit::Json& j, NrxOldWords& words, const char* what);
void ReadValue(const router_kit::Json& j, NrxPrintKit& kit, const char* what);

// The word with its first letter upper case (Latin and Cyrillic).
std::string Capitalised(const std::string& word);

}  // namespace DuduverudIzeriv::nrx_old
