#pragma once
// The tables a constructed-furniture estimate hands to an estimate exporter (IExportTo, the
// spreadsheet or PDF front end): ExportComplexFurniture carries one table (a composite item's),
// ExportCupboardFurniture a list of them (a wardrobe's). The constructors take the tables; the
// titles are set after them.

#include <string>
#include <utility>
#include <vector>

#include "prices/export/EstimateNetController.h"
#include "prices/export/IExportTo.h"

namespace DuduverudIzeriv {

class IExportData {
 public:
  virtual ~IExportData() = default;
  virtual void Export(IExportTo& exportTo) = 0;
};

class ExportComplexFurniture : public IExportData {
 public:
  explicit ExportComplexFurniture(EstimateTable furnitures) : _furnitures(std::move(furnitures)) {}
  void Export(IExportTo& exportTo) override { exportTo.ExportFurniture(_furnitures, _titles); }

  EstimateTable _furnitures;
  std::vector<std::string> _titles;
};

class ExportCupboardFurniture : public IExportData {
 public:
  explicit ExportCupboardFurniture(std::vector<EstimateTable> furnituresList) : _furnituresList(std::move(furnituresList)) {}
  void Export(IExportTo& exportTo) override { exportTo.ExportFurniture(_furnituresList, _titles); }

  std::vector<EstimateTable> _furnituresList;
  std::vector<std::string> _titles;
};

}  // namespace DuduverudIzeriv
