#pragma once
// IExportTo: a front end that exports estimate tables (one, or several with their captions).

#include <string>
#include <vector>

#include "prices/export/EstimateNetController.h"

namespace DuduverudIzeriv {

class IExportTo {
 public:
  virtual ~IExportTo() = default;
  virtual void ExportFurniture(const EstimateTable& furnitures, const std::vector<std::string>& titles) = 0;
  virtual void ExportFurniture(const std::vector<EstimateTable>& furnituresList, const std::vector<std::string>& titles) = 0;
};

}  // namespace DuduverudIzeriv
