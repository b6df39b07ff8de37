/*
 * Turns the text of one catalog file into a record, giving the caller either a completely read
 * record or the reason for the failure. Blank text is refused first, then the limits and field
 * plans are set up, and only then does the JSON reader run.
 */
#include "catalog/model/FurnitureDataJson.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include "catalog/model/CupboardElement.h"
#include "catalog/model/FurnitureElement.h"
#include "engine/core/JsonFieldPlans.h"
#include "engine/core/StableVector.h"
#include "engine/core/JsonUtility.h"

namespace DuduverudIzeriv {

bool FurnitureDataJson::TryRead(std::string_view text, FurnitureDataJson& out, std::string& error,
                                std::size_t maxEntries, std::size_t maxEntryBytes) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    error = "the catalog file is empty";
    return false;
  }
  FurnitureDataJson read;
  try {
    // Neither the limits nor the plans are passed to the read call, so both must be constructed
    // before it and stay in scope until it returns.
    CatalogReadLimits limits(maxEntries, maxEntryBytes);
    // The records a file holds thousands of declare the same members every time; its long lists
    // of items and modules are made while they are read.
    engine::JsonFieldPlans plans({&typeid(Catalog), &typeid(SubCatalog), &typeid(Furniture), &typeid(Size),
                                  &typeid(BaseSize), &typeid(FurnitureElement), &typeid(CupboardElement),
                                  &typeid(AditionalPartsGroup), &typeid(AdditionalParts)},
                                 {&engine::JsonListBuilderFor<engine::StableVector<Furniture>>,
                                  &engine::JsonListBuilderFor<engine::StableVector<FurnitureElement>>,
                                  &engine::JsonListBuilderFor<engine::StableVector<CupboardElement>>});
    // Fills a local record, so an exception midway discards the half-read data.
    engine::JsonUtility::FromJsonOverwrite(text, read);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  out = std::move(read);
  return true;
}

}  // namespace DuduverudIzeriv
