#pragma once
// TrellhavenSpecialModule: a kitchen module of the retailer Trellhaven that its price list does not
// hold as one carcass row and one facade row (tall cabinets, modules taking the facade rows of
// other module codes, facades counted more than once). It is priced by fixed rules keyed on the
// module code found in `corpus`.
//
// GetPrice never writes the price list: the facades it hands back are copies of the rows, each
// with its count in `amount`, so a failure between pricing and recording leaves no row changed.

#include <string>
#include <vector>

#include "prices/factories/trellhaven/TrellhavenParser2.h"
#include "prices/model/ExportModuleData.h"

namespace DuduverudIzeriv {

struct TrellhavenSpecialModule {
  std::string corpus;
  std::string facade;
  std::string corpusColor;
  std::string facadeColorUp;
  std::string facadeColorDown;
  bool isPremier = false;
  std::string facadeTop920;
  // The two collection words looked for in `facade` (lower case): the Lumo collection's and the
  // other collection whose tall modules take halved facades.
  std::string lumoWord = "люмо";
  std::string otherCollectionWord = "илви";

  TrellhavenSpecialModule() = default;
  TrellhavenSpecialModule(std::string facade, std::string corpus, std::string corpusColor, std::string facadeColorUp,
                          bool isPremier, std::string facadeColorDown, std::string facadeTop920);

  // Whether `corpus` holds one of the special codes (the premium-only codes only for a premium module).
  bool isSpecialModule() const;

  // The carcass price plus the counted facades' prices (0 when no code matches). `cor` receives
  // the carcass row when one is found; the counted facades are appended to `facades` (with their
  // counts in `amount`), the facades missing on a counted side to `notFoundFacades`.
  float GetPrice(const TrellhavenParser2& parser, bool withUpperFacade, bool withBottomFacade,
                 TrellhavenFacadeType type, TrellhavenCorpus2& cor, std::vector<TrellhavenFacade>& facades,
                 std::vector<NotFoundItemPrice>& notFoundFacades) const;
};

}  // namespace DuduverudIzeriv
