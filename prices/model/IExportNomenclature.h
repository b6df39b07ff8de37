#pragma once
// IExportNomenclature: the nomenclature lines a router recorded while pricing, keyed by line.

#include <string>
#include <unordered_map>
#include <vector>

#include "prices/model/ExportModuleData.h"

namespace DuduverudIzeriv {

class IExportNomenclature {
 public:
  virtual ~IExportNomenclature() = default;
  virtual std::unordered_map<std::string, ExportModuleData>& ExportModulesData() = 0;
  virtual void ExportModulesData(std::unordered_map<std::string, ExportModuleData> value) = 0;
  // The lines of one placed piece: `moduleTag` equal to `module` and `furnitureId` to `furnitureId`.
  virtual std::vector<ExportModuleData> GetModuleData(const std::string& module, const std::string& furnitureId) = 0;
  virtual void ClearExportModulesData() = 0;
};

}  // namespace DuduverudIzeriv
