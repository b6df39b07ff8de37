/*
 * Answers name lookups by a linear search through row vectors held in memory, and reports a read
 * as successful only if one of the four lookup vectors has rows.
 */
#include "prices/factories/brisko/BriskoXlsReader.h"

#include "prices/factories/router/RouterKit.h"

namespace DuduverudIzeriv {

bool BriskoXlsReader::Read(const std::string& path) {
  (void)path;
  return HasRows();
}

bool BriskoXlsReader::HasRows() const {
  return !optModules.empty() || !superOptModules.empty() || !venlaModules.empty() || !tableTops.empty();
}

namespace {

// Shared by both furniture lookups. A blank name is compared like any other, so it finds a row
// whose model name is blank. The result points into the vector and is valid only until that vector
// changes.
const FurnitureModule* ByModelName(const std::vector<FurnitureModule>& rows, const std::string& name) {
  const std::string wanted = router_kit::Norm(name);
  for (const FurnitureModule& row : rows)
    if (router_kit::Norm(row.modelName) == wanted) return &row;
  return nullptr;
}

}  // namespace

const VenlaModule* BriskoXlsReader::GetVenlaModuleByName(const std::string& name) const {
  const std::string wanted = router_kit::Norm(name);
  for (const VenlaModule& row : venlaModules)
    if (router_kit::Norm(row.name) == wanted) return &row;
  return nullptr;
}

const FurnitureModule* BriskoXlsReader::GetFurnitureModuleByNameForOpt(const std::string& name) const {
  return ByModelName(optModules, name);
}

const FurnitureModule* BriskoXlsReader::GetFurnitureModuleByNameForSuperOpt(const std::string& name) const {
  return ByModelName(superOptModules, name);
}

}  // namespace DuduverudIzeriv
