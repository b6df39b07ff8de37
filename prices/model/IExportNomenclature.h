#pragma once
// IExportNomenclature: the nomenclature lines a router recorded while pricing, keyed by line, in
// the order they were first recorded.

#include <string>
#include <vector>

#include "prices/model/ExportModuleData.h"
#include "prices/model/OrderedMap.h"

namespace DuduverudIzeriv {

// A router's nomenclature lines by key, in the order first recorded.
using ExportModulesMap = OrderedMap<std::string, ExportModuleData>;

class IExportNomenclature {
 public:
  virtual ~IExportNomenclature() = default;
  virtual ExportModulesMap& ExportModulesData() = 0;
  virtual void ExportModulesData(ExportModulesMap value) = 0;
  // The lines of one placed piece: `moduleTag` equal to `module` and `furnitureId` to `furnitureId`.
  virtual std::vector<ExportModuleData> GetModuleData(const std::string& module, const std::string& furnitureId) = 0;
  virtual void ClearExportModulesData() = 0;
};

}  // namespace DuduverudIzeriv
