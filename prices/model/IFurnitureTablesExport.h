#pragma once
// IFurnitureTablesExport: how the estimate of a piece made with a constructor reaches the export
// managers. A table is a grid of texts, row after row, its header first; every row has as many
// cells as the header. `pdf` chooses the PDF export, else the Excel one. The export start scene's
// installer hands it.

#include <string>
#include <vector>

namespace DuduverudIzeriv {

using TextGrid = std::vector<std::vector<std::string>>;

class IFurnitureTablesExport {
 public:
  virtual ~IFurnitureTablesExport() = default;
  virtual void ExportFurniture(bool pdf, const TextGrid& grid, const std::vector<std::string>& titles) = 0;
  virtual void ExportFurniture(bool pdf, const std::vector<TextGrid>& grids, const std::vector<std::string>& titles) = 0;
};

}  // namespace DuduverudIzeriv
